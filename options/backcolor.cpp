#include "options/backcolor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

namespace options {

QColor buttonFace() {
    return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor systemWindow() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void setBackColor(QLineEdit *box, const QColor &color) {
    // Every colour group, so that a disabled box shows the colour the rules gave it.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, color);
    box->setPalette(p);
}

QColor backColor(const QLineEdit *box) {
    return box->palette().color(QPalette::Active, QPalette::Base);
}

void setPanelColor(QWidget *panel, const QColor &color) {
    // Buttons and check boxes fill with their button role, frames and windows with the window role.
    QPalette p = panel->palette();
    p.setColor(panel->backgroundRole(), color);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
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
