/*
 * Copies the synchronised line data into the two pictures, which know a line only by its index.
 * addViewLines fixes the order, axes first and then unit by unit, and the index functions repeat
 * that order as arithmetic. It must therefore run once, on empty pictures, before any push.
 */
#include "quadmaker/linepictures.h"

#include <stdexcept>

namespace vertexsync {

int axisPictureIndex(int number) {
    switch (number) {
    case 5:
    case 11:
        return 0;
    case 6:
    case 12:
        return 1;
    default:
        throw std::out_of_range("not an axis line");
    }
}

int frontPictureIndex(int unit, int number) {
    if (number == 5 || number == 6)
        return axisPictureIndex(number);
    const int slot = frontLineSlot(number);
    if (slot < 0)
        throw std::out_of_range("not a front-view line");
    // The 2 skips the axis lines. Units count from 1, so the first line of unit 3 follows two full
    // blocks.
    return 2 + (unit - 1) * int(frontLineNumbers.size()) + slot;
}

int sidePictureIndex(int unit, int number) {
    if (number == 11 || number == 12)
        return axisPictureIndex(number);
    if (!isSideLine(number))
        throw std::out_of_range("not a side-view line");
    return 2 + (unit - 1) * int(sideLineNumbers.size()) + (number - 13);
}

void addViewLines(platform::LinePicture &front, platform::LinePicture &side,
                  const ViewLines &lines) {
    for (int n : frontAxisNumbers)
        front.addLine(shapes::onWholeTwips(lines.axis(n)));
    for (int n : sideAxisNumbers)
        side.addLine(shapes::onWholeTwips(lines.axis(n)));
    for (const UnitLines &unit : lines.units) {
        for (const Line &l : unit.front)
            front.addLine(shapes::onWholeTwips(l));
        for (const Line &l : unit.side)
            side.addLine(shapes::onWholeTwips(l));
    }
}

void pushFrontLines(platform::LinePicture &front, const ViewLines &lines, int unit) {
    for (int n : frontLineNumbers)
        front.setLine(frontPictureIndex(unit, n), shapes::onWholeTwips(lines.line(unit, n)));
}

void pushSideLines(platform::LinePicture &side, const ViewLines &lines, int unit) {
    for (int n : sideLineNumbers)
        side.setLine(sidePictureIndex(unit, n), shapes::onWholeTwips(lines.line(unit, n)));
}

void pushAllLines(platform::LinePicture &front, platform::LinePicture &side,
                  const ViewLines &lines) {
    for (int u = 1; u <= model::unitCount; ++u) {
        pushFrontLines(front, lines, u);
        pushSideLines(side, lines, u);
    }
}

} // namespace vertexsync
