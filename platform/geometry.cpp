/*
 * Converts each of the four values on its own, so a width of 100 twips gives (100 + 7) / 15 = 7
 * pixels wherever the rectangle starts.
 */
#include "platform/geometry.h"

#include <QWidget>

namespace platform {

QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

void placeTwips(QWidget *widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsRect(left, top, width, height));
}

} // namespace platform
