/*
 * Tests the color arithmetic without a window. A bar value runs from 0 to barTop, 510, and is
 * turned into a swatch channel by halving, into a four-decimal box text and into a six-decimal
 * color line by dividing by 510. typedFraction goes the other way, from text to bar value, and
 * stepPress works on the three box texts together, either moving all of them or returning nothing.
 * Most tests are tables, with the edge of each rule given as neighbouring rows.
 */
#include "tools/colorarithmetic.h"

#include <QTest>

using namespace tools::color;

// Step is used as a data column, which needs a type known to the meta type system.
Q_DECLARE_METATYPE(tools::color::Step)

namespace {

// stepPress takes box texts, not bar values, so the bars go through the same four-decimal rounding
// as on screen. A bar at 504 becomes .9882, and .9882 * 510 = 503.98 still rounds back to 504.
Texts textsOf(const Bars &bars) {
    return {fractionText(bars[0]), fractionText(bars[1]), fractionText(bars[2])};
}

} // namespace

class tst_ColorArithmetic : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void swatchChannelRoundsHalfToEven_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("channel");
        QTest::newRow("0") << 0 << 0;
        // Half of 1 is 0.5 and goes to the even 0, while half of 3 is 1.5 and goes to the even 2;
        // plain rounding up would give 1 for the first.
        QTest::newRow("1 gives 0") << 1 << 0;
        QTest::newRow("3 gives 2") << 3 << 2;
        QTest::newRow("5 gives 2") << 5 << 2;
        QTest::newRow("7 gives 4") << 7 << 4;
        QTest::newRow("255 gives 128") << 255 << 128;
        // 254.5 goes down to the even 254, so 255 is reached by 510 alone.
        QTest::newRow("509 gives 254") << 509 << 254;
        QTest::newRow("510 gives 255") << 510 << 255;
    }
    void swatchChannelRoundsHalfToEven() {
        QFETCH(int, bar);
        QFETCH(int, channel);
        QCOMPARE(swatchChannel(bar), channel);
    }

    void updateColor_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<QColor>("swatch");
        QTest::addColumn<QStringList>("fractions");
        QTest::addColumn<QString>("line");

        QTest::newRow("black") << 0 << 0 << 0 << QColor(0, 0, 0)
                               << QStringList{".0000", ".0000", ".0000"}
                               << "Color 0.000000 0.000000 0.000000";
        QTest::newRow("red at the top")
            << 510 << 0 << 0 << QColor(255, 0, 0) << QStringList{"1.0000", ".0000", ".0000"}
            << "Color 1.000000 0.000000 0.000000";
        // 51 / 510 is 0.1 exactly, but half of 51 is 25.5, which becomes the even 26 in the
        // swatch.
        QTest::newRow("255, 51, 0")
            << 255 << 51 << 0 << QColor(128, 26, 0) << QStringList{".5000", ".1000", ".0000"}
            << "Color 0.500000 0.100000 0.000000";
        // 1 / 510 = 0.00196 shows as .0020 in the box and 0.001961 in the line, while the swatch
        // channel is 0.
        QTest::newRow("1, 3, 509")
            << 1 << 3 << 509 << QColor(0, 2, 254) << QStringList{".0020", ".0059", ".9980"}
            << "Color 0.001961 0.005882 0.998039";
        QTest::newRow("white") << 510 << 510 << 510 << QColor(255, 255, 255)
                               << QStringList{"1.0000", "1.0000", "1.0000"}
                               << "Color 1.000000 1.000000 1.000000";
    }
    void updateColor() {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(QColor, swatch);
        QFETCH(QStringList, fractions);
        QFETCH(QString, line);

        const ColorView view = tools::color::updateColor(r, g, b);
        QCOMPARE(view.swatch, swatch);
        QCOMPARE(QStringList(view.fractions.begin(), view.fractions.end()), fractions);
        QCOMPARE(view.line, line);
    }

    void everyBarValueWritesWellFormedTexts() {
        // The forms must hold for every value, not only for the round ones.
        for (int v = 0; v <= barTop; ++v) {
            const QString box = fractionText(v);
            // Section 1 between blanks is the first number after the word Color.
            const QString six = colorLine(v, 0, 0).section(QLatin1Char(' '), 1, 1);
            // Below 1 the box text has no leading zero, so it is a point and four digits; only the
            // top value, 1.0000, has six characters. Either way the point is fifth from the end.
            QVERIFY2(box.size() == (v == barTop ? 6 : 5) && box[box.size() - 5] == u'.',
                     qPrintable(box));
            QVERIFY2(six.size() == 8 && six[1] == u'.', qPrintable(six));
            // Rounding to six decimals is off by at most half a millionth, so this bound leaves
            // room.
            QVERIFY(qAbs(six.toDouble() - v / 510.0) <= 1e-6);
            // Half of the fourth decimal is the largest rounding error; the 1e-9 absorbs
            // floating-point noise at that edge.
            QVERIFY(qAbs(box.toDouble() - v / 510.0) <= 0.5e-4 + 1e-9);
        }
    }

    void typedFraction_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bar"); // -1: the bar keeps its value

        QTest::newRow("0.5") << "0.5" << 255;
        // 0.001 * 510 = 0.51 rounds to 1, and 0.0009 * 510 = 0.459 in the next row rounds to 0.
        QTest::newRow("0.001") << "0.001" << 1;
        QTest::newRow("0.0009 rounds down to 0") << "0.0009" << 0;
        QTest::newRow("0.9995 rounds up to 510") << "0.9995" << 510;
        QTest::newRow("as the box writes it") << ".5000" << 255;
        QTest::newRow("blanks around") << "  0.25 " << 128;
        // The sign alone does not refuse a text: -0.459 rounds to 0 and is accepted, while -0.2
        // gives -102 and is refused.
        QTest::newRow("tiny negative rounds to 0") << "-0.0009" << 0;
        // 0.9995 may round up to 510, yet 1, which is 510 exactly, is refused. The limit therefore
        // applies to the typed number and not to the rounded bar value.
        QTest::newRow("1 is refused") << "1" << -1;
        QTest::newRow("1.0000 is refused") << "1.0000" << -1;
        QTest::newRow("letters") << "abc" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "   " << -1;
        QTest::newRow("negative") << "-0.2" << -1;
        QTest::newRow("decimal comma") << "0,5" << -1;
        QTest::newRow("trailing letters") << "0.5x" << -1;
        // Scaled by 510 these would not fit an int, so they have to be refused before a
        // conversion.
        QTest::newRow("huge negative") << "-99999999999999999999999999" << -1;
        QTest::newRow("huge positive") << "99999999999999999999999999" << -1;
    }
    void typedFraction() {
        QFETCH(QString, text);
        QFETCH(int, bar);
        const std::optional<int> result = tools::color::typedFraction(text);
        // An empty result is mapped to -1, which cannot be confused with a valid bar value.
        QCOMPARE(result.value_or(-1), bar);
    }

    void stepPress_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<Bars>("bars");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<Bars>("expected");

        // A step of one hundredth is 5.1 on the bar scale and moves a bar by 5 here; a step of ten
        // hundredths moves it by 51.
        QTest::newRow("+1 at 0, 0, 0") << Step::Plus1 << Bars{0, 0, 0} << true << Bars{5, 5, 5};
        QTest::newRow("+1 at 504") << Step::Plus1 << Bars{504, 0, 0} << true << Bars{509, 5, 5};
        QTest::newRow("+1 at 505 refused") << Step::Plus1 << Bars{505, 0, 0} << false << Bars{};
        // One bar at its limit refuses the step for all three, so the distances between them are
        // kept.
        QTest::newRow("+1 with the limit on blue")
            << Step::Plus1 << Bars{0, 0, 505} << false << Bars{};
        QTest::newRow("+10 at 449")
            << Step::Plus10 << Bars{449, 0, 100} << true << Bars{500, 51, 151};
        // The +10 step ends at 450 although 450 + 51 = 501 would still be on the scale; 449 is the
        // last start that passes.
        QTest::newRow("+10 at 450 refused") << Step::Plus10 << Bars{450, 0, 0} << false << Bars{};
        QTest::newRow("-1 at 5") << Step::Minus1 << Bars{5, 100, 510} << true << Bars{0, 95, 505};
        QTest::newRow("-1 at 4 refused: below 0")
            << Step::Minus1 << Bars{4, 100, 510} << false << Bars{};
        QTest::newRow("-1 at 3 refused: below 0")
            << Step::Minus1 << Bars{3, 100, 510} << false << Bars{};
        QTest::newRow("-1 at 2 refused: test")
            << Step::Minus1 << Bars{2, 100, 510} << false << Bars{};
        QTest::newRow("-10 at 65") << Step::Minus10 << Bars{65, 65, 65} << true << Bars{14, 14, 14};
        QTest::newRow("-10 at 510")
            << Step::Minus10 << Bars{510, 510, 510} << true << Bars{459, 459, 459};
        // Likewise 64 - 51 = 13 is above 0 and still refused, whereas 65 passes and gives 14.
        QTest::newRow("-10 at 64 refused")
            << Step::Minus10 << Bars{64, 200, 200} << false << Bars{};
    }
    void stepPress() {
        QFETCH(Step, step);
        QFETCH(Bars, bars);
        QFETCH(bool, passes);
        QFETCH(Bars, expected);

        const std::optional<Bars> result = tools::color::stepPress(step, textsOf(bars));
        QCOMPARE(result.has_value(), passes);
        // Refused rows carry an empty Bars as a filler, so expected is read only when there is a
        // result to dereference.
        if (passes)
            QCOMPARE(*result, expected);
    }

    void stepPressReadsTheTexts_data() {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<Bars>("expected");

        // 0.5 is not how the box writes its value, but it counts as 255, and 255 + 51 = 306.
        QTest::newRow("a typed text is stepped from")
            << Step::Plus10 << QStringList{"0.5", ".0000", ".0000"} << true << Bars{306, 51, 51};
        QTest::newRow("one text no number refuses all")
            << Step::Plus1 << QStringList{".0000", "abc", ".0000"} << false << Bars{};
        QTest::newRow("an empty text refuses")
            << Step::Minus1 << QStringList{".5000", ".5000", ""} << false << Bars{};
        QTest::newRow("a text above 1 refuses +1")
            << Step::Plus1 << QStringList{"1.5", ".0000", ".0000"} << false << Bars{};
        // Only the outcome has to be in range: 1.02 * 510 is about 520, and 520 - 51 = 469.
        QTest::newRow("-10 may bring a text above 1 back in range")
            << Step::Minus10 << QStringList{"1.02", ".5000", ".5000"} << true
            << Bars{469, 204, 204};
    }
    void stepPressReadsTheTexts() {
        QFETCH(Step, step);
        QFETCH(QStringList, texts);
        QFETCH(bool, passes);
        QFETCH(Bars, expected);

        const std::optional<Bars> result =
            tools::color::stepPress(step, {texts[0], texts[1], texts[2]});
        QCOMPARE(result.has_value(), passes);
        if (passes)
            QCOMPARE(*result, expected);
    }
};

// The functions under test need no application object, so none is created.
QTEST_APPLESS_MAIN(tst_ColorArithmetic)
#include "tst_colorarithmetic.moc"
