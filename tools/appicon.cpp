/*
 * Draws the program's picture from three filled polygons instead of loading an image, so it can be
 * had at whatever size a caller needs. The icon functions reuse that drawing for two fixed sizes
 * and keep one shared result.
 */
#include "tools/appicon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace tools {

QPixmap appIconPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);

    // Cavalier projection: the front face square-on, the depth going up and to the right.
    const qreal s = size;
    // At size 16 the margin is 1, the depth 5 and the side 8, so the outline runs from 1.5 to 14.5
    // both ways. The half pixel centres a one-pixel pen on whole pixels.
    const qreal margin = s / 16.0;
    const qreal depth = qRound(s * 0.3);
    const qreal side = s - 2 * margin - depth - 1;
    const QPointF shift(depth, -depth);
    const QPointF ftl(margin + 0.5, margin + depth + 0.5);
    const QPointF ftr = ftl + QPointF(side, 0);
    const QPointF fbl = ftl + QPointF(0, side);
    const QPointF fbr = ftl + QPointF(side, side);

    const QPolygonF front{ftl, ftr, fbr, fbl};
    const QPolygonF top{ftl, ftl + shift, ftr + shift, ftr};
    const QPolygonF right{ftr, ftr + shift, fbr + shift, fbr};

    QPainter painter(&pixmap);
    // Small sizes stay crisp; larger ones are smoothed.
    painter.setRenderHint(QPainter::Antialiasing, size > 16);
    painter.setPen(QPen(QColor(16, 32, 64), size > 32 ? s / 32.0 : 1.0, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(48, 116, 204));
    painter.drawPolygon(front);
    painter.setBrush(QColor(132, 180, 238));
    painter.drawPolygon(top);
    painter.setBrush(QColor(26, 72, 146));
    painter.drawPolygon(right);
    return pixmap;
}

QIcon makeAppIcon() {
    QIcon icon;
    icon.addPixmap(appIconPixmap(16));
    icon.addPixmap(appIconPixmap(32));
    return icon;
}

// The icon is made on the first call, not at program start, because a QPixmap needs the
// application object to exist first.
QIcon appIcon() {
    static const QIcon icon = makeAppIcon();
    return icon;
}

} // namespace tools
