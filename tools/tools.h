#pragma once

#include <QIcon>

// The free-standing tool windows of the program. Each show* opens its window modeless, or brings
// the one already open to the front; every window destroys itself when closed.
namespace tools {

void showColorPicker();
void showTexturePicker();
void showAboutZembrick();
void showAboutHexmaven();
void showAboutTintory();

// The program's own icon (16x16 and 32x32), for QApplication::setWindowIcon.
QIcon appIcon();

} // namespace tools
