#pragma once

#include <QColor>
#include <Qt>

namespace shapes {

// One line of a drawing. Ends are twips from the picture's top-left corner, held in single
// precision like the line controls hold them.
struct Line {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    int width = 1; // pixels, as the line controls count it
    bool visible = true;

    friend bool operator==(const Line &, const Line &) = default;
};

// The line with its ends rounded to whole twips, where a picture places them.
Line onWholeTwips(const Line &line);

} // namespace shapes
