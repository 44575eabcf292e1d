/*
 * Checks the script block written for a box unit, line by line, mostly with unit 2. Each test
 * builds a prototype and options, lets genfixture turn them into a script, and compares the block
 * cut out of it with a list joined from the shared vertex, color and quad pieces below. In the
 * table-driven tests the _data slot fills the rows and the slot of the same name runs once per
 * row. Coordinates are expected at a tenth of their size with three decimals.
 */
#include "genfixture.h"

#include <QTest>

using namespace genfixture;

// Lets a whole GenOpts be a column of the attributeLines table and be fetched back by QFETCH.
Q_DECLARE_METATYPE(settings::GenOpts)

namespace {

// Unit 2 with eight distinct corners, and each corner's three coordinates as written.
model::PrototypeModel distinctUnit2() {
    // In the default prototype unit 2 has its corners at the origin, so a swapped corner would
    // leave the text unchanged. With no two corners alike, a wrong corner order shows in the
    // Vertex lines.
    model::PrototypeModel m = defaultPrototype();
    const struct {
        Corner c;
        float x, y, z;
    } corners[] = {
        {Corner::fTl, -1.0f, 2.0f, 1.0f}, {Corner::bTl, -1.1f, 2.1f, -1.0f},
        {Corner::fBl, -1.2f, 0.1f, 1.1f}, {Corner::bBl, -1.3f, 0.2f, -1.1f},
        {Corner::fTr, 1.0f, 2.2f, 1.2f},  {Corner::bTr, 1.1f, 2.3f, -1.2f},
        {Corner::fBr, 1.2f, 0.3f, 1.3f},  {Corner::bBr, 1.3f, 0.4f, -1.3f},
    };
    for (const auto &c : corners) {
        setCorner(m, 2, c.c, Axis::x, c.x);
        setCorner(m, 2, c.c, Axis::y, c.y);
        setCorner(m, 2, c.c, Axis::z, c.z);
    }
    return m;
}

const QString fTl = QStringLiteral("     Vertex -0.100 0.200 0.100 #UV ");
const QString bTl = QStringLiteral("     Vertex -0.110 0.210 -0.100 #UV ");
const QString fBl = QStringLiteral("     Vertex -0.120 0.010 0.110 #UV ");
const QString bBl = QStringLiteral("     Vertex -0.130 0.020 -0.110 #UV ");
const QString fTr = QStringLiteral("     Vertex 0.100 0.220 0.120 #UV ");
const QString bTr = QStringLiteral("     Vertex 0.110 0.230 -0.120 #UV ");
const QString fBr = QStringLiteral("     Vertex 0.120 0.030 0.130 #UV ");
const QString bBr = QStringLiteral("     Vertex 0.130 0.040 -0.130 #UV ");

const QString baseColor = QStringLiteral("    Color 1.0000 1.0000 0.0000");
// Expected in place of baseColor when the outer base color is unticked or its text is blank or
// empty.
const QString fallbackColor = QStringLiteral("    Color 0.8 0.8 0.8");

// Vertices are numbered through the used faces without gaps, so the Quad lines depend only on how
// many faces are used, not on which. Two used faces give 1 2 3 4 and 5 6 7 8; a count of 0 gives
// an empty list.
QStringList quads(int count) {
    const QStringList all{
        QStringLiteral("    Quad 1 2 3 4"),     QStringLiteral("    Quad 5 6 7 8"),
        QStringLiteral("    Quad 9 10 11 12"),  QStringLiteral("    Quad 13 14 15 16"),
        QStringLiteral("    Quad 17 18 19 20"), QStringLiteral("    Quad 21 22 23 24")};
    return all.mid(0, count);
}

settings::GenOpts unit2Only() {
    return onlyUnits({2});
}

} // namespace

class tst_BoxPrototype : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Compares the script from its first ProtoBegin to its end, character by character, so line
    // breaks and blanks are pinned too. The 35 lines are the ProtoBegin line, 24 vertices, an
    // empty line, the color, 6 quads, the ProtoEnd line and an empty line.
    void defaultsAtTheOrigin() {
        const QString s = script(defaultPrototype(), unit2Only());
        QStringList expected{QStringLiteral("ProtoBegin Buildingunit2")};
        for (int i = 0; i < 24; ++i)
            expected << QStringLiteral("     Vertex 0.000 0.000 0.000 #UV ");
        expected << QString() << baseColor << quads(6)
                 << QStringLiteral("ProtoEnd    # Buildingunit2") << QString();
        // join puts breaks only between lines, so one more is added to end the last, empty line.
        // Clumpbegin then follows directly.
        const QString blockText = expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        QCOMPARE(expected.size(), 35);
        QCOMPARE(blockText.size(), 1078);

        const qsizetype at = s.indexOf(QStringLiteral("ProtoBegin"));
        // The header takes 260 characters, so the block starts right behind it when unit 1 is off.
        QCOMPARE(at, 260);
        QCOMPARE(s.mid(at, blockText.size()), blockText);
        QCOMPARE(s.mid(at + blockText.size()),
                 QStringLiteral(
                     "Clumpbegin\r\n   ProtoInstance Buildingunit2\r\nClumpend\r\n\r\nModelend"));
    }

    void cubeFrontFace() {
        model::PrototypeModel m = defaultPrototype();
        // units counts from 0 while unit() counts from 1. The copy also carries bBlz and bBrz, the
        // texts that hold the back bottom z.
        m.units[2] = m.units[0]; // unit 3 takes the shape of the unit cube
        const QStringList b = block(script(m, onlyUnits({3})), QStringLiteral("Buildingunit3"));
        QCOMPARE(b.mid(1, 4), (QStringList{QStringLiteral("     Vertex -0.050 0.100 0.050 #UV "),
                                           QStringLiteral("     Vertex -0.050 0.000 0.050 #UV "),
                                           QStringLiteral("     Vertex 0.050 0.000 0.050 #UV "),
                                           QStringLiteral("     Vertex 0.050 0.100 0.050 #UV ")}));
    }

    void usedFacesCloseTheNumbering_data() {
        QTest::addColumn<QList<int>>("usedFaces");
        QTest::addColumn<QStringList>("vertices");
        // Faces are numbered 0 front, 1 back, 2 left, 3 right, 4 top, 5 bottom. Each lists its
        // four corners counterclockwise as seen from outside the box, and corners shared by faces
        // are written again, which makes 24 vertices.
        QTest::newRow("all six, each face's corner order")
            << QList<int>{0, 1, 2, 3, 4, 5}
            << QStringList{fTl, fBl, fBr, fTr, bTl, bTr, bBr, bBl, bTl, bBl, fBl, fTl,
                           fTr, fBr, bBr, bTr, bTl, fTl, fTr, bTr, fBr, fBl, bBl, bBr};
        // Without faces the block is still written, with its empty line and base color but no
        // Vertex or Quad line.
        QTest::newRow("no face") << QList<int>{} << QStringList{};
        // The top face takes vertices 5 to 8 here, not 17 to 20 as it does when all six faces are
        // used.
        QTest::newRow("back and top")
            << QList<int>{1, 4} << QStringList{bTl, bTr, bBr, bBl, bTl, fTl, fTr, bTr};
        QTest::newRow("only bottom") << QList<int>{5} << QStringList{fBr, fBl, bBl, bBr};
        QTest::newRow("left and right")
            << QList<int>{2, 3} << QStringList{bTl, bBl, fBl, fTl, fTr, fBr, bBr, bTr};
    }

    void usedFacesCloseTheNumbering() {
        QFETCH(QList<int>, usedFaces);
        QFETCH(QStringList, vertices);
        settings::GenOpts o = unit2Only();
        for (int f = 0; f < 6; ++f)
            o.unit(2).faces[std::size_t(f)].UseFace = usedFaces.contains(f) ? 1 : 0;
        // The empty line after the vertices is expected even when there are none. The last empty
        // string is the line after ProtoEnd, which block() returns as well.
        const QStringList expected = QStringList{QStringLiteral("ProtoBegin Buildingunit2")}
                                     << vertices << QString() << baseColor
                                     << quads(int(usedFaces.size()))
                                     << QStringLiteral("ProtoEnd    # Buildingunit2") << QString();
        QCOMPARE(block(script(distinctUnit2(), o), QStringLiteral("Buildingunit2")), expected);
    }

    void attributeLines_data() {
        QTest::addColumn<settings::GenOpts>("opts");
        QTest::addColumn<QStringList>("expected"); // the lines after the Vertex lines

        // Index 0 is the empty line, 1 the base color, and 2 to 7 the quads. With all faces used,
        // the color of face f therefore belongs at index 2 + f, just before its quad.
        const QStringList plain = QStringList{QString(), baseColor} << quads(6);
        settings::GenOpts o = unit2Only();
        QTest::newRow("defaults") << o << plain;

        o = unit2Only();
        o.unit(2).faces[3].UseColor = 1;
        o.unit(2).faces[3].NewColor = QStringLiteral("Color 1.0000 1.0000 0.0000");
        QStringList e = plain;
        // Face 3 has its quad, 13 14 15 16, at index 5, so the color line goes in there.
        e.insert(5, QStringLiteral("     Color 1.0000 1.0000 0.0000"));
        QTest::newRow("right face with its own color") << o << e;

        o = unit2Only();
        o.unit(2).faces[0].UseColor = 1;
        o.unit(2).faces[0].NewColor = QStringLiteral("  Color 0.1 0.2 0.3");
        e = plain;
        // The generator puts five blanks before the face color, and the text's own two are kept,
        // which makes seven.
        e.insert(2, QStringLiteral("       Color 0.1 0.2 0.3"));
        QTest::newRow("a color's own leading blanks kept") << o << e;

        o = unit2Only();
        o.unit(2).faces[1].UseColor = 1;
        o.unit(2).faces[1].NewColor = QStringLiteral("   ");
        // Face 2 is ticked but keeps its default NewColor, covering the empty text beside the
        // blank one of face 1.
        o.unit(2).faces[2].UseColor = 1;
        QTest::newRow("color ticked, text blank or empty") << o << plain;

        o = unit2Only();
        o.unit(2).faces[4].NewColor = QStringLiteral("Color 0 0 1");
        QTest::newRow("color text, box unticked") << o << plain;

        o = unit2Only();
        o.unit(2).faces[1].UseFace = 0;
        o.unit(2).faces[1].UseColor = 1;
        o.unit(2).faces[1].NewColor = QStringLiteral("Color 0 0 1");
        o.unit(2).faces[2].UseColor = 1;
        o.unit(2).faces[2].NewColor = QStringLiteral("Color 1 0 0");
        // With the back face gone, the left face has the second quad, 5 6 7 8. Its color therefore
        // stands at index 3 instead of 4.
        e = QStringList{QString(), baseColor} << quads(5);
        e.insert(3, QStringLiteral("     Color 1 0 0"));
        QTest::newRow("unused face's color dropped, left moves up") << o << e;

        o = unit2Only();
        o.BaseColorO = 0;
        // This list also serves the next three rows, since they all end in the fallback color.
        e = QStringList{QString(), fallbackColor} << quads(6);
        QTest::newRow("outer base color unticked") << o << e;

        o = unit2Only();
        o.BaseColorText1 = QStringLiteral("  ");
        QTest::newRow("base color text blank") << o << e;

        o = unit2Only();
        o.BaseColorText1.clear();
        QTest::newRow("base color text empty") << o << e;

        o = unit2Only();
        o.BaseColorO = 0;
        // Ticking the base texture adds no line to a box block; only the fallback color appears.
        o.BaseTextureO = 1;
        QTest::newRow("outer base texture instead") << o << e;

        o = unit2Only();
        o.BaseColorText1 = QStringLiteral(" Color 0 1 0 ");
        // Four blanks come from the generator and one from the text. The trailing blank stays as
        // well, so the text is not trimmed.
        e = QStringList{QString(), QStringLiteral("     Color 0 1 0 ")} << quads(6);
        QTest::newRow("base color text written unchanged") << o << e;
    }

    void attributeLines() {
        QFETCH(settings::GenOpts, opts);
        QFETCH(QStringList, expected);
        const QStringList b = block(script(distinctUnit2(), opts), QStringLiteral("Buildingunit2"));
        // block() returns an empty list when the unit is not found, for example when script() gave
        // an error text. Stopping here keeps the index arithmetic below within the list.
        QVERIFY(b.size() > 2);
        // No Vertex line is empty, so the first empty line marks the end of the vertices. The part
        // compared runs from there up to the last two lines, which are checked separately.
        const qsizetype firstAfterVertices = b.indexOf(QString());
        QCOMPARE(b.mid(firstAfterVertices, b.size() - 2 - firstAfterVertices), expected);
        QCOMPARE(b.mid(b.size() - 2),
                 (QStringList{QStringLiteral("ProtoEnd    # Buildingunit2"), QString()}));
    }
};

// The tests need no application object, so this main creates none. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(tst_BoxPrototype)
#include "tst_boxprototype.moc"
