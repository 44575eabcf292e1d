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

// The design font; its stand-in is about 8 % wider than the font the layout was drawn for, so it is
// narrowed to keep every caption inside its fixed box.
QFont designFont(bool bold = false);

// A caption placed in twips, its text at the top left, wrapped where it is too long.
QLabel *caption(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                int h);
CommandButton *button(QWidget *parent, const QString &name, const QString &text, int l, int t,
                      int w, int h);

} // namespace quadmaker
