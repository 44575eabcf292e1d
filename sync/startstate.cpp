/*
 * Builds the opening state by laying a baseline for bars at 0 and then synchronising every unit to
 * its real bar values. The baseline has to come first, because synchronising shifts line ends by
 * the difference from the remembered bar values. With memory 0, a left-corner X bar at 500 moves
 * its front-view end from 100 to 600, and a right-corner one from 10100 to 9600.
 */
#include "sync/startstate.h"

#include "sync/vertexsync.h"

namespace vertexsync {

UnitBars startBars(int unit) {
    UnitBars bars;
    for (model::Axis axis : {model::Axis::x, model::Axis::y, model::Axis::z}) {
        for (int bar = 1; bar <= model::barCount; ++bar)
            bars.axis(axis)[std::size_t(bar - 1)] = model::startBarValue(unit, axis, bar);
    }
    return bars;
}

AllBars startBars() {
    AllBars all;
    for (int u = 1; u <= model::unitCount; ++u)
        all[std::size_t(u - 1)] = startBars(u);
    return all;
}

void setStartPositions(QuadState &state) {
    for (model::BuildingUnit &bu : state.model.units) {
        bu.hsv = {};
        bu.vsv = {};
        bu.zsv = {};
    }
    for (UnitLines &lines : state.lines.units) {
        // Where each end stands while its bar is at 0, the value its memory holds.
        for (int n : {1, 2, 7, 8}) {
            Line &l = lines.line(n);
            l.x1 = 100;
            l.x2 = 10100;
        }
        for (int n : {3, 9})
            lines.line(n).x1 = lines.line(n).x2 = 100;
        for (int n : {4, 10})
            lines.line(n).x1 = lines.line(n).x2 = 10100;
        for (Line &l : lines.front)
            l.y1 = l.y2 = 100;
        // Only these four side lines are driven by Z bars. The X ends of the others, and all
        // side-view heights, are copied by syncZ, so they need no baseline.
        for (int n : {15, 16, 19, 20})
            lines.line(n).x1 = lines.line(n).x2 = 100;
    }
}

void syncAllUnits(QuadState &state, const AllBars &bars, const QLocale &locale) {
    // Y must be done before Z, since syncZ takes the side view's heights from front lines that
    // syncY has just moved.
    for (model::Axis axis : {model::Axis::x, model::Axis::y, model::Axis::z}) {
        for (int u = 1; u <= model::unitCount; ++u)
            syncAxis(state, axis, u, bars[std::size_t(u - 1)].axis(axis), locale);
    }
}

QuadState startState(const QLocale &locale, const AllBars &bars) {
    QuadState state;
    setStartPositions(state);
    syncAllUnits(state, bars, locale);
    return state;
}

} // namespace vertexsync
