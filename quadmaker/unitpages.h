#pragma once

#include "model/prototypemodel.h"

#include <array>

class CommandButton;
class QLabel;
class QLineEdit;
class QWidget;
class TabControl;

namespace platform {
class CheckBox;
class ScrollBar;
} // namespace platform

// The Quad Maker's unit tab control `SSTab1`: one page per building unit, each holding the unit's
// inner tab control with its X, Y, Z and Translate tabs and every control on them, placed as the
// layout tables in unitpages.cpp give them. Controls are named as control arrays over the units
// ("HScroll1(4)"), element unit - 1; the Y-tab corner captions and the Z frame's arrow and arrow
// captions are the elements unit + 9 of the arrays whose elements unit - 1 stand on the X tab and
// in the X frame.
namespace quadmaker {

inline constexpr int units = model::unitCount;

// The controls of the unit pages that the window binds to its logic.
struct UnitPages {
    template <typename T> using PerUnit = std::array<T *, units>;

    TabControl *unitTabs = nullptr;
    // By axis, then bar k - 1, then unit - 1.
    std::array<std::array<PerUnit<platform::ScrollBar>, model::barCount>, 3> bars{};
    // Text1 .. Text24 (n - 1), then unit - 1.
    std::array<PerUnit<QLineEdit>, 3 * model::barCount> coordBoxes{};
    // Label1 .. Label8 (k - 1), then the index: unit - 1 on the X tabs, unit + 9 on the Y tabs.
    std::array<std::array<QLabel *, 2 * units>, model::barCount> cornerCaptions{};
    // The "Link" boxes of units 1 and 2.
    std::array<platform::CheckBox *, 2> links{};
    // The nudge buttons by the place of their operation in vertexsync::nudgeOperations().
    std::array<PerUnit<CommandButton>, 18> nudgeButtons{};

    platform::ScrollBar *bar(model::Axis axis, int k, int unit) const {
        return bars[std::size_t(axis)][std::size_t(k - 1)][std::size_t(unit - 1)];
    }
    QLineEdit *coordBox(int n, int unit) const {
        return coordBoxes[std::size_t(n - 1)][std::size_t(unit - 1)];
    }
    QLabel *cornerCaption(int k, int index) const {
        return cornerCaptions[std::size_t(k - 1)][std::size_t(index)];
    }
};

// Creates `SSTab1` on parent, at its place, with the ten unit pages; unit tab "1" is selected and
// every inner tab control shows its X tab. Every bar stands at its start value.
UnitPages createUnitPages(QWidget *parent);

} // namespace quadmaker
