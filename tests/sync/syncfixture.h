#pragma once

#include "sync/startstate.h"
#include "sync/vertexsync.h"

#include <QString>

#include <array>
#include <cmath>
#include <vector>

// A prototype as the window holds it: the bars and the synchronised state, with the routing of a
// bar change (X: syncX; Y: syncY then syncZ; Z: syncZ).
struct SyncFixture {
    explicit SyncFixture(const QLocale &l = QLocale::c())
        : locale(l)
        , state(vertexsync::startState(l)) {}

    QLocale locale;
    vertexsync::AllBars bars = vertexsync::startBars();
    vertexsync::QuadState state;

    int &bar(int unit, model::Axis axis, int k) {
        return bars[std::size_t(unit - 1)].axis(axis)[std::size_t(k - 1)];
    }
    const vertexsync::AxisBars &axisBars(int unit, model::Axis axis) const {
        return bars[std::size_t(unit - 1)].axis(axis);
    }
    void route(int unit, model::Axis axis) {
        using model::Axis;
        if (axis == Axis::x)
            vertexsync::syncX(state, unit, axisBars(unit, Axis::x), locale);
        if (axis == Axis::y)
            vertexsync::syncY(state, unit, axisBars(unit, Axis::y), locale);
        if (axis != Axis::x)
            vertexsync::syncZ(state, unit, axisBars(unit, Axis::z), locale);
    }
    void move(int unit, model::Axis axis, int k, int value) {
        bar(unit, axis, k) = value;
        route(unit, axis);
    }
};

// Each line joins two corners; the ends stand where the view draws them.
struct LineCorners {
    int line;
    model::Corner first;
    model::Corner second;
};

inline const std::array<LineCorners, 20> &unitLineCorners() {
    using model::Corner;
    static const std::array<LineCorners, 20> table{{
        {1, Corner::fTl, Corner::fTr},  {2, Corner::fBl, Corner::fBr},
        {3, Corner::fTl, Corner::fBl},  {4, Corner::fTr, Corner::fBr},
        {7, Corner::bTl, Corner::bTr},  {8, Corner::bBl, Corner::bBr},
        {9, Corner::bTl, Corner::bBl},  {10, Corner::bTr, Corner::bBr},
        {13, Corner::bTl, Corner::fTl}, {14, Corner::bBl, Corner::fBl},
        {15, Corner::bTl, Corner::bBl}, {16, Corner::fTl, Corner::fBl},
        {17, Corner::bTr, Corner::fTr}, {18, Corner::bBr, Corner::fBr},
        {19, Corner::bTr, Corner::bBr}, {20, Corner::fTr, Corner::fBr},
        {21, Corner::fTl, Corner::fTr}, {22, Corner::fBl, Corner::fBr},
        {23, Corner::bTl, Corner::bTr}, {24, Corner::bBl, Corner::bBr},
    }};
    return table;
}

// The drawing position of a corner from the bars: front view (x, y), side view (z, y).
inline std::array<float, 2> drawnCorner(const vertexsync::UnitBars &bars, model::Corner c,
                                        bool sideView) {
    using model::Axis;
    const auto n = [&](Axis axis) {
        const int k = model::cornerBar(axis, c);
        return model::barToThousandths(model::barKind(axis, k),
                                       bars.axis(axis)[std::size_t(k - 1)]);
    };
    return {float(5100 + n(sideView ? Axis::z : Axis::x)), float(5100 - n(Axis::y))};
}

// Empty when every line end of every unit stands on its corner; else the first end that does not.
inline QString offCorners(const vertexsync::QuadState &state, const vertexsync::AllBars &bars) {
    for (int u = 1; u <= model::unitCount; ++u) {
        for (const LineCorners &lc : unitLineCorners()) {
            const bool side = lc.line >= 13;
            const auto a = drawnCorner(bars[std::size_t(u - 1)], lc.first, side);
            const auto b = drawnCorner(bars[std::size_t(u - 1)], lc.second, side);
            const vertexsync::Line &l = state.lines.line(u, lc.line);
            if (l.x1 != a[0] || l.y1 != a[1] || l.x2 != b[0] || l.y2 != b[1])
                return QStringLiteral("unit %1 Line%2 is (%3, %4)-(%5, %6), not (%7, %8)-(%9, %10)")
                    .arg(u)
                    .arg(lc.line)
                    .arg(l.x1)
                    .arg(l.y1)
                    .arg(l.x2)
                    .arg(l.y2)
                    .arg(a[0])
                    .arg(a[1])
                    .arg(b[0])
                    .arg(b[1]);
        }
    }
    return {};
}
