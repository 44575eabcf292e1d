/*
 * Checks how scroll-bar values become model coordinates, and which corner, axis and kind each bar
 * stands for. The tests call the conversion functions directly and keep no state, so they can run
 * in any order. Values go through barToThousandths() or barToCoord(), and the text tests pass both
 * results on to coordText(). The start values are checked last by way of the same mappings, so a
 * wrong corner or kind shows there as a wrong coordinate.
 */
#include "model/prototypemodel.h"

#include <QTest>

using model::Axis;
using model::BarKind;
using model::Corner;

// The test tables store their cells by metatype, so these enums are declared as metatypes to serve
// as columns.
Q_DECLARE_METATYPE(model::BarKind)
Q_DECLARE_METATYPE(model::Axis)
Q_DECLARE_METATYPE(model::Corner)

class tst_ModelBars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In thousandths, the rows amount to -value - 5000 for LeftX, value + 5000 for RightX, 5000 -
    // value for Y and value - 5000 for Z. LeftX at -10000, for example, gives 10000 - 5000 = 5000,
    // which is 5.0.
    void barEnds_data() {
        QTest::addColumn<BarKind>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("coord");
        QTest::newRow("left-corner at 0") << BarKind::LeftX << 0 << -5.0f;
        QTest::newRow("left-corner at -10000") << BarKind::LeftX << -10000 << 5.0f;
        QTest::newRow("right-corner at -10000") << BarKind::RightX << -10000 << -5.0f;
        QTest::newRow("right-corner at 0") << BarKind::RightX << 0 << 5.0f;
        QTest::newRow("Y at 0") << BarKind::Y << 0 << 5.0f;
        QTest::newRow("Y at 5000") << BarKind::Y << 5000 << 0.0f;
        QTest::newRow("Z at 0") << BarKind::Z << 0 << -5.0f;
        QTest::newRow("Z at 10000") << BarKind::Z << 10000 << 5.0f;
        QTest::newRow("X middle") << BarKind::LeftX << -5000 << 0.0f;
        QTest::newRow("Z middle") << BarKind::Z << 5000 << 0.0f;
    }

    void barEnds() {
        QFETCH(BarKind, kind);
        QFETCH(int, value);
        QFETCH(float, coord);
        // QCOMPARE allows floats a small relative difference. The exact comparison is made in
        // everyValueIsAWholeThousandth().
        QCOMPARE(model::barToCoord(kind, value), coord);
    }

    // Changes are counted from the middle of a bar, where the coordinate is 0: 10 for an arrow and
    // 100 for a click in the trough. On Y a smaller value means a higher coordinate, so 4900 gives
    // 5000 - 4900 = 100 thousandths, or "0.1".
    void stepsAndClicks_data() {
        QTest::addColumn<BarKind>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("Z one step 5000 -> 5001") << BarKind::Z << 5001 << "0.001";
        QTest::newRow("left-corner arrow towards its left end")
            << BarKind::LeftX << -4990 << "-0.01";
        QTest::newRow("left-corner arrow towards its right end")
            << BarKind::LeftX << -5010 << "0.01";
        QTest::newRow("right-corner arrow to the right") << BarKind::RightX << -4990 << "0.01";
        QTest::newRow("Y arrow down") << BarKind::Y << 5000 - 10 << "0.01";
        QTest::newRow("Y click in the trough") << BarKind::Y << 4900 << "0.1";
        QTest::newRow("Z near its low end") << BarKind::Z << 1 << "-4.999";
    }

    void stepsAndClicks() {
        QFETCH(BarKind, kind);
        QFETCH(int, value);
        QFETCH(QString, text);
        // The float and the whole thousandths go through different overloads of coordText(). Both
        // must give the same text, so rounding in the float may not show.
        QCOMPARE(model::coordText(model::barToCoord(kind, value), QLocale::c()), text);
        QCOMPARE(model::coordText(model::barToThousandths(kind, value), QLocale::c()), text);
    }

    void everyValueIsAWholeThousandth() {
        // Over every value of every kind: the coordinate is the single-precision number nearest to
        // n / 1000, and it lies in the kind's coordinate range.
        for (BarKind kind : {BarKind::LeftX, BarKind::RightX, BarKind::Y, BarKind::Z}) {
            const model::BarRange r = model::barRange(kind);
            // A left-corner bar has its minimum, 0, above its maximum, -10000. Ordering the two
            // ends first keeps the loop from being skipped for that kind.
            for (int v = std::min(r.min, r.max); v <= std::max(r.min, r.max); ++v) {
                const int n = model::barToThousandths(kind, v);
                // Y does not go below 0, while the other kinds reach down to -5000.
                QVERIFY(n >= (kind == BarKind::Y ? 0 : -5000) && n <= 5000);
                const float c = model::barToCoord(kind, v);
                // The comparison is exact on purpose: dividing as double and rounding once to
                // float gives the nearest single-precision number, which a chain of float
                // operations could miss by a bit.
                if (c != float(double(n) / 1000.0))
                    QFAIL(qPrintable(QStringLiteral("value %1 gives %2").arg(v).arg(double(c))));
            }
        }
    }

    // The left-corner range is reversed, with min greater than max. Code that walks or clamps to a
    // range must allow for that.
    void ranges_data() {
        QTest::addColumn<BarKind>("kind");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("left-corner") << BarKind::LeftX << 0 << -10000;
        QTest::newRow("right-corner") << BarKind::RightX << -10000 << 0;
        QTest::newRow("Y") << BarKind::Y << 0 << 5000;
        QTest::newRow("Z") << BarKind::Z << 0 << 10000;
    }

    void ranges() {
        QFETCH(BarKind, kind);
        QFETCH(int, min);
        QFETCH(int, max);
        const model::BarRange r = model::barRange(kind);
        QCOMPARE(r.min, min);
        QCOMPARE(r.max, max);
        QCOMPARE(r.smallChange, 10);
        QCOMPARE(r.largeChange, 100);
    }

    void barsOfCorners_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("bar");
        QTest::addColumn<Corner>("corner");
        QTest::addColumn<BarKind>("kind");
        // Bars on x and y share one corner order and z has another: bar 3 is fTr on x and y but
        // fTl on z.
        const std::array<Corner, 8> xy{Corner::fTl, Corner::fBl, Corner::fTr, Corner::fBr,
                                       Corner::bTl, Corner::bBl, Corner::bTr, Corner::bBr};
        const std::array<Corner, 8> z{Corner::bTl, Corner::bBl, Corner::fTl, Corner::fBl,
                                      Corner::bTr, Corner::bBr, Corner::fTr, Corner::fBr};
        for (int bar = 1; bar <= 8; ++bar) {
            // In the xy order, bars 1, 2, 5 and 6 belong to corners on the left. That decides
            // between the two x kinds; y and z have one kind each.
            const bool left = bar == 1 || bar == 2 || bar == 5 || bar == 6;
            QTest::addRow("HScroll%d", bar)
                << Axis::x << bar << xy[bar - 1] << (left ? BarKind::LeftX : BarKind::RightX);
            QTest::addRow("VScroll%d", bar) << Axis::y << bar << xy[bar - 1] << BarKind::Y;
            QTest::addRow("ZScroll%d", bar) << Axis::z << bar << z[bar - 1] << BarKind::Z;
        }
    }

    void barsOfCorners() {
        QFETCH(Axis, axis);
        QFETCH(int, bar);
        QFETCH(Corner, corner);
        QFETCH(BarKind, kind);
        // barCorner() and cornerBar() are checked as inverses on each axis, so a change to one
        // order must be made in both directions.
        QCOMPARE(model::barCorner(axis, bar), corner);
        QCOMPARE(model::cornerBar(axis, corner), bar);
        QCOMPARE(model::barKind(axis, bar), kind);
    }

    void startValuesGiveTheDefaultPrototype() {
        // Unit 1 a unit cube standing on y = 0 centred on x = z = 0; the others at the origin.
        for (int u = 1; u <= model::unitCount; ++u) {
            for (Axis axis : {Axis::x, Axis::y, Axis::z}) {
                for (int bar = 1; bar <= 8; ++bar) {
                    const Corner c = model::barCorner(axis, bar);
                    // The raw start value is converted with the kind of its own bar, since the
                    // same number can mean different coordinates on different kinds.
                    const float coord = model::barToCoord(model::barKind(axis, bar),
                                                          model::startBarValue(u, axis, bar));
                    float expected = 0;
                    if (u == 1) {
                        if (axis == Axis::x)
                            expected = model::isLeftCorner(c) ? -0.5f : 0.5f;
                        else if (axis == Axis::y)
                            expected = model::isTopCorner(c) ? 1.0f : 0.0f;
                        else
                            expected = model::isFrontCorner(c) ? 0.5f : -0.5f;
                    }
                    QCOMPARE(coord, expected);
                }
            }
        }
        // The raw values are pinned as well. Bars 1 and 3 on x both start at -4500, yet bar 1 is
        // LeftX and gives 4500 - 5000 = -500, while bar 3 is RightX and gives -4500 + 5000 = 500.
        QCOMPARE(model::startBarValue(1, Axis::x, 1), -4500);
        QCOMPARE(model::startBarValue(1, Axis::x, 3), -4500);
        QCOMPARE(model::startBarValue(1, Axis::y, 1), 4000);
        QCOMPARE(model::startBarValue(1, Axis::y, 2), 5000);
        QCOMPARE(model::startBarValue(1, Axis::z, 1), 4500);
        QCOMPARE(model::startBarValue(1, Axis::z, 3), 5500);
        QCOMPARE(model::startBarValue(7, Axis::x, 8), -5000);
        QCOMPARE(model::startBarValue(7, Axis::y, 1), 5000);
        QCOMPARE(model::startBarValue(7, Axis::z, 1), 5000);
    }
};

QTEST_GUILESS_MAIN(tst_ModelBars)
#include "tst_modelbars.moc"
