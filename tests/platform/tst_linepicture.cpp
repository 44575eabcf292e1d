/*
 * Draws lines into a LinePicture, grabs the widget as an image and compares single pixels with the
 * colours expected there. Each test first fixes the widget's size in pixels and its space in
 * twips, since the two together decide where a twip position lands. Lines are then added, and in
 * one test changed through the index that addLine returned. Most expected pixels follow from the
 * scale of 15 twips a pixel; the test of lines without length finds its pixel by drawing two
 * crossing lines instead.
 */
#include "platform/geometry.h"
#include "platform/linepicture.h"

#include <QTest>

#include <optional>

using platform::LinePicture;
using shapes::Line;

namespace {

// Width and visibility keep the defaults of Line; a test that needs others sets them on the
// returned line before adding it.
Line shape(int x1, int y1, int x2, int y2, QColor color, Qt::PenStyle style = Qt::SolidLine) {
    Line l;
    l.x1 = x1;
    l.y1 = y1;
    l.x2 = x2;
    l.y2 = y2;
    l.color = color;
    l.style = style;
    return l;
}

// The colours met along a row of pixels from x0 to x1.
QList<QColor> rowColors(const QImage &img, int y, int x0, int x1) {
    // Both x0 and x1 are included, so 20 to 180 yields 161 colours.
    QList<QColor> colors;
    for (int x = x0; x <= x1; ++x)
        colors << QColor(img.pixel(x, y));
    return colors;
}

} // namespace

// Retained line controls in twips, drawn by the picture wherever their ends are.
class tst_LinePicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void endsMapOntoTheWidget_data() {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");

        QTest::newRow("view at 15 twips a pixel")
            << QSize(10395, 5325) << QSize(693, 355) << QPointF(5100, 5100) << QPointF(340, 340);
        // 100 / 15 is about 6.67: toWidget keeps the fraction, and rounding to a pixel is left to
        // the drawing.
        QTest::newRow("corner of the space")
            << QSize(10395, 5325) << QSize(693, 355) << QPointF(100, 100)
            << QPointF(100 / 15.0, 100 / 15.0);
        // The axes scale separately: 750 of 1500 is half the width of 200, and 1500 of 3000 is
        // half the height of 100.
        QTest::newRow("scaled box")
            << QSize(1500, 3000) << QSize(200, 100) << QPointF(750, 1500) << QPointF(100, 50);
    }

    void endsMapOntoTheWidget() {
        QFETCH(QSize, twips);
        QFETCH(QSize, pixels);
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);

        LinePicture pic;
        pic.resize(pixels);
        pic.setTwipsSize(twips.width(), twips.height());
        QCOMPARE(pic.toWidget(point), expected);
    }

    void drawsEachLineWhereItsEndsAre() {
        LinePicture pic;
        // The widget becomes 693 by 355 pixels, so the same numbers passed to setTwipsSize give 15
        // twips a pixel on both axes.
        platform::placeTwips(&pic, 0, 0, 10395, 5325);
        pic.setTwipsSize(10395, 5325);
        // The returned index is the handle for later calls to setEnds, setColor and line.
        const int ground = pic.addLine(shape(100, 5100, 10100, 5100, QColor(0, 0, 255)));
        const int edge = pic.addLine(shape(4600, 4100, 4600, 5100, QColor(255, 128, 0)));
        // A twip position falls on the nearest pixel.
        QImage img = pic.grab().toImage();
        QCOMPARE(QColor(img.pixel(0, 0)), QColor(Qt::black)); // the box is black
        // Row 340 is 5100 / 15, and column 500 lies well between the line's ends at about 7 and
        // 673. The row above must stay black, which also shows that the line is one pixel thick
        // upwards.
        QCOMPARE(QColor(img.pixel(500, 340)), QColor(0, 0, 255));
        QCOMPARE(QColor(img.pixel(500, 339)), QColor(Qt::black));
        // 4600 / 15 is 306.67, so column 307. The same number serves as the row, which lies
        // between the line's ends at about 273 and 340.
        QCOMPARE(QColor(img.pixel(qRound(4600 / 15.0), qRound(4600 / 15.0))), QColor(255, 128, 0));

        // Moving the ends moves the drawing; the old place is black again.
        pic.setEnds(edge, 6100, 4100, 6100, 5000);
        pic.setColor(ground, QColor(255, 0, 255));
        QCOMPARE(pic.line(edge).x1, 6100);
        img = pic.grab().toImage();
        QCOMPARE(QColor(img.pixel(qRound(4600 / 15.0), qRound(4600 / 15.0))), QColor(Qt::black));
        // The new column is 6100 / 15, rounded to 407; row 307 still lies within the shortened
        // line, which ends near 333.
        QCOMPARE(QColor(img.pixel(qRound(6100 / 15.0), qRound(4600 / 15.0))), QColor(255, 128, 0));
        QCOMPARE(QColor(img.pixel(500, 340)), QColor(255, 0, 255));
    }

    void lineWithoutLengthLightsItsPoint_data() {
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("style");

        QTest::newRow("axes' crossing, solid")
            << QSize(10395, 5325) << QSize(693, 355) << QPoint(5100, 5100) << int(Qt::SolidLine);
        QTest::newRow("axes' crossing, dotted")
            << QSize(10395, 5325) << QSize(693, 355) << QPoint(5100, 5100) << int(Qt::DotLine);
        // 4607 / 15 is 307.13 and 4092 / 15 is 272.8, so neither coordinate falls exactly on a
        // pixel.
        QTest::newRow("between pixels")
            << QSize(10395, 5325) << QSize(693, 355) << QPoint(4607, 4092) << int(Qt::SolidLine);
        // Here a pixel is 30 twips wide but about 42.9 high, so the point lies near 48.3 across
        // and 46.7 down.
        QTest::newRow("scaled box")
            << QSize(3000, 3000) << QSize(100, 70) << QPoint(1450, 2000) << int(Qt::DotLine);
    }

    // A line whose ends are one point lights the pixel where lines through that point cross.
    void lineWithoutLengthLightsItsPoint() {
        QFETCH(QSize, twips);
        QFETCH(QSize, pixels);
        QFETCH(QPoint, point);
        QFETCH(int, style);

        LinePicture crossing;
        crossing.resize(pixels);
        crossing.setTwipsSize(twips.width(), twips.height());
        // One line runs in from the left edge and one down from the top, both ending at the point.
        // Their meeting place is the reference, so the test does not have to repeat the rounding
        // of the drawing.
        crossing.addLine(shape(0, point.y(), point.x(), point.y(), QColor(0, 0, 255)));
        crossing.addLine(shape(point.x(), 0, point.x(), point.y(), QColor(0, 255, 0)));
        const QImage lines = crossing.grab().toImage();

        LinePicture single;
        single.resize(pixels);
        single.setTwipsSize(twips.width(), twips.height());
        single.addLine(shape(point.x(), point.y(), point.x(), point.y(), QColor(255, 128, 0),
                             Qt::PenStyle(style)));
        const QImage dot = single.grab().toImage();

        QList<QPoint> lit;
        // Along the horizontal line each match replaces the one before, so the rightmost pixel
        // remains. It stays empty if no two lit pixels lie side by side, and QVERIFY then leaves
        // the test before it is read.
        std::optional<QPoint> end;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                if (QColor(dot.pixel(x, y)) != Qt::black)
                    lit.append(QPoint(x, y));
                // The last pixel of the vertical line, which the horizontal line meets.
                if (QColor(lines.pixel(x, y)) != Qt::black && x > 0 &&
                    QColor(lines.pixel(x - 1, y)) != Qt::black)
                    end = QPoint(x, y);
            }
        }
        QVERIFY(end);
        // The list must hold this one pixel and no other, so a dot that spreads or is missing
        // fails alike.
        QCOMPARE(lit, QList<QPoint>{*end});
        QCOMPARE(QColor(dot.pixel(*end)), QColor(255, 128, 0));
    }

    void stylesAndVisibility_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("gaps");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("solid") << int(Qt::SolidLine) << true << false << true;
        QTest::newRow("dotted") << int(Qt::DotLine) << true << true << true;
        QTest::newRow("dash-dot-dot") << int(Qt::DashDotDotLine) << true << true << true;
        // A hidden line leaves the whole row black, which counts as gaps.
        QTest::newRow("hidden") << int(Qt::SolidLine) << false << true << false;
    }

    void stylesAndVisibility() {
        QFETCH(int, style);
        QFETCH(bool, visible);
        QFETCH(bool, gaps);
        QFETCH(bool, drawn);

        LinePicture pic;
        pic.resize(200, 50);
        pic.setTwipsSize(3000, 750);
        Line l = shape(150, 300, 2850, 300, QColor(0, 255, 0), Qt::PenStyle(style));
        l.visible = visible;
        pic.addLine(l);
        // The line lies on row 300 / 15 = 20 from column 10 to 190. Sampling 20 to 180 stays
        // inside its ends, so black found there comes from the pattern and not from beyond the
        // line.
        const QList<QColor> row = rowColors(pic.grab().toImage(), 20, 20, 180);
        QCOMPARE(row.contains(QColor(Qt::black)), gaps);
        QCOMPARE(row.contains(QColor(0, 255, 0)), drawn);
    }

    void transparentBoxShowsWhatLiesBeneath() {
        QWidget host;
        host.resize(100, 40);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, QColor(192, 192, 192));
        host.setPalette(pal);
        host.setAutoFillBackground(true);
        // The host is the parent: it deletes the picture, and grabbing the host paints the picture
        // over its background.
        auto *arrow = new LinePicture(&host);
        arrow->setTransparent(true);
        arrow->setGeometry(host.rect());
        arrow->setTwipsSize(1500, 600);
        Line l = shape(150, 300, 1350, 300, Qt::black);
        l.width = 2;
        arrow->addLine(l);
        const QImage img = host.grab().toImage();
        // Row 5 is away from the line, which lies at 300 / 15 = 20, so the host's grey must come
        // through.
        QCOMPARE(QColor(img.pixel(50, 5)), QColor(192, 192, 192));
        QCOMPARE(QColor(img.pixel(50, 20)), QColor(Qt::black));
        // Qt passes mouse events by a widget with this attribute, so they reach what lies under
        // the picture.
        QVERIFY(arrow->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
};

QTEST_MAIN(tst_LinePicture)
#include "tst_linepicture.moc"
