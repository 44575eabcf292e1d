/*
 * Checks how shapes::onWholeTwips rounds the four end coordinates of a line and what it leaves
 * alone. A table of values goes through one coordinate at a time, then a line with its own colour,
 * style, width and visibility is compared part by part and as a whole.
 */
#include "platform/shapes/line.h"

#include <QTest>

// A line placed in a picture: ends on whole twips, everything else as it was.
class tst_Line : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void onWholeTwipsRoundsEachEnd_data() {
        QTest::addColumn<float>("end");
        QTest::addColumn<float>("rounded");
        QTest::newRow("whole") << 5100.0f << 5100.0f;
        QTest::newRow("under half") << 5100.49f << 5100.0f;
        QTest::newRow("half away from zero") << 5100.5f << 5101.0f;
        // A plain floor(x + 0.5) would give -2 here, so this row pins the rounding on the negative
        // side.
        QTest::newRow("negative half away from zero") << -2.5f << -3.0f;
        QTest::newRow("negative under half") << -2.4f << -2.0f;
        QTest::newRow("zero") << 0.0f << 0.0f;
    }

    void onWholeTwipsRoundsEachEnd() {
        QFETCH(float, end);
        QFETCH(float, rounded);
        // Each end alone, so that a swapped or skipped end shows.
        for (int which = 0; which < 4; ++which) {
            shapes::Line line{1, 2, 3, 4};
            shapes::Line expected = line;
            // The untouched coordinates stay whole and differ from one another, so a result with
            // two ends swapped cannot equal the expected line.
            float *const ends[] = {&line.x1, &line.y1, &line.x2, &line.y2};
            float *const expectedEnds[] = {&expected.x1, &expected.y1, &expected.x2, &expected.y2};
            *ends[which] = end;
            *expectedEnds[which] = rounded;
            QCOMPARE(shapes::onWholeTwips(line), expected);
        }
    }

    void onWholeTwipsKeepsTheLook() {
        const shapes::Line line{0.25f, 1,    2, 3.75f, QColor(27, 192, 15), Qt::DashDotDotLine,
                                2,     false};
        const shapes::Line placed = shapes::onWholeTwips(line);
        QCOMPARE(placed.color, QColor(27, 192, 15));
        QCOMPARE(placed.style, Qt::DashDotDotLine);
        QCOMPARE(placed.width, 2);
        QCOMPARE(placed.visible, false);
        // The ends 0.25 and 3.75 go to 0 and 4.
        QCOMPARE(placed,
                 (shapes::Line{0, 1, 2, 4, QColor(27, 192, 15), Qt::DashDotDotLine, 2, false}));
    }
};

QTEST_APPLESS_MAIN(tst_Line)
#include "tst_line.moc"
