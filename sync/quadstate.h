#pragma once

#include "model/prototypemodel.h"
#include "sync/views.h"

#include <QString>

#include <array>

namespace vertexsync {

// The eight bar values of one axis of one unit, in that axis's bar order (HScroll1..HScroll8,
// VScroll1..VScroll8 or ZScroll1..ZScroll8).
using AxisBars = std::array<int, model::barCount>;

// All 24 bars of one unit.
struct UnitBars {
    AxisBars x{};
    AxisBars y{};
    AxisBars z{};

    AxisBars &axis(model::Axis a) { return a == model::Axis::x ? x : a == model::Axis::y ? y : z; }
    const AxisBars &axis(model::Axis a) const {
        return a == model::Axis::x ? x : a == model::Axis::y ? y : z;
    }
    friend bool operator==(const UnitBars &, const UnitBars &) = default;
};
using AllBars = std::array<UnitBars, model::unitCount>;

// The bars as the window creates them.
UnitBars startBars(int unit);
AllBars startBars();

// The 24 coordinate texts of one unit, Text1 .. Text24 at index 0 .. 23.
using UnitTexts = std::array<QString, 24>;

// The text box that shows bar 1..8 of an axis: X Text1-Text8, Y Text9-Text16, Z Text17-Text24.
inline int textNumber(model::Axis axis, int bar) {
    return (axis == model::Axis::x ? 0 : axis == model::Axis::y ? 8 : 16) + bar;
}

// Everything the synchronisation keeps in step besides the bars: the model (with its scroll
// memories), the line data of both views and the 240 coordinate texts.
struct QuadState {
    model::PrototypeModel model;
    ViewLines lines = createdLines();
    std::array<UnitTexts, model::unitCount> texts;

    // Units 1 to 10.
    UnitTexts &unitTexts(int u) {
        Q_ASSERT(u >= 1 && u <= model::unitCount);
        return texts[std::size_t(u - 1)];
    }
    const UnitTexts &unitTexts(int u) const { return const_cast<QuadState *>(this)->unitTexts(u); }
    // Text1 .. Text24 of a unit.
    QString &text(int u, int number) {
        Q_ASSERT(number >= 1 && number <= 24);
        return unitTexts(u)[std::size_t(number - 1)];
    }
    const QString &text(int u, int number) const {
        return const_cast<QuadState *>(this)->text(u, number);
    }

    friend bool operator==(const QuadState &, const QuadState &) = default;
};

} // namespace vertexsync
