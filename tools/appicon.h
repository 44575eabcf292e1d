#pragma once

#include <QIcon>
#include <QPixmap>

namespace tools {

// The program's picture, a box in oblique projection, drawn at the given square size in pixels.
QPixmap appIconPixmap(int size);
// The picture at 16x16 and 32x32.
QIcon makeAppIcon();

} // namespace tools
