/*
 * Checks the UV pairs written on the Vertex lines of a textured face, and which scale or
 * coordinate texts the generator refuses. The statement cases take one path: a default prototype,
 * perhaps shifted and with single corners moved, is generated with one face of unit 1 in use, and
 * the endings of its four Vertex lines are compared as exact text. A trailing blank, or 0 against
 * 0.0, therefore decides a case. The refusal tests call the generator directly, because they need
 * its error text.
 */
#include "genfixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace genfixture;

namespace {

// "fTlx=-0.3": corner, axis, new value.
void applyMove(model::PrototypeModel &m, const QString &move) {
    // The position in this list is cast to Corner, and the position in "xyz" to Axis, so both must
    // keep the order of those enumerators. An unknown name gives -1, so a move has to be spelt
    // exactly.
    static const QStringList names{"fTl", "bTl", "fBl", "bBl", "fTr", "bTr", "fBr", "bBr"};
    const auto c = Corner(names.indexOf(move.left(3)));
    const auto a = Axis(QStringLiteral("xyz").indexOf(move[3]));
    // Character 4 is the equals sign, so the value starts at 5. It replaces the coordinate and is
    // not added to it.
    setCorner(m, 1, c, a, move.mid(5).toFloat());
}

// Unit 1 with only `face` used and textured.
settings::GenOpts texturedFace(int face, int rotation, const QString &u, const QString &v) {
    settings::GenOpts o = settings::defaultGenOpts();
    // With one face in use the block has four Vertex lines, so a test can compare four endings
    // without searching for the face.
    for (int f = 0; f < 6; ++f)
        o.unit(1).faces[std::size_t(f)].UseFace = f == face ? 1 : 0;
    settings::FaceOpts &f = o.unit(1).faces[std::size_t(face)];
    f.UseTexture = 1;
    f.TexRotation = rotation;
    f.UVal = u;
    f.VVal = v;
    return o;
}

// What follows "x y z " on each Vertex line of unit 1, in writing order.
QStringList vertexEndings(const QString &script) {
    // The capture runs to the end of the line, which keeps trailing blanks in the compared text. A
    // vertex without UV gives an empty entry and is not skipped.
    static const QRegularExpression vertex(QStringLiteral("^     Vertex \\S+ \\S+ \\S+ (.*)$"));
    QStringList endings;
    for (const QString &line : block(script, QStringLiteral("Buildingunit1"))) {
        const QRegularExpressionMatch match = vertex.match(line);
        if (match.hasMatch())
            endings << match.captured(1);
    }
    return endings;
}

} // namespace

class tst_TextureCoords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Faces count 0 front, 1 back, 2 left, 3 right, 4 top, 5 bottom; rotation counts quarter
    // turns. The default cube runs from -0.5 to 0.5 in x and z and from 0 to 1 in y. In forms P
    // and N the pair ending in a blank marks the texture's origin. P writes the offset there as U
    // and a plain 0 on the following vertex; N writes the plain 0 at the origin and the size of
    // the offset on the following vertex.
    void statements_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("v");
        QTest::addColumn<float>("shiftZ");
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("expected"); // in writing order

        const QString one = QStringLiteral("1.00");
        QTest::newRow("front at 0")
            << 0 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        QTest::newRow("front at 90, form Z")
            << 0 << 1 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0", "UV 0 0 "};
        // Scales multiply the edge lengths: width 1 times 2 gives U 2.0, height 1 times 0.5 gives
        // V 0.5.
        QTest::newRow("front at 0, U 2 and V 0.5")
            << 0 << 0 << "2"
            << "0.5" << 0.0f << QStringList{}
            << QStringList{"UV 0.0 0 ", "UV 0 0.5", "UV 2.0 0.5", "UV 2.0 0"};
        QTest::newRow("front at 0, top left 0.2 to the right: form P")
            << 0 << 0 << one << one << 0.0f << QStringList{"fTlx=-0.3"}
            << QStringList{"UV 0.2 0 ", "UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        // U counts from the top left corner at -0.7. Bottom left lies 0.2 in, bottom right gets
        // 0.2 + 1.0 = 1.2, and top right 0.5 + 0.7 = 1.2.
        QTest::newRow("front at 0, top left 0.2 to the left: form N")
            << 0 << 0 << one << one << 0.0f << QStringList{"fTlx=-0.7"}
            << QStringList{"UV 0 0 ", "UV 0.2 1.0", "UV 1.2 1.0", "UV 1.2 0"};
        QTest::newRow("front at 180, top right 0.2 to the right")
            << 0 << 2 << one << one << 0.0f << QStringList{"fTrx=0.7"}
            << QStringList{"UV 1.2 1.0", "UV 1.2 0", "UV 0.2 0 ", "UV 0 1.0"};
        // The top edge, from -0.5 to 0.7, is 1.2 long and becomes V of the first vertex. The
        // bottom edge stays 1.0, and no pair carries the offset of 0.2.
        QTest::newRow("front at 90, top right 0.2 to the right: slant ignored")
            << 0 << 1 << one << one << 0.0f << QStringList{"fTrx=0.7"}
            << QStringList{"UV 0 1.2", "UV 1.0 1.0", "UV 1.0 0", "UV 0 0 "};
        QTest::newRow("front at 0, scale 0 zeroes every product")
            << 0 << 0 << "0" << one << 0.0f << QStringList{}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 0.0 1.0", "UV 0.0 0"};
        // Widths keep their sign: -1.5 minus -0.5 gives U -1.0.
        QTest::newRow("front at 0, right corners left of the left ones")
            << 0 << 0 << one << one << 0.0f << QStringList{"fTrx=-1.5", "fBrx=-1.5"}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV -1.0 1.0", "UV -1.0 0"};
        // The bottom width is 0.505 + 0.5 = 1.005, halfway between two values at two places.
        // Neither number is exact in binary, so rounding the raw float could go the other way. The
        // top edge shows that a second decimal is left out when it is zero.
        QTest::newRow("front at 0, width 1.005 rounds half away from zero")
            << 0 << 0 << one << one << 0.0f << QStringList{"fBrx=0.505"}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 1.01 1.0", "UV 1.0 0"};
        // This face is written from bBl, so the origin falls on the third line, bTr, which is the
        // top left corner seen from behind.
        QTest::newRow("back at 0, written from slot 3")
            << 1 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 1.0 1.0", "UV 1.0 0", "UV 0.0 0 ", "UV 0 1.0"};
        QTest::newRow("left at 0")
            << 2 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        // The offset compares distances from z = 0, not the z values: 0.3 - 0.5 = -0.2 gives form
        // N. Front bottom then gets 0.2 + 0.8 = 1.0.
        QTest::newRow("left at 0, offset of absolute z: back bottom 0.2 forward")
            << 2 << 0 << one << one << 0.0f << QStringList{"bBlz=-0.3"}
            << QStringList{"UV 0 0 ", "UV 0.2 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        // The same shape moved by 2 has its back corners at 1.5 and 1.7, so the offset is now 1.7
        // - 1.5 = +0.2 and the form is P. The bottom edge gives 2.5 - 1.7 = 0.8, the top 0.2 + 1.0
        // = 1.2.
        QTest::newRow("left at 0, unit moved forward, back bottom 0.2 forward")
            << 2 << 0 << one << one << 2.0f << QStringList{"bBlz=1.7"}
            << QStringList{"UV 0.2 0 ", "UV 0 1.0", "UV 0.8 1.0", "UV 1.2 0"};
        // The front corners stand at -1.5 and -1.2, so the offset is 1.5 - 1.2 = 0.3. The bottom
        // edge is 2.5 - 1.2 = 1.3 long, which gives 0.3 + 1.3 = 1.6.
        QTest::newRow("left at 180, unit moved back: the offset of absolute z gives form P")
            << 2 << 2 << one << one << -2.0f << QStringList{"fBlz=-1.2"}
            << QStringList{"UV 1.0 1.0", "UV 1.6 0", "UV 0.3 0 ", "UV 0 1.0"};
        QTest::newRow("back at 180, back bottom left 0.3 to the left: form N")
            << 1 << 2 << one << one << 0.0f << QStringList{"bBlx=-0.8"}
            << QStringList{"UV 0 0 ", "UV 0.3 1.0", "UV 1.3 1.0", "UV 1.3 0"};
        QTest::newRow("right at 0, positive offset gives form P")
            << 3 << 0 << one << one << 0.0f << QStringList{"fBrz=0.7"}
            << QStringList{"UV 0.2 0 ", "UV 0 1.0", "UV 1.2 1.0", "UV 1.2 0"};
        // An offset of 0 took form P on front, back and left at 0; here it takes form N. The two
        // differ only in which vertex carries 0.0 and which the plain 0.
        QTest::newRow("right at 0, offset 0 gives form N")
            << 3 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0 0 ", "UV 0.0 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        QTest::newRow("right at 180")
            << 3 << 2 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 1.0 1.0", "UV 1.0 0", "UV 0 0 ", "UV 0.0 1.0"};
        QTest::newRow("top at 0, form P with one blank")
            << 4 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0"};
        // At 90 and 270 the top face ends its form P origin pair in two blanks, at 0 in one.
        // Trimming the lines would hide this difference.
        QTest::newRow("top at 270, form P with two blanks")
            << 4 << 3 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 1.0 0", "UV 0.0 0  ", "UV 0 1.0", "UV 1.0 1.0"};
        QTest::newRow("top at 90, form P with two blanks")
            << 4 << 1 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 0 1.0", "UV 1.0 1.0", "UV 1.0 0", "UV 0.0 0  "};
        QTest::newRow("top at 90, negative offset: form N, one blank")
            << 4 << 1 << one << one << 0.0f << QStringList{"bTrz=-0.7"}
            << QStringList{"UV 0.2 1.0", "UV 1.2 1.0", "UV 1.2 0", "UV 0 0 "};
        QTest::newRow("top at 270, negative offset")
            << 4 << 3 << one << one << 0.0f << QStringList{"fTrz=0.3"}
            << QStringList{"UV 1.0 0", "UV 0 0 ", "UV 0.2 1.0", "UV 1.0 1.0"};
        QTest::newRow("bottom at 0, offset 0 gives form N")
            << 5 << 0 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 1.0 1.0", "UV 1.0 0", "UV 0 0 ", "UV 0.0 1.0"};
        QTest::newRow("bottom at 0, negative offset gives form P")
            << 5 << 0 << one << one << 0.0f << QStringList{"bBlx=-0.7"}
            << QStringList{"UV 1.2 1.0", "UV 1.2 0", "UV 0.2 0 ", "UV 0 1.0"};
        QTest::newRow("bottom at 90")
            << 5 << 1 << one << one << 0.0f << QStringList{}
            << QStringList{"UV 1.0 0", "UV 0 0 ", "UV 0.0 1.0", "UV 1.0 1.0"};
    }

    void statements() {
        QFETCH(int, face);
        QFETCH(int, rotation);
        QFETCH(QString, u);
        QFETCH(QString, v);
        QFETCH(float, shiftZ);
        QFETCH(QStringList, moves);
        QFETCH(QStringList, expected);

        model::PrototypeModel m = defaultPrototype();
        // The shift must come before the moves, because these set final positions: bBlz=1.7 in the
        // row shifted by 2 would otherwise end at 3.7.
        if (shiftZ != 0.0f)
            shiftUnit(m, 1, Axis::z, shiftZ);
        for (const QString &move : moves)
            applyMove(m, move);
        QCOMPARE(vertexEndings(script(m, texturedFace(face, rotation, u, v))), expected);
    }

    void cornerHeldAsTextOrNumberGivesOneResult() {
        // bBl keeps its z as text, fBl as a float; a Left face spanning 1.005 along z either way
        // round the same, and both corners' vertex texts agree at one place.
        model::PrototypeModel m = defaultPrototype();
        setCorner(m, 1, Corner::bBl, Axis::z, -0.505f);
        setCorner(m, 1, Corner::bTl, Axis::z, -0.505f);
        setCorner(m, 1, Corner::fBl, Axis::z, 0.5f);
        setCorner(m, 1, Corner::fTl, Axis::z, 0.5f);
        const QString s = script(m, texturedFace(2, 0, QStringLiteral("1"), QStringLiteral("1")));
        const QStringList b = block(s, QStringLiteral("Buildingunit1"));
        // Entry 0 is the ProtoBegin line, so the four vertices start at 1. The width 1.005 becomes
        // 1.01, and -0.505 written at a tenth is -0.0505, which becomes -0.051; both round half
        // away from zero.
        QCOMPARE(b.mid(1, 4), (QStringList{"     Vertex -0.050 0.100 -0.051 UV 0.0 0 ",
                                           "     Vertex -0.050 0.000 -0.051 UV 0 1.0",
                                           "     Vertex -0.050 0.000 0.050 UV 1.01 1.0",
                                           "     Vertex -0.050 0.100 0.050 UV 1.01 0"}));
    }

    void rotationOfAnUntexturedFaceChangesNothing() {
        settings::GenOpts o = settings::defaultGenOpts();
        const QString before = script(defaultPrototype(), o);
        // The scale text is deliberately no number: reading it would make the generator refuse, so
        // an unchanged script shows that it was ignored along with the rotation.
        for (settings::FaceOpts &f : o.unit(1).faces) {
            f.TexRotation = 3;
            f.UVal = QStringLiteral("not read");
        }
        QCOMPARE(script(defaultPrototype(), o), before);
    }

    void scaleSpellings_data() {
        QTest::addColumn<QString>("u");
        QTest::newRow("plain") << "2";
        QTest::newRow("trailing zeros") << "2.000";
        QTest::newRow("blanks around") << "  2 ";
        QTest::newRow("plus sign") << "+2";
        QTest::newRow("leading zeros") << "002.0";
    }

    void scaleSpellings() {
        QFETCH(QString, u);
        QCOMPARE(vertexEndings(script(defaultPrototype(), texturedFace(0, 0, u, "1.00"))),
                 (QStringList{"UV 0.0 0 ", "UV 0 1.0", "UV 2.0 1.0", "UV 2.0 0"}));
    }

    // The column counts faces from 0, the message from 1: face 3 is reported as Face4 (Right). The
    // refused text is quoted as typed.
    void scaleThatIsNoNumberIsRefused_data() {
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty U") << 0 << ""
                                 << "1.00"
                                 << "The U x scale \"\" of Face1 (Front) of building unit 1 is no "
                                    "number. Type a decimal number with a point, such as 1.00.";
        QTest::newRow("letters in U")
            << 3 << "abc"
            << "1.00"
            << "The U x scale \"abc\" of Face4 (Right) of building unit 1 is "
               "no number. Type a decimal number with a point, such as 1.00.";
        QTest::newRow("comma in V")
            << 5 << "1.00"
            << "1,5"
            << "The V x scale \"1,5\" of Face6 (Bottom) of building unit 1 is "
               "no number. Type a decimal number with a point, such as 1.00.";
        // With chained arg() calls, a quoted %1 or %2 would itself be replaced by a later
        // argument, so the message has to be built in a way that keeps it.
        QTest::newRow("text with a percent sign") << 4 << "%1 %2"
                                                  << "1.00"
                                                  << "The U x scale \"%1 %2\" of Face5 (Top) of "
                                                     "building unit 1 is no number. Type a decimal "
                                                     "number with a point, such as 1.00.";
    }

    void scaleThatIsNoNumberIsRefused() {
        QFETCH(int, face);
        QFETCH(QString, u);
        QFETCH(QString, v);
        QFETCH(QString, message);
        settings::GenOpts o = settings::defaultGenOpts();
        // With a second unit generated too, the script must still come back empty when unit 1
        // fails.
        o.unit(2).UseQuad = 1;
        // This is a reference into o, so clearing UseFace through it below changes the options for
        // the second run.
        settings::FaceOpts &f = o.unit(1).faces[std::size_t(face)];
        f.UseTexture = 1;
        f.UVal = u;
        f.VVal = v;
        const generator::GenResult r = generator::genRwxScript(defaultPrototype(), o);
        QVERIFY(!r.ok());
        QCOMPARE(r.error, message);
        QVERIFY(r.script.isEmpty());

        f.UseFace = 0; // the same text on a face that is not written is never read
        QVERIFY(generator::genRwxScript(defaultPrototype(), o).ok());
    }

    void coordinateTextThatIsNoNumberIsRefused() {
        model::PrototypeModel m = defaultPrototype();
        // The text goes straight into the field, since setCorner is given numbers.
        m.unit(7).bBrz = QStringLiteral("?");
        settings::GenOpts o = settings::defaultGenOpts();
        QVERIFY(generator::genRwxScript(m, o).ok()); // unit 7 is not generated, so not read
        o.unit(7).UseQuad = 1;
        const generator::GenResult r = generator::genRwxScript(m, o);
        QCOMPARE(
            r.error,
            QStringLiteral("The z coordinate of corner bBr of building unit 7 holds \"?\", which "
                           "is no number."));
        QVERIFY(r.script.isEmpty());
    }
};

// No application object is created, so the generator has to work without one.
QTEST_APPLESS_MAIN(tst_TextureCoords)
#include "tst_texturecoords.moc"
