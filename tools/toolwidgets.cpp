/*
 * Stateless helpers that build or adjust one font, palette, frame or position per call.
 */
#include "tools/toolwidgets.h"

#include "platform/geometry.h"

#include <QFont>
#include <QFrame>

namespace tools::widgets {

QFont sansSerif(qreal points, bool bold, bool italic) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color) {
    // Starting from a copy of the widget's current palette leaves its other roles as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::All, role, color);
    palette.setColor(QPalette::Disabled, role, color);
    widget->setPalette(palette);
}

QFrame *captionlessFrame(const QString &name, QWidget *parent) {
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

void place(QWidget *widget, const QRect &twips) {
    // Width and height are passed rather than right and bottom, because QRect's right() is left +
    // width - 1.
    platform::placeTwips(widget, twips.left(), twips.top(), twips.width(), twips.height());
}

} // namespace tools::widgets
