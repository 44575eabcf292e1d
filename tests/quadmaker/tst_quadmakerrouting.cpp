/*
 * Checks how a scroll bar change on the quad form reaches the model state, the text boxes, the two
 * line drawings and the options dialog. Tests set, click or drag a bar through the probe helpers,
 * then compare box texts, syncState() and line ends. The unit synchronised is the one named by the
 * selected tab's caption, whichever unit owns the bar, so a test must select the tab first for a
 * unit other than 1. frmGenOpts::existing() may give null and instance() supplies the dialog, so
 * checks for its absence have to come before the first instance() call.
 */
#include "quadmakerprobe.h"

#include "options/dialogs.h"
#include "options/frmgenopts.h"
#include "options/optionsprobe.h"
#include "platform/checkbox.h"
#include "platform/fonts.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/linepictures.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>

using model::Axis;

namespace {

// Here units count from 1, while the probe calls in the tests take a zero-based control index:
// frontLine(w, 8, 1) and probe::yBar(w, 1, 7) concern the same unit. The line comes back by value,
// so an end read before a change can be kept and compared afterwards.
shapes::Line frontLine(const frmQuadMake &w, int unit, int number) {
    return probe::frontView(w)->line(vertexsync::frontPictureIndex(unit, number));
}

shapes::Line sideLine(const frmQuadMake &w, int unit, int number) {
    return probe::sideView(w)->line(vertexsync::sidePictureIndex(unit, number));
}

} // namespace

// Which unit a bar notification synchronises, what follows it, and the Link boxes.
class tst_QuadMakerRouting : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once, ahead of the first test, so each window is built with the
    // substitutions already in place.
    void initTestCase() { platform::installFontSubstitutions(); }

    // Qt Test runs this after each test function and each data row. Several tests begin by
    // expecting frmGenOpts::existing() to be null, which holds only if no dialog survives from an
    // earlier one.
    void cleanup() { probe::expectNoWindowLeft(); }

    // The text box number follows from axis and bar: X bars 1 to 8 write boxes 1 to 8, Y bars
    // boxes 9 to 16 and Z bars boxes 17 to 24. ZScroll6 therefore belongs to box 16 + 6 = 22.
    void changeSynchronisesTheSelectedUnit_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("textBox");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("switchesOn");

        // X bars hold negative values. For a right-hand corner the coordinate is (5000 + value) /
        // 1000, so -4000 gives 1.
        QTest::newRow("tab 5, HScroll3(4)") << 5 << int(Axis::x) << 3 << -4000 << 3 << "1" << true;
        // A left-hand corner has the opposite sign: -(5000 + value) / 1000, so -5010 gives 0.01
        // and not -0.01.
        QTest::newRow("tab 2, HScroll5(1)")
            << 2 << int(Axis::x) << 5 << -5010 << 5 << "0.01" << true;
        // Y values fall as the corner rises: (5000 - value) / 1000 turns 4000 into 1 and, in the
        // next row, 2655 into 2.345.
        QTest::newRow("tab 8, VScroll1(7)") << 8 << int(Axis::y) << 1 << 4000 << 9 << "1" << true;
        QTest::newRow("tab 10-NonSolid, VScroll8(9)")
            << 10 << int(Axis::y) << 8 << 2655 << 16 << "2.345" << true;
        // Z is (value - 5000) / 1000: 5005 gives 0.005, and 0 in the next row gives -5. These rows
        // expect no dialog at all, since a Z change does not switch its unit on.
        QTest::newRow("tab 3, ZScroll6(2) switches nothing on")
            << 3 << int(Axis::z) << 6 << 5005 << 22 << "0.005" << false;
        QTest::newRow("tab 9-NonSolid, ZScroll3(8)")
            << 9 << int(Axis::z) << 3 << 0 << 19 << "-5" << false;
    }

    void changeSynchronisesTheSelectedUnit() {
        QFETCH(int, unit);
        QFETCH(int, axis);
        QFETCH(int, bar);
        QFETCH(int, value);
        QFETCH(int, textBox);
        QFETCH(QString, text);
        QFETCH(bool, switchesOn);

        frmQuadMake w;
        // The tab has to be chosen before the bar moves, because the notification looks up the
        // unit at that moment.
        probe::unitTabs(w)->setCurrentIndex(unit - 1);
        probe::bar(w, Axis(axis), bar, unit - 1)->setBarValue(value);
        QCOMPARE(probe::textBox(w, textBox, unit - 1)->text(), text);
        QCOMPARE(w.syncState().text(unit, textBox), text);

        frmGenOpts *opts = frmGenOpts::existing();
        // For X and Y the change itself must have created the dialog; for Z the pointer has to
        // stay null, and the checks inside the block are skipped.
        QCOMPARE(opts != nullptr, switchesOn);
        if (opts) {
            QVERIFY(opts->isHidden());
            QVERIFY(optionsprobe::box(opts, "UseQuad", std::size_t(unit - 1))->isEnabled());
            QCOMPARE(optionsprobe::box(opts, "UseQuad", std::size_t(unit - 1))->value(), 1);
            QVERIFY(optionsprobe::textBox(opts, "BUName", std::size_t(unit - 1))->isEnabled());
            QVERIFY(optionsprobe::button(opts, "FaceSet", std::size_t(unit - 1))->isEnabled());
            // No other unit was switched on.
            for (int i = 1; i < 10; ++i) {
                // The loop starts at index 1 because unit 1's box is not governed by scrolling, so
                // its value says nothing about this change.
                if (i != unit - 1)
                    QCOMPARE(optionsprobe::box(opts, "UseQuad", std::size_t(i))->value(), 0);
            }
        }
    }

    void unit1TouchesNoDialog_data() {
        QTest::addColumn<int>("axis");
        QTest::newRow("X") << int(Axis::x);
        QTest::newRow("Y") << int(Axis::y);
        QTest::newRow("Z") << int(Axis::z);
    }

    void unit1TouchesNoDialog() {
        QFETCH(int, axis);
        frmQuadMake w;
        // The step is relative because the three axes start from different values; subtracting 10
        // guarantees a real change on each of them.
        probe::bar(w, Axis(axis), 2, 0)
            ->setBarValue(probe::bar(w, Axis(axis), 2, 0)->barValue() - 10);
        QVERIFY(!frmGenOpts::existing());

        // Also when the dialog exists, unit 1's box keeps what the user set.
        frmGenOpts *opts = frmGenOpts::instance();
        // The box is cleared only after the dialog has been made, then the bar moves once more.
        // Had unit 1 been treated like the others, the X and Y rows would find a 1 here.
        optionsprobe::box(opts, "UseQuad", 0)->setValue(0);
        probe::bar(w, Axis(axis), 2, 0)
            ->setBarValue(probe::bar(w, Axis(axis), 2, 0)->barValue() - 10);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 0)->value(), 0);
    }

    void captionNamingNoUnitSynchronisesNothing() {
        frmQuadMake w;
        probe::unitTabs(w)->setCurrentIndex(4);
        // Captions are compared exactly: a blank added names no unit.
        probe::unitTabs(w)->tabBar()->setTabText(4, QStringLiteral("5 "));
        // Taken after the caption is altered and before the bars move, so the later comparison
        // covers all three axes and the Command5 click together.
        const vertexsync::QuadState before = w.syncState();
        probe::xBar(w, 1, 4)->setBarValue(-6000);
        probe::yBar(w, 1, 4)->setBarValue(4000);
        probe::zBar(w, 1, 4)->setBarValue(6000);
        probe::named<QPushButton>(w, "Command5", 4)->click();
        QVERIFY(w.syncState() == before);
        QCOMPARE(probe::textBox(w, 17, 4)->text(), QStringLiteral("0"));
        // The bar keeps its own position although nothing was synchronised; that stored value is
        // what unit 5 picks up further down.
        QCOMPARE(probe::xBar(w, 1, 4)->barValue(), -6000);
        QCOMPARE(probe::textBox(w, 1, 4)->text(), QStringLiteral("0"));
        QVERIFY(!frmGenOpts::existing());

        // Under its own caption the unit catches up in full at its next synchronisation.
        probe::unitTabs(w)->tabBar()->setTabText(4, QStringLiteral("5"));
        // Moving bar 2 synchronises the other X bars of the unit as well. Bar 1 still stands at
        // -6000, so its box becomes -(5000 - 6000) / 1000 = 1 and its front-view end 100 + 6000 =
        // 6100.
        probe::xBar(w, 2, 4)->setBarValue(-5010);
        QCOMPARE(probe::textBox(w, 1, 4)->text(), QStringLiteral("1"));
        QCOMPARE(frontLine(w, 5, 1).x1, 6100);
    }

    void openingLeavesTheGeneratorBoxesAlone() {
        // The dialog has to exist, with values unlike its defaults, before the window is
        // constructed; otherwise a constructor that touched the boxes could go unnoticed.
        frmGenOpts *opts = frmGenOpts::instance();
        optionsprobe::box(opts, "UseQuad", 0)->setValue(0);
        optionsprobe::box(opts, "UseQuad", 3)->setEnabled(true);
        optionsprobe::box(opts, "UseQuad", 3)->setValue(1);
        frmQuadMake w;
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 0)->value(), 0);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 3)->value(), 1);
        // Indexes 0 and 3 are left out because the test set them by hand; the rest must still be
        // off and disabled.
        for (int i : {1, 2, 4, 5, 6, 7, 8, 9}) {
            QCOMPARE(optionsprobe::box(opts, "UseQuad", std::size_t(i))->value(), 0);
            QVERIFY(!optionsprobe::box(opts, "UseQuad", std::size_t(i))->isEnabled());
        }
    }

    void switchedOffUnitIsSwitchedOnByXOrYOnly() {
        frmQuadMake w;
        probe::unitTabs(w)->setCurrentIndex(2);
        frmGenOpts *opts = frmGenOpts::instance();
        optionsprobe::box(opts, "UseQuad", 2)->setEnabled(true);
        optionsprobe::box(opts, "UseQuad", 2)->setValue(1);
        // A real mouse click is used so that the box goes through the same path as a user's
        // untick. The box was enabled above because a disabled widget does not react to the mouse.
        QTest::mouseClick(optionsprobe::box(opts, "UseQuad", 2),
                          Qt::LeftButton); // the user unticks it
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 2)->value(), 0);
        QVERIFY(!optionsprobe::textBox(opts, "BUName", 2)->isEnabled());

        // The Z change synchronises unit 3 but must leave the user's choice alone, while the small
        // Y step that follows, 5000 to 4990, is enough to switch the unit back on.
        probe::zBar(w, 1, 2)->setBarValue(5100);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 2)->value(), 0);

        probe::yBar(w, 2, 2)->setBarValue(4990);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 2)->value(), 1);
        QVERIFY(optionsprobe::textBox(opts, "BUName", 2)->isEnabled());
        QVERIFY(optionsprobe::button(opts, "FaceSet", 2)->isEnabled());
        QCOMPARE(optionsprobe::textBox(opts, "BUName", 2)->palette().color(QPalette::Base),
                 QColor(255, 255, 255));
    }

    void optionsShowsWhatScrollingSwitchedOn() {
        frmQuadMake w;
        probe::clickUnitTab(w, 2);
        QCOMPARE(probe::unitTabs(w)->selectedCaption(), QStringLiteral("2"));
        probe::xBar(w, 1, 1)->setBarValue(-5100);
        frmGenOpts *opts = frmGenOpts::existing();
        QVERIFY(opts);
        QVERIFY(opts->isHidden());
        probe::menuItem(w, "mnuoptions")->trigger();
        QVERIFY(opts->isVisible());
        // The menu item must show the very dialog that scrolling created while hidden; a second
        // instance would lose the tick set for unit 2.
        QCOMPARE(frmGenOpts::existing(), opts);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 1)->value(), 1);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 1)->text(), QStringLiteral("Object 2"));
        QVERIFY(optionsprobe::box(opts, "UseQuad", 1)->isEnabled());
        QVERIFY(optionsprobe::button(opts, "FaceSet", 1)->isEnabled());
    }

    void yChangeMovesFrontThenSideView() {
        frmQuadMake w;
        probe::unitTabs(w)->setCurrentIndex(7);  // unit 8
        probe::yBar(w, 1, 7)->setBarValue(4000); // fTl up to y = 1
        // Both front lines start at corner fTl, so both ends move. The picture height is 100 + bar
        // value, here 100 + 4000; the side lines below meet in the same corner.
        QCOMPARE(frontLine(w, 8, 1).y1, 4100);
        QCOMPARE(frontLine(w, 8, 3).y1, 4100);
        // The side view takes the new height at once.
        QCOMPARE(sideLine(w, 8, 16).y1, 4100);
        QCOMPARE(sideLine(w, 8, 13).y2, 4100);
        QCOMPARE(sideLine(w, 8, 21).y1, 4100);
        QCOMPARE(probe::textBox(w, 9, 7)->text(), QStringLiteral("1"));
    }

    void barOfAnotherUnitSynchronisesTheSelectedOne() {
        frmQuadMake w; // tab "1" selected
        const vertexsync::QuadState before = w.syncState();
        probe::xBar(w, 1, 3)->setBarValue(-4000); // a bar of unit 4
        QVERIFY(w.syncState() == before);         // unit 1 synchronised, with nothing to change
        QCOMPARE(probe::textBox(w, 1, 3)->text(), QStringLiteral("0"));
        QVERIFY(!frmGenOpts::existing());

        // Unit 4 catches up at its next X synchronisation.
        probe::unitTabs(w)->setCurrentIndex(3);
        probe::xBar(w, 2, 3)->setBarValue(-5010);
        // Bar 1 was left at -4000 earlier, and only now does unit 4 read it: -(5000 - 4000) / 1000
        // = -1, with the line end at 100 + 4000 = 4100.
        QCOMPARE(probe::textBox(w, 1, 3)->text(), QStringLiteral("-1"));
        QCOMPARE(probe::textBox(w, 2, 3)->text(), QStringLiteral("0.01"));
        QCOMPARE(frontLine(w, 4, 1).x1, 4100);
    }

    void dragFollowsTheThumbExceptZScroll3_data() {
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("live");
        QTest::newRow("ZScroll3 waits for the release") << 3 << false;
        QTest::newRow("ZScroll4 follows the thumb") << 4 << true;
        QTest::newRow("ZScroll1 follows the thumb") << 1 << true;
    }

    void dragFollowsTheThumbExceptZScroll3() {
        QFETCH(int, bar);
        QFETCH(bool, live);

        frmQuadMake w;
        w.show();
        // The Z bars sit on the third inner tab, which has to be in front before the mouse events
        // are sent to the bar.
        probe::named<TabControl>(w, "SSTab3")->setCurrentIndex(2); // unit 1's Z tab
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::ScrollBar *z = probe::zBar(w, 1, 0);
        if (bar == 3)
            z = probe::zBar(w, 3, 0);
        else if (bar == 4)
            z = probe::zBar(w, 4, 0);
        QLineEdit *box = probe::textBox(w, 16 + bar, 0);
        const QString before = box->text();
        // The side-view end the bar drives: bTl is Line15 X1, fTl Line16 X1, fBl Line16 X2.
        auto sideEnd = [&w, bar] {
            const shapes::Line l = sideLine(w, 1, bar == 1 ? 15 : 16);
            return bar == 4 ? l.x2 : l.x1;
        };
        const int sideBefore = sideEnd();

        const QPoint thumb = probe::barPart(z, QStyle::SC_ScrollBarSlider);
        QTest::mousePress(z, Qt::LeftButton, {}, thumb);
        QTest::mouseMove(z, thumb + QPoint(15, 0));
        QTest::mouseMove(z, thumb + QPoint(30, 0));
        // The bar's own value moves during the drag in all three rows, ZScroll3 included; what
        // differs is whether the box and the drawing follow before the button is released.
        QVERIFY(z->barValue() > model::startBarValue(1, Axis::z, bar));
        const QString during =
            model::coordText(model::barToCoord(model::BarKind::Z, z->barValue()));
        QCOMPARE(box->text(), live ? during : before);
        QCOMPARE(sideEnd() != sideBefore, live);

        QTest::mouseRelease(z, Qt::LeftButton, {}, thumb + QPoint(30, 0));
        QCOMPARE(box->text(),
                 model::coordText(model::barToCoord(model::BarKind::Z, z->barValue())));
        // After the release the three bars behave alike: the side-view X end is 100 plus the bar
        // value.
        QCOMPARE(sideEnd(), 100 + z->barValue());
    }

    void arrowAndTroughClicksSynchronise_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("expected");
        // The bar runs from higher to lower values towards the right. From the start value -4500
        // the right arrow takes off 10, the left arrow adds 10 and a trough click takes off 100.
        QTest::newRow("right arrow of HScroll1(0)") << int(QStyle::SC_ScrollBarAddLine) << -4510;
        QTest::newRow("left arrow of HScroll1(0)") << int(QStyle::SC_ScrollBarSubLine) << -4490;
        QTest::newRow("trough right of the thumb") << int(QStyle::SC_ScrollBarAddPage) << -4600;
    }

    void arrowAndTroughClicksSynchronise() {
        QFETCH(int, part);
        QFETCH(int, expected);
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::ScrollBar *bar = probe::xBar(w, 1, 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, probe::barPart(bar, part));
        QCOMPARE(bar->barValue(), expected);
        // The sign is dropped because X bar values are negative: -4510 puts the end at 100 + 4510
        // = 4610, to the right of the starting 4600.
        const int x = 100 + std::abs(expected); // the front-view X end of fTl
        QCOMPARE(frontLine(w, 1, 1).x1, x);
        QCOMPARE(frontLine(w, 1, 3).x1, x);
        QCOMPARE(frontLine(w, 1, 2).x1, 4600); // fBl did not move
        QCOMPARE(probe::textBox(w, 1, 0)->text(),
                 model::coordText(model::barToCoord(model::BarKind::LeftX, expected)));
    }

    void typedTextIsReplacedByTheNextSynchronisation() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        probe::textBox(w, 1, 0)->clear();
        QTest::keyClicks(probe::textBox(w, 1, 0), QStringLiteral("3"));
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("3"));
        // Typing reaches neither the model nor the drawing. An exact comparison works since -0.5
        // has an exact float representation.
        QCOMPARE(w.prototype().unit(1).coord(model::Corner::fTl, Axis::x), -0.5f);
        QCOMPARE(frontLine(w, 1, 1).x1, 4600);
        // Selecting another unit tab changes no text box either.
        probe::unitTabs(w)->setCurrentIndex(1);
        probe::unitTabs(w)->setCurrentIndex(0);
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("3"));

        // Any X bar of the unit rewrites all its X boxes from the bars, so box 1 loses the typed 3
        // although bar 4 moved. Bar 4 itself gives (5000 - 4490) / 1000 = 0.51.
        probe::xBar(w, 4, 0)->setBarValue(-4490);
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("-0.5"));
        QCOMPARE(probe::textBox(w, 4, 0)->text(), QStringLiteral("0.51"));
    }

    void linkHidesTheBackXBarsOnly_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("Link(0) of unit 1") << 0;
        QTest::newRow("Link(1) of unit 2") << 1;
    }

    void linkHidesTheBackXBarsOnly() {
        QFETCH(int, index);
        frmQuadMake w;
        w.show();
        probe::unitTabs(w)->setCurrentIndex(index);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const vertexsync::QuadState before = w.syncState();
        platform::CheckBox *link = probe::named<platform::CheckBox>(w, "Link", index);
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
        QCOMPARE(link->value(), 1);
        for (int k = 1; k <= 8; ++k) {
            // Bars 5 to 8 are the back corners. Their text boxes and captions must stay, so hiding
            // cannot be done on a container holding all three.
            QCOMPARE(probe::xBar(w, k, index)->isHidden(), k >= 5);
            QVERIFY(!probe::textBox(w, k, index)->isHidden());
            QVERIFY(!probe::cornerCaption(w, k, index)->isHidden());
        }
        // The other unit's bars stay.
        for (int k = 5; k <= 8; ++k)
            QVERIFY(!probe::xBar(w, k, 1 - index)->isHidden());
        QVERIFY(w.syncState() == before);
        // This has to precede the bar change below: in the row for unit 2 an X change creates the
        // dialog.
        QVERIFY(!frmGenOpts::existing());

        // Hidden bars still count: a value set on one is synchronised.
        probe::xBar(w, 5, index)->setBarValue(-4000);
        QCOMPARE(probe::textBox(w, 5, index)->text(), QStringLiteral("-1"));

        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, link->height() / 2));
        QCOMPARE(link->value(), 0);
        for (int k = 5; k <= 8; ++k)
            QVERIFY(!probe::xBar(w, k, index)->isHidden());
        // Unticking only shows the bars again; the value set while hidden survives.
        QCOMPARE(probe::xBar(w, 5, index)->barValue(), -4000);
    }
};

QTEST_MAIN(tst_QuadMakerRouting)
#include "tst_quadmakerrouting.moc"
