#include "sync/vertexsync.h"

#include <cstdlib>

namespace vertexsync {

namespace {

using model::Axis;
using model::BarKind;
using model::Corner;

enum class End { x1, y1, x2, y2 };

float &endOf(Line &line, End end) {
    switch (end) {
    case End::x1:
        return line.x1;
    case End::y1:
        return line.y1;
    case End::x2:
        return line.x2;
    case End::y2:
        break;
    }
    return line.y2;
}

// One bar-driven end: which line and end, and the bar 1..8 that moves it.
struct Move {
    int line;
    End end;
    int bar;
};

// X moves in their order; bars 1, 2, 5, 6 follow the left rule, 3, 4, 7, 8 the right rule.
constexpr std::array<Move, 16> xMoves{{
    {1, End::x1, 1},
    {2, End::x1, 2},
    {3, End::x1, 1},
    {3, End::x2, 2},
    {1, End::x2, 3},
    {2, End::x2, 4},
    {4, End::x1, 3},
    {4, End::x2, 4},
    {7, End::x1, 5},
    {8, End::x1, 6},
    {9, End::x1, 5},
    {9, End::x2, 6},
    {7, End::x2, 7},
    {8, End::x2, 8},
    {10, End::x1, 7},
    {10, End::x2, 8},
}};

// Y moves: each bar's end on a side edge first, then the one on a top or bottom edge.
constexpr std::array<Move, 16> yMoves{{
    {3, End::y1, 1},
    {1, End::y1, 1},
    {3, End::y2, 2},
    {2, End::y1, 2},
    {4, End::y1, 3},
    {1, End::y2, 3},
    {4, End::y2, 4},
    {2, End::y2, 4},
    {9, End::y1, 5},
    {7, End::y1, 5},
    {9, End::y2, 6},
    {8, End::y1, 6},
    {10, End::y1, 7},
    {7, End::y2, 7},
    {10, End::y2, 8},
    {8, End::y2, 8},
}};

// Z moves of the left side, then of the right side.
constexpr std::array<Move, 4> zLeftMoves{
    {{15, End::x1, 1}, {15, End::x2, 2}, {16, End::x1, 3}, {16, End::x2, 4}}};
constexpr std::array<Move, 4> zRightMoves{
    {{19, End::x1, 5}, {19, End::x2, 6}, {20, End::x1, 7}, {20, End::x2, 8}}};

// One copied end: target line and end, source line and end.
struct Copy {
    int line;
    End end;
    int fromLine;
    End fromEnd;
};

constexpr std::array<Copy, 4> nearXCopies{{{13, End::x1, 15, End::x1},
                                           {14, End::x1, 15, End::x2},
                                           {13, End::x2, 16, End::x1},
                                           {14, End::x2, 16, End::x2}}};
constexpr std::array<Copy, 4> farXCopies{{{17, End::x1, 19, End::x1},
                                          {17, End::x2, 20, End::x1},
                                          {18, End::x1, 19, End::x2},
                                          {18, End::x2, 20, End::x2}}};
// The top and bottom edges of both faces, each X1, Y1, X2, Y2; then the heights of the others.
constexpr std::array<Copy, 32> faceAndHeightCopies{{
    {21, End::x1, 16, End::x1}, {21, End::y1, 1, End::y1},  {21, End::x2, 20, End::x1},
    {21, End::y2, 1, End::y2},  {22, End::x1, 16, End::x2}, {22, End::y1, 2, End::y1},
    {22, End::x2, 20, End::x2}, {22, End::y2, 2, End::y2},  {23, End::x1, 15, End::x1},
    {23, End::y1, 7, End::y1},  {23, End::x2, 19, End::x1}, {23, End::y2, 7, End::y2},
    {24, End::x1, 15, End::x2}, {24, End::y1, 8, End::y1},  {24, End::x2, 19, End::x2},
    {24, End::y2, 8, End::y2},

    {15, End::y1, 7, End::y1},  {15, End::y2, 8, End::y1},  {16, End::y1, 1, End::y1},
    {16, End::y2, 2, End::y1},  {13, End::y1, 7, End::y1},  {13, End::y2, 1, End::y1},
    {14, End::y1, 8, End::y1},  {14, End::y2, 2, End::y1},  {19, End::y1, 7, End::y2},
    {19, End::y2, 8, End::y2},  {20, End::y1, 1, End::y2},  {20, End::y2, 2, End::y2},
    {17, End::y1, 7, End::y2},  {17, End::y2, 1, End::y2},  {18, End::y1, 8, End::y2},
    {18, End::y2, 2, End::y2},
}};

// Z texts in the order they are written: the back corners of each side before its front ones.
constexpr std::array<int, 8> zTextBarOrder{1, 2, 5, 6, 3, 4, 7, 8};

int barValue(const AxisBars &bars, int bar) {
    // Bars hold 16-bit values.
    return int(qint16(bars[std::size_t(bar - 1)]));
}

void applyCopies(UnitLines &lines, const auto &copies) {
    for (const Copy &c : copies)
        endOf(lines.line(c.line), c.end) = endOf(lines.line(c.fromLine), c.fromEnd);
}

// Texts of the axis, then the coordinates read back from them, then the memories, in bar order.
void writeTextsCoordsMemories(QuadState &state, Axis axis, int unit, const AxisBars &bars,
                              const QLocale &locale) {
    model::BuildingUnit &bu = state.model.unit(unit);
    for (int k = 1; k <= model::barCount; ++k) {
        const int bar = axis == Axis::z ? zTextBarOrder[std::size_t(k - 1)] : k;
        state.text(unit, textNumber(axis, bar)) = model::coordText(
            model::barToThousandths(model::barKind(axis, bar), barValue(bars, bar)), locale);
    }
    for (int bar = 1; bar <= model::barCount; ++bar) {
        const Corner corner = model::barCorner(axis, bar);
        const QString &text = state.text(unit, textNumber(axis, bar));
        if (model::BuildingUnit::isTextCoord(corner, axis)) {
            (corner == Corner::bBl ? bu.bBlz : bu.bBrz) = text;
        } else {
            const float fallback =
                model::barToCoord(model::barKind(axis, bar), barValue(bars, bar));
            bu.setCoord(corner, axis, model::readCoordText(text, locale).value_or(fallback));
        }
    }
    model::ScrollMemories &mem = bu.memories(axis);
    for (int bar = 1; bar <= model::barCount; ++bar)
        mem.set(bar, barValue(bars, bar));
}

// Front-view ends move by the change of |value| since |memory|: to the left for a left-corner X
// bar counting up, to the right for a right-corner one, downwards for a Y bar.
void moveFrontEnds(QuadState &state, Axis axis, int unit, const AxisBars &bars,
                   const std::array<Move, 16> &moves) {
    UnitLines &lines = state.lines.unit(unit);
    const model::ScrollMemories &mem = state.model.unit(unit).memories(axis);
    for (const Move &m : moves) {
        const int v = std::abs(barValue(bars, m.bar));
        const int old = std::abs(mem.get(m.bar));
        float &end = endOf(lines.line(m.line), m.end);
        if (model::barKind(axis, m.bar) == BarKind::RightX)
            end = end - float(v - old);
        else
            end = end - float(old - v);
    }
}

} // namespace

void syncX(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale) {
    moveFrontEnds(state, Axis::x, unit, bars, xMoves);
    writeTextsCoordsMemories(state, Axis::x, unit, bars, locale);
}

void syncY(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale) {
    moveFrontEnds(state, Axis::y, unit, bars, yMoves);
    writeTextsCoordsMemories(state, Axis::y, unit, bars, locale);
}

void syncZ(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale) {
    UnitLines &lines = state.lines.unit(unit);
    const model::ScrollMemories &mem = state.model.unit(unit).zsv;
    const UnitColors &colors = unitColors(unit);

    for (int n : {13, 14})
        lines.line(n).color = nearColor();
    for (int n : {17, 18})
        lines.line(n).color = farColor();
    for (int n : {15, 19})
        lines.line(n).color = colors.sideViewBack;
    for (int n : {16, 20, 21, 22})
        lines.line(n).color = colors.sideViewFront;
    for (int n : {23, 24})
        lines.line(n).color = colors.sideViewBack;

    const auto move = [&](const Move &m) {
        float &end = endOf(lines.line(m.line), m.end);
        end = end + float(barValue(bars, m.bar) - mem.get(m.bar));
    };
    for (const Move &m : zLeftMoves)
        move(m);
    applyCopies(lines, nearXCopies);
    for (const Move &m : zRightMoves)
        move(m);
    applyCopies(lines, farXCopies);
    applyCopies(lines, faceAndHeightCopies);

    writeTextsCoordsMemories(state, Axis::z, unit, bars, locale);
}

void syncAxis(QuadState &state, model::Axis axis, int unit, const AxisBars &bars,
              const QLocale &locale) {
    switch (axis) {
    case Axis::x:
        syncX(state, unit, bars, locale);
        return;
    case Axis::y:
        syncY(state, unit, bars, locale);
        return;
    case Axis::z:
        syncZ(state, unit, bars, locale);
        return;
    }
}

} // namespace vertexsync
