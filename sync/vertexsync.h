#pragma once

#include "sync/quadstate.h"

#include <QLocale>

// The X, Y and Z synchronisation of one unit: carry the unit's bar values of one axis into its
// line ends, its coordinate texts and its coordinates, then remember the bar values.
//
// How the window calls them, for the current unit u on each Scroll/Change of a corner bar:
//   X bar: syncX(state, u, <its eight X bar values>), then push Text1-8 of u and the X ends of
//          u's front lines (Line1-4, 7-10).
//   Y bar: syncY(state, u, <Y bars>) and then syncZ(state, u, <Z bars>) (the side view takes its
//          heights from the front view), then push Text9-24 of u, u's front lines and its twelve
//          side lines (ends and colours).
//   Z bar: syncZ(state, u, <Z bars>), then push Text17-24 and u's side lines.
// The Quad Maker window copies the line data into its line pictures.
namespace vertexsync {

// Ends move by the change of each bar since its scroll memory, never to an absolute place, so a
// change that no call saw is caught up in full by the next one. Texts are written in the
// coordinate text form of the locale and the coordinates are read back from them.
void syncX(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale = QLocale());
void syncY(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale = QLocale());
// Also recolours the unit's side-view lines and copies their remaining ends from the side view's
// bar-driven ends and the heights of Line1, Line2, Line7 and Line8.
void syncZ(QuadState &state, int unit, const AxisBars &bars, const QLocale &locale = QLocale());

// One of the three, by axis.
void syncAxis(QuadState &state, model::Axis axis, int unit, const AxisBars &bars,
              const QLocale &locale = QLocale());

} // namespace vertexsync
