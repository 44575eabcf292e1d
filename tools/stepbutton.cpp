#include "tools/stepbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace tools {

StepButton::StepButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent) {
    setAutoDefault(false);
}

void StepButton::mousePressEvent(QMouseEvent *event) {
    // The reaction may change the window a lot; make sure this button is still there afterwards.
    QPointer<StepButton> self(this);
    Q_EMIT mouseDown(event->button());
    if (!self)
        return;
    QPushButton::mousePressEvent(event);
    // Qt's button ignores other buttons than the left one; the press is ours all the same.
    event->accept();
}

void StepButton::mouseDoubleClickEvent(QMouseEvent *event) {
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void StepButton::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

void StepButton::keyReleaseEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        event->accept();
        return;
    }
    QPushButton::keyReleaseEvent(event);
}

} // namespace tools
