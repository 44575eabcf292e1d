#pragma once

#include <QColor>
#include <QPalette>

class QFont;
class QFrame;
class QRect;
class QString;
class QWidget;

// Small helpers the tool windows share for their fixed layouts.
namespace tools::widgets {

// "MS Sans Serif" (substituted where it is missing) at the given size.
QFont sansSerif(qreal points, bool bold, bool italic = false);

// Sets one colour role in every colour group, the disabled one included.
void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color);

// A frame without caption: an etched rectangle.
QFrame *captionlessFrame(const QString &name, QWidget *parent);

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, const QRect &twips);

} // namespace tools::widgets
