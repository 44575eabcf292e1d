#include "generator/rwxnumbers.h"
#include "model/prototypemodel.h"

#include <QTest>

#include <optional>

using generator::ScaleFactor;

class tst_RwxNumbers : public QObject {
    Q_OBJECT

private slots:
    void vertexCoord_data();
    void vertexCoord();
    void sameCornerSameTextWhateverItsForm_data();
    void sameCornerSameTextWhateverItsForm();
    void coordinateText_data();
    void coordinateText();
    void scaleText_data();
    void scaleText();
    void uvNumber_data();
    void uvNumber();
};

void tst_RwxNumbers::vertexCoord_data() {
    QTest::addColumn<int>("thousandths");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << "0.000";
    QTest::newRow("half") << 500 << "0.050";
    QTest::newRow("minus half") << -500 << "-0.050";
    QTest::newRow("five") << 5000 << "0.500";
    QTest::newRow("minus five") << -5000 << "-0.500";
    QTest::newRow("1.234 drops its last digit") << 1234 << "0.123";
    QTest::newRow("1.235 rounds up") << 1235 << "0.124";
    QTest::newRow("0.505 rounds half away from zero") << 505 << "0.051";
    QTest::newRow("-0.505 rounds half away from zero") << -505 << "-0.051";
    QTest::newRow("0.005 gives the least step") << 5 << "0.001";
    QTest::newRow("0.004 rounds to zero") << 4 << "0.000";
    QTest::newRow("-0.004 rounds to zero without a minus") << -4 << "0.000";
    QTest::newRow("-4.995") << -4995 << "-0.500";
}

void tst_RwxNumbers::vertexCoord() {
    QFETCH(int, thousandths);
    QFETCH(QString, expected);
    QCOMPARE(generator::vertexCoordText(thousandths), expected);
}

void tst_RwxNumbers::sameCornerSameTextWhateverItsForm_data() {
    QTest::addColumn<int>("n");
    for (int n : {-4995, -505, -5, 5, 15, 505, 1005, 2345, 4999})
        QTest::addRow("%d thousandths", n) << n;
}

void tst_RwxNumbers::sameCornerSameTextWhateverItsForm() {
    // One place held once in single precision and once as its coordinate text (point or comma)
    // must give one number of thousandths, so one vertex text.
    QFETCH(int, n);
    const float asFloat = float(n) / 1000.0f;
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale c = QLocale::c();
    QCOMPARE(generator::thousandths(asFloat), n);
    QCOMPARE(generator::thousandthsFromText(model::coordText(n, c), c), std::optional<int>(n));
    QCOMPARE(generator::thousandthsFromText(model::coordText(n, german), german),
             std::optional<int>(n));
}

void tst_RwxNumbers::coordinateText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::optional<int>>("expected");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("-0.5") << "-0.5" << c << std::optional<int>(-500);
    QTest::newRow("0") << "0" << c << std::optional<int>(0);
    QTest::newRow("0.001") << "0.001" << c << std::optional<int>(1);
    QTest::newRow("comma under German") << "-0,5" << german << std::optional<int>(-500);
    QTest::newRow("point under German") << "2.345" << german << std::optional<int>(2345);
    QTest::newRow("blanks around") << " 1.25 " << c << std::optional<int>(1250);
    QTest::newRow("a fourth decimal rounds half away") << "-0.0005" << c << std::optional<int>(-1);
    QTest::newRow("comma under C") << "1,5" << c << std::optional<int>();
    QTest::newRow("empty") << "" << c << std::optional<int>();
    QTest::newRow("sign only") << "-" << c << std::optional<int>();
    QTest::newRow("letters") << "abc" << c << std::optional<int>();
    QTest::newRow("trailing letters") << "1.5x" << c << std::optional<int>();
}

void tst_RwxNumbers::coordinateText() {
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(generator::thousandthsFromText(text, locale), expected);
}

void tst_RwxNumbers::scaleText_data() {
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
    QTest::newRow("comma") << "1,5" << false;
    QTest::newRow("exponent") << "1e2" << false;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("point only") << "." << false;
    QTest::newRow("blank after the sign") << "- 1" << false;
    QTest::newRow("non-ASCII digit") << QStringLiteral("\uFF11") << false;
}

void tst_RwxNumbers::scaleText() {
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QCOMPARE(ScaleFactor::fromText(text).has_value(), isNumber);
}

void tst_RwxNumbers::uvNumber_data() {
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("thousandths");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0") << "1.00" << 0 << "0.0";
    QTest::newRow("1") << "1.00" << 1000 << "1.0";
    QTest::newRow("1.5") << "1.00" << 1500 << "1.5";
    QTest::newRow("0.25") << "1.00" << 250 << "0.25";
    QTest::newRow("2.999") << "1.00" << 2999 << "3.0";
    QTest::newRow("-0.5") << "1.00" << -500 << "-0.5";
    QTest::newRow("1.005 rounds half away from zero") << "1" << 1005 << "1.01";
    QTest::newRow("-1.005 rounds half away from zero") << "1" << -1005 << "-1.01";
    QTest::newRow("0.1 x 0.05 is exactly a half") << "0.1" << 50 << "0.01";
    QTest::newRow("2.5 x 0.002 is exactly a half") << "2.5" << 2 << "0.01";
    QTest::newRow("just below a half") << "0.333" << 15 << "0.0";
    QTest::newRow("-0.004 rounds to zero without a minus") << "1" << -4 << "0.0";
    QTest::newRow("negative scale of zero") << "-1" << 0 << "0.0";
    QTest::newRow("negative scale") << "-2" << 600 << "-1.2";
    QTest::newRow("two negatives") << "-2" << -600 << "1.2";
    QTest::newRow("scale 0") << "0" << 1000 << "0.0";
    QTest::newRow("carry into a new digit") << "1" << 9999 << "10.0";
    QTest::newRow("scale with many digits")
        << "12345678901234567890.5" << 2000 << "24691357802469135781.0";
}

void tst_RwxNumbers::uvNumber() {
    QFETCH(QString, scale);
    QFETCH(int, thousandths);
    QFETCH(QString, expected);
    const std::optional<ScaleFactor> f = ScaleFactor::fromText(scale);
    QVERIFY(f);
    QCOMPARE(f->uvText(thousandths), expected);
}

QTEST_APPLESS_MAIN(tst_RwxNumbers)
#include "tst_rwxnumbers.moc"
