#pragma once

#include "platform/shapes/line.h"

#include <QColor>
#include <QWidget>

#include <vector>

namespace platform {

// A picture box holding line controls (retained shapes::Line values): the program never paints, it
// only moves line ends and changes colours; the box draws every line wherever its ends are, scaled
// from twips to the widget.
class LinePicture : public QWidget {
    Q_OBJECT
public:
    explicit LinePicture(QWidget *parent = nullptr);

    // The size in twips the box was laid out with; line ends are mapped from it onto the widget.
    void setTwipsSize(int width, int height);
    QSize twipsSize() const { return m_twipsSize; }

    int addLine(const shapes::Line &line);
    int lineCount() const { return int(m_lines.size()); }
    // Lines are numbered 0 to lineCount() - 1, in the order they were added.
    const shapes::Line &line(int index) const {
        Q_ASSERT(index >= 0 && index < lineCount());
        return m_lines[std::size_t(index)];
    }
    void setLine(int index, const shapes::Line &line);
    void setEnds(int index, int x1, int y1, int x2, int y2);
    void setColor(int index, const QColor &color);
    // A transparent box shows only its lines over whatever lies beneath it (an arrow in a frame).
    void setTransparent(bool transparent);

    // Widget pixel position of a point given in twips.
    QPointF toWidget(QPointF twips) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<shapes::Line> m_lines;
    QSize m_twipsSize;
};

} // namespace platform
