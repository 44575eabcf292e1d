/*
 * Drives a ScrollBar with mouse, keys and assignments and checks its value and its two signals.
 * Clicks on arrows and trough, keys and assignments raise changed; a drag raises scrolled while
 * the thumb moves and changed once on release. Min may be greater than Max, and the directions
 * then still run from Min to Max. The mouse tests size and show the bar before asking
 * testsupport::scrollBarPart for the point to press. The spies are created after the starting
 * value is set, so they count only what the test does.
 */
#include "platform/scrollbar.h"
#include "support/testsupport.h"

#include <QSignalSpy>
#include <QStyle>
#include <QTest>

using platform::ScrollBar;

class tst_ScrollBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void arrowClicks_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("towardsMax");
        QTest::addColumn<int>("expected");

        // Max is the smaller number here, so a step towards it subtracts: -4500 - 10 = -4510.
        QTest::newRow("left-corner bar, right arrow") << 0 << -10000 << -4500 << true << -4510;
        QTest::newRow("left-corner bar, left arrow") << 0 << -10000 << -4500 << false << -4490;
        // -5 + 10 would be 5, past Min, so the value stops at 0. This shorter move still raises
        // changed once.
        QTest::newRow("left-corner bar stops at Min") << 0 << -10000 << -5 << false << 0;
        QTest::newRow("right-corner bar, right arrow") << -10000 << 0 << -5000 << true << -4990;
        // The ordinary direction: -3 + 10 would be 7, and Max holds it at 0.
        QTest::newRow("right-corner bar stops at Max") << -10000 << 0 << -3 << true << 0;
        QTest::newRow("Z bar, left arrow") << 0 << 10000 << 5000 << false << 4990;
    }

    void arrowClicks() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(bool, towardsMax);
        QFETCH(int, expected);

        ScrollBar bar(Qt::Horizontal);
        bar.resize(200, 20);
        bar.setBarRange(min, max);
        bar.setSmallChange(10);
        bar.setLargeChange(100);
        bar.setBarValue(start);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QSignalSpy changed(&bar, &ScrollBar::changed);
        // The add arrow is the one towards Max and the sub arrow the one towards Min, whichever of
        // the two is the greater number.
        const QPoint arrow = testsupport::scrollBarPart(
            &bar, towardsMax ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, arrow);
        QCOMPARE(bar.barValue(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), expected);
    }

    void troughClicksMoveByLargeChange_data() {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("towardsMax");
        QTest::addColumn<int>("expected");

        // One large change towards Max: -4500 - 100 = -4600. The small change of 10 is set as
        // well, so a mix-up of the two would show.
        QTest::newRow("left-corner bar, right of the thumb")
            << 0 << -10000 << -4500 << true << -4600;
        QTest::newRow("left-corner bar, left of the thumb")
            << 0 << -10000 << -4500 << false << -4400;
        QTest::newRow("right-corner bar, right of the thumb")
            << -10000 << 0 << -4500 << true << -4400;
        // 40 - 100 would be -60, so the value stops at 0.
        QTest::newRow("Z bar stops at Min") << 0 << 10000 << 40 << false << 0;
    }

    void troughClicksMoveByLargeChange() {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, start);
        QFETCH(bool, towardsMax);
        QFETCH(int, expected);

        ScrollBar bar(Qt::Horizontal);
        bar.resize(300, 20);
        bar.setBarRange(min, max);
        bar.setSmallChange(10);
        bar.setLargeChange(100);
        bar.setBarValue(start);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QSignalSpy changed(&bar, &ScrollBar::changed);
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
        const QPoint trough = testsupport::scrollBarPart(
            &bar, towardsMax ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, trough);
        QCOMPARE(bar.barValue(), expected);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), expected);
        // A trough click is no drag, so it raises changed alone.
        QCOMPARE(scrolled.count(), 0);
    }

    void minIsAlwaysTheLeftEnd() {
        ScrollBar bar(Qt::Horizontal);
        bar.resize(300, 20);
        bar.setBarRange(0, -10000);
        bar.setLargeChange(100);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        bar.setBarValue(0);
        // Only the x of the thumb is compared, once with the value at Min and once at Max.
        const int atMin = testsupport::scrollBarPart(&bar, QStyle::SC_ScrollBarSlider).x();
        bar.setBarValue(-10000);
        const int atMax = testsupport::scrollBarPart(&bar, QStyle::SC_ScrollBarSlider).x();
        QVERIFY2(atMin < atMax, "the thumb of a reversed bar must start at the left");
    }

    void assignmentFromCode() {
        ScrollBar bar(Qt::Vertical);
        // A reversed range: Min is 510 and Max is 0, so valid values run from 0 to 510.
        bar.setBarRange(510, 0);
        bar.setBarValue(510);
        QSignalSpy changed(&bar, &ScrollBar::changed);
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);

        bar.setBarValue(510);
        QCOMPARE(changed.count(), 0); // the value it holds: nothing

        bar.setBarValue(255);
        QCOMPARE(changed.count(), 1); // raised inside the assignment
        QCOMPARE(changed.first().first().toInt(), 255);

        // -7 lies beyond Max, the lower bound of this range, so 0 is held instead.
        bar.setBarValue(-7); // clamped to Max
        QCOMPARE(bar.barValue(), 0);
        QCOMPARE(scrolled.count(), 0);
    }

    void dragScrollsThenReleaseChanges() {
        ScrollBar bar(Qt::Horizontal);
        bar.resize(300, 20);
        bar.setBarRange(0, 10000);
        bar.setBarValue(5000);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QSignalSpy changed(&bar, &ScrollBar::changed);
        QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
        // A reaction to Scroll reads the value the thumb has reached, not the one before.
        QList<int> seenByReaction;
        // Connected before the press, so the list gets one entry for each scrolled signal and can
        // be matched with the spy by index.
        connect(&bar, &ScrollBar::scrolled, this, [&] { seenByReaction << bar.barValue(); });
        const QPoint thumb = testsupport::scrollBarPart(&bar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&bar, thumb + QPoint(20, 0));
        QTest::mouseMove(&bar, thumb + QPoint(40, 0));
        // How many signals two moves give is left open; at least one must come.
        QVERIFY(scrolled.count() >= 1);
        // The button is still down, so changed has to wait although the value has already moved.
        QCOMPARE(changed.count(), 0);
        QVERIFY(bar.barValue() > 5000);
        QCOMPARE(scrolled.last().first().toInt(), bar.barValue());
        QCOMPARE(seenByReaction.size(), scrolled.count());
        for (int n = 0; n < scrolled.count(); ++n)
            QCOMPARE(seenByReaction[n], scrolled.at(n).first().toInt());

        // Released where the last move ended, so the value stays and changed reports the one the
        // thumb has reached.
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, thumb + QPoint(40, 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), bar.barValue());
    }

    void valueFollowsTheThumbInsideScrolled() {
        ScrollBar bar(Qt::Vertical);
        bar.resize(20, 300);
        bar.setBarRange(510, 0);
        // 0 is Max, so the thumb starts at the bottom and the drag below goes upwards, towards
        // 510.
        bar.setBarValue(0);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        // A reaction reads the bar itself, as the windows' reactions do.
        QList<int> seen;
        // -1 marks a signal whose argument differs from the bar's value. It lies outside 0 to 510,
        // so it cannot be mistaken for a real value.
        connect(&bar, &ScrollBar::scrolled, &bar,
                [&](int value) { seen.append(value == bar.barValue() ? value : -1); });
        const QPoint thumb = testsupport::scrollBarPart(&bar, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(&bar, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(&bar, thumb - QPoint(0, 60));
        // The pointer goes 100 pixels above the bar; the thumb stops at its top end, which is Min,
        // 510.
        QTest::mouseMove(&bar, QPoint(thumb.x(), -100));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, QPoint(thumb.x(), -100));
        QVERIFY(!seen.isEmpty());
        QVERIFY(!seen.contains(-1));
        QCOMPARE(seen.last(), 510);
    }

    void keysMoveTowardsMaxAndTakeFocus() {
        ScrollBar bar(Qt::Horizontal);
        bar.setBarRange(0, -10000);
        bar.setSmallChange(10);
        bar.setBarValue(-5000);
        QCOMPARE(bar.focusPolicy(), Qt::StrongFocus);
        QSignalSpy changed(&bar, &ScrollBar::changed);
        // The right key moves towards Max, not towards greater numbers: -5000 - 10 = -5010.
        QTest::keyClick(&bar, Qt::Key_Right);
        QCOMPARE(bar.barValue(), -5010);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(tst_ScrollBar)
#include "tst_scrollbar.moc"
