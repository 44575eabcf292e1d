/*
 * Plants extreme coordinates in a prototype, runs it through generator::genRwxScript and compares
 * the Vertex lines or the error message as whole strings. Qt Test calls a slot ending in _data
 * first, then runs the slot of the same name once per row, so the rows hold the cases and the
 * slots the steps. The model, the options and the block to compare come from the helpers in
 * genfixture. The script writes a tenth of a model coordinate: 500000 units appear as 50000.000.
 * The z of bBl and bBr travels as text, so it is set apart from the float coordinates.
 */
#include "genfixture.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace genfixture;

namespace {

// Unit 1 as the unit cube grown by `scale` about the origin, with only its Front face used and
// textured at rotation 0, scales 1.00. The two z coordinates held as text get `backZ`.
model::PrototypeModel grownCube(float scale, const QString &backZ) {
    model::PrototypeModel m = defaultPrototype();
    model::BuildingUnit &u = m.unit(1);
    for (int i = 0; i < model::cornerCount; ++i) {
        const auto c = Corner(i);
        // A scale of 1e6 puts x and z at plus or minus 500000 and y at 0 or 1000000. The scales in
        // the rows and their halves fit a float exactly, so no rounding enters the expected lines.
        u.setCoord(c, Axis::x, (isLeft(c) ? -0.5f : 0.5f) * scale);
        u.setCoord(c, Axis::y, isTop(c) ? scale : 0.0f);
        u.setCoord(c, Axis::z, (isFront(c) ? 0.5f : -0.5f) * scale);
    }
    // The loop also gave these two corners a float z, but the generator reads their text. backZ
    // must spell out -scale / 2, or the back edge would leave the cube.
    u.bBlz = backZ;
    u.bBrz = backZ;
    return m;
}

settings::GenOpts texturedFront() {
    settings::GenOpts o = onlyUnits({1});
    // Face 0 is Front. It touches no back corner, so writtenExactly checks the line of bBl through
    // a box unit instead.
    for (int f = 0; f < settings::faceCount; ++f)
        o.unit(1).faces[std::size_t(f)].UseFace = f == 0 ? 1 : 0;
    o.unit(1).faces[0].UseTexture = 1;
    return o;
}

} // namespace

// Coordinates far outside the bars' range, which only code can set: written exactly while they
// can be, and refused with a message where they cannot.
class tst_FarCoordinates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenExactly_data() {
        // A value streamed into a row must have exactly the column's type, hence the f suffix on
        // the scales.
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("backZ");
        // In the order fTl, fBl, fBr, fTr. Leading and trailing blanks count in the comparison.
        QTest::addColumn<QStringList>("front"); // the Front face's four Vertex lines
        QTest::addColumn<QString>("bBl");       // the Vertex line of bBl, with the Left face

        // The x of fTl is -0.5 * 1000000 = -500000, written as -50000.000. UV numbers are not
        // divided by ten: the edge of 1000000 times scale 1.00 gives 1000000.0.
        QTest::newRow("a million")
            << 1e6f << "-500000"
            << QStringList{"     Vertex -50000.000 100000.000 50000.000 UV 0.0 0 ",
                           "     Vertex -50000.000 0.000 50000.000 UV 0 1000000.0",
                           "     Vertex 50000.000 0.000 50000.000 UV 1000000.0 1000000.0",
                           "     Vertex 50000.000 100000.000 50000.000 UV 1000000.0 0"}
            << "     Vertex -50000.000 0.000 -50000.000 #UV ";
        // An edge of 2^24 units is about 2^34 thousandths.
        QTest::newRow("2^24, an edge beyond 32 bits")
            << 16777216.0f << "-8388608"
            << QStringList{"     Vertex -838860.800 1677721.600 838860.800 UV 0.0 0 ",
                           "     Vertex -838860.800 0.000 838860.800 UV 0 16777216.0",
                           "     Vertex 838860.800 0.000 838860.800 UV 16777216.0 16777216.0",
                           "     Vertex 838860.800 1677721.600 838860.800 UV 16777216.0 0"}
            << "     Vertex -838860.800 0.000 -838860.800 #UV ";
        // 2^39 is the largest power of two within the limit of 10^12 units; 2^40 is about 1.1 *
        // 10^12 and would be refused.
        QTest::newRow("2^39, near the farthest coordinate")
            << 549755813888.0f << "-274877906944"
            << QStringList{"     Vertex -27487790694.400 54975581388.800 27487790694.400 UV 0.0 0 ",
                           "     Vertex -27487790694.400 0.000 27487790694.400 UV 0 549755813888.0",
                           "     Vertex 27487790694.400 0.000 27487790694.400 UV 549755813888.0 "
                           "549755813888.0",
                           "     Vertex 27487790694.400 54975581388.800 27487790694.400 UV "
                           "549755813888.0 0"}
            << "     Vertex -27487790694.400 0.000 -27487790694.400 #UV ";
    }

    void writtenExactly() {
        QFETCH(float, scale);
        QFETCH(QString, backZ);
        QFETCH(QStringList, front);
        QFETCH(QString, bBl);

        const model::PrototypeModel m = grownCube(scale, backZ);
        const QStringList block1 =
            block(script(m, texturedFront()), QStringLiteral("Buildingunit1"));
        // Entry 0 is the ProtoBegin line, so the four vertices start at entry 1.
        QCOMPARE(block1.mid(1, 4), front);

        // The same unit as a box of unit 2 writes the same coordinates; bBl's z is its text.
        model::PrototypeModel asBox = defaultPrototype();
        // Copies the whole unit, z texts included, so the box has the cube's eight corners.
        asBox.unit(2) = m.unit(1);
        const QStringList block2 =
            block(script(asBox, onlyUnits({2})), QStringLiteral("Buildingunit2"));
        // A box unit writes no UV numbers. "... 50000.000 UV 0.0 0 " is cut before "UV " and
        // becomes "... 50000.000 #UV ".
        QStringList boxFront;
        for (const QString &line : front)
            boxFront << line.left(line.indexOf(QStringLiteral("UV "))) + QStringLiteral("#UV ");
        QCOMPARE(block2.mid(1, 4), boxFront);
        QVERIFY(block2.contains(bBl));
    }

    void refused_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("axis");
        QTest::addColumn<float>("value");  // ignored for the text rows
        QTest::addColumn<QString>("text"); // the z text of bBl, when not null
        QTest::addColumn<QString>("message");

        const float inf = std::numeric_limits<float>::infinity();
        // A null string marks a row that sets the float; refused() tests for it with isNull.
        const QString none;
        QTest::newRow("NaN in unit 1")
            << 1 << int(Corner::fTl) << int(Axis::x) << std::numeric_limits<float>::quiet_NaN()
            << none
            << "The x coordinate of corner fTl of building unit 1 is \"nan\", which is no number.";
        QTest::newRow("infinity in a box unit")
            << 4 << int(Corner::bTr) << int(Axis::y) << inf << none
            << "The y coordinate of corner bTr of building unit 4 is \"inf\", which is no number.";
        QTest::newRow("minus infinity") << 10 << int(Corner::fBr) << int(Axis::z) << -inf << none
                                        << "The z coordinate of corner fBr of building unit 10 is "
                                           "\"-inf\", which is no number.";
        // The message shows nine significant digits, enough to tell any two floats apart.
        QTest::newRow("1e30") << 2 << int(Corner::bBr) << int(Axis::x) << 1e30f << none
                              << "The x coordinate of corner bBr of building unit 2 is "
                                 "\"1.00000002e+30\", which lies "
                                 "too far from the origin to be written.";
        // Floats near 10^12 are 65536 apart. 1e12f is really 999999995904, still inside the limit,
        // and the next one is 1000000061440, the first outside it.
        QTest::newRow("the first float beyond 10^12")
            << 1 << int(Corner::fTr) << int(Axis::z) << std::nextafter(1e12f, inf) << none
            << "The z coordinate of corner fTr of building unit 1 is \"1.00000006e+12\", which "
               "lies "
               "too far from the origin to be written.";
        // The message quotes the text as entered, not a number read from it.
        QTest::newRow("a z text beyond 10^12")
            << 3 << int(Corner::bBl) << int(Axis::z) << 0.0f << "-1000000000000.5"
            << "The z coordinate of corner bBl of building unit 3 is \"-1000000000000.5\", which "
               "lies "
               "too far from the origin to be written.";
    }

    void refused() {
        QFETCH(int, unit);
        QFETCH(int, corner);
        QFETCH(int, axis);
        QFETCH(float, value);
        QFETCH(QString, text);
        QFETCH(QString, message);

        model::PrototypeModel m = defaultPrototype();
        if (text.isNull())
            m.unit(unit).setCoord(Corner(corner), Axis(axis), value);
        else
            m.unit(unit).bBlz = text;
        settings::GenOpts o = settings::defaultGenOpts();
        // A bad coordinate is noticed only in a unit that is generated, and the default options
        // leave some units out.
        o.unit(unit).UseQuad = 1;
        o.unit(1).faces[0].UseTexture = 1; // unit 1's texture arithmetic reads every coordinate too
        const generator::GenResult r = generator::genRwxScript(m, o);
        QCOMPARE(r.error, message);
        // A refusal leaves no partial script behind.
        QVERIFY(r.script.isEmpty());
    }

    // A z text is written while it rounds to within 10^12 units, and refused past that, however
    // many digits and decimals it takes to get there.
    void backZTextAtTheLimit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // bBl's Vertex line, or the message
        // Unit 2 has its corners at the origin, so x and y stay 0.000 and only the z text varies.
        const QString written = QStringLiteral("     Vertex 0.000 0.000 %1 #UV ");
        const QString refused = QStringLiteral(
            "<error: The z coordinate of corner bBl of building unit 2 is \"%1\", which lies too "
            "far from the origin to be written.>");
        // Rounding to thousandths comes before the limit check: 1000000000000.0004 rounds down to
        // 10^12, and 999999999999.9995 rounds up to it.
        for (const char *text : {"1000000000000", "1000000000000.0004", "999999999999.9995"})
            QTest::newRow(text) << text << written.arg(QStringLiteral("100000000000.000"));
        for (const char *text : {"-1000000000000", "-1000000000000.000", "-999999999999.9995"})
            QTest::newRow(text) << text << written.arg(QStringLiteral("-100000000000.000"));
        // 1000000000000.0005 rounds away from zero to one thousandth past 10^12, the smallest step
        // that is refused.
        for (const char *text :
             {"1000000000000.0005", "-1000000000000.0005", "1000000000001", "-1000000000001.0"})
            QTest::newRow(text) << text << refused.arg(QLatin1String(text));
    }

    void backZTextAtTheLimit() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        model::PrototypeModel m = defaultPrototype();
        m.unit(2).bBlz = text;
        const QString s = script(m, onlyUnits({2}));
        // script() returns an error as "<error: ...>", while a Vertex line starts with blanks, so
        // the first character tells the two kinds of row apart.
        if (expected.startsWith(u'<'))
            QCOMPARE(s, expected);
        else
            QVERIFY2(block(s, QStringLiteral("Buildingunit2")).contains(expected), qPrintable(s));
    }

    void unitsNotGeneratedAreNotRead() {
        model::PrototypeModel m = defaultPrototype();
        // This value and the next would be refused in a generated unit; the default options do not
        // use units 5 and 6.
        m.unit(5).setCoord(Corner::fTl, Axis::x, std::numeric_limits<float>::quiet_NaN());
        m.unit(6).setCoord(Corner::bBr, Axis::y, 1e30f);
        // bBl's float z is never read: its text stands for it.
        m.unit(1).setCoord(Corner::bBl, Axis::z, std::numeric_limits<float>::infinity());
        const generator::GenResult r = generator::genRwxScript(m, settings::defaultGenOpts());
        QVERIFY2(r.ok(), qPrintable(r.error));
        // Equality with the untouched prototype's script shows that the planted values left no
        // trace, which r.ok() alone would not.
        QCOMPARE(r.script,
                 generator::genRwxScript(defaultPrototype(), settings::defaultGenOpts()).script);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_APPLESS_MAIN(tst_FarCoordinates)
#include "tst_farcoordinates.moc"
