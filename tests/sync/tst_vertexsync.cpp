/*
 * Checks how a changed bar reaches a unit's lines, texts, model and memories. A test changes a
 * SyncFixture's bars either with move, which also synchronises, or through bar, which leaves the
 * state behind until route or a sync function runs. Results are held against worked values and
 * against offCorners, which gives an empty string when the line ends agree with the bars. The
 * order of the axes matters: syncY moves the heights of the front view, but the side view takes
 * them from syncZ, so a Y change needs a Z synchronisation after it.
 */
#include "syncfixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>
#include <set>
#include <tuple>

using namespace vertexsync;
using model::Axis;
using model::BarKind;
using model::Corner;

// Lets a test data column carry an Axis. The macro belongs at global scope and before the first
// addColumn<Axis>.
Q_DECLARE_METATYPE(model::Axis)

namespace {

// (unit, line, end 0..3 for X1, Y1, X2, Y2) -> position
using Ends = std::map<std::tuple<int, int, int>, float>;

// A snapshot of the bar-driven ends of all units. The axis lines are not in unitLineCorners and so
// are left out.
Ends allEnds(const QuadState &state) {
    Ends ends;
    for (int u = 1; u <= model::unitCount; ++u) {
        for (const LineCorners &lc : unitLineCorners()) {
            const Line &l = state.lines.line(u, lc.line);
            ends[{u, lc.line, 0}] = l.x1;
            ends[{u, lc.line, 1}] = l.y1;
            ends[{u, lc.line, 2}] = l.x2;
            ends[{u, lc.line, 3}] = l.y2;
        }
    }
    return ends;
}

// Gives the letter for the row names, as in "unit 6 HScroll3".
const char *axisName(Axis a) {
    return a == Axis::x ? "H" : a == Axis::y ? "V" : "Z";
}

} // namespace

class tst_VertexSync : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 3 units by 3 axes by 8 bars gives 72 rows. Unit 1 starts as a square, while 6 and 10 start
    // as points where all corners coincide, so a step that dragged a neighbouring corner along
    // would show there too.
    void smallStepMovesOnlyItsCorner_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("bar");
        for (int unit : {1, 6, 10}) {
            for (Axis axis : {Axis::x, Axis::y, Axis::z}) {
                for (int bar = 1; bar <= 8; ++bar)
                    QTest::addRow("unit %d %sScroll%d", unit, axisName(axis), bar)
                        << unit << axis << bar;
            }
        }
    }

    void smallStepMovesOnlyItsCorner() {
        QFETCH(int, unit);
        QFETCH(Axis, axis);
        QFETCH(int, bar);
        SyncFixture f;
        const QuadState before = f.state;
        const Ends endsBefore = allEnds(before);

        // One arrow click that grows x or z (ends move right) or lowers y (ends move down).
        const BarKind kind = model::barKind(axis, bar);
        // LeftX bars run against the screen: an end stands at 100 - bar, so -4500 to -4510 moves
        // it from 4600 to 4610. The other kinds add the bar, so they need +10 to move an end by
        // +10.
        const int step = kind == BarKind::LeftX ? -10 : 10;
        f.move(unit, axis, bar, f.bar(unit, axis, bar) + step);

        // The same bar number can mean another corner on another axis: bar 1 is fTl for X and Y,
        // but bTl for Z.
        const Corner corner = model::barCorner(axis, bar);
        std::set<std::tuple<int, int, int>> expected;
        for (const LineCorners &lc : unitLineCorners()) {
            const bool side = lc.line >= 13;
            // X bars drive only the front view and Z bars only the side view. Y bars drive both,
            // so neither kind of line is skipped for them.
            if ((axis == Axis::x && side) || (axis == Axis::z && !side))
                continue;
            // Ends are numbered X1, Y1, X2, Y2. Adding 1 turns an X end into the Y end of the same
            // point.
            const int yOffset = axis == Axis::y ? 1 : 0;
            if (lc.first == corner)
                expected.insert({unit, lc.line, 0 + yOffset});
            if (lc.second == corner)
                expected.insert({unit, lc.line, 2 + yOffset});
        }
        // Two front X ends; two front and three side Y ends; three side X ends.
        QCOMPARE(int(expected.size()), axis == Axis::x ? 2 : axis == Axis::y ? 5 : 3);

        const Ends endsAfter = allEnds(f.state);
        // Goes through the ends of all units, so a move that leaks into another unit or another
        // corner fails as well. Both snapshots walk the same table, so at() finds its key.
        for (const auto &[key, after] : endsAfter) {
            const float delta = after - endsBefore.at(key);
            const float want = expected.count(key) ? 10.0f : 0.0f;
            if (delta != want)
                QFAIL(qPrintable(QStringLiteral("unit %1 Line%2 end %3 moved by %4")
                                     .arg(std::get<0>(key))
                                     .arg(std::get<1>(key))
                                     .arg(std::get<2>(key))
                                     .arg(delta)));
        }
        QCOMPARE(offCorners(f.state, f.bars), QString());

        // Only the bar's own text, coordinate and memory changed.
        const int text = textNumber(axis, bar);
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int t = 1; t <= 24; ++t) {
                if (u == unit && t == text)
                    QVERIFY(f.state.text(u, t) != before.text(u, t));
                else
                    QCOMPARE(f.state.text(u, t), before.text(u, t));
            }
        }
        // Builds the wanted model from the old one by changing just one coordinate and one memory.
        // Comparing the whole model afterwards shows that no other member moved.
        model::PrototypeModel expectedModel = before.model;
        model::BuildingUnit &bu = expectedModel.unit(unit);
        const int value = f.bar(unit, axis, bar);
        const float coord = model::barToCoord(kind, value);
        // Only the z of bBl and bBr is held as text, so it has to be set as the formatted string;
        // setCoord serves the float members.
        if (model::BuildingUnit::isTextCoord(corner, axis))
            (corner == Corner::bBl ? bu.bBlz : bu.bBrz) = model::coordText(coord, QLocale::c());
        else
            bu.setCoord(corner, axis, coord);
        bu.memories(axis).set(bar, value);
        QVERIFY(f.state.model == expectedModel);
        QCOMPARE(f.state.text(unit, text), model::coordText(coord, QLocale::c()));
    }

    void firstStepExamples() {
        {
            SyncFixture f;
            // For a left corner x is -bar / 1000 - 5, so -4510 gives -0.49, and the end stands at
            // 100 + 4510 = 4610. Line1 and Line3 meet in this corner, so both follow.
            f.move(1, Axis::x, 1, -4510);
            QCOMPARE(f.state.model.member(u"fTlx1"), QVariant::fromValue(-0.49f));
            QCOMPARE(f.state.lines.line(1, 1).x1, 4610.0f);
            QCOMPARE(f.state.lines.line(1, 3).x1, 4610.0f);
            QCOMPARE(f.state.text(1, 1), QStringLiteral("-0.49"));
            QCOMPARE(f.state.model.member(u"hsv1old1"), QVariant::fromValue(-4510.0f));
        }
        {
            SyncFixture f;
            // A right corner runs the other way: 5 - 4.51 = 0.49, and the end stands at 10100 -
            // 4510 = 5590. The same bar value thus mirrors the left corner.
            f.move(1, Axis::x, 3, -4510);
            QCOMPARE(f.state.model.member(u"fTrx1"), QVariant::fromValue(0.49f));
            QCOMPARE(f.state.lines.line(1, 1).x2, 5590.0f);
            QCOMPARE(f.state.lines.line(1, 4).x1, 5590.0f);
        }
        {
            SyncFixture f;
            // z is bar / 1000 - 5, so 5010 gives 0.01 and position 5110. Three side lines meet in
            // the corner bTl, and all of them must follow.
            f.move(3, Axis::z, 1, 5010);
            QCOMPARE(f.state.lines.line(3, 15).x1, 5110.0f);
            QCOMPARE(f.state.lines.line(3, 13).x1, 5110.0f);
            QCOMPARE(f.state.lines.line(3, 23).x1, 5110.0f);
            QCOMPARE(f.state.text(3, 17), QStringLiteral("0.01"));
            QCOMPARE(f.state.model.member(u"bTlz3"), QVariant::fromValue(0.01f));
            QCOMPARE(f.state.model.member(u"zsv1old3"), QVariant::fromValue(5010.0f));
        }
        {
            // The text-held z against the single-precision one at the same bar value.
            SyncFixture f;
            f.move(3, Axis::z, 6, 5005);
            f.move(3, Axis::z, 8, 5005);
            QCOMPARE(f.state.model.member(u"bBrz3"), QVariant(QStringLiteral("0.005")));
            // The text is parsed to a double. QCOMPARE on doubles allows only a tiny relative
            // error, so a value that had passed through a float would fail here.
            QCOMPARE(f.state.model.unit(3).coordValue(Corner::bBr, Axis::z, QLocale::c()), 0.005);
            const float single = f.state.model.member(u"fBrz3").toFloat();
            QCOMPARE(single, 0.005f);
            // 0.005f is really about 0.004999999888. The two corners share a bar value but not an
            // exact z, so they must not be tested for equality as doubles.
            QVERIFY(double(single) < 0.005);
        }
    }

    void barEnds_data() {
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("end"); // 0 X1, 1 Y1, 2 X2, 3 Y2
        QTest::addColumn<float>("position");
        QTest::addColumn<QString>("text");
        // The rows take bars to the ends of their range, where a wrong sign or offset shows most
        // clearly. A left corner at 0 is at x = -5, a right corner at 0 is at x = 5.
        QTest::newRow("left-corner at 0") << Axis::x << 1 << 0 << 1 << 0 << 100.f << "-5";
        QTest::newRow("left-corner at -10000")
            << Axis::x << 1 << -10000 << 1 << 0 << 10100.f << "5";
        QTest::newRow("right-corner at -10000")
            << Axis::x << 3 << -10000 << 1 << 2 << 100.f << "-5";
        QTest::newRow("right-corner at 0") << Axis::x << 8 << 0 << 10 << 2 << 10100.f << "5";
        QTest::newRow("Y at 0") << Axis::y << 1 << 0 << 3 << 1 << 100.f << "5";
        QTest::newRow("Y at 0, side view") << Axis::y << 1 << 0 << 21 << 1 << 100.f << "5";
        QTest::newRow("Y at 5000") << Axis::y << 2 << 5000 << 2 << 1 << 5100.f << "0";
        // Z grows with its bar, from -5 at 0 to 5 at 10000, with no mirrored kind as X has.
        QTest::newRow("Z at 0") << Axis::z << 1 << 0 << 15 << 0 << 100.f << "-5";
        QTest::newRow("Z at 10000") << Axis::z << 8 << 10000 << 20 << 2 << 10100.f << "5";
        QTest::newRow("Z at 10000, copied") << Axis::z << 8 << 10000 << 18 << 2 << 10100.f << "5";
    }

    void barEnds() {
        QFETCH(Axis, axis);
        QFETCH(int, bar);
        QFETCH(int, value);
        QFETCH(int, line);
        QFETCH(int, end);
        QFETCH(float, position);
        QFETCH(QString, text);
        SyncFixture f;
        f.move(2, axis, bar, value);
        const Line &l = f.state.lines.line(2, line);
        // Puts the four ends in the order that the end column counts them.
        const std::array<float, 4> ends{l.x1, l.y1, l.x2, l.y2};
        QCOMPARE(ends[std::size_t(end)], position);
        QCOMPARE(f.state.text(2, textNumber(axis, bar)), text);
        QCOMPARE(offCorners(f.state, f.bars), QString());
    }

    void backAndForthEndsWhereOneMovePutsIt_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("unit");
        QTest::newRow("unit 1") << 1u << 1;
        QTest::newRow("unit 5") << 7u << 5;
        QTest::newRow("unit 10") << 42u << 10;
    }

    void backAndForthEndsWhereOneMovePutsIt() {
        QFETCH(quint32, seed);
        QFETCH(int, unit);
        // A fixed seed gives the same moves on every run, so a failure can be repeated.
        QRandomGenerator random(seed);
        SyncFixture stepped;
        for (int i = 0; i < 3000; ++i) {
            // Relies on the three Axis values being 0, 1 and 2.
            const Axis axis = Axis(random.bounded(3));
            const int bar = 1 + random.bounded(8);
            const model::BarRange r = model::barRange(model::barKind(axis, bar));
            // A range may be given with min above max, and std::clamp needs its lower bound first.
            const int lo = std::min(r.min, r.max), hi = std::max(r.min, r.max);
            static constexpr std::array<int, 6> steps{1, -1, 10, -10, 100, -100};
            const int v =
                std::clamp(stepped.bar(unit, axis, bar) + steps[random.bounded(6)], lo, hi);
            stepped.move(unit, axis, bar, v);
            // Bar 8 is the one with a 16-bit memory, so it gets the large jumps to either end of
            // its range as well as small steps.
            if (bar == 8 && i % 100 == 0) // now and then a bar pushed to its end
                stepped.move(unit, axis, bar, random.bounded(2) ? lo : hi);
        }
        QCOMPARE(offCorners(stepped.state, stepped.bars), QString());

        // One direct move of every bar to where the steps left it.
        SyncFixture direct;
        // Only the bars are copied; the state of direct is still the start state. Routing X and
        // then Y, which also runs Z, brings it there in one go, and the whole state must equal the
        // one reached by thousands of steps.
        direct.bars = stepped.bars;
        direct.route(unit, Axis::x);
        direct.route(unit, Axis::y);
        QVERIFY(direct.state == stepped.state);
        // The text-held z must be the very string on show, not just an equal number.
        QCOMPARE(direct.state.model.unit(unit).bBlz, direct.state.text(unit, 18));
        QCOMPARE(direct.state.model.unit(unit).bBrz, direct.state.text(unit, 22));
    }

    void unseenChangeIsCaughtUp() {
        SyncFixture f;
        // Bars change many times with no synchronisation in between (a bar whose drag has no
        // reaction, or a notification for another unit).
        for (int v = 5000; v <= 7000; v += 10)
            f.bar(4, Axis::z, 3) = v;
        // Writing through bar changes the value without synchronising, so the state falls behind
        // on all three axes.
        f.bar(4, Axis::z, 6) = 1234;
        f.bar(4, Axis::y, 5) = 10;
        f.bar(4, Axis::x, 2) = -9999;
        // Makes sure the state really is out of step; otherwise the empty result after the routes
        // would prove nothing.
        QVERIFY(!offCorners(f.state, f.bars).isEmpty());
        f.route(4, Axis::x);
        f.route(4, Axis::y); // Y and then Z
        QCOMPARE(offCorners(f.state, f.bars), QString());
        // Worked from the last bar values: 7000 / 1000 - 5 = 2, 1234 / 1000 - 5 = -3.766, 5 - 10 /
        // 1000 = 4.99 and 9999 / 1000 - 5 = 4.999. The values passed on the way leave no trace.
        QCOMPARE(f.state.text(4, 19), QStringLiteral("2"));
        QCOMPARE(f.state.text(4, 22), QStringLiteral("-3.766"));
        QCOMPARE(f.state.model.unit(4).bBrz, QStringLiteral("-3.766"));
        QCOMPARE(f.state.text(4, 13), QStringLiteral("4.99"));
        QCOMPARE(f.state.text(4, 2), QStringLiteral("4.999"));
    }

    void secondCallChangesNothing() {
        SyncFixture f;
        f.move(2, Axis::x, 4, -7000);
        f.move(2, Axis::y, 7, 1500);
        f.move(2, Axis::z, 5, 2500);
        const QuadState before = f.state;
        // Runs over all units and axes, so it covers both units just moved and units still at
        // their start. With bars equal to the memories, nothing in the state may change.
        for (int u = 1; u <= model::unitCount; ++u) {
            for (Axis axis : {Axis::x, Axis::y, Axis::z}) {
                syncAxis(f.state, axis, u, f.axisBars(u, axis), QLocale::c());
                QVERIFY2(f.state == before, qPrintable(QStringLiteral("unit %1").arg(u)));
            }
        }
    }

    void typedTextNeverReachesTheModel() {
        SyncFixture f;
        // Texts are output only. syncZ writes Text19 anew from its bar, 5500 / 1000 - 5 = 0.5, and
        // neither the typed 3 nor the junk is read back.
        f.state.text(1, 19) = QStringLiteral("3");
        f.state.text(1, 1) = QStringLiteral("junk");
        syncZ(f.state, 1, f.axisBars(1, Axis::z), QLocale::c());
        QCOMPARE(f.state.text(1, 19), QStringLiteral("0.5"));
        QCOMPARE(f.state.model.unit(1).coord(Corner::fTl, Axis::z), 0.5f);
        QCOMPARE(f.state.text(1, 1), QStringLiteral("junk")); // until its own axis runs
        syncX(f.state, 1, f.axisBars(1, Axis::x), QLocale::c());
        QCOMPARE(f.state.text(1, 1), QStringLiteral("-0.5"));
        QCOMPARE(f.state.model.unit(1).coord(Corner::fTl, Axis::x), -0.5f);
    }

    void sideViewTakesHeightsOnlyFromSyncZ() {
        SyncFixture f;
        f.bar(1, Axis::y, 1) = 3000; // fTl up to y = 2
        syncY(f.state, 1, f.axisBars(1, Axis::y), QLocale::c());
        QCOMPARE(f.state.lines.line(1, 1).y1, 3100.0f);
        // Still the old height, 5100 - 1000 * 1. After syncY alone the two views disagree until
        // syncZ has run.
        QCOMPARE(f.state.lines.line(1, 16).y1, 4100.0f);
        syncZ(f.state, 1, f.axisBars(1, Axis::z), QLocale::c());
        QCOMPARE(f.state.lines.line(1, 16).y1, 3100.0f);
        QCOMPARE(f.state.lines.line(1, 13).y2, 3100.0f);
        QCOMPARE(f.state.lines.line(1, 21).y1, 3100.0f);
        QCOMPARE(f.state.model.member(u"fTly1"), QVariant::fromValue(2.0f));
        QCOMPARE(offCorners(f.state, f.bars), QString());
    }

    void skewedUnitShowsCrossLines() {
        SyncFixture f;
        // fTr leaves fTl behind in z, so Line21 is no longer a point but runs from 5100 to 6100.
        f.move(2, Axis::z, 7, 6000); // fTr to z = 1
        f.move(2, Axis::y, 8, 4500); // bBr to y = 0.5
        const Line &top = f.state.lines.line(2, 21);
        QCOMPARE(top.x1, 5100.0f);
        QCOMPARE(top.x2, 6100.0f);
        QCOMPARE(top.style, Qt::DotLine);
        const Line &backBottom = f.state.lines.line(2, 24);
        QCOMPARE(backBottom.y1, 5100.0f);
        // 100 + 4500 = 4600 for bBr, while bBl stays at 5100. Line24 belongs to the side view, so
        // it shows the new height only because the move synchronises Z after Y.
        QCOMPARE(backBottom.y2, 4600.0f);
        QCOMPARE(offCorners(f.state, f.bars), QString());
    }

    void syncZRecolorsItsSideLines() {
        SyncFixture f;
        const QuadState before = f.state;
        // Spoils all side colours of the unit while the bars stay as they are. syncZ must restore
        // them even though no bar has changed.
        for (Line &l : f.state.lines.unit(8).side)
            l.color = Qt::black;
        syncZ(f.state, 8, f.axisBars(8, Axis::z), QLocale::c());
        QVERIFY(f.state == before);
        QCOMPARE(f.state.lines.line(8, 15).color, QColor(27, 144, 0));
        QCOMPARE(f.state.lines.line(8, 7).color, QColor(27, 192, 15));
    }

    void commaLocale() {
        // Texts are written and parsed with the same locale. This matters most for the text-held
        // z, where "0,005" has to be read back as 0.005.
        const QLocale german(QLocale::German, QLocale::Germany);
        SyncFixture f(german);
        QCOMPARE(f.state.text(1, 1), QStringLiteral("-0,5"));
        QCOMPARE(f.state.text(1, 9), QStringLiteral("1"));
        QCOMPARE(f.state.model.unit(1).bBlz, QStringLiteral("-0,5"));
        // Float members do not depend on the locale; only texts and the text-held z do.
        QCOMPARE(f.state.model.unit(1).coord(Corner::fTl, Axis::x), -0.5f);
        f.move(3, Axis::z, 6, 5005);
        QCOMPARE(f.state.text(3, 22), QStringLiteral("0,005"));
        QCOMPARE(f.state.model.unit(3).bBrz, QStringLiteral("0,005"));
        QCOMPARE(f.state.model.unit(3).coordValue(Corner::bBr, Axis::z, german), 0.005);
        f.move(3, Axis::z, 8, 5005);
        QCOMPARE(f.state.model.unit(3).coord(Corner::fBr, Axis::z), 0.005f);
        QCOMPARE(offCorners(f.state, f.bars), QString());
    }

    void memoryOfBar8IsSixteenBit() {
        SyncFixture f;
        // The bar limits, -10000 and 10000, fit well inside a qint16, which ends at 32767. Bar 7
        // is checked last to show that its memory kept the start value.
        f.move(9, Axis::x, 8, -10000);
        f.move(9, Axis::y, 8, 0);
        f.move(9, Axis::z, 8, 10000);
        QCOMPARE(f.state.model.member(u"hsv8old9"), QVariant::fromValue(qint16(-10000)));
        QCOMPARE(f.state.model.member(u"vsv8old9"), QVariant::fromValue(qint16(0)));
        QCOMPARE(f.state.model.member(u"zsv8old9"), QVariant::fromValue(qint16(10000)));
        QCOMPARE(f.state.model.member(u"zsv7old9"), QVariant::fromValue(5000.0f));
        QCOMPARE(offCorners(f.state, f.bars), QString());
    }
};

// As the class lives in this .cpp, its moc output is included right after the main function.
QTEST_GUILESS_MAIN(tst_VertexSync)
#include "tst_vertexsync.moc"
