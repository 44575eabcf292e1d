#include "options/backcolor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace options {

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor systemWindow() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void setReadableDisabledText(QWidget *window) {
    // The toolkit's own disabled text nearly vanishes on the light grey these dialogs use.
    const QColor grayText(128, 128, 128);
    QPalette p = window->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, grayText);
    window->setPalette(p);
}

} // namespace options
