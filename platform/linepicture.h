#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

namespace platform {

// One retained line control; ends are in twips within its picture box.
struct LineShape {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    QColor color = Qt::black;
    Qt::PenStyle style = Qt::SolidLine;
    int width = 1; // pixels, as the line controls count it
    bool visible = true;

    friend bool operator==(const LineShape &, const LineShape &) = default;
};

// A picture box holding line controls: the program never paints, it only moves line ends and
// changes colours; the box draws every line wherever its ends are, scaled from twips to the widget.
class LinePicture : public QWidget {
    Q_OBJECT
public:
    explicit LinePicture(QWidget *parent = nullptr);

    // The size in twips the box was laid out with; line ends are mapped from it onto the widget.
    void setTwipsSize(int width, int height);
    QSize twipsSize() const { return m_twipsSize; }

    int addLine(const LineShape &line);
    int lineCount() const { return int(m_lines.size()); }
    const LineShape &line(int index) const { return m_lines.at(std::size_t(index)); }
    void setLine(int index, const LineShape &line);
    void setEnds(int index, int x1, int y1, int x2, int y2);
    void setColor(int index, const QColor &color);
    // A transparent box shows only its lines over whatever lies beneath it (an arrow in a frame).
    void setTransparent(bool transparent);

    // Widget pixel position of a point given in twips.
    QPointF toWidget(QPointF twips) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<LineShape> m_lines;
    QSize m_twipsSize;
};

} // namespace platform
