#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class CommandButton;
class QLabel;
class QWidget;

// Small pieces of the Quad Maker's fixed layout, shared by the window and its unit pages.
namespace quadmaker {

inline const QColor darkGrey(128, 128, 128);
inline const QColor lightGrey(192, 192, 192);

// The layout was drawn for "MS Sans Serif" 8.25 pt; its stand-in is about 8 % wider, so it is
// narrowed to keep every caption inside its fixed box.
QFont designFont(bool bold = false);

// "HScroll1(4)": the objectName of element index of a control array.
QString nameAt(const char *name, int index);

void setBackground(QWidget *w, const QColor &color);
void setTextColor(QWidget *w, const QColor &color);

// A caption placed in twips, its text at the top left, wrapped where it is too long.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                int h);
CommandButton *button(QWidget *parent, const QString &name, const QString &text, int l, int t,
                      int w, int h);

} // namespace quadmaker
