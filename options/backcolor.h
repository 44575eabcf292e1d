#pragma once

#include <QColor>

class QWidget;

namespace options {

// The colours the option dialogs' rules give their controls.
inline QColor white() {
    return QColor(255, 255, 255);
}
// The desktop scheme's colours for button surfaces and for text-box backgrounds.
QColor buttonFace();
QColor systemWindow();

// Disabled captions and texts in a grey that stays legible on every background of the dialogs.
void setReadableDisabledText(QWidget *window);

} // namespace options
