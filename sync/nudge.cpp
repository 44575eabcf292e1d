/*
 * Holds the table of fixed translation steps and works out what each does to the eight bars of one
 * axis. A step has a coordinate direction, which each bar's kind turns into a rise or a fall of
 * its value. The move is all or nothing: the distances to the end values are checked first, and
 * one bar too close refuses it. The result is a changed copy, so a refusal leaves nothing to undo.
 */
#include "sync/nudge.h"

#include <cstdlib>

namespace vertexsync {

namespace {

using model::Axis;
using model::BarKind;
using model::Corner;

constexpr NudgeOperation op(const char *name, const char *button, const char *caption, Axis axis,
                            int step, int sign) {
    return {QLatin1String(name), QLatin1String(button), QLatin1String(caption), axis, step, sign};
}

const std::array<NudgeOperation, 18> operations{
    op("xlate10min", "Command6", "-.01", Axis::x, 10, -1),
    op("xlate100min", "Command3", "-0.1", Axis::x, 100, -1),
    op("xlate1000min", "Command2", "-1.0", Axis::x, 1000, -1),
    op("xlate10plu", "Command7", "+.01", Axis::x, 10, 1),
    op("xlate100plu", "Command4", "+0.1", Axis::x, 100, 1),
    op("xlate1000plu", "Command5", "+1.0", Axis::x, 1000, 1),
    op("vlate10min", "Command11", "-.01", Axis::y, 10, -1),
    op("Vlate100min", "Command12", "-0.1", Axis::y, 100, -1),
    op("Vlate1000min", "Command13", "-1.0 ", Axis::y, 1000, -1),
    op("Vlate10plu", "Command8", "+.01", Axis::y, 10, 1),
    op("Vlate100plu", "Command9", "+0.1", Axis::y, 100, 1),
    op("Vlate1000plu", "Command10", "+1.0 ", Axis::y, 1000, 1),
    op("zlate10min", "Command14", "-.01", Axis::z, 10, -1),
    op("zlate100min", "Command16", "-0.1", Axis::z, 100, -1),
    op("zlate1000min", "Command18", "-1.0", Axis::z, 1000, -1),
    op("zlate10plu", "Command15", "+.01", Axis::z, 10, 1),
    op("zlate100plu", "Command17", "+0.1", Axis::z, 100, 1),
    op("zlate1000plu", "Command19", "+1.0", Axis::z, 1000, 1),
};

// +1 when a larger bar value means a larger coordinate, -1 when it means a smaller one.
int valueDirection(BarKind kind) {
    return kind == BarKind::RightX || kind == BarKind::Z ? 1 : -1;
}

} // namespace

const std::array<NudgeOperation, 18> &nudgeOperations() {
    return operations;
}

// The match is exact and case-sensitive, which matters because "vlate10min" starts with a small
// letter and the other Y names do not. The pointer refers to the static table, so the caller must
// not delete it; an unknown name gives null.
const NudgeOperation *findNudge(QLatin1String name) {
    for (const NudgeOperation &o : operations) {
        if (o.name == name)
            return &o;
    }
    return nullptr;
}

// Comparing two booleans covers both directions: on X with sign -1 the left corners lead, and with
// +1 the test flips so the others do. Z leaves the switch and is decided by the last return.
bool isLeadingBar(Axis axis, int sign, int bar) {
    const Corner c = model::barCorner(axis, bar);
    switch (axis) {
    case Axis::x:
        return model::isLeftCorner(c) == (sign < 0);
    case Axis::y:
        return model::isTopCorner(c) == (sign > 0);
    case Axis::z:
        break;
    }
    return model::isFrontCorner(c) == (sign > 0);
}

int endValue(Axis axis, int sign, int bar) {
    const BarKind kind = model::barKind(axis, bar);
    // The two ends are compared by value below, so the result also holds for a range whose min is
    // the larger number.
    const model::BarRange range = model::barRange(kind);
    // Which end of the range holds the larger coordinate depends on the kind's direction.
    const int highEnd =
        valueDirection(kind) > 0 ? std::max(range.min, range.max) : std::min(range.min, range.max);
    const int lowEnd =
        valueDirection(kind) > 0 ? std::min(range.min, range.max) : std::max(range.min, range.max);
    return sign > 0 ? highEnd : lowEnd;
}

// Two signs multiply here. With sign -1 and step 100, a RightX bar changes by -100, while a bar of
// a kind with direction -1 changes by +100.
int valueChange(Axis axis, int sign, int bar, int step) {
    return sign * valueDirection(model::barKind(axis, bar)) * step;
}

std::optional<AxisBars> nudge(const NudgeOperation &op, const AxisBars &bars) {
    // Every bar is tested before any moves, so no bar ever leaves its range.
    for (int bar = 1; bar <= model::barCount; ++bar) {
        // The distance has no sign, so the test relies on each bar starting within its range. For
        // step 10, a leading bar at distance 11 is refused and one at 12 ends up 2 short of its
        // end; a trailing bar at distance 10 may land exactly on it.
        const int d = std::abs(bars[std::size_t(bar - 1)] - endValue(op.axis, op.sign, bar));
        if (isLeadingBar(op.axis, op.sign, bar) ? d <= op.step + 1 : d < op.step)
            return std::nullopt;
    }
    AxisBars moved = bars;
    for (int bar = 1; bar <= model::barCount; ++bar)
        moved[std::size_t(bar - 1)] += valueChange(op.axis, op.sign, bar, op.step);
    return moved;
}

} // namespace vertexsync
