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
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, color);
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

} // namespace options
