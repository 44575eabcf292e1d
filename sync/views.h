#pragma once

#include "model/prototypemodel.h"
#include "platform/shapes/line.h"

#include <QColor>

#include <array>

// The line data of the front view (x/y, Picture1) and the side view (z/y, Picture3): plain values
// the window copies into its line controls.
namespace vertexsync {

// The very line values the pictures draw, so the window copies them without conversion.
using Line = shapes::Line;

// Line numbers as the controls are named: front view Line1-Line4 and Line7-Line10, side view
// Line13-Line24, each one control per unit.
inline constexpr std::array<int, 8> frontLineNumbers{1, 2, 3, 4, 7, 8, 9, 10};
inline constexpr std::array<int, 12> sideLineNumbers{13, 14, 15, 16, 17, 18,
                                                     19, 20, 21, 22, 23, 24};
// The axis lines: Line5 and Line6 in the front view, Line11 and Line12 in the side view.
inline constexpr std::array<int, 2> frontAxisNumbers{5, 6};
inline constexpr std::array<int, 2> sideAxisNumbers{11, 12};

bool isFrontLine(int number);
// Position of a front-view line in frontLineNumbers, -1 for any other number.
int frontLineSlot(int number);
bool isSideLine(int number);
bool isAxisLine(int number);

// The 20 lines of one unit.
struct UnitLines {
    std::array<Line, 8> front; // in frontLineNumbers order
    std::array<Line, 12> side; // Line13 .. Line24

    // By control number: 1-4, 7-10 or 13-24.
    Line &line(int number);
    const Line &line(int number) const;

    friend bool operator==(const UnitLines &, const UnitLines &) = default;
};

// Both drawings: the ten units' lines and the four fixed axis lines.
struct ViewLines {
    std::array<UnitLines, model::unitCount> units;
    std::array<Line, 4> axes; // Line5, Line6, Line11, Line12

    // Units 1 to 10.
    UnitLines &unit(int u) {
        Q_ASSERT(u >= 1 && u <= model::unitCount);
        return units[std::size_t(u - 1)];
    }
    const UnitLines &unit(int u) const { return const_cast<ViewLines *>(this)->unit(u); }
    Line &line(int u, int number) { return unit(u).line(number); }
    const Line &line(int u, int number) const { return unit(u).line(number); }
    // Line5, Line6, Line11 or Line12.
    Line &axis(int number);
    const Line &axis(int number) const;

    friend bool operator==(const ViewLines &, const ViewLines &) = default;
};

// Each unit's front and back colours per drawing and on its Y-tab corner captions.
struct UnitColors {
    QColor frontViewFront; // Line1-Line4
    QColor frontViewBack;  // Line7-Line10
    QColor sideViewFront;  // Line16, Line20, Line21, Line22
    QColor sideViewBack;   // Line15, Line19, Line23, Line24
    QColor captionFront;   // Label1-Label4
    QColor captionBack;    // Label5-Label8
};
// Of unit 1 to 10.
const UnitColors &unitColors(int unit);
// The colours of the left-face (near) and right-face (far) edges of the side view, and of the axes.
QColor nearColor();
QColor farColor();
QColor axisColor();

// The lines as the window creates them: axis lines in place, blue and dash-dot-dot; unit lines
// with the front-view colours, Line21-Line24 dotted, every width 1, all ends at 0. The side-view
// lines get their colours from the first Z synchronisation.
ViewLines createdLines();

// Drawing position of a coordinate of n / 1000 model units: X = 5100 + 1000 x (front view) or
// 5100 + 1000 z (side view), Y = 5100 - 1000 y.
float drawX(int thousandths);
float drawY(int thousandths);

} // namespace vertexsync
