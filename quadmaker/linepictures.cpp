#include "quadmaker/linepictures.h"

#include <cmath>
#include <stdexcept>

namespace vertexsync {

platform::LineShape toLineShape(const Line &line) {
    // Ends are whole twips; rounding only guards the conversion.
    platform::LineShape shape;
    shape.x1 = int(std::lround(line.x1));
    shape.y1 = int(std::lround(line.y1));
    shape.x2 = int(std::lround(line.x2));
    shape.y2 = int(std::lround(line.y2));
    shape.color = line.color;
    shape.style = line.style;
    shape.width = line.width;
    return shape;
}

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
        front.addLine(toLineShape(lines.axis(n)));
    for (int n : sideAxisNumbers)
        side.addLine(toLineShape(lines.axis(n)));
    for (const UnitLines &unit : lines.units) {
        for (const Line &l : unit.front)
            front.addLine(toLineShape(l));
        for (const Line &l : unit.side)
            side.addLine(toLineShape(l));
    }
}

void pushFrontLines(platform::LinePicture &front, const ViewLines &lines, int unit) {
    for (int n : frontLineNumbers)
        front.setLine(frontPictureIndex(unit, n), toLineShape(lines.line(unit, n)));
}

void pushSideLines(platform::LinePicture &side, const ViewLines &lines, int unit) {
    for (int n : sideLineNumbers)
        side.setLine(sidePictureIndex(unit, n), toLineShape(lines.line(unit, n)));
}

void pushAllLines(platform::LinePicture &front, platform::LinePicture &side,
                  const ViewLines &lines) {
    for (int u = 1; u <= model::unitCount; ++u) {
        pushFrontLines(front, lines, u);
        pushSideLines(side, lines, u);
    }
}

} // namespace vertexsync
