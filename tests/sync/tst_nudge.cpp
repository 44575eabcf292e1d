/*
 * Checks the moves that shift a unit's eight corners along one axis by a fixed step, and the rule
 * for refusing them. nudge takes an operation and eight bar values and returns either the new bars
 * or nothing; one bar without enough room refuses the whole move. Bars on the side the move heads
 * for are leading and must stop short of their end, the others are trailing and may land on it.
 * barsAt and coordsOf translate between bar values and coordinates in thousandths, and the last
 * test passes moved bars through the synchronisation by way of SyncFixture.
 */
#include "sync/nudge.h"

#include "syncfixture.h"

#include <QTest>

using namespace vertexsync;
using model::Axis;

// Lets QTest store an Axis in the data columns below.
Q_DECLARE_METATYPE(model::Axis)
Q_DECLARE_METATYPE(vertexsync::AxisBars)

namespace {

// Bars with every coordinate in the middle of its range (x = z = 0, y = 2.5).
AxisBars middleBars(Axis axis) {
    AxisBars bars{};
    // From here even the largest step, 1000, has room in both directions on each axis. Left and
    // right X bars can share -5000 because both scales have x = 0 there.
    bars.fill(axis == Axis::x ? -5000 : axis == Axis::y ? 2500 : 5000);
    return bars;
}

// The inverse of coordsOf, with the formulas written out here instead of taken from the model, so
// that a wrong conversion there shows up as a mismatch.
AxisBars barsAt(Axis axis, std::array<int, 8> thousandths) {
    // The bar values of the given coordinates, n / 1000 each.
    AxisBars bars{};
    for (int k = 1; k <= 8; ++k) {
        const int n = thousandths[std::size_t(k - 1)];
        switch (model::barKind(axis, k)) {
        case model::BarKind::LeftX:
            // Left and right X bars both run from -10000 to 0 but in opposite directions: x =
            // -5000 is 0 on a left bar and -10000 on a right one.
            bars[std::size_t(k - 1)] = -(n + 5000);
            break;
        case model::BarKind::RightX:
            bars[std::size_t(k - 1)] = -(5000 - n);
            break;
        case model::BarKind::Y:
            // The Y bar falls as the corner rises: the ground, y = 0, is 5000 and the top, y =
            // 5000, is 0.
            bars[std::size_t(k - 1)] = 5000 - n;
            break;
        case model::BarKind::Z:
            bars[std::size_t(k - 1)] = n + 5000;
            break;
        }
    }
    return bars;
}

std::array<int, 8> coordsOf(Axis axis, const AxisBars &bars) {
    std::array<int, 8> n{};
    for (int k = 1; k <= 8; ++k)
        n[std::size_t(k - 1)] =
            model::barToThousandths(model::barKind(axis, k), bars[std::size_t(k - 1)]);
    return n;
}

// An unknown name ends the run through qFatal, so callers can use the reference without a check.
const NudgeOperation &op(const char *name) {
    const NudgeOperation *o = findNudge(QLatin1String(name));
    if (!o)
        qFatal("no nudge %s", name);
    return *o;
}

} // namespace

class tst_Nudge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void operations_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("sign");
        QTest::addColumn<QList<int>>("leading");
        // Bar numbers, counted from 1, by the side their corner is on. A minus move is led by the
        // left, bottom or back bars, a plus move by the right, top or front ones.
        const QList<int> left{1, 2, 5, 6}, right{3, 4, 7, 8}, top{1, 3, 5, 7}, bottom{2, 4, 6, 8};
        const QList<int> back{1, 2, 5, 6}, front{3, 4, 7, 8};
        const auto row = [](const char *name, const char *button, const char *caption, Axis axis,
                            int step, int sign, const QList<int> &leading) {
            QTest::newRow(name) << name << button << caption << axis << step << sign << leading;
        };
        row("xlate10min", "Command6", "-.01", Axis::x, 10, -1, left);
        row("xlate100min", "Command3", "-0.1", Axis::x, 100, -1, left);
        row("xlate1000min", "Command2", "-1.0", Axis::x, 1000, -1, left);
        row("xlate10plu", "Command7", "+.01", Axis::x, 10, 1, right);
        row("xlate100plu", "Command4", "+0.1", Axis::x, 100, 1, right);
        row("xlate1000plu", "Command5", "+1.0", Axis::x, 1000, 1, right);
        // Names and captions are compared exactly, so the lower-case v of this name and the
        // trailing blank in the "-1.0 " and "+1.0 " captions of the Y rows matter.
        row("vlate10min", "Command11", "-.01", Axis::y, 10, -1, bottom);
        row("Vlate100min", "Command12", "-0.1", Axis::y, 100, -1, bottom);
        row("Vlate1000min", "Command13", "-1.0 ", Axis::y, 1000, -1, bottom);
        row("Vlate10plu", "Command8", "+.01", Axis::y, 10, 1, top);
        row("Vlate100plu", "Command9", "+0.1", Axis::y, 100, 1, top);
        row("Vlate1000plu", "Command10", "+1.0 ", Axis::y, 1000, 1, top);
        row("zlate10min", "Command14", "-.01", Axis::z, 10, -1, back);
        row("zlate100min", "Command16", "-0.1", Axis::z, 100, -1, back);
        row("zlate1000min", "Command18", "-1.0", Axis::z, 1000, -1, back);
        row("zlate10plu", "Command15", "+.01", Axis::z, 10, 1, front);
        row("zlate100plu", "Command17", "+0.1", Axis::z, 100, 1, front);
        row("zlate1000plu", "Command19", "+1.0", Axis::z, 1000, 1, front);
    }

    void operations() {
        QFETCH(QString, name);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(Axis, axis);
        QFETCH(int, step);
        QFETCH(int, sign);
        QFETCH(QList<int>, leading);
        const NudgeOperation *o = findNudge(QLatin1String(name.toLatin1()));
        QVERIFY(o);
        QCOMPARE(QString(o->name), name);
        QCOMPARE(QString(o->button), button);
        QCOMPARE(QString(o->caption), caption);
        QCOMPARE(o->axis, axis);
        QCOMPARE(o->step, step);
        QCOMPARE(o->sign, sign);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(isLeadingBar(axis, sign, k), leading.contains(k));
        // Carried out from the middle: every coordinate moves by the same step, sign included.
        const auto moved = nudge(*o, middleBars(axis));
        QVERIFY(moved);
        // Compared as coordinates because the bars themselves part ways: for x - 10, a left bar
        // goes from -5000 to -4990 and a right bar from -5000 to -5010.
        const auto before = coordsOf(axis, middleBars(axis));
        const auto after = coordsOf(axis, *moved);
        for (int k = 0; k < 8; ++k)
            QCOMPARE(after[std::size_t(k)] - before[std::size_t(k)], sign * step);
    }

    void thresholds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("leadingRefused");  // the leading bar value nearest the end refused
        QTest::addColumn<int>("leadingCarried");  // one step further from the end: carried out
        QTest::addColumn<int>("trailingRefused"); // a trailing bar less than s from its end
        QTest::addColumn<int>("trailingCarried"); // exactly s from its end
        const auto row = [](const char *name, int lr, int lc, int tr, int tc) {
            QTest::newRow(name) << name << lr << lc << tr << tc;
        };
        // A left bar at -11 is x = -4989. Ten less would be -4999, still in range, yet it is
        // refused; from -12 the bar lands on -2. A trailing right bar at -9991 would overshoot to
        // -10001, while -9990 lands exactly on -10000.
        row("xlate10min", -11, -12, -9991, -9990);
        row("xlate100min", -101, -102, -9901, -9900);
        row("xlate1000min", -1001, -1002, -9001, -9000);
        row("xlate10plu", -11, -12, -9991, -9990);
        row("xlate100plu", -101, -102, -9901, -9900);
        row("xlate1000plu", -1001, -1002, -9001, -9000);
        row("vlate10min", 4989, 4988, 4991, 4990);
        row("Vlate100min", 4899, 4898, 4901, 4900);
        row("Vlate1000min", 3999, 3998, 4001, 4000);
        row("Vlate10plu", 11, 12, 9, 10);
        row("Vlate100plu", 101, 102, 99, 100);
        row("Vlate1000plu", 1001, 1002, 999, 1000);
        row("zlate10min", 11, 12, 9, 10);
        row("zlate100min", 101, 102, 99, 100);
        row("zlate1000min", 1001, 1002, 999, 1000);
        row("zlate10plu", 9989, 9988, 9991, 9990);
        row("zlate100plu", 9899, 9898, 9901, 9900);
        row("zlate1000plu", 8999, 8998, 9001, 9000);
    }

    void thresholds() {
        QFETCH(QString, name);
        QFETCH(int, leadingRefused);
        QFETCH(int, leadingCarried);
        QFETCH(int, trailingRefused);
        QFETCH(int, trailingCarried);
        const NudgeOperation &o = *findNudge(QLatin1String(name.toLatin1()));
        for (int k = 1; k <= 8; ++k) {
            const bool leading = isLeadingBar(o.axis, o.sign, k);
            // The other seven bars stay in the middle, where they have room, so a refusal can be
            // put down to bar k alone.
            AxisBars bars = middleBars(o.axis);
            bars[std::size_t(k - 1)] = leading ? leadingRefused : trailingRefused;
            QVERIFY2(!nudge(o, bars), qPrintable(QStringLiteral("bar %1 not refused").arg(k)));
            bars[std::size_t(k - 1)] = leading ? leadingCarried : trailingCarried;
            const auto moved = nudge(o, bars);
            QVERIFY2(moved, qPrintable(QStringLiteral("bar %1 refused").arg(k)));
            // It lands within its range: one step short of the end, or on it.
            const int land = (*moved)[std::size_t(k - 1)];
            // For xlate10min a leading bar goes from -12 to -2, two short of its end at 0, and a
            // trailing one from -9990 to its end at -10000.
            QCOMPARE(std::abs(land - endValue(o.axis, o.sign, k)), leading ? 2 : 0);
        }
    }

    void fromTheOriginToTheEdge_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("sign");
        QTest::addColumn<int>("edge"); // thousandths every corner ends at
        // There is no row for Y minus: these units start with y = 0, which is already the end in
        // that direction.
        QTest::newRow("X minus") << Axis::x << -1 << -4990;
        QTest::newRow("X plus") << Axis::x << 1 << 4990;
        QTest::newRow("Y plus") << Axis::y << 1 << 4990;
        QTest::newRow("Z minus") << Axis::z << -1 << -4990;
        QTest::newRow("Z plus") << Axis::z << 1 << 4990;
    }

    void fromTheOriginToTheEdge() {
        QFETCH(Axis, axis);
        QFETCH(int, sign);
        QFETCH(int, edge);
        const auto find = [&](int step) -> const NudgeOperation & {
            for (const NudgeOperation &o : nudgeOperations()) {
                if (o.axis == axis && o.sign == sign && o.step == step)
                    return o;
            }
            // qFatal does not return, so this path needs no value.
            qFatal("missing nudge");
        };
        // Unit 1 is left out because it starts as a block with its corners apart, not with all of
        // them at the origin.
        for (int unit = 2; unit <= 10; ++unit) {
            AxisBars bars = startBars(unit).axis(axis);
            // Four "1.0", nine "0.1", nine ".01"; each run ends with one refusal.
            for (const auto &[step, times] : {std::pair{1000, 4}, {100, 9}, {10, 9}}) {
                for (int i = 0; i < times; ++i) {
                    const auto moved = nudge(find(step), bars);
                    QVERIFY(moved);
                    bars = *moved;
                }
                // After four steps of 1000 the corners are at 4000, and a fifth would put the
                // leading ones on their end at 5000. The same happens at 4900 with 100 and at 4990
                // with 10, which is why the edge is 4990 and not 5000.
                QVERIFY(!nudge(find(step), bars));
            }
            for (int n : coordsOf(axis, bars))
                QCOMPARE(n, edge);
        }
        // Y minus from the ground is refused at once.
        for (const char *name : {"vlate10min", "Vlate100min", "Vlate1000min"})
            QVERIFY(!nudge(op(name), startBars(4).y));
    }

    void unitOneAtStart() {
        const UnitBars bars = startBars(1);
        // The bottom corners stand on the ground, and as leading bars they block the move although
        // the top ones, at y = 1000, have room for it.
        for (const char *name : {"vlate10min", "Vlate100min", "Vlate1000min"})
            QVERIFY2(!nudge(op(name), bars.y), name);
        const auto lifted = nudge(op("Vlate1000plu"), bars.y);
        QVERIFY(lifted);
        // Top bars go from 4000 to 3000 and bottom bars from 5000 to 4000: raising the unit lowers
        // the bar values.
        QCOMPARE(*lifted, (AxisBars{3000, 4000, 3000, 4000, 3000, 4000, 3000, 4000}));
        const auto left = nudge(op("xlate1000min"), bars.x);
        QVERIFY(left);
        QCOMPARE(coordsOf(Axis::x, *left),
                 (std::array<int, 8>{-1500, -1500, -500, -500, -1500, -1500, -500, -500}));
    }

    void leadingThresholdAtMinus3999() {
        AxisBars bars = barsAt(Axis::x, {-3998, -3998, 0, 0, -3998, -3998, 0, 0});
        // One leading bar is a single thousandth further out than the other three, which would be
        // allowed to move, and that is enough to refuse all eight.
        bars[4] = -1001; // bTl at x = -3.999
        QCOMPARE(coordsOf(Axis::x, bars)[4], -3999);
        QVERIFY(!nudge(op("xlate1000min"), bars));
        bars[4] = -1002;
        const auto moved = nudge(op("xlate1000min"), bars);
        QVERIFY(moved);
        QCOMPARE(coordsOf(Axis::x, *moved),
                 (std::array<int, 8>{-4998, -4998, -1000, -1000, -4998, -4998, -1000, -1000}));
        QCOMPARE((*moved)[0], -2);
    }

    void trailingCornerBeyondTheLeadingOnes() {
        // The right corners lie to the left of the left ones and are already at x = -5000. Moving
        // left is refused for their sake, though the leading bars at 0 have plenty of room; moving
        // right is free.
        const AxisBars bars = barsAt(Axis::x, {0, 0, -5000, -5000, 0, 0, -5000, -5000});
        QVERIFY(!nudge(op("xlate10min"), bars));
        const auto moved = nudge(op("xlate10plu"), bars);
        QVERIFY(moved);
        QCOMPARE(coordsOf(Axis::x, *moved),
                 (std::array<int, 8>{10, 10, -4990, -4990, 10, 10, -4990, -4990}));
    }

    void trailingCornerEndsOnItsEnd() {
        const AxisBars bars =
            barsAt(Axis::x, {-3000, -3000, -4900, -4900, -3000, -3000, -4900, -4900});
        const auto moved = nudge(op("xlate100min"), bars);
        QVERIFY(moved);
        QCOMPARE(coordsOf(Axis::x, *moved),
                 (std::array<int, 8>{-3100, -3100, -5000, -5000, -3100, -3100, -5000, -5000}));
        // x = -5000 on a right bar is -(5000 + 5000) = -10000, the very end of its range, which a
        // trailing bar may reach.
        QCOMPARE((*moved)[2], -10000);
    }

    void nudgeThroughTheSynchronisation_data() {
        QTest::addColumn<QString>("name");
        for (const NudgeOperation &o : nudgeOperations())
            QTest::newRow(o.name.data()) << QString(o.name);
    }

    void nudgeThroughTheSynchronisation() {
        // The window assigns the new values bar by bar, each change synchronised at once.
        QFETCH(QString, name);
        const NudgeOperation &o = *findNudge(QLatin1String(name.toLatin1()));
        SyncFixture f;
        const int unit = 3;
        for (int k = 1; k <= 8; ++k) // lift the unit off the ground so Y minus is allowed
            f.bar(unit, Axis::y, k) = 3000 - 100 * k;
        f.route(unit, Axis::y);
        // Copied after the lift has been synchronised, so that the comparison at the end sees the
        // nudge alone.
        const QuadState before = f.state;
        // All eight new values are worked out before the first bar changes. During the loop below
        // the state passes through mixes of old and new bars, and just the end result is checked.
        const auto moved = nudge(o, f.axisBars(unit, o.axis));
        QVERIFY(moved);
        for (int k = 1; k <= 8; ++k)
            f.move(unit, o.axis, k, (*moved)[std::size_t(k - 1)]);
        // offCorners returns an empty string when each line end stands on its corner; otherwise
        // the failure message shows the first line that is off.
        QCOMPARE(offCorners(f.state, f.bars), QString());
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int c = 0; c < model::cornerCount; ++c) {
                for (Axis a : {Axis::x, Axis::y, Axis::z}) {
                    const auto corner = model::Corner(c);
                    const double was = before.model.unit(u).coordValue(corner, a, QLocale::c());
                    const double now = f.state.model.unit(u).coordValue(corner, a, QLocale::c());
                    // Other units and the two other axes must not move at all, so their wanted
                    // change is 0.
                    const double want = u == unit && a == o.axis ? o.sign * o.step : 0;
                    // Coordinates are in units, steps in thousandths. Rounding after scaling by
                    // 1000 removes floating-point noise, so a change of about -0.1 compares equal
                    // to -100.
                    QCOMPARE(qRound((now - was) * 1000), qRound(want));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_Nudge)
#include "tst_nudge.moc"
