/*
 * Rounds the ends in a copy of the line, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
 */
#include "platform/shapes/line.h"

#include <cmath>

namespace shapes {

Line onWholeTwips(const Line &line) {
    Line l = line;
    l.x1 = float(std::lround(line.x1));
    l.y1 = float(std::lround(line.y1));
    l.x2 = float(std::lround(line.x2));
    l.y2 = float(std::lround(line.y2));
    return l;
}

} // namespace shapes
