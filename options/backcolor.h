#pragma once

#include <QColor>

class QLineEdit;
class QWidget;

namespace options {

// The colours the option dialogs' rules give their controls.
inline QColor white() {
    return QColor(255, 255, 255);
}
inline QColor lightGrey() {
    return QColor(192, 192, 192);
}
// The desktop scheme's colours for button surfaces and for text-box backgrounds.
QColor buttonFace();
QColor systemWindow();

// A text box's background, kept whether the box is enabled or not.
void setBackColor(QLineEdit *box, const QColor &color);
QColor backColor(const QLineEdit *box);

// Fills a panel (frame, check box, window) with a colour of its own.
void setPanelColor(QWidget *panel, const QColor &color);

// Disabled captions and texts in a grey that stays legible on every background of the dialogs.
void setReadableDisabledText(QWidget *window);

} // namespace options
