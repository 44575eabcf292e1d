/*
 * Pins down the number formats of the script generator, from input to text. Coordinates, held as a
 * float or as text, become whole thousandths of a unit; vertexCoordText turns these into a tenth
 * of the value with three decimals, and ScaleFactor multiplies them into UV numbers with at most
 * two. Halves round away from zero throughout, and a result of zero carries no minus. The slots
 * share no state: each table in a _data slot feeds the slot of the same name, one row per run.
 */
#include "generator/rwxnumbers.h"
#include "model/prototypemodel.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using generator::ScaleFactor;

class tst_RwxNumbers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void vertexCoord_data() {
        QTest::addColumn<qint64>("thousandths");
        QTest::addColumn<QString>("expected");
        // Takes the number as qint64 so that plain int literals reach the column with its exact
        // type.
        auto row = [](const char *name, qint64 n, const char *expected) {
            QTest::newRow(name) << n << QString::fromLatin1(expected);
        };
        row("zero", 0, "0.000");
        row("half", 500, "0.050");
        row("minus half", -500, "-0.050");
        row("five", 5000, "0.500");
        row("minus five", -5000, "-0.500");
        // A tenth of 1.234 is 0.1234, and three decimals leave 0.123. In whole numbers this is
        // 1234 / 10, rounded.
        row("1.234 drops its last digit", 1234, "0.123");
        row("1.235 rounds up", 1235, "0.124");
        // 505 / 10 = 50.5 becomes 51. Rounding halves to the even neighbour would give 50, so this
        // row tells the two rules apart.
        row("0.505 rounds half away from zero", 505, "0.051");
        row("-0.505 rounds half away from zero", -505, "-0.051");
        row("0.005 gives the least step", 5, "0.001");
        row("0.004 rounds to zero", 4, "0.000");
        // The sign has to follow the rounded value: -4 / 10 rounds to 0, and "-0.000" would be a
        // second spelling of the same place.
        row("-0.004 rounds to zero without a minus", -4, "0.000");
        row("-4.995", -4995, "-0.500");
        row("a million", 1'000'000'000, "100000.000");
        // -2147483648 / 10 = -214748364.8, which rounds to -214748365. Negating the input in 32
        // bits would overflow here.
        row("the smallest 32-bit number", -2'147'483'648, "-214748.365");
        row("beyond 32 bits", 123'456'789'012'345, "12345678901.235");
        // maxThousandths is 10^15, that is 10^12 units of a thousand thousandths, and it is itself
        // still written.
        row("the farthest coordinate", generator::maxThousandths, "100000000000.000");
        row("the farthest negative coordinate", -generator::maxThousandths, "-100000000000.000");
    }

    void vertexCoord() {
        QFETCH(qint64, thousandths);
        QFETCH(QString, expected);
        QCOMPARE(generator::vertexCoordText(thousandths), expected);
    }

    void floatCoordinate_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<std::optional<qint64>>("expected");
        const float inf = std::numeric_limits<float>::infinity();
        // The optional parameter accepts both a number and std::nullopt, and the row still stores
        // the column's type.
        auto row = [](const char *name, float value, std::optional<qint64> expected) {
            QTest::newRow(name) << value << expected;
        };
        row("-0.5", -0.5f, -500);
        // The float nearest 0.0005 lies slightly above it, so it gives 1 thousandth without
        // depending on the rule for halves.
        row("0.0005 rounds up", 0.0005f, 1);
        row("a million", 1e6f, 1'000'000'000);
        row("-2^31", -2147483648.0f, -2'147'483'648'000);
        // 1e12f holds 999999995904, and times 1000 that is the expected number. No float equals
        // 10^12 exactly.
        row("the float nearest 10^12 lies below it", 1e12f, 999'999'995'904'000);
        row("the next float lies beyond the farthest coordinate", std::nextafter(1e12f, inf),
            std::nullopt);
        // A float beyond the limit yields no value, just as NaN does. Text beyond the limit
        // behaves differently, see coordinateText_data.
        row("1e30", 1e30f, std::nullopt);
        row("-1e30", -1e30f, std::nullopt);
        row("the largest float", std::numeric_limits<float>::max(), std::nullopt);
        row("infinity", inf, std::nullopt);
        row("minus infinity", -inf, std::nullopt);
        row("NaN", std::numeric_limits<float>::quiet_NaN(), std::nullopt);
    }

    void floatCoordinate() {
        QFETCH(float, value);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(generator::thousandths(value), expected);
    }

    void sameCornerSameTextWhateverItsForm_data() {
        QTest::addColumn<int>("n");
        // Except for 4999, these end in 5, where one thousandth too few changes the vertex text:
        // 505 gives 0.051 but 504 gives 0.050.
        for (int n : {-4995, -505, -5, 5, 15, 505, 1005, 2345, 4999})
            QTest::addRow("%d thousandths", n) << n;
    }

    void sameCornerSameTextWhateverItsForm() {
        // One place held once in single precision and once as its coordinate text (point or comma)
        // must give one number of thousandths, so one vertex text.
        QFETCH(int, n);
        // Most such values have no exact float. The one for 4.999 is off by at most 0.00024
        // thousandths, so rounding to the nearest whole number restores n, while cutting off could
        // lose one.
        const float asFloat = float(n) / 1000.0f;
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale c = QLocale::c();
        QCOMPARE(generator::thousandths(asFloat), std::optional<qint64>(n));
        // Given the int n, coordText takes thousandths, not units: 2345 stands for 2.345.
        QCOMPARE(generator::thousandthsFromText(model::coordText(n, c), c),
                 std::optional<qint64>(n));
        QCOMPARE(generator::thousandthsFromText(model::coordText(n, german), german),
                 std::optional<qint64>(n));
    }

    void coordinateText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<std::optional<qint64>>("expected");
        const QLocale c = QLocale::c();
        const QLocale german(QLocale::German, QLocale::Germany);
        // Text past the limit gives this one value, with its sign, however far out it lies. A
        // caller can tell "too far" from "no number", which is std::nullopt.
        const qint64 beyond = generator::maxThousandths + 1;
        auto row = [](const char *name, const char *text, const QLocale &locale,
                      std::optional<qint64> expected) {
            QTest::newRow(name) << QString::fromLatin1(text) << locale << expected;
        };
        row("-0.5", "-0.5", c, -500);
        row("0", "0", c, 0);
        row("0.001", "0.001", c, 1);
        row("comma under German", "-0,5", german, -500);
        // The point is a decimal point even where the locale groups digits with it: 2.345 units,
        // not 2345.
        row("point under German", "2.345", german, 2345);
        row("blanks around", " 1.25 ", c, 1250);
        row("a fourth decimal rounds half away", "-0.0005", c, -1);
        // The comma is accepted under a locale that uses it for decimals, not under C.
        row("comma under C", "1,5", c, std::nullopt);
        row("empty", "", c, std::nullopt);
        row("sign only", "-", c, std::nullopt);
        row("letters", "abc", c, std::nullopt);
        row("trailing letters", "1.5x", c, std::nullopt);
        row("a million", "1000000", c, 1'000'000'000);
        // -2147483.6485 is -2147483648.5 thousandths, and the half goes away from zero to
        // -2147483649.
        row("beyond 32 bits", "-2147483.6485", c, -2'147'483'649);
        row("just inside the farthest coordinate", "999999999999.9994", c, 999'999'999'999'999);
        // The limit applies to the rounded number, so this text still counts as the farthest
        // coordinate itself.
        row("rounding up to the farthest coordinate", "-999999999999.9995", c,
            -generator::maxThousandths);
        row("10^12 and a thousandth", "1000000000000.001", c, beyond);
        // One limit, whatever the number of digits or decimals that reach it.
        row("10^12", "1000000000000", c, generator::maxThousandths);
        row("-10^12", "-1000000000000", c, -generator::maxThousandths);
        row("10^12 with zero decimals", "1000000000000.000", c, generator::maxThousandths);
        // Leading zeros must not count towards the length of the number: sixteen digits here, but
        // only thirteen that matter.
        row("10^12 with leading zeros", "+0001000000000000", c, generator::maxThousandths);
        // The fourth decimal, 4, decides; the nines after it must not be rounded into it first.
        row("rounding down to 10^12", "-1000000000000.0004999", c, -generator::maxThousandths);
        row("rounding up beyond 10^12", "1000000000000.0005", c, beyond);
        row("rounding up below -10^12", "-1000000000000.0005", c, -beyond);
        // Exact thousandths would be 10^15 + 1000; the result stops at 10^15 + 1.
        row("10^12 and one", "1000000000001", c, beyond);
        row("-10^12 and one", "-1000000000001", c, -beyond);
        row("the largest thirteen digits", "9999999999999.9999", c, beyond);
        row("fourteen digits", "-10000000000000", c, -beyond);
        // Far too long for 64 bits, so the value must stop at the limit rather than wrap round.
        row("far more digits", "-000123456789012345678901234567890", c, -beyond);
    }

    void coordinateText() {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(std::optional<qint64>, expected);
        QCOMPARE(generator::thousandthsFromText(text, locale), expected);
    }

    void scaleText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::newRow("default 1.00") << "1.00" << true;
        QTest::newRow("whole number") << "2" << true;
        QTest::newRow("blanks around") << "  0.5 " << true;
        QTest::newRow("plus sign") << "+0.5" << true;
        QTest::newRow("minus sign") << "-1" << true;
        QTest::newRow("no whole part") << ".5" << true;
        QTest::newRow("no decimals after the point") << "3." << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        QTest::newRow("letters") << "abc" << false;
        // Unlike coordinates, a scale is read without a locale, so the point is its one decimal
        // sign.
        QTest::newRow("comma") << "1,5" << false;
        QTest::newRow("exponent") << "1e2" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        // Digits may be missing on one side of the point, as in ".5" and "3.", but not on both.
        QTest::newRow("point only") << "." << false;
        QTest::newRow("blank after the sign") << "- 1" << false;
        // A full-width 1. QChar::isDigit accepts it, so a check built on that would let it
        // through.
        QTest::newRow("non-ASCII digit") << QStringLiteral("\uFF11") << false;
    }

    void scaleText() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QCOMPARE(ScaleFactor::fromText(text).has_value(), isNumber);
    }

    void uvNumber_data() {
        QTest::addColumn<QString>("scale");
        QTest::addColumn<qint64>("thousandths");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << "1.00" << qint64(0) << "0.0";
        QTest::newRow("1") << "1.00" << qint64(1000) << "1.0";
        QTest::newRow("1.5") << "1.00" << qint64(1500) << "1.5";
        // Trailing zeros are dropped down to one decimal: 0.25 keeps both, 1.50 becomes 1.5 and
        // 1.00 becomes 1.0.
        QTest::newRow("0.25") << "1.00" << qint64(250) << "0.25";
        QTest::newRow("2.999") << "1.00" << qint64(2999) << "3.0";
        QTest::newRow("-0.5") << "1.00" << qint64(-500) << "-0.5";
        // A double holds 1.005 slightly too low and would round to 1.0; the expected 1.01 needs
        // exact decimal arithmetic.
        QTest::newRow("1.005 rounds half away from zero") << "1" << qint64(1005) << "1.01";
        QTest::newRow("-1.005 rounds half away from zero") << "1" << qint64(-1005) << "-1.01";
        QTest::newRow("0.1 x 0.05 is exactly a half") << "0.1" << qint64(50) << "0.01";
        QTest::newRow("2.5 x 0.002 is exactly a half") << "2.5" << qint64(2) << "0.01";
        // 0.333 * 0.015 = 0.004995, just short of the half at 0.005.
        QTest::newRow("just below a half") << "0.333" << qint64(15) << "0.0";
        QTest::newRow("-0.004 rounds to zero without a minus") << "1" << qint64(-4) << "0.0";
        // The sign comes from the product, not from the scale, so no "-0.0" appears.
        QTest::newRow("negative scale of zero") << "-1" << qint64(0) << "0.0";
        QTest::newRow("negative scale") << "-2" << qint64(600) << "-1.2";
        QTest::newRow("two negatives") << "-2" << qint64(-600) << "1.2";
        QTest::newRow("scale 0") << "0" << qint64(1000) << "0.0";
        QTest::newRow("carry into a new digit") << "1" << qint64(9999) << "10.0";
        // The product, about 2.47 * 10^19, exceeds even an unsigned 64-bit number, and its digits
        // must still be exact.
        QTest::newRow("scale with many digits")
            << "12345678901234567890.5" << qint64(2000) << "24691357802469135781.0";
        QTest::newRow("an edge of a million") << "1.00" << qint64(1'000'000'000) << "1000000.0";
        // 0.5 * -4294967.297 = -2147483.6485, rounded to two decimals.
        QTest::newRow("an edge beyond 32 bits") << "0.5" << qint64(-4'294'967'297) << "-2147483.65";
        QTest::newRow("eight times the farthest coordinate")
            << "9.99" << 8 * generator::maxThousandths << "79920000000000.0";
    }

    void uvNumber() {
        QFETCH(QString, scale);
        QFETCH(qint64, thousandths);
        QFETCH(QString, expected);
        const std::optional<ScaleFactor> f = ScaleFactor::fromText(scale);
        // Ends the run when the scale is no number, before the empty optional would be
        // dereferenced.
        QVERIFY(f);
        QCOMPARE(f->uvText(thousandths), expected);
    }
};

QTEST_APPLESS_MAIN(tst_RwxNumbers)
#include "tst_rwxnumbers.moc"
