/*
 * Checks the block written for unit 1 line by line: vertices, an empty line, then Texture, Color
 * and Quad lines, then ProtoEnd. One test compares the default cube's block and the script after
 * it as exact text; two others cover a block without faces and a renamed unit. The table-driven
 * test varies textures and colors and compares just the lines between the empty one and ProtoEnd.
 * Its results depend on face order, since the last color and the last texture carry over from one
 * face to later ones.
 */
#include "genfixture.h"

#include <QTest>

using namespace genfixture;

// Lets QtTest keep a whole option set in a data column. The macro has to stand outside any
// namespace and ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(settings::GenOpts)

namespace {

// The Quad line of the k-th written face, with k from 1. Vertices are numbered through the block,
// four per face, so q(2) is Quad 5 6 7 8. An unused face takes no number, so k is not the face's
// index plus one once a face is left out.
QString q(int k) {
    return QStringLiteral("     Quad %1 %2 %3 %4")
        .arg(4 * k - 3)
        .arg(4 * k - 2)
        .arg(4 * k - 1)
        .arg(4 * k);
}

const QString base = QStringLiteral("Color 1.0000 1.0000 0.0000");
// The default brings its own four blanks, unlike base. Repeated after Texture Null it gets five
// more, hence the nine blanks in some rows below.
const QString fallback = QStringLiteral("    Color 0.8 0.8 0.8");
const QString textureNull = QStringLiteral("     Texture Null");

QString texture(const QString &name) {
    return QStringLiteral("     Texture ") + name;
}

// The text is kept as it is, even when empty: color("") is a line of five blanks.
QString color(const QString &text) {
    return QStringLiteral("     ") + text;
}

} // namespace

class tst_Unit1Prototype : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaultCubeBlock() {
        // Four entries per face, in the order front, back, left, right, top, bottom. Faces share
        // no vertices, so each cube corner appears three times and 8 corners make 24 lines.
        const QStringList vertices{
            "-0.050 0.100 0.050",  "-0.050 0.000 0.050",  "0.050 0.000 0.050",
            "0.050 0.100 0.050",   "-0.050 0.000 -0.050", "-0.050 0.100 -0.050",
            "0.050 0.100 -0.050",  "0.050 0.000 -0.050",  "-0.050 0.100 -0.050",
            "-0.050 0.000 -0.050", "-0.050 0.000 0.050",  "-0.050 0.100 0.050",
            "0.050 0.100 0.050",   "0.050 0.000 0.050",   "0.050 0.000 -0.050",
            "0.050 0.100 -0.050",  "-0.050 0.100 -0.050", "-0.050 0.100 0.050",
            "0.050 0.100 0.050",   "0.050 0.100 -0.050",  "0.050 0.000 -0.050",
            "0.050 0.000 0.050",   "-0.050 0.000 0.050",  "-0.050 0.000 -0.050"};
        QStringList expected{QStringLiteral("ProtoBegin Buildingunit1")};
        // An untextured vertex line still ends in the blank that would stand before a UV pair.
        for (const QString &v : vertices)
            expected << QStringLiteral("     Vertex ") + v + QLatin1Char(' ');
        expected << QString() << base;
        for (int k = 1; k <= 6; ++k)
            expected << q(k);
        expected << QStringLiteral("ProtoEnd      # Buildingunit1") << QString();
        // ProtoBegin, 24 vertices, an empty line, the color, 6 quads, ProtoEnd and a last empty
        // line make 35.
        QCOMPARE(expected.size(), 35);

        const QString s = script(defaultPrototype(), settings::defaultGenOpts());
        const QString blockText = expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        // This also fixes where the block starts: if the text ahead of it changes in length, the
        // block leaves character 260 and the comparison fails.
        QCOMPARE(s.mid(260, blockText.size()), blockText);
        // Compares through to the end of the script, so a second instance or a line break after
        // Modelend would fail.
        QCOMPARE(s.mid(260 + blockText.size()),
                 QStringLiteral(
                     "Clumpbegin\r\n   ProtoInstance Buildingunit1\r\nClumpend\r\n\r\nModelend"));
    }

    void noFaceUsed() {
        settings::GenOpts o = settings::defaultGenOpts();
        for (settings::FaceOpts &f : o.unit(1).faces) {
            f.UseFace = 0;
            f.UseTexture = 1; // unused faces read nothing, not even their scales
            f.UVal = QStringLiteral("x");
        }
        // Without faces not even the base color is written, but the empty line that follows the
        // vertices stays.
        QCOMPARE(block(script(defaultPrototype(), o), QStringLiteral("Buildingunit1")),
                 (QStringList{QStringLiteral("ProtoBegin Buildingunit1"), QString(),
                              QStringLiteral("ProtoEnd      # Buildingunit1"), QString()}));
    }

    void renamed() {
        settings::GenOpts o = settings::defaultGenOpts();
        o.unit(1).BUName = QStringLiteral("Tower");
        const QString s = script(defaultPrototype(), o);
        // Finding the block under the new name already checks its ProtoBegin line. ProtoEnd is
        // entry 33, the last but one, and the clump's instance must follow the new name too.
        const QStringList b = block(s, QStringLiteral("Tower"));
        QCOMPARE(b.size(), 35);
        QCOMPARE(b[33], QStringLiteral("ProtoEnd      # Tower"));
        QVERIFY(
            s.contains(QStringLiteral("\r\nClumpbegin\r\n   ProtoInstance Tower\r\nClumpend\r\n")));
    }

    // Since o is reused, it is set back to the defaults between cases; otherwise a setting would
    // leak into the next. Faces are indexed from 0 here, while q counts from 1.
    void faceAttributes_data() {
        QTest::addColumn<settings::GenOpts>("opts");
        QTest::addColumn<QStringList>("expected"); // attribute and Quad lines, in order

        settings::GenOpts o = settings::defaultGenOpts();
        QTest::newRow("defaults") << o << QStringList{base, q(1), q(2), q(3), q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[0].UseTexture = 1;
        // The textured front writes no color, yet the base color counts as the last one. The next
        // plain face writes Texture Null and that color; the plain faces after it need neither.
        QTest::newRow(
            "front textured without a name: base texture, then Texture Null and last color")
            << o
            << QStringList{
                   texture("stone3"), q(1), textureNull, color(base), q(2), q(3), q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[1].UseTexture = 1;
        o.unit(1).faces[1].NewTexture = QStringLiteral("brick.bmp");
        o.unit(1).faces[2].UseTexture = 1;
        o.unit(1).faces[2].NewTexture = QStringLiteral("  ");
        // Texture Null waits for the first untextured face, so none stands between these two. The
        // blank name takes the last texture, brick.bmp, and not the base texture stone3.
        QTest::newRow("two textured faces in a row, the second's blank name falls back")
            << o << QStringList{base, q(1),        texture("brick.bmp"), q(2), texture("brick.bmp"),
                                q(3), textureNull, color(base),          q(4), q(5),
                                q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[0].UseFace = 0;
        o.unit(1).faces[1].UseTexture = 1;
        // The base color comes in with the front face. Without that face there is no last color to
        // repeat, so the color line holds nothing but its blanks. The back face becomes Quad 1,
        // and five quads remain.
        QTest::newRow("front unused: Texture Null before any color, then five blanks")
            << o
            << QStringList{texture("stone3"), q(1), textureNull, color(""), q(2), q(3), q(4), q(5)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[2].UseTexture = 1;
        o.unit(1).faces[3].NewColor = QStringLiteral("Color 0 0 1");
        QTest::newRow("own color after a textured face")
            << o
            << QStringList{
                   base, q(1), q(2), texture("stone3"), q(3), textureNull, color("Color 0 0 1"),
                   q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[2].NewColor = QStringLiteral("Color 0 1 0");
        o.unit(1).faces[2].UseTexture = 1;
        // The left face writes only its texture. Its color is remembered and appears after Texture
        // Null at the right face.
        QTest::newRow("a textured face's own color still becomes the last color")
            << o
            << QStringList{
                   base, q(1), q(2), texture("stone3"), q(3), textureNull, color("Color 0 1 0"),
                   q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[0].NewColor = QStringLiteral("   ");
        o.unit(1).faces[4].NewColor = QStringLiteral(" ");
        // Blank text on the front falls back to the base color; on the top face it adds no line,
        // and the current color goes on.
        QTest::newRow("blank color texts count as no color")
            << o << QStringList{base, q(1), q(2), q(3), q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[0].NewColor = QStringLiteral("Color 0.000000 0.000000 0.000000");
        o.unit(1).faces[5].NewColor = QStringLiteral("  Color 1 1 1");
        QTest::newRow("own colors, leading blanks kept")
            << o
            << QStringList{color("Color 0.000000 0.000000 0.000000"),
                           q(1),
                           q(2),
                           q(3),
                           q(4),
                           q(5),
                           color("  Color 1 1 1"),
                           q(6)};

        o = settings::defaultGenOpts();
        o.unit(1).faces[0].NewColor = QStringLiteral("Color 0 0 0");
        o.unit(1).faces[0].UseColor = 0;
        QTest::newRow("front color text with its box unticked: the base color")
            << o << QStringList{base, q(1), q(2), q(3), q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        for (int f = 0; f < 6; ++f)
            o.unit(1).faces[std::size_t(f)].UseFace = f == 4 ? 1 : 0;
        QTest::newRow("only the top face: no base color") << o << QStringList{q(1)};

        o = settings::defaultGenOpts();
        o.BaseColorO = 0;
        o.unit(1).faces[1].UseTexture = 1;
        QTest::newRow("outer base color unticked: the default, nine blanks after Texture Null")
            << o << QStringList{fallback, q(1),        texture("stone3"),
                                q(2),     textureNull, QStringLiteral("         Color 0.8 0.8 0.8"),
                                q(3),     q(4),        q(5),
                                q(6)};

        o = settings::defaultGenOpts();
        o.BaseColorText1 = QStringLiteral("  ");
        QTest::newRow("blank base color text")
            << o << QStringList{fallback, q(1), q(2), q(3), q(4), q(5), q(6)};

        o = settings::defaultGenOpts();
        o.BaseColorO = 0;
        o.BaseTextureO = 1;
        o.BaseTextureText1 = QStringLiteral("wood.bmp");
        o.unit(1).faces[3].UseTexture = 1;
        const QStringList woodRow{fallback,
                                  q(1),
                                  q(2),
                                  q(3),
                                  texture("wood.bmp"),
                                  q(4),
                                  textureNull,
                                  QStringLiteral("         Color 0.8 0.8 0.8"),
                                  q(5),
                                  q(6)};
        QTest::newRow("outer base texture wood.bmp") << o << woodRow;
        // wood.bmp is used whether BaseTextureO is 1 or 0. The row above holds its own copy of o,
        // so this change does not reach it.
        o.BaseTextureO = 0;
        QTest::newRow("outer base texture unticked again: the same") << o << woodRow;

        o = settings::defaultGenOpts();
        o.BaseTextureText1.clear();
        o.unit(1).faces[0].UseTexture = 1;
        // A blank base color falls back to a default, but a blank base texture does not: the line
        // ends with the blank after Texture.
        QTest::newRow("blank base texture written as it is")
            << o << QStringList{texture(""), q(1), textureNull, color(base), q(2),
                                q(3),        q(4), q(5),        q(6)};
    }

    void faceAttributes() {
        QFETCH(settings::GenOpts, opts);
        QFETCH(QStringList, expected);
        const QStringList b =
            block(script(defaultPrototype(), opts), QStringLiteral("Buildingunit1"));
        // Stops here when the block was not found, before the positions below are worked out.
        QVERIFY(b.size() > 3);
        const qsizetype empty = b.indexOf(QString());
        // The first empty line closes the vertices, and the last two entries are ProtoEnd and its
        // empty line. For the default cube, size 35 and empty 25 leave 7 lines: the color and six
        // quads.
        QCOMPARE(b.mid(empty + 1, b.size() - 3 - empty), expected);
    }
};

QTEST_APPLESS_MAIN(tst_Unit1Prototype)
#include "tst_unit1prototype.moc"
