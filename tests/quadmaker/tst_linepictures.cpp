/*
 * Tests how the line data of the synchronised state reaches the front and side drawings.
 * addViewLines() fills two empty pictures once with the axes and the lines of all units;
 * pushFrontLines() and pushSideLines() later copy one unit into lines that are already there.
 * frontPictureIndex() and sidePictureIndex() turn a unit and a control number into a place in the
 * picture, and the other tests look lines up through them.
 */
#include "quadmaker/linepictures.h"

#include "sync/startstate.h"
#include "sync/vertexsync.h"

#include <QTest>

#include "support/testsupport.h"

using namespace vertexsync;

class tst_LinePictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void indicesCoverEveryLineOnce() {
        // The sets drop duplicates, so 82 different indices with 81 as the largest leave no gap
        // and no clash: 2 axes and 10 units of 8 lines. The side view has 2 + 10 * 12 = 122.
        QSet<int> front, side;
        for (int n : frontAxisNumbers)
            front.insert(frontPictureIndex(1, n));
        for (int n : sideAxisNumbers)
            side.insert(sidePictureIndex(1, n));
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int n : frontLineNumbers)
                front.insert(frontPictureIndex(u, n));
            for (int n : sideLineNumbers)
                side.insert(sidePictureIndex(u, n));
        }
        QCOMPARE(front.size(), 82);
        QCOMPARE(side.size(), 122);
        QCOMPARE(*std::max_element(front.begin(), front.end()), 81);
        QCOMPARE(*std::max_element(side.begin(), side.end()), 121);
        // The axes come first; each unit's lines follow in control-number order.
        QCOMPARE(frontPictureIndex(1, 5), 0);
        QCOMPARE(frontPictureIndex(1, 6), 1);
        QCOMPARE(sidePictureIndex(1, 11), 0);
        QCOMPARE(sidePictureIndex(1, 12), 1);
        QCOMPARE(frontPictureIndex(1, 1), 2);
        QCOMPARE(frontPictureIndex(1, 7), 6);
        QCOMPARE(frontPictureIndex(10, 10), 81);
        QCOMPARE(sidePictureIndex(1, 13), 2);
        QCOMPARE(sidePictureIndex(10, 24), 121);
    }

    void picturesShowTheLineData() {
        const QuadState state = startState(QLocale::c());
        platform::LinePicture front, side;
        addViewLines(front, side, state.lines);
        QCOMPARE(front.lineCount(), 82);
        QCOMPARE(side.lineCount(), 122);
        // The axes belong to no single unit; they are asked for with unit 1.
        const shapes::Line axis = front.line(frontPictureIndex(1, 6));
        QCOMPARE(axis, (shapes::Line{100, 5100, 10100, 5100, QColor(0, 0, 255), Qt::DashDotDotLine,
                                     1, true}));
        // Both ends coincide at the start, yet the line keeps its entry in the picture.
        const shapes::Line dotted = side.line(sidePictureIndex(1, 21));
        QCOMPARE(dotted,
                 (shapes::Line{5600, 4100, 5600, 4100, QColor(255, 128, 0), Qt::DotLine, 1, true}));
        QCOMPARE(front.line(frontPictureIndex(8, 7)).color, QColor(27, 192, 15));
        QCOMPARE(side.line(sidePictureIndex(8, 15)).color, QColor(27, 144, 0));
    }

    void pushCopiesOneUnit() {
        QuadState state = startState(QLocale::c());
        platform::LinePicture front, side;
        addViewLines(front, side, state.lines);
        UnitBars bars = startBars(4);
        // Only the first Y bar leaves its start value. Bar value 1000 becomes coordinate 1100, and
        // it must show in the lines that meet at that corner in both views.
        bars.y[0] = 1000;
        syncY(state, 4, bars.y, QLocale::c());
        syncZ(state, 4, bars.z, QLocale::c());
        // The pictures hold copies, so the synchronised state shows in them only after these
        // pushes.
        pushFrontLines(front, state.lines, 4);
        pushSideLines(side, state.lines, 4);
        QCOMPARE(front.line(frontPictureIndex(4, 1)).y1, 1100);
        QCOMPARE(front.line(frontPictureIndex(4, 3)).y1, 1100);
        QCOMPARE(side.line(sidePictureIndex(4, 16)).y1, 1100);
        QCOMPARE(side.line(sidePictureIndex(4, 13)).y2, 1100);
        // Every line of the pictures matches the data.
        for (int u = 1; u <= model::unitCount; ++u) {
            // Going through all units also catches a push that wrote into another unit's lines.
            // The data is brought to whole twips first, as the pictures hold it.
            for (int n : frontLineNumbers)
                QCOMPARE(front.line(frontPictureIndex(u, n)),
                         shapes::onWholeTwips(state.lines.line(u, n)));
            for (int n : sideLineNumbers)
                QCOMPARE(side.line(sidePictureIndex(u, n)),
                         shapes::onWholeTwips(state.lines.line(u, n)));
        }
    }

    void drawing() {
        // Unit 1 as at start, unit 2 lifted and skewed: both drawings, for a look.
        QuadState state = startState(QLocale::c());
        UnitBars bars = startBars(2);
        bars.x = {-2000, -2000, -7000, -7500, -2500, -2500, -7000, -7000};
        bars.y = {2000, 3500, 2000, 3500, 2500, 3500, 2500, 3500};
        bars.z = {3000, 3000, 6000, 6000, 3000, 3000, 6500, 6500};
        syncX(state, 2, bars.x, QLocale::c());
        syncY(state, 2, bars.y, QLocale::c());
        syncZ(state, 2, bars.z, QLocale::c());
        platform::LinePicture front, side;
        addViewLines(front, side, state.lines);
        for (platform::LinePicture *p : {&front, &side}) {
            // At 15 twips a pixel, 10395 by 5325 twips are exactly 693 by 355 pixels.
            p->setTwipsSize(10395, 5325);
            p->resize(693, 355);
        }
        testsupport::saveScreenshot(&front, QStringLiteral("sync-front-view"));
        testsupport::saveScreenshot(&side, QStringLiteral("sync-side-view"));
        const QImage image = front.grab().toImage();
        // The vertical axis x = 0 is blue above the ground; unit 1's top edge is orange at y = 1.
        const QPoint axis = front.toWidget(QPointF(5100, 1000)).toPoint();
        // A dash-dot line has gaps and may fall on either of two pixel columns, so 2 by 20 pixels
        // are sampled and one blue pixel is enough.
        int blue = 0;
        for (int dy = 0; dy < 20; ++dy) {
            for (int dx = 0; dx <= 1; ++dx)
                blue += image.pixelColor(axis + QPoint(dx, dy)) == QColor(0, 0, 255);
        }
        QVERIFY(blue > 0);
        const QPoint top = front.toWidget(QPointF(5000, 4100)).toPoint();
        const QColor edge = image.pixelColor(top);
        // Either colour may be on top: the front and back corners of unit 1 start at the same
        // heights and sides, so their edges coincide in the front view.
        QVERIFY2(edge == QColor(255, 128, 0) || edge == QColor(255, 0, 255),
                 qPrintable(edge.name()));
    }
};

QTEST_MAIN(tst_LinePictures)
#include "tst_linepictures.moc"
