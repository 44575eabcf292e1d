/*
 * Checks the state that startState builds: line ends, colours and styles, the 24 texts of a unit,
 * the model's coordinates and the bar memories. Unit 1 has to come out as a square in both views,
 * the other units as points at the origin. Every test builds its own QuadState, so the tests share
 * nothing and can run in any order. The last two start from setStartPositions, which puts a state
 * where bars at 0 would have it; the final one then runs syncAllUnits to bring it back to the
 * start bars.
 */
#include "sync/startstate.h"

#include <QTest>

using namespace vertexsync;
using model::Axis;
using model::Corner;

namespace {

// A plain aggregate, so that expected ends can be written as {x, y} in a call.
struct Point {
    float x;
    float y;
};

// Compares exactly, unlike QCOMPARE on floats, which is fuzzy. That works because the positions
// used here are whole numbers, which a float holds without rounding. The direction counts too: a
// line with its two ends swapped does not match.
bool linePoints(const Line &l, Point a, Point b) {
    return l.x1 == a.x && l.y1 == a.y && l.x2 == b.x && l.y2 == b.y;
}

// Gives the actual ends for the failure message, since QVERIFY2 by itself does not print the
// values it looked at.
QString describe(const Line &l) {
    return QStringLiteral("(%1, %2)-(%3, %4)").arg(l.x1).arg(l.y1).arg(l.x2).arg(l.y2);
}

} // namespace

class tst_StartState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Positions follow from coordinates as 5100 + 1000 * x across and 5100 - 1000 * y down. Unit 1
    // has x and z from -0.5 to 0.5, which gives 4600 to 5600, and y from 0 to 1, which gives 5100
    // up to 4100.
    void unitOneIsTheSquare_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        // Front view: front and back faces both the square (4600, 4100)-(5600, 5100).
        QTest::newRow("Line1 top front") << 1 << 4600.f << 4100.f << 5600.f << 4100.f;
        QTest::newRow("Line2 bottom front") << 2 << 4600.f << 5100.f << 5600.f << 5100.f;
        QTest::newRow("Line3 left front") << 3 << 4600.f << 4100.f << 4600.f << 5100.f;
        QTest::newRow("Line4 right front") << 4 << 5600.f << 4100.f << 5600.f << 5100.f;
        QTest::newRow("Line7 top back") << 7 << 4600.f << 4100.f << 5600.f << 4100.f;
        QTest::newRow("Line8 bottom back") << 8 << 4600.f << 5100.f << 5600.f << 5100.f;
        QTest::newRow("Line9 left back") << 9 << 4600.f << 4100.f << 4600.f << 5100.f;
        QTest::newRow("Line10 right back") << 10 << 5600.f << 4100.f << 5600.f << 5100.f;
        // Side view: left face and right face the same square in (z, y).
        QTest::newRow("Line13 near top") << 13 << 4600.f << 4100.f << 5600.f << 4100.f;
        QTest::newRow("Line14 near bottom") << 14 << 4600.f << 5100.f << 5600.f << 5100.f;
        // Across the side view runs z, so the back edges (z = -0.5) stand at 4600 and the front
        // edges (z = 0.5) at 5600.
        QTest::newRow("Line15 back left") << 15 << 4600.f << 4100.f << 4600.f << 5100.f;
        QTest::newRow("Line16 front left") << 16 << 5600.f << 4100.f << 5600.f << 5100.f;
        QTest::newRow("Line17 far top") << 17 << 4600.f << 4100.f << 5600.f << 4100.f;
        QTest::newRow("Line18 far bottom") << 18 << 4600.f << 5100.f << 5600.f << 5100.f;
        QTest::newRow("Line19 back right") << 19 << 4600.f << 4100.f << 4600.f << 5100.f;
        QTest::newRow("Line20 front right") << 20 << 5600.f << 4100.f << 5600.f << 5100.f;
        // The dotted cross lines are points at the square's corners.
        QTest::newRow("Line21 point") << 21 << 5600.f << 4100.f << 5600.f << 4100.f;
        // A cross line joins a left corner to its right counterpart. Both have the same z and y in
        // the start state, so the two ends fall together.
        QTest::newRow("Line22 point") << 22 << 5600.f << 5100.f << 5600.f << 5100.f;
        QTest::newRow("Line23 point") << 23 << 4600.f << 4100.f << 4600.f << 4100.f;
        QTest::newRow("Line24 point") << 24 << 4600.f << 5100.f << 4600.f << 5100.f;
    }

    void unitOneIsTheSquare() {
        QFETCH(int, line);
        QFETCH(float, x1);
        QFETCH(float, y1);
        QFETCH(float, x2);
        QFETCH(float, y2);
        const QuadState state = startState(QLocale::c());
        const Line &l = state.lines.line(1, line);
        QVERIFY2(linePoints(l, {x1, y1}, {x2, y2}), qPrintable(describe(l)));
    }

    // Coordinate 0 lies at 5100 in both directions, so a unit with all its coordinates at 0
    // shrinks to this one point in both views.
    void otherUnitsArePointsAtTheOrigin() {
        const QuadState state = startState(QLocale::c());
        for (int u = 2; u <= model::unitCount; ++u) {
            for (int n : frontLineNumbers)
                QVERIFY2(linePoints(state.lines.line(u, n), {5100, 5100}, {5100, 5100}),
                         qPrintable(QStringLiteral("unit %1 Line%2").arg(u).arg(n)));
            for (int n : sideLineNumbers)
                QVERIFY2(linePoints(state.lines.line(u, n), {5100, 5100}, {5100, 5100}),
                         qPrintable(QStringLiteral("unit %1 Line%2").arg(u).arg(n)));
        }
    }

    void texts_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("expected"); // Text1 .. Text24
        // Texts 1 to 8 are X, 9 to 16 Y and 17 to 24 Z, eight corners to an axis. The corner order
        // within the Z block differs from the X block: Text1 belongs to fTl, but Text17 to bTl.
        const QString m = QStringLiteral("-0.5"), p = QStringLiteral("0.5");
        const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
        QTest::newRow("unit 1") << 1 << QStringList{m,   m,    p,   p,    m,   m,    p,   p,    // X
                                                    one, zero, one, zero, one, zero, one, zero, // Y
                                                    m,   m,    p,   p,    m,   m,    p,   p};   // Z
        for (int u = 2; u <= model::unitCount; ++u)
            QTest::addRow("unit %d", u) << u << QStringList(24, zero);
    }

    void texts() {
        QFETCH(int, unit);
        QFETCH(QStringList, expected);
        const QuadState state = startState(QLocale::c());
        const UnitTexts &texts = state.unitTexts(unit);
        // Copied into a QStringList so that QCOMPARE can name the first index that differs.
        QCOMPARE(QStringList(texts.begin(), texts.end()), expected);
    }

    void memoriesHoldTheStartBars() {
        const QuadState state = startState(QLocale::c());
        for (int u = 1; u <= model::unitCount; ++u) {
            // A memory holds the bar value last synchronised, so right after the start it must
            // equal the start bar. Bars count from 1, the array from 0, hence the bar - 1 below.
            const UnitBars bars = startBars(u);
            for (Axis axis : {Axis::x, Axis::y, Axis::z}) {
                for (int bar = 1; bar <= model::barCount; ++bar)
                    QCOMPARE(state.model.unit(u).memories(axis).get(bar),
                             bars.axis(axis)[std::size_t(bar - 1)]);
            }
        }
        // By name, with their own types.
        QCOMPARE(state.model.member(u"hsv1old1"), QVariant::fromValue(-4500.0f));
        // Names read as axis letter, bar number, then unit: hsv8old1 is X bar 8 of unit 1. Bar 8
        // is written as a qint16 here, the other bars as floats.
        QCOMPARE(state.model.member(u"hsv8old1"), QVariant::fromValue(qint16(-4500)));
        QCOMPARE(state.model.member(u"hsv3old7"), QVariant::fromValue(-5000.0f));
        // Y bars count downwards: 5 - 4000 / 1000 gives y = 1 for fTl, and 5000 gives y = 0.
        QCOMPARE(state.model.member(u"vsv1old1"), QVariant::fromValue(4000.0f));
        QCOMPARE(state.model.member(u"vsv8old1"), QVariant::fromValue(qint16(5000)));
        QCOMPARE(state.model.member(u"zsv1old1"), QVariant::fromValue(4500.0f));
        QCOMPARE(state.model.member(u"zsv3old1"), QVariant::fromValue(5500.0f));
        QCOMPARE(state.model.member(u"zsv8old10"), QVariant::fromValue(qint16(5000)));
    }

    void coordinates() {
        const QuadState state = startState(QLocale::c());
        const model::PrototypeModel &m = state.model;
        QCOMPARE(m.member(u"fTlx1"), QVariant::fromValue(-0.5f));
        QCOMPARE(m.member(u"fTrx1"), QVariant::fromValue(0.5f));
        QCOMPARE(m.member(u"fTly1"), QVariant::fromValue(1.0f));
        QCOMPARE(m.member(u"fBly1"), QVariant::fromValue(0.0f));
        QCOMPARE(m.member(u"fTlz1"), QVariant::fromValue(0.5f));
        QCOMPARE(m.member(u"bTlz1"), QVariant::fromValue(-0.5f));
        // The z of bBl and bBr is held as text in the model, so it is compared with a string, not
        // a float.
        QCOMPARE(m.member(u"bBlz1"), QVariant(QStringLiteral("-0.5")));
        QCOMPARE(m.member(u"bBrz1"), QVariant(QStringLiteral("-0.5")));
        for (int u = 2; u <= model::unitCount; ++u) {
            for (int c = 0; c < model::cornerCount; ++c) {
                for (Axis a : {Axis::x, Axis::y, Axis::z}) {
                    // The two text-held coordinates are left out of the float check and compared
                    // as strings after the loops.
                    if (model::BuildingUnit::isTextCoord(Corner(c), a))
                        continue;
                    QCOMPARE(m.unit(u).coord(Corner(c), a), 0.0f);
                }
            }
            QCOMPARE(m.unit(u).bBlz, QStringLiteral("0"));
            QCOMPARE(m.unit(u).bBrz, QStringLiteral("0"));
        }
    }

    void sideColorsAndStyles() {
        const QuadState state = startState(QLocale::c());
        for (int u = 1; u <= model::unitCount; ++u) {
            const UnitColors &c = unitColors(u);
            const auto color = [&](int n) { return state.lines.line(u, n).color; };
            QCOMPARE(color(13), QColor(128, 255, 128));
            QCOMPARE(color(14), QColor(128, 255, 128));
            QCOMPARE(color(17), QColor(255, 128, 128));
            QCOMPARE(color(18), QColor(255, 128, 128));
            for (int n : {16, 20, 21, 22})
                QCOMPARE(color(n), c.sideViewFront);
            for (int n : {15, 19, 23, 24})
                QCOMPARE(color(n), c.sideViewBack);
            for (int n : {1, 2, 3, 4})
                QCOMPARE(color(n), c.frontViewFront);
            for (int n : {7, 8, 9, 10})
                QCOMPARE(color(n), c.frontViewBack);
            for (int n : frontLineNumbers)
                QCOMPARE(state.lines.line(u, n).style, Qt::SolidLine);
            for (int n : sideLineNumbers)
                QCOMPARE(state.lines.line(u, n).style, n >= 21 ? Qt::DotLine : Qt::SolidLine);
            for (int n : sideLineNumbers)
                QCOMPARE(state.lines.line(u, n).width, 1);
        }
    }

    void axisLines() {
        const QuadState state = startState(QLocale::c());
        // A failed check returns from this lambda only, so the calls after it still run and report
        // their own lines.
        const auto check = [&](int n, Point a, Point b) {
            const Line &l = state.lines.axis(n);
            QVERIFY2(linePoints(l, a, b), qPrintable(describe(l)));
            QCOMPARE(l.color, QColor(0, 0, 255));
            QCOMPARE(l.style, Qt::DashDotDotLine);
            QCOMPARE(l.width, 1);
        };
        // The axis lines belong to no unit and cross at 5100, the place of coordinate 0. The
        // upright ones stop there, while the level ones span the full bar range from 100 to 10100.
        check(5, {5100, 100}, {5100, 5100});
        check(6, {100, 5100}, {10100, 5100});
        check(11, {100, 5100}, {10100, 5100});
        check(12, {5100, 100}, {5100, 5100});
    }

    void startIsRepeatable() {
        // A fresh start does not depend on anything an earlier one left.
        const QuadState a = startState(QLocale::c());
        const QuadState b = startState(QLocale::c());
        QCOMPARE(a.lines, b.lines);
        QCOMPARE(a.texts, b.texts);
    }

    void startPositions_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y2");
        // Where each bar-driven end stands for a bar at 0, before the first synchronisation.
        QTest::newRow("Line1") << 1 << 100.f << 100.f << 10100.f << 100.f;
        // A left corner stands at 100 - bar and a right corner at 10100 + bar, so bars at 0 put
        // them at opposite sides. Y stands at 100 + bar, which puts top and bottom alike at 100.
        QTest::newRow("Line2") << 2 << 100.f << 100.f << 10100.f << 100.f;
        QTest::newRow("Line3") << 3 << 100.f << 100.f << 100.f << 100.f;
        QTest::newRow("Line4") << 4 << 10100.f << 100.f << 10100.f << 100.f;
        QTest::newRow("Line7") << 7 << 100.f << 100.f << 10100.f << 100.f;
        QTest::newRow("Line8") << 8 << 100.f << 100.f << 10100.f << 100.f;
        QTest::newRow("Line9") << 9 << 100.f << 100.f << 100.f << 100.f;
        QTest::newRow("Line10") << 10 << 10100.f << 100.f << 10100.f << 100.f;
    }

    void startPositions() {
        QFETCH(int, line);
        QFETCH(float, x1);
        QFETCH(float, y1);
        QFETCH(float, x2);
        QFETCH(float, y2);
        // Starts from a default QuadState, not from startState, so that the ends seen here come
        // from setStartPositions alone.
        QuadState state;
        setStartPositions(state);
        for (int u = 1; u <= model::unitCount; ++u) {
            const Line &l = state.lines.line(u, line);
            QVERIFY2(linePoints(l, {x1, y1}, {x2, y2}), qPrintable(describe(l)));
            // In the side view X ends stand at 100 + bar for the z bars. Left and right do not run
            // opposite ways there, so all of them are at 100.
            for (int n : {15, 16, 19, 20}) {
                QCOMPARE(state.lines.line(u, n).x1, 100.0f);
                QCOMPARE(state.lines.line(u, n).x2, 100.0f);
            }
        }
    }

    void startAgainAfterMoves() {
        // Memories and ends left by an earlier session are all reset.
        QuadState state = startState(QLocale::c());
        AllBars bars = startBars();
        // One bar of each axis is moved well away from its start, so that stale memories or ends
        // would show up below.
        bars[2].x[0] = -9000;
        bars[2].y[3] = 100;
        bars[2].z[6] = 42;
        syncAllUnits(state, bars, QLocale::c());
        // Memories at 0 and ends standing for a bar at 0 belong together: synchronising from one
        // without the other would start from a state that contradicts itself.
        setStartPositions(state);
        for (const QString &name : model::memberNames()) {
            if (name.contains(u"old"))
                QCOMPARE(state.model.member(name).toInt(), 0);
        }
        syncAllUnits(state, startBars(), QLocale::c());
        // Compares the whole state, the model included, which startIsRepeatable leaves out.
        QVERIFY(state == startState(QLocale::c()));
    }
};

// The test class is declared in this .cpp, so its moc output has to be included here for the
// Q_OBJECT code to be built.
QTEST_GUILESS_MAIN(tst_StartState)
#include "tst_startstate.moc"
