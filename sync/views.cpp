/*
 * Holds the colours and starting lines of both views and turns control numbers into array slots.
 * Line numbers have gaps, because the axis lines sit between the unit lines, so access goes
 * through the slot functions rather than by plain subtraction. createdLines builds the whole
 * starting state through these accessors, taking the front-view colours from the table.
 */
#include "sync/views.h"

namespace vertexsync {

namespace {

// Line5, Line6, Line11, Line12 in that order.
int axisSlot(int number) {
    Q_ASSERT(isAxisLine(number));
    // Closes the gap between the two pairs: 5 and 6 give 0 and 1, 11 and 12 give 2 and 3.
    return number <= 6 ? number - 5 : number - 9;
}

// One row per unit, unit 1 first. The six colours are matched to the members of UnitColors by
// position, so the order there and here must change together.
const std::array<UnitColors, model::unitCount> colorTable{{
    {{255, 128, 0}, {255, 0, 255}, {255, 128, 0}, {255, 0, 255}, {255, 192, 128}, {255, 192, 255}},
    {{255, 128, 128},
     {128, 128, 255},
     {255, 192, 192},
     {192, 192, 255},
     {255, 192, 192},
     {192, 192, 255}},
    {{192, 255, 192},
     {192, 255, 255},
     {192, 255, 192},
     {192, 255, 255},
     {192, 255, 192},
     {192, 255, 255}},
    {{192, 0, 0}, {128, 0, 0}, {192, 0, 0}, {128, 0, 0}, {192, 0, 0}, {128, 0, 0}},
    {{192, 192, 0}, {128, 128, 0}, {192, 192, 0}, {128, 128, 0}, {192, 192, 0}, {128, 128, 0}},
    {{255, 224, 202},
     {238, 174, 196},
     {255, 224, 202},
     {238, 174, 196},
     {255, 224, 202},
     {238, 174, 196}},
    {{14, 174, 196},
     {128, 128, 255},
     {14, 174, 196},
     {128, 128, 255},
     {14, 174, 196},
     {128, 128, 255}},
    {{187, 224, 202}, {27, 192, 15}, {187, 224, 202}, {27, 144, 0}, {187, 224, 202}, {27, 144, 15}},
    {{255, 224, 138},
     {187, 160, 12},
     {255, 224, 138},
     {187, 160, 12},
     {255, 224, 138},
     {187, 160, 12}},
    {{255, 204, 0}, {159, 174, 12}, {255, 204, 0}, {159, 174, 12}, {255, 204, 0}, {159, 174, 12}},
}};

} // namespace

int frontLineSlot(int number) {
    for (std::size_t i = 0; i < frontLineNumbers.size(); ++i) {
        if (frontLineNumbers[i] == number)
            return int(i);
    }
    return -1;
}

bool isFrontLine(int number) {
    return frontLineSlot(number) >= 0;
}

bool isSideLine(int number) {
    return number >= 13 && number <= 24;
}

bool isAxisLine(int number) {
    return number == 5 || number == 6 || number == 11 || number == 12;
}

Line &UnitLines::line(int number) {
    // Line7 is found at front slot 4; a number that is not a front line must be 13 to 24, which
    // gives side slots 0 to 11.
    if (const int slot = frontLineSlot(number); slot >= 0)
        return front[std::size_t(slot)];
    Q_ASSERT(isSideLine(number));
    return side[std::size_t(number - 13)];
}

const Line &UnitLines::line(int number) const {
    // The cast is harmless because the other overload only picks a reference and writes nothing.
    return const_cast<UnitLines *>(this)->line(number);
}

Line &ViewLines::axis(int number) {
    return axes[std::size_t(axisSlot(number))];
}

const Line &ViewLines::axis(int number) const {
    return axes[std::size_t(axisSlot(number))];
}

const UnitColors &unitColors(int unit) {
    Q_ASSERT(unit >= 1 && unit <= model::unitCount);
    return colorTable[std::size_t(unit - 1)];
}

QColor nearColor() {
    return QColor(128, 255, 128);
}

QColor farColor() {
    return QColor(255, 128, 128);
}

QColor axisColor() {
    return QColor(0, 0, 255);
}

ViewLines createdLines() {
    ViewLines lines;
    const auto axisLine = [](float x1, float y1, float x2, float y2) {
        return Line{x1, y1, x2, y2, axisColor(), Qt::DashDotDotLine, 1};
    };
    // The axes cross at 5100, 5100, which is where drawX and drawY put coordinate 0. The
    // horizontal ones run from 100 to 10100, that is from -5 to +5 model units.
    lines.axis(5) = axisLine(5100, 100, 5100, 5100);
    lines.axis(6) = axisLine(100, 5100, 10100, 5100);
    lines.axis(11) = axisLine(100, 5100, 10100, 5100);
    lines.axis(12) = axisLine(5100, 100, 5100, 5100);
    for (int u = 1; u <= model::unitCount; ++u) {
        UnitLines &ul = lines.unit(u);
        const UnitColors &c = unitColors(u);
        for (int n : {1, 2, 3, 4})
            ul.line(n).color = c.frontViewFront;
        for (int n : {7, 8, 9, 10})
            ul.line(n).color = c.frontViewBack;
        // syncZ sets the colour of these lines but not their style, so the dots have to come from
        // here.
        for (int n : {21, 22, 23, 24})
            ul.line(n).style = Qt::DotLine;
    }
    return lines;
}

float drawX(int thousandths) {
    return float(5100 + thousandths);
}

float drawY(int thousandths) {
    // Drawing Y grows downwards, hence the minus: 5000 thousandths up gives 100, the top end of
    // the vertical axis.
    return float(5100 - thousandths);
}

} // namespace vertexsync
