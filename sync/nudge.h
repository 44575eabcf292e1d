#pragma once

#include "model/prototypemodel.h"
#include "sync/quadstate.h"

#include <QString>

#include <array>
#include <optional>

// The 18 nudges of the Translate tab: move the whole current unit along one axis by 0.01, 0.1 or
// 1.0. The window, on a button's Click: reads the current unit's eight bars of the axis, calls
// nudge(op, bars) and, unless it is refused (nullopt), assigns the returned values to bar 1, 2,
// ... 8 in this order, each assignment running that bar's Change reaction as if the user had moved
// it.
namespace vertexsync {

struct NudgeOperation {
    QLatin1String name;    // "xlate1000min", "Vlate100plu", "vlate10min", ...
    QLatin1String button;  // "Command2" .. "Command19"
    QLatin1String caption; // "-1.0", "+1.0 ", ...
    model::Axis axis = model::Axis::x;
    int step = 10; // bar steps: 10, 100 or 1000
    int sign = -1; // the coordinates' direction: -1 minus (left, down, back), +1 plus
};

// In the order X (min 10, 100, 1000, plu 10, 100, 1000), Y, Z.
const std::array<NudgeOperation, 18> &nudgeOperations();
const NudgeOperation *findNudge(QLatin1String name);

// Whether bar 1..8 of the axis is on the face the unit moves towards.
bool isLeadingBar(model::Axis axis, int sign, int bar);
// The bar value the bar approaches: the end of its range where the coordinate is the edge of the
// modelling space in the nudge's direction.
int endValue(model::Axis axis, int sign, int bar);
// The change of the bar value that moves its coordinate by step / 1000 in the direction sign.
int valueChange(model::Axis axis, int sign, int bar, int step);

// The new values of the eight bars, in bar order; nullopt when the nudge is refused: a leading bar
// at most step + 1 from its end value, or a trailing bar less than step from its end value.
std::optional<AxisBars> nudge(const NudgeOperation &op, const AxisBars &bars);

} // namespace vertexsync
