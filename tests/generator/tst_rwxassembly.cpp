/*
 * Checks how the parts of a whole script are put together: a fixed header, one block per ticked
 * unit, then a clump with one instance line per unit and the closing Modelend. The tests start
 * mostly from onlyUnits and switch on or rename what they need, then compare lines or whole texts
 * joined with CRLF. The last two tests cover stability: equal inputs give equal scripts, and a
 * default locale with a decimal comma changes nothing. headerLines is shared by the first two
 * tests.
 */
#include "genfixture.h"

#include <QTest>

using namespace genfixture;

namespace {

// The header as written with default options: 15 lines, or 260 characters with their CRLF breaks.
// Index 12 holds the base color text, which headerColorLine replaces, so adding a line before it
// means changing that index too.
const QStringList headerLines{QStringLiteral("ModelBegin"),
                              QString(),
                              QStringLiteral("Color 0.000000 0.000000 0.000000"),
                              QStringLiteral("Surface 0.000000 0.000000 0.000000"),
                              QStringLiteral("Opacity 1.0"),
                              QStringLiteral("Lightsampling Facet"),
                              QStringLiteral("Geometrysampling solid"),
                              QStringLiteral("Texturemodes Lit Foreshorten"),
                              QStringLiteral("Materialmodes Null"),
                              QStringLiteral("Texture Null"),
                              QString(),
                              QStringLiteral("Surface .5 .3 0.20"),
                              QStringLiteral("Color 1.0000 1.0000 0.0000"),
                              QString(),
                              QString()};

} // namespace

class tst_RwxAssembly : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noUnitTicked() {
        const QString s = script(defaultPrototype(), onlyUnits({}));
        QStringList expected = headerLines;
        expected << QStringLiteral("Clumpbegin") << QStringLiteral("Clumpend") << QString()
                 << QStringLiteral("Modelend");
        QCOMPARE(s, expected.join(QStringLiteral("\r\n")));
        // The 260 header characters are followed by Clumpbegin with its break (12), Clumpend with
        // its break (10), an empty line (2) and Modelend (8), which makes 292.
        QCOMPARE(s.size(), 292);
        QCOMPARE(s.indexOf(QStringLiteral("Clumpbegin")), 260);
        // Modelend is the last thing in the script, with no line break after it.
        QVERIFY(!s.endsWith(QLatin1Char('\n')));
    }

    // The header takes the base color text as it is: unticking the color does not remove it, and
    // empty, blank or meaningless text gets no fallback.
    void headerColorLine_data() {
        QTest::addColumn<int>("baseColorO");
        QTest::addColumn<QString>("baseColorText");
        QTest::newRow("default") << 1 << "Color 1.0000 1.0000 0.0000";
        QTest::newRow("outer base color unticked") << 0 << "Color 1.0000 1.0000 0.0000";
        QTest::newRow("empty text") << 1 << "";
        QTest::newRow("blanks kept") << 1 << "   ";
        QTest::newRow("no statement, own blanks") << 1 << "  not a color";
    }

    void headerColorLine() {
        QFETCH(int, baseColorO);
        QFETCH(QString, baseColorText);
        settings::GenOpts o = onlyUnits({});
        o.BaseColorO = baseColorO;
        o.BaseColorText1 = baseColorText;
        QStringList expected = headerLines;
        expected[12] = baseColorText;
        // No unit is ticked, so the clump follows the 15 header lines directly and holds no
        // instance lines.
        const QStringList got = lines(script(defaultPrototype(), o));
        QCOMPARE(got.mid(0, 15), expected);
        QCOMPARE(got.mid(15), (QStringList{QStringLiteral("Clumpbegin"), QStringLiteral("Clumpend"),
                                           QString(), QStringLiteral("Modelend")}));
    }

    void blocksAndInstancesInUnitOrder_data() {
        QTest::addColumn<QList<int>>("units");
        // The rows leave gaps at the start, in the middle and at the end of the unit numbers, to
        // show that units left out leave no trace and the rest stay in order.
        QTest::newRow("units 2 and 5") << QList<int>{2, 5};
        QTest::newRow("unit 1 unticked, 3 to 10") << QList<int>{3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("all ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("unit 1 and the non-solid ones") << QList<int>{1, 9, 10};
    }

    void blocksAndInstancesInUnitOrder() {
        QFETCH(QList<int>, units);
        settings::GenOpts o = onlyUnits({});
        QStringList protoBegins, instances;
        for (int u : units) {
            o.unit(u).UseQuad = 1;
            // A name of its own for each unit ties every block and instance line to one unit. Both
            // must use BUName, because an instance refers to its prototype by name.
            o.unit(u).BUName = QStringLiteral("Part%1").arg(u);
            protoBegins << QStringLiteral("ProtoBegin Part%1").arg(u);
            instances << QStringLiteral("   ProtoInstance Part%1").arg(u);
        }
        const QString s = script(defaultPrototype(), o);
        const QStringList all = lines(s);

        QStringList gotBegins;
        for (const QString &line : all) {
            if (line.startsWith(QStringLiteral("ProtoBegin")))
                gotBegins << line;
        }
        // Comparing the full list of ProtoBegin lines catches a missing, extra or misplaced block.
        QCOMPARE(gotBegins, protoBegins);
        for (int u : units) {
            // block() matches the whole ProtoBegin line, so Part1 does not find Part10.
            const QStringList b = block(s, QStringLiteral("Part%1").arg(u));
            // The last line of a block is the one after ProtoEnd, so ProtoEnd is second to last.
            // Unit 1 has six blanks before the # and the other units have four. An empty block
            // gives an empty string, so the comparison fails without indexing out of range.
            QCOMPARE(b.size() >= 2 ? b[b.size() - 2] : QString(),
                     (u == 1 ? QStringLiteral("ProtoEnd      # Part%1")
                             : QStringLiteral("ProtoEnd    # Part%1"))
                         .arg(u));
        }

        // The clump closes the script: its instance lines in unit order, then the end.
        const qsizetype n = instances.size();
        // After the blocks come Clumpbegin, n instance lines and three closing lines, n + 4 in
        // all. With two units, Clumpbegin is sixth from the end.
        QCOMPARE(all.mid(all.size() - n - 4, 1), QStringList{QStringLiteral("Clumpbegin")});
        QCOMPARE(all.mid(all.size() - n - 3, n), instances);
        QCOMPARE(all.mid(all.size() - 3),
                 (QStringList{QStringLiteral("Clumpend"), QString(), QStringLiteral("Modelend")}));
    }

    // An empty name is neither replaced nor refused, and two units may share it. The fixed text
    // before the name keeps its trailing blank, and count() compares whole lines, so a trimmed
    // line would not be counted.
    void emptyUnitNameEndsInItsBlank() {
        settings::GenOpts o = onlyUnits({1, 4});
        o.unit(1).BUName.clear();
        o.unit(4).BUName.clear();
        const QStringList all = lines(script(defaultPrototype(), o));
        QCOMPARE(all.count(QStringLiteral("ProtoBegin ")), 2);
        QCOMPARE(all.count(QStringLiteral("ProtoEnd      # ")), 1);
        QCOMPARE(all.count(QStringLiteral("ProtoEnd    # ")), 1);
        QCOMPARE(all.count(QStringLiteral("   ProtoInstance ")), 2);
    }

    void sameInputsSameScript() {
        model::PrototypeModel m = defaultPrototype();
        // A corner off the round values and a textured face bring rounding and UV arithmetic into
        // the comparison.
        setCorner(m, 3, Corner::fTr, Axis::x, 1.234f);
        settings::GenOpts o = onlyUnits({1, 3});
        o.unit(1).faces[2].UseTexture = 1;
        const generator::GenResult first = generator::genRwxScript(m, o);
        const generator::GenResult second = generator::genRwxScript(m, o);
        // Two failed calls would both return an empty script and compare equal, so success is
        // checked first.
        QVERIFY(first.ok());
        QCOMPARE(second.script, first.script);
    }

    void commaLocaleStillWritesPoints() {
        // A prototype with decimals everywhere, every face of unit 1 textured with decimal scales.
        auto build = [](const QLocale &locale) {
            // The locale decides how the back bottom z texts are written: -0.625 is held with a
            // point under C and with a comma under German. The float coordinates are the same
            // either way.
            model::PrototypeModel m = defaultPrototype(locale);
            setCorner(m, 1, Corner::fTl, Axis::x, -0.705f, locale);
            setCorner(m, 1, Corner::bBl, Axis::z, -0.625f, locale);
            setCorner(m, 1, Corner::bBr, Axis::z, -1.005f, locale);
            setCorner(m, 2, Corner::fTr, Axis::y, 2.345f, locale);
            setCorner(m, 2, Corner::bBl, Axis::z, 0.015f, locale);
            return m;
        };
        settings::GenOpts o = settings::defaultGenOpts();
        o.unit(2).UseQuad = 1;
        for (settings::FaceOpts &f : o.unit(1).faces) {
            f.UseTexture = 1;
            // The scales are written with a point in both runs, since scale text does not follow
            // the locale.
            f.UVal = QStringLiteral("1.25");
            f.VVal = QStringLiteral("0.5");
        }
        const QString inC = script(build(QLocale::c()), o);

        // Keeps the current default locale. It is restored before the first comparison, because a
        // failing QCOMPARE returns at once and would leave German set for later tests.
        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString inGerman = script(build(QLocale()), o);
        QLocale::setDefault(saved);

        QCOMPARE(inGerman, inC);
        QVERIFY(inC.contains(QStringLiteral("     Vertex -0.071 0.100 0.050 UV 0 0 \r\n")));
        QVERIFY(inC.contains(QStringLiteral("     Vertex 0.000 0.235 0.000 #UV \r\n")));
        // The two scripts are equal by now, so one search covers both.
        QVERIFY(!inC.contains(QLatin1Char(',')));
    }
};

QTEST_APPLESS_MAIN(tst_RwxAssembly)
#include "tst_rwxassembly.moc"
