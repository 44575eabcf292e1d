/*
 * Checks that the front and side pictures hold the same lines as the vertex data. addViewLines
 * fills both pictures from a start state, the index functions find a unit's line in them, and the
 * push functions carry a later change of one unit across.
 */
#include "sync/linepictures.h"

#include "sync/startstate.h"
#include "sync/vertexsync.h"

#include <QTest>

using namespace vertexsync;

class tst_LinePictures : public QObject {
    Q_OBJECT

private slots:
    void indicesCoverEveryLineOnce();
    void picturesShowTheLineData();
    void pushCopiesOneUnit();
};

void tst_LinePictures::indicesCoverEveryLineOnce() {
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
    // A set drops repeats, so two lines sharing an index would leave it short. With indices
    // counted from 0, 82 distinct entries and a highest index of 81 leave no gap.
    QCOMPARE(front.size(), 82);
    QCOMPARE(side.size(), 122);
    QCOMPARE(*std::max_element(front.begin(), front.end()), 81);
    QCOMPARE(*std::max_element(side.begin(), side.end()), 121);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, frontPictureIndex(1, 13));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, sidePictureIndex(1, 4));
}

void tst_LinePictures::picturesShowTheLineData() {
    const QuadState state = startState(QLocale::c());
    platform::LinePicture front, side;
    addViewLines(front, side, state.lines);
    QCOMPARE(front.lineCount(), 82);
    QCOMPARE(side.lineCount(), 122);
    const platform::LineShape axis = front.line(frontPictureIndex(1, 6));
    QCOMPARE(axis, (platform::LineShape{100, 5100, 10100, 5100, QColor(0, 0, 255),
                                        Qt::DashDotDotLine, 1, true}));
    const platform::LineShape dotted = side.line(sidePictureIndex(1, 21));
    QCOMPARE(dotted, (platform::LineShape{5600, 4100, 5600, 4100, QColor(255, 128, 0), Qt::DotLine,
                                          1, true}));
    QCOMPARE(front.line(frontPictureIndex(8, 7)).color, QColor(27, 192, 15));
    QCOMPARE(side.line(sidePictureIndex(8, 15)).color, QColor(27, 144, 0));
}

void tst_LinePictures::pushCopiesOneUnit() {
    QuadState state = startState(QLocale::c());
    platform::LinePicture front, side;
    addViewLines(front, side, state.lines);
    UnitBars bars = startBars(4);
    bars.y[0] = 1000;
    syncY(state, 4, bars.y, QLocale::c());
    syncZ(state, 4, bars.z, QLocale::c());
    pushFrontLines(front, state.lines, 4);
    pushSideLines(side, state.lines, 4);
    QCOMPARE(front.line(frontPictureIndex(4, 1)).y1, 1100);
    QCOMPARE(front.line(frontPictureIndex(4, 3)).y1, 1100);
    QCOMPARE(side.line(sidePictureIndex(4, 16)).y1, 1100);
    QCOMPARE(side.line(sidePictureIndex(4, 13)).y2, 1100);
    // Every line of the pictures matches the data.
    for (int u = 1; u <= model::unitCount; ++u) {
        for (int n : frontLineNumbers)
            QCOMPARE(front.line(frontPictureIndex(u, n)), toLineShape(state.lines.line(u, n)));
        for (int n : sideLineNumbers)
            QCOMPARE(side.line(sidePictureIndex(u, n)), toLineShape(state.lines.line(u, n)));
    }
}

QTEST_MAIN(tst_LinePictures)
#include "tst_linepictures.moc"
