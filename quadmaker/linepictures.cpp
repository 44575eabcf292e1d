#include "quadmaker/linepictures.h"

namespace vertexsync {

int axisPictureIndex(int number) {
    Q_ASSERT(isAxisLine(number));
    return number == 5 || number == 11 ? 0 : 1;
}

int frontPictureIndex(int unit, int number) {
    if (number == 5 || number == 6)
        return axisPictureIndex(number);
    Q_ASSERT(unit >= 1 && unit <= model::unitCount && isFrontLine(number));
    return 2 + (unit - 1) * int(frontLineNumbers.size()) + frontLineSlot(number);
}

int sidePictureIndex(int unit, int number) {
    if (number == 11 || number == 12)
        return axisPictureIndex(number);
    Q_ASSERT(unit >= 1 && unit <= model::unitCount && isSideLine(number));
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
