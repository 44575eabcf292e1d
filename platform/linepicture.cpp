#include "platform/linepicture.h"

#include "platform/formbuilder.h"

#include <QPainter>

namespace platform {

LinePicture::LinePicture(QWidget *parent)
    : QWidget(parent) {
    setBackColor(this, Qt::black);
}

void LinePicture::setTwipsSize(int width, int height) {
    m_twipsSize = QSize(width, height);
    update();
}

int LinePicture::addLine(const shapes::Line &line) {
    m_lines.push_back(line);
    update();
    return int(m_lines.size()) - 1;
}

void LinePicture::setLine(int index, const shapes::Line &line) {
    Q_ASSERT(index >= 0 && index < lineCount());
    shapes::Line &l = m_lines[std::size_t(index)];
    if (l == line)
        return;
    l = line;
    update();
}

void LinePicture::setEnds(int index, int x1, int y1, int x2, int y2) {
    shapes::Line l = line(index);
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    setLine(index, l);
}

void LinePicture::setColor(int index, const QColor &color) {
    shapes::Line l = line(index);
    l.color = color;
    setLine(index, l);
}

void LinePicture::setTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
    setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    update();
}

QPointF LinePicture::toWidget(QPointF twips) const {
    // A box laid out 1500 twips wide and now 200 pixels wide puts x = 750 at pixel 100. Until a
    // positive size is set, the fixed 15 twips to the pixel apply and the same x lands at 50.
    const double sx =
        m_twipsSize.width() > 0 ? double(width()) / m_twipsSize.width() : 1.0 / twipsPerPixel;
    const double sy =
        m_twipsSize.height() > 0 ? double(height()) / m_twipsSize.height() : 1.0 / twipsPerPixel;
    return QPointF(twips.x() * sx, twips.y() * sy);
}

void LinePicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    for (const shapes::Line &l : m_lines) {
        if (!l.visible)
            continue;
        QPen pen(l.color, l.width, l.style);
        // Only the ends are scaled to the widget; the pen width counts in pixels at any box size.
        pen.setCosmetic(true);
        p.setPen(pen);
        const QPointF from = toWidget(QPointF(l.x1, l.y1));
        const QPointF to = toWidget(QPointF(l.x2, l.y2));
        if (from == to) {
            // A line without length shows as its point, on the pixel its ends would light.
            p.drawPoint(from);
            continue;
        }
        // Half a pixel in, so that one-pixel lines fall on whole pixels.
        const QPointF half(0.5, 0.5);
        p.drawLine(from + half, to + half);
    }
}

} // namespace platform
