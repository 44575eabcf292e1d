/*
 * Builds fonts, names and frames for fixed layouts, and changes the colours, cursor and window
 * state of what already exists. The colour setters all end in setRoleColor(), which edits a copy
 * of the widget's palette and sets it back. isTextBox() picks the background role for reading as
 * for writing, so backColor() finds what setBackColor() stored.
 */
#include "platform/formbuilder.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPalette>
#include <QWidget>

namespace platform {

QFont designFont(const FontStyle &style) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(style.points);
    if (style.stretch != QFont::AnyStretch)
        font.setStretch(style.stretch);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

QString indexedName(QAnyStringView name, int index) {
    return QStringLiteral("%1(%2)").arg(name.toString()).arg(index);
}

QFrame *makeFrame(QWidget *parent, const QString &name, int left, int top, int width, int height) {
    auto *frame = placed(new QFrame(parent), name, left, top, width, height);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

namespace {

// A text box draws its text area in the base role, whatever its own surface is.
bool isTextBox(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) != nullptr;
}

} // namespace

void setRoleColor(QWidget *widget, QPalette::ColorRole role, const QColor &color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void setBackColor(QWidget *widget, const QColor &color) {
    if (isTextBox(widget)) {
        setRoleColor(widget, QPalette::Base, color);
        return;
    }
    setRoleColor(widget, widget->backgroundRole(), color);
    // A plain child widget lets its parent's background show through until this is on, so the
    // palette change alone would not be visible.
    widget->setAutoFillBackground(true);
}

QColor backColor(const QWidget *widget) {
    // setBackColor() writes one colour to all groups, so reading the Active group is enough even
    // for a disabled widget.
    return widget->palette().color(QPalette::Active,
                                   isTextBox(widget) ? QPalette::Base : widget->backgroundRole());
}

void setForeColor(QWidget *widget, const QColor &color) {
    setRoleColor(widget, widget->foregroundRole(), color);
}

WaitCursor::WaitCursor() {
    // Qt keeps override cursors on a stack, so WaitCursor objects may nest: the hourglass goes
    // when the outermost one is destroyed.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void showOrRaise(QWidget *window) {
    // A null window is accepted and does nothing.
    if (!window)
        return;
    window->show();
    // Raising and activating alone leave a minimised window where it is, on every desktop.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // Which child is active is kept by the MDI area, so the area has to be told; a subwindow that
    // sits in no area skips this step.
    if (auto *child = qobject_cast<QMdiSubWindow *>(window)) {
        if (QMdiArea *area = child->mdiArea())
            area->setActiveSubWindow(child);
    }
    window->raise();
    window->activateWindow();
}

} // namespace platform
