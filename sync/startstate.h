#pragma once

#include "sync/quadstate.h"

#include <QLocale>

// The state the Quad Maker opens with. The window calls startState(locale, <its bars>) once when
// it is created (its bars are at startBars()), then pushes every text and line to its controls.
namespace vertexsync {

// Form_Load's first steps: every scroll memory 0 and every bar-driven line end at the place that
// belongs to a bar standing at 0 (front-view X ends 100 for left corners and 10100 for right
// corners, every front-view Y end 100, both X ends of Line15, Line16, Line19 and Line20 100).
void setStartPositions(QuadState &state);

// syncX of units 1 to 10, then syncY of units 1 to 10, then syncZ of units 1 to 10.
void syncAllUnits(QuadState &state, const AllBars &bars, const QLocale &locale = QLocale());

// A fresh state: created lines, start positions, then syncAllUnits over the given bars.
QuadState startState(const QLocale &locale = QLocale(), const AllBars &bars = startBars());

} // namespace vertexsync
