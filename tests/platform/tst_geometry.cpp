/*
 * Checks the conversion from twips to pixels, first on single numbers and then on whole
 * rectangles, given to a widget or returned as a QRect.
 */
#include "platform/geometry.h"

#include <QTest>
#include <QWidget>

// Fixed layouts in twips, 15 to a logical pixel.
class tst_Geometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just under half") << 7 << 0;
        // 8 / 15 is 0.53 and goes up to 1, while 7 / 15 is 0.47 and drops to 0.
        QTest::newRow("half rounds up") << 8 << 1;
        QTest::newRow("a window width") << 11880 << 792;
        QTest::newRow("negative, symmetric") << -105 << -7;
        // Rounding goes by magnitude: -0.53 becomes -1, the mirror of 8.
        QTest::newRow("negative half") << -8 << -1;
        QTest::newRow("negative under half") << -7 << 0;
    }

    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(platform::twipsToPixels(twips), pixels);
    }

    void placeTwipsSetsAFixedGeometry() {
        QWidget parent;
        parent.resize(800, 600);
        QWidget child(&parent);
        platform::placeTwips(&child, 255, 90, 10395, 5325);
        // Position and size are each divided by 15: 255 gives 17, 90 gives 6, 10395 gives 693 and
        // 5325 gives 355.
        QCOMPARE(child.geometry(), QRect(17, 6, 693, 355));
        QCOMPARE(platform::twipsRect(-105, 15, 10710, 2100), QRect(-7, 1, 714, 140));
        parent.resize(200, 100); // no layout: the child stays
        QCOMPARE(child.geometry(), QRect(17, 6, 693, 355));
    }
};

QTEST_MAIN(tst_Geometry)
#include "tst_geometry.moc"
