/*
 * Checks coordinates as text, written by coordText() and read back by readCoordText() or
 * readCoordTextDouble() under the same locale, and the captions that select a unit. An int
 * argument to coordText() counts thousandths, while a float is the coordinate itself, and both
 * must give one text. Further tests cover coordinates far outside the bars' range, and the
 * precision that separates a coordinate held as text from one held as a float.
 */
#include "model/prototypemodel.h"

#include <QTest>

#include <cmath>
#include <limits>

class tst_ModelText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "point" is the text in the C locale and "comma" the German one. Trailing zeros are dropped
    // along with a separator that has nothing after it, so 2250 gives "2.25" and 1000 gives "1".
    void textForm_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("-500") << -500 << "-0.5"
                              << "-0,5";
        QTest::newRow("1000") << 1000 << "1"
                              << "1";
        QTest::newRow("0") << 0 << "0"
                           << "0";
        QTest::newRow("2345") << 2345 << "2.345"
                              << "2,345";
        QTest::newRow("10") << 10 << "0.01"
                            << "0,01";
        QTest::newRow("1") << 1 << "0.001"
                           << "0,001";
        QTest::newRow("-4999") << -4999 << "-4.999"
                               << "-4,999";
        QTest::newRow("5000") << 5000 << "5"
                              << "5";
        QTest::newRow("-5000") << -5000 << "-5"
                               << "-5";
        QTest::newRow("2250") << 2250 << "2.25"
                              << "2,25";
        QTest::newRow("-1") << -1 << "-0.001"
                            << "-0,001";
        QTest::newRow("1200: no group separator") << 1200 << "1.2"
                                                  << "1,2";
    }

    void textForm() {
        QFETCH(int, n);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        const QLocale german(QLocale::German, QLocale::Germany);
        // Makes sure that the German locale really writes a comma; otherwise the "comma" column
        // would test nothing of its own.
        QCOMPARE(german.decimalPoint(), QStringLiteral(","));
        QCOMPARE(model::coordText(n, QLocale::c()), point);
        QCOMPARE(model::coordText(n, german), comma);
        // The single-precision coordinate gives the same text.
        const float coord = float(n) / 1000.0f;
        // The argument's type selects the meaning: 2345 as an int is 2.345, whereas 2345.0f would
        // be 2345 whole units. A cast added or dropped at a call changes the result a
        // thousandfold.
        QCOMPARE(model::coordText(coord, QLocale::c()), point);
        QCOMPARE(model::coordText(coord, german), comma);
        // Each reads back, under its own locale, as that coordinate.
        QCOMPARE(model::readCoordText(point, QLocale::c()), std::optional<float>(coord));
        // Text has to be read under the locale that wrote it, since the separator differs between
        // the two.
        QCOMPARE(model::readCoordText(comma, german), std::optional<float>(coord));
    }

    // Only code can put such coordinates into the model; their text must still be right, never
    // wrapped around 32 bits.
    void farCoordinateText_data() {
        QTest::addColumn<float>("coord");
        QTest::addColumn<QString>("text");
        // In thousandths this is still 1000000000, within 32 bits. The next row would need
        // 16777216000, well beyond the limit of 2147483647.
        QTest::newRow("10^6 units") << 1.0e6f << "1000000";
        QTest::newRow("-2^24 units") << -16777216.0f << "-16777216";
        QTest::newRow("2^39 units") << 549755813888.0f << "549755813888";
        QTest::newRow("1e30") << 1.0e30f << "1e+30";
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "inf";
        QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << "-inf";
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "nan";
    }

    // The last comparison uses the smallest int, whose negation does not fit an int. Taking the
    // sign off by plain negation would overflow there.
    void farCoordinateText() {
        QFETCH(float, coord);
        QFETCH(QString, text);
        QCOMPARE(model::coordText(coord, QLocale::c()), text);
        // Whole thousandths keep their exact text down to the smallest int.
        QCOMPARE(model::coordText(std::numeric_limits<int>::min(), QLocale::c()),
                 QStringLiteral("-2147483.648"));
    }

    void everyCoordinateReadsBack_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        // A locale whose own minus sign is not the ASCII one.
        QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
        // Egyptian Arabic is normally written with digits of its own, so this row tries more than
        // the separator and the sign.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void everyCoordinateReadsBack() {
        QFETCH(QLocale, locale);
        for (int n = -5000; n <= 5000; ++n) {
            const QString text = model::coordText(n, locale);
            // The text must be bare digits with at most a sign and a separator: no plus sign, no
            // blank and no exponent, even for values as small as 0.001.
            QVERIFY(!text.startsWith(QLatin1Char('+')) && !text.contains(QLatin1Char(' ')));
            QVERIFY(!text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('E')));
            // The value read back is compared exactly with the nearest single-precision number, so
            // a text one digit short would fail.
            const auto back = model::readCoordText(text, locale);
            if (!back || *back != float(double(n) / 1000.0))
                QFAIL(
                    qPrintable(QStringLiteral("%1 -> \"%2\" does not read back").arg(n).arg(text)));
        }
    }

    void textHeldCoordinateVersusSingle() {
        // bBrz3 with its bar at 5005 holds the text "0.005", fBrz3 the single-precision number.
        const int n = model::barToThousandths(model::BarKind::Z, 5005);
        const QString text = model::coordText(n, QLocale::c());
        QCOMPARE(text, QStringLiteral("0.005"));
        const float single = *model::readCoordText(text, QLocale::c());
        const double fromText = *model::readCoordTextDouble(text, QLocale::c());
        QCOMPARE(fromText, 0.005);
        // No float equals 0.005; the nearest lies just below it. The text read as double therefore
        // differs from the same coordinate held as a float, and code that compares the two corners
        // for equality must expect that.
        QVERIFY(double(single) < 0.005);
        QCOMPARE(single, model::barToCoord(model::BarKind::Z, 5005));
        QVERIFY(double(single) != fromText);
    }

    void coordValueReadsTheTextAsDouble() {
        model::BuildingUnit unit;
        unit.bBrz = QStringLiteral("0.005");
        unit.setCoord(model::Corner::fBr, model::Axis::z, 0.005f);
        // bBrz is read from its text at double precision, whereas fBrz is a float widened to
        // double. The two differ by about 2 parts in 100 million, far more than QCOMPARE tolerates
        // for doubles, so the two checks do tell the paths apart.
        QCOMPARE(unit.coordValue(model::Corner::bBr, model::Axis::z, QLocale::c()), 0.005);
        QCOMPARE(unit.coordValue(model::Corner::fBr, model::Axis::z, QLocale::c()), double(0.005f));
        // The text is read under the locale passed in, here with a decimal comma.
        unit.bBlz = QStringLiteral("-1,25");
        QCOMPARE(unit.coordValue(model::Corner::bBl, model::Axis::z,
                                 QLocale(QLocale::German, QLocale::Germany)),
                 -1.25);
    }

    // Units 1 to 8 are recognised by their bare number, 9 and 10 only with the "-NonSolid" ending.
    // The match is exact in case and blanks, so changing a caption means changing the lookup too.
    void tabCaptions_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("unit"); // 0: no unit
        for (int u = 1; u <= 8; ++u)
            QTest::addRow("\"%d\"", u) << QString::number(u) << u;
        QTest::newRow("\"9-NonSolid\"") << "9-NonSolid" << 9;
        QTest::newRow("\"10-NonSolid\"") << "10-NonSolid" << 10;
        QTest::newRow("other case") << "9-nonsolid" << 0;
        QTest::newRow("upper case") << "10-NONSOLID" << 0;
        QTest::newRow("blank after") << "1 " << 0;
        QTest::newRow("blank before") << " 5" << 0;
        QTest::newRow("bare 9") << "9" << 0;
        QTest::newRow("bare 10") << "10" << 0;
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("blank inside") << "9 -NonSolid" << 0;
    }

    void tabCaptions() {
        QFETCH(QString, caption);
        QFETCH(int, unit);
        const std::optional<int> found = model::tabCaptionToUnit(caption);
        // Units start at 1, which leaves 0 free to mean that no unit was found.
        QCOMPARE(found.value_or(0), unit);
    }
};

QTEST_GUILESS_MAIN(tst_ModelText)
#include "tst_modeltext.moc"
