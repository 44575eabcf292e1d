#pragma once

#include <QRect>

class QWidget;

namespace platform {

// Layouts are given in twips, 1440 to the inch; Qt scales logical pixels for high DPI itself.
inline constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // Round half away from zero, so that symmetric layouts stay symmetric.
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

QRect twipsRect(int left, int top, int width, int height);

// Places a widget at a fixed position and size given in twips within its parent.
void placeTwips(QWidget *widget, int left, int top, int width, int height);

} // namespace platform
