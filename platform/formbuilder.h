#pragma once

#include "platform/geometry.h"

#include <QAnyStringView>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

// What every window of the program shares in how it is built and shown: the font its layout was
// drawn for, controls placed by name in twips, colours, the wait cursor, showing a window.
namespace platform {

// The layouts were drawn for "MS Sans Serif" 8.25 pt (substituted where it is missing, see
// installFontSubstitutions). A window narrows it with stretch where its stand-in runs too wide.
struct FontStyle {
    qreal points = 8.25;
    bool bold = false;
    bool italic = false;
    int stretch = QFont::AnyStretch; // left to the font when AnyStretch
};
QFont designFont(const FontStyle &style = {});

// Gives a control its objectName and its place in twips within its parent.
template <typename W>
W *placed(W *widget, const QString &name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    placeTwips(widget, left, top, width, height);
    return widget;
}
template <typename W> W *placed(W *widget, const QString &name, const QRect &twips) {
    return placed(widget, name, twips.left(), twips.top(), twips.width(), twips.height());
}

// "Name(index)", the objectName of an element of a control array.
QString indexedName(QAnyStringView name, int index);

// A frame without caption, an etched rectangle, placed in twips.
QFrame *makeFrame(QWidget *parent, const QString &name, int left, int top, int width, int height);

// A control's background: a text box's text area, or any other control's own surface, which it
// then fills. Every colour group, so that a disabled control keeps the colour it was given.
void setBackColor(QWidget *widget, const QColor &color);
QColor backColor(const QWidget *widget);
// The colour of a control's caption or text, in every colour group.
void setForeColor(QWidget *widget, const QColor &color);
// One colour role in every colour group, for what neither of the above says.
void setRoleColor(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// Shows the hourglass for as long as it lives, over every window of the program.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The light grey of the fixed layouts' panels, pages and frames.
inline QColor lightGrey() {
    return QColor(192, 192, 192);
}

// Shows a window, or brings the one already shown to the front: a minimised window comes back
// first, and it becomes the active window (a child window the active child of its main window).
void showOrRaise(QWidget *window);

} // namespace platform
