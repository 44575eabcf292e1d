#pragma once

#include <QIcon>
#include <QPixmap>

namespace tools {

// The program's picture, a box in oblique projection, drawn at the given square size in pixels.
QPixmap appIconPixmap(int size);
// The picture at 16x16 and 32x32.
QIcon makeAppIcon();
// The same icon, made once, for QApplication::setWindowIcon and every window.
QIcon appIcon();

} // namespace tools
