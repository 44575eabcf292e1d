/*
 * Tests the Quad Maker window as it stands when opened: how the main window opens, lists and
 * closes it, and then the captions, places, colours, stacking and start values of its controls.
 * Most tests create a frmQuadMake directly, without a main window, and reach its controls by
 * objectName through the probe functions; some show it first, where mouse clicks or real
 * visibility are needed. Expected places are written in twips and pass through the platform's
 * conversion, so both sides are rounded alike. A function ending in _data supplies the rows for
 * the test of the same name.
 */
#include "quadmakerprobe.h"

#include "platform/checkbox.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/tabcontrol.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>

namespace {

// The one control of that objectName, or null when there is none or more than one.
QWidget *onlyControl(const frmQuadMake &w, const QString &name) {
    // Null instead of qFatal() lets a data row fail by its own QVERIFY while the remaining rows
    // still run.
    const QList<QWidget *> found = w.findChildren<QWidget *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace

// Opening the Quad Maker from the main window and what a newly opened window holds.
class tst_QuadMakerWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        // Must come before the first window, since the tests compare font families and sizes.
        platform::installFontSubstitutions();
    }

    // Runs after every data row too. Local windows are destroyed by then, so what is counted is
    // what a test left behind.
    void cleanup() { probe::expectNoWindowLeft(); }

    void ctrlQOpensOneMaximisedQuadMaker() {
        frmMDI mdi;
        mdi.show();
        // A shortcut is delivered only to the active window, so waiting for exposure would not be
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&mdi));

        QTest::keyClick(&mdi, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 1);
        QMdiSubWindow *sub = mdiprobe::area(mdi)->subWindowList().first();
        QVERIFY(sub->isMaximized());
        QCOMPARE(sub->windowTitle(), QStringLiteral("   QUAD Maker  ** BETA Test Version**"));
        // Guards the pointer, since the test later waits for the window to be destroyed and must
        // not read it after that.
        QPointer<frmQuadMake> first = qobject_cast<frmQuadMake *>(sub->widget());
        QVERIFY(first);
        QCOMPARE(mdiprobe::area(mdi)->activeSubWindow(), sub);

        // Its own menu bar stands in the main window: seven items, the only drop-down "&Window".
        QStringList entries;
        // The list is compared as a whole, so it fixes the order of the items as well as their
        // texts.
        for (QAction *a : mdi.menuBar()->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{"E&xit", "&Generate", "&View Code", "&Hide Code", "&Window",
                                       "&Options", "&About"}));
        for (QAction *a : mdi.menuBar()->actions()) {
            // Compares two truths: "&Window" must have a drop-down, and each other item must have
            // none and act directly when chosen.
            QCOMPARE(a->menu() != nullptr, a->text() == QStringLiteral("&Window"));
            // No item in the bar may bring a shortcut of its own while the Quad Maker is active.
            QVERIFY(a->shortcut().isEmpty());
        }
        QCOMPARE(first->windowListMenu(), probe::named<QMenu>(*first, "mnuwindow"));

        // Opening it again only brings it forward; Ctrl+Q while it is active makes no second one.
        mdiprobe::showQuadMaker(mdi);
        // The key is sent to the main window again, now with the Quad Maker as its active child.
        // The count below must stay at 1.
        QTest::keyClick(&mdi, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 1);
        QCOMPARE(qobject_cast<frmQuadMake *>(mdiprobe::area(mdi)->activeSubWindow()->widget()),
                 first.data());

        // The window list under its own "&Window" names it by its caption.
        Q_EMIT probe::named<QMenu>(*first, "mnuwindow")->aboutToShow();
        // Sending aboutToShow() by hand brings the window list up to date without opening a popup.
        // With the Quad Maker as the only child, the list has one entry.
        QCOMPARE(probe::named<QMenu>(*first, "mnuwindow")->actions().size(), 1);
        QCOMPARE(probe::named<QMenu>(*first, "mnuwindow")->actions().first()->text(),
                 QStringLiteral("   QUAD Maker  ** BETA Test Version**"));

        // Exit destroys it without a question, and the main window stays.
        probe::menuItem(*first, "mnuexit")->trigger();
        // Closing only schedules the destruction; the window goes when the event loop runs, so the
        // check polls until the QPointer is null.
        QTRY_VERIFY(first.isNull());
        QVERIFY(mdiprobe::area(mdi)->subWindowList().isEmpty());
        QVERIFY(mdi.isVisible());
    }

    void openingAgainBringsItForward() {
        frmMDI mdi;
        mdi.show();
        mdiprobe::showQuadMaker(mdi);
        QPointer<frmQuadMake> quad = mdiprobe::quadMaker(mdi);
        // A second child takes the activation away from the Quad Maker, so that the next
        // showQuadMaker() has something to bring forward.
        frmNotePad *doc = mdi.newDocument();
        QVERIFY(doc);
        QCOMPARE(mdi.activeChild(), doc);
        mdiprobe::showQuadMaker(mdi);
        QCOMPARE(mdi.activeChild(), quad.data());
        // Two sub-windows, the document and the one Quad Maker: the second call has created
        // nothing.
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 2);
        QCOMPARE(mdiprobe::area(mdi)->activeSubWindow()->widget(), quad.data());

        // Closing the main window takes the Quad Maker with it, asking nothing for it.
        QVERIFY(mdi.close());
        // close() returned true, so no child refused. The children are destroyed afterwards from
        // the event loop.
        QTRY_VERIFY(quad.isNull());
    }

    void windowProperties() {
        frmQuadMake w;
        QCOMPARE(w.windowTitle(), QStringLiteral("   QUAD Maker  ** BETA Test Version**"));
        // 15 twips make one pixel, so the window is 792 by 528 pixels.
        QCOMPARE(w.size(), QSize(11880 / 15, 7920 / 15));
        // The window's own background shows between the view area and the button column.
        const QImage shot = w.grab().toImage();
        // 10800 twips lie in the gap between the view area, which ends at 180 + 10530 = 10710, and
        // the button column, which starts at 10875. At 15 twips a pixel this is column 720. grab()
        // paints the window although it was never shown.
        QCOMPARE(QColor(shot.pixel(platform::twipsToPixels(10800), 20)), QColor(128, 128, 128));
        QVERIFY(w.findChild<QWidget *>(QStringLiteral("cview")) == probe::codeView(w));
        QCOMPARE(probe::codeView(w)->text(), QStringLiteral("text"));
        QCOMPARE(probe::codeView(w)->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(!probe::codeView(w)->isReadOnly());
    }

    void unitTabsAtCreation() {
        frmQuadMake w;
        QCOMPARE(probe::unitTabs(w)->count(), 10);
        QStringList captions;
        for (int i = 0; i < 10; ++i)
            captions << probe::unitTabs(w)->tabCaption(i);
        QCOMPARE(captions, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9-NonSolid",
                                        "10-NonSolid"}));
        QCOMPARE(probe::unitTabs(w)->selectedCaption(), QStringLiteral("1"));
        // Unit tabs along the bottom edge, 225 twips high, in regular 8.25 point type.
        QCOMPARE(probe::unitTabs(w)->tabBar()->geometry(),
                 QRect(0, probe::unitTabs(w)->height() - platform::twipsToPixels(225),
                       probe::unitTabs(w)->width(), platform::twipsToPixels(225)));
        QCOMPARE(probe::unitTabs(w)->tabBar()->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(probe::unitTabs(w)->tabBar()->font().pointSizeF(), 8.25);
        QVERIFY(!probe::unitTabs(w)->tabBar()->font().bold());
        // The names do not follow the units at first: unit 1 has SSTab3 and unit 2 has SSTab2.
        // From unit 3 on the number is the unit plus one, so unit 9 has SSTab10. Code that derives
        // the name from the unit must respect this swap.
        const QStringList innerNames{"SSTab3", "SSTab2", "SSTab4", "SSTab5",  "SSTab6",
                                     "SSTab7", "SSTab8", "SSTab9", "SSTab10", "SSTab11"};
        for (int u = 1; u <= 10; ++u) {
            TabControl *inner = probe::unitTabControl(w, u);
            QCOMPARE(inner->objectName(), innerNames[u - 1]);
            QCOMPARE(inner->count(), 4);
            QCOMPARE(inner->currentIndex(), 0);
            // Its tabs along the top edge, 295 twips high.
            QCOMPARE(inner->tabBar()->geometry(),
                     QRect(0, 0, inner->width(), platform::twipsToPixels(295)));
            QCOMPARE(inner->tabCaption(0), QStringLiteral("X-Plane Movement (L/R)"));
            QCOMPARE(inner->tabCaption(1), QStringLiteral("Y-Plane Movement (U/D)"));
            QCOMPARE(inner->tabCaption(2), QStringLiteral("Z-Plane Movement (I/O)"));
            // Only the first unit has the long caption on its fourth tab.
            QCOMPARE(inner->tabCaption(3), u == 1 ? QStringLiteral("Translate (Move Object)")
                                                  : QStringLiteral("Translate"));
            // Each page of SSTab1 holds exactly its unit's inner tab control.
            QCOMPARE(inner->parentWidget(), probe::unitTabs(w)->page(u - 1));
        }
        // Looking the swapped pair up by name and by unit must lead to the same controls.
        QCOMPARE(probe::named<TabControl>(w, "SSTab3"), probe::unitTabControl(w, 1));
        QCOMPARE(probe::named<TabControl>(w, "SSTab2"), probe::unitTabControl(w, 2));
    }

    void eachUnitKeepsItsOwnTab() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Clicks the middle of a tab with the mouse as a user does, for the outer and the inner
        // controls alike. The window must be exposed first so that the tabs are laid out and take
        // the click.
        auto clickTab = [](TabControl *control, int index) {
            QTabBar *bar = control->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        };
        // The pointers are kept and read again at the end, so both text lists have the same order
        // and can be compared whole.
        const QList<QLineEdit *> beforeTexts = w.findChildren<QLineEdit *>();
        QStringList texts;
        for (QLineEdit *box : beforeTexts)
            texts << box->text();
        const vertexsync::QuadState before = w.syncState();

        // Tab index 8 is unit 9, whose inner control is SSTab10 and whose bars have element index
        // 8.
        clickTab(probe::unitTabs(w), 8);
        QCOMPARE(probe::unitTabs(w)->selectedCaption(), QStringLiteral("9-NonSolid"));
        QVERIFY(probe::named<TabControl>(w, "SSTab10")->isVisible());
        QCOMPARE(probe::named<TabControl>(w, "SSTab10")->currentIndex(), 0);
        clickTab(probe::named<TabControl>(w, "SSTab10"), 2);
        // isVisible() is true only when every ancestor is visible too, so this shows that both the
        // unit page and its Z page are on top.
        QVERIFY(probe::zBar(w, 1, 8)->isVisible());
        clickTab(probe::unitTabs(w), 0);
        // The choice made in unit 9 must not have moved the inner tab of unit 1.
        QCOMPARE(probe::named<TabControl>(w, "SSTab3")->currentIndex(), 0);
        QVERIFY(probe::xBar(w, 1, 0)->isVisible());
        clickTab(probe::unitTabs(w), 8);
        // The inner control of unit 9 was covered in the meantime and must still stand on its Z
        // tab; a shared tab index for all units would fail here.
        QCOMPARE(probe::named<TabControl>(w, "SSTab10")->currentIndex(), 2);
        QVERIFY(probe::zBar(w, 1, 8)->isVisible());
        QVERIFY(!probe::xBar(w, 1, 8)->isVisible());

        // Selecting tabs changes no view, no text box and nothing of the model.
        QCOMPARE(probe::seenView(w), QStringLiteral("front"));
        // Compares the whole synchronised state, so a change to a bar, a text or a line hidden
        // behind an unselected tab would be found as well.
        QVERIFY(w.syncState() == before);
        QStringList after;
        for (QLineEdit *box : beforeTexts)
            after << box->text();
        QCOMPARE(after, texts);
    }

    void aboutShowsTheQuadMakersAboutBox() {
        frmQuadMake w;
        probe::menuItem(w, "mnuabout")->trigger();
        // The box is a window of its own, so it is looked for among the application's top-level
        // widgets and not below the Quad Maker. Hidden ones are left out of the count.
        auto findAbout = [] {
            QList<QWidget *> found;
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == QStringLiteral("AboutHexmaven") && top->isVisible())
                    found << top;
            }
            return found;
        };
        QCOMPARE(findAbout().size(), 1);
        QVERIFY(!findAbout().first()->isModal());
        // Choosing About while the box is open must not add a second one.
        probe::menuItem(w, "mnuabout")->trigger();
        QCOMPARE(findAbout().size(), 1);
        // Its OK closes and destroys it.
        QPointer<QWidget> about = findAbout().first();
        // The button is looked up below the box itself, since the Quad Maker has a Command1 of its
        // own, its Close button.
        auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1"));
        QVERIFY(ok);
        ok->click();
        // The box is destroyed from the event loop after the click, hence the polling on the
        // QPointer.
        QTRY_VERIFY(about.isNull());
    }

    void captionsAndTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("unit");
        // Page of the unit's inner tab control: 0 is X, 1 is Y, 2 is Z and 3 is Translate.
        QTest::addColumn<int>("innerTab");

        QTest::newRow("Label1(0) unit 1 X tab") << "Label1(0)"
                                                << "LT-Front" << 1 << 0;
        // Corner captions exist twice for each unit, with index unit - 1 on the X tab and unit + 9
        // on the Y tab. Index 10 is therefore unit 1 again, and 19 is unit 10.
        QTest::newRow("Label1(10) unit 1 Y tab") << "Label1(10)"
                                                 << "LT-Front" << 1 << 1;
        QTest::newRow("Label1(19) unit 10 Y tab") << "Label1(19)"
                                                  << "LT-Front" << 10 << 1;
        QTest::newRow("Label8(9) unit 10 X tab") << "Label8(9)"
                                                 << "RB-Back" << 10 << 0;
        QTest::newRow("Label20(0) X frame") << "Label20(0)"
                                            << "L<" << 1 << 3;
        QTest::newRow("Label21(0) X frame") << "Label21(0)"
                                            << ">R" << 1 << 3;
        // Label20 and Label21 serve two frames in the same way: elements 0 to 9 stand in the X
        // frames and 10 to 19 in the Z frames. Label20(10) is thus in unit 1, not in an eleventh
        // one.
        QTest::newRow("Label20(10) Z frame of unit 1") << "Label20(10)"
                                                       << "B<" << 1 << 3;
        QTest::newRow("Label21(19) Z frame of unit 10") << "Label21(19)"
                                                        << ">F" << 10 << 3;
        QTest::newRow("Label22(4) Y frame") << "Label22(4)"
                                            << "U ^" << 5 << 3;
        QTest::newRow("Label23(4) Y frame") << "Label23(4)"
                                            << "D" << 5 << 3;
        // The Z captions have labels of their own, and here the index is simply the unit minus
        // one: element 2 is unit 3.
        QTest::newRow("Label9(2) Z tab") << "Label9(2)"
                                         << "TBack Near" << 3 << 2;
        QTest::newRow("Label12(2) Z tab") << "Label12(2)"
                                          << "BBack-Far" << 3 << 2;
        QTest::newRow("Label18(9) Z tab") << "Label18(9)"
                                          << "BFront Near" << 10 << 2;
        QTest::newRow("Link(1) unit 2") << "Link(1)"
                                        << "Link" << 2 << 0;
    }

    void captionsAndTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, unit);
        QFETCH(int, innerTab);

        frmQuadMake w;
        QWidget *control = onlyControl(w, name);
        QVERIFY(control);
        // The Link row names a check box and not a label, so its text is read through
        // QAbstractButton.
        if (auto *label = qobject_cast<QLabel *>(control))
            QCOMPARE(label->text(), caption);
        else
            QCOMPARE(qobject_cast<QAbstractButton *>(control)->text(), caption);
        // isAncestorOf() accepts any depth, which the Translate captions need: they stand inside a
        // frame on the page.
        QVERIFY(probe::unitTabControl(w, unit)->page(innerTab)->isAncestorOf(control));
    }

    void controlArraysAndTheIndexRule() {
        frmQuadMake w;
        // The pattern is tied to the start of the name and takes the bracket literally, so only
        // the elements of the Link array are counted. Just the first two units have such a box.
        QCOMPARE(w.findChildren<platform::CheckBox *>(QRegularExpression("^Link\\(")).size(), 2);
        QCOMPARE(probe::named<platform::CheckBox>(w, "Link", 0)->objectName(),
                 QStringLiteral("Link(0)"));
        QCOMPARE(probe::named<platform::CheckBox>(w, "Link", 1)->objectName(),
                 QStringLiteral("Link(1)"));
        QVERIFY(probe::unitTabControl(w, 1)->page(0)->isAncestorOf(
            probe::named<platform::CheckBox>(w, "Link", 0)));
        QVERIFY(probe::unitTabControl(w, 2)->page(0)->isAncestorOf(
            probe::named<platform::CheckBox>(w, "Link", 1)));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(probe::named<platform::CheckBox>(w, "Link", i)->value(), 0);
            QVERIFY(probe::named<platform::CheckBox>(w, "Link", i)->font().bold());
        }

        for (int i = 0; i < 10; ++i) {
            // Element i of an array belongs to unit i + 1. The loop checks this rule for every
            // axis bar, corner caption, text box and Translate frame, since the program finds the
            // controls of a unit by it.
            const int u = i + 1;
            for (int k = 1; k <= 8; ++k) {
                QCOMPARE(probe::xBar(w, k, i)->objectName(),
                         QStringLiteral("HScroll%1(%2)").arg(k).arg(i));
                QCOMPARE(probe::yBar(w, k, i)->objectName(),
                         QStringLiteral("VScroll%1(%2)").arg(k).arg(i));
                QCOMPARE(probe::zBar(w, k, i)->objectName(),
                         QStringLiteral("ZScroll%1(%2)").arg(k).arg(i));
                QVERIFY(probe::unitTabControl(w, u)->page(0)->isAncestorOf(probe::xBar(w, k, i)));
                QVERIFY(probe::unitTabControl(w, u)->page(1)->isAncestorOf(probe::yBar(w, k, i)));
                QVERIFY(probe::unitTabControl(w, u)->page(2)->isAncestorOf(probe::zBar(w, k, i)));
                QCOMPARE(probe::cornerCaption(w, k, i)->objectName(),
                         QStringLiteral("Label%1(%2)").arg(k).arg(i));
                // The Y-tab caption of the same corner and unit has an index that is 10 higher.
                QCOMPARE(probe::cornerCaption(w, k, i + 10)->objectName(),
                         QStringLiteral("Label%1(%2)").arg(k).arg(i + 10));
                QVERIFY(probe::unitTabControl(w, u)->page(1)->isAncestorOf(
                    probe::cornerCaption(w, k, i + 10)));
                // isVisibleTo() asks whether the bar would show if its page did. isVisible() would
                // be false here, as the window is not shown.
                QVERIFY(probe::xBar(w, k, i)->isVisibleTo(probe::xBar(w, k, i)->parentWidget()));
            }
            for (int n = 1; n <= 24; ++n) {
                QCOMPARE(probe::textBox(w, n, i)->objectName(),
                         QStringLiteral("Text%1(%2)").arg(n).arg(i));
                // Text1 to Text8 belong to page 0, Text9 to Text16 to page 1 and Text17 to Text24
                // to page 2: n = 8 gives 7 / 8 = 0, n = 9 gives 8 / 8 = 1.
                QVERIFY(probe::unitTabControl(w, u)
                            ->page((n - 1) / 8)
                            ->isAncestorOf(probe::textBox(w, n, i)));
            }
            QVERIFY(probe::unitTabControl(w, u)->page(3)->isAncestorOf(
                probe::named<QGroupBox>(w, "Frame1", i)));
            QVERIFY(probe::named<QGroupBox>(w, "Frame1", i)
                        ->isAncestorOf(probe::named<QLabel>(w, "Label20", i)));
            // Frame1 is the X frame and Frame3 the Z frame. They share the array Label20, so the Z
            // frame of unit 1 holds element 10.
            QVERIFY(probe::named<QGroupBox>(w, "Frame3", i)
                        ->isAncestorOf(probe::named<QLabel>(w, "Label20", i + 10)));
            QVERIFY(probe::named<QGroupBox>(w, "Frame1", i)
                        ->isAncestorOf(probe::named<platform::LinePicture>(w, "Line25", i)));
            QVERIFY(probe::named<QGroupBox>(w, "Frame3", i)
                        ->isAncestorOf(probe::named<platform::LinePicture>(w, "Line25", i + 10)));
            // The Y frame has an arrow array of its own, so its index needs no 10 added.
            QVERIFY(probe::named<QGroupBox>(w, "Frame2", i)
                        ->isAncestorOf(probe::named<platform::LinePicture>(w, "Line26", i)));
            QCOMPARE(probe::named<platform::LinePicture>(w, "Line25", i + 10)->objectName(),
                     QStringLiteral("Line25(%1)").arg(i + 10));
            QVERIFY(probe::named<QGroupBox>(w, "Frame1", i)->title().isEmpty());
            QCOMPARE(probe::background(probe::named<QGroupBox>(w, "Frame1", i)),
                     QColor(192, 192, 192));
        }
    }

    void barsAtTheirStartValues_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("y");
        QTest::addColumn<QList<int>>("z");

        // A distance of 1.0 is 1000 on a bar. The odd Y bars, the upper corners, stand 1000 above
        // the even ones at 5000, and the Z values 4500 and 5500 lie 500 to either side of the
        // origin. All X bars hold -4500, because the left and right bars run in opposite
        // directions.
        QTest::newRow("unit 1: the unit cube")
            << 1 << QList<int>(8, -4500)
            << QList<int>{4000, 5000, 4000, 5000, 4000, 5000, 4000, 5000}
            << QList<int>{4500, 4500, 5500, 5500, 4500, 4500, 5500, 5500};
        // These values put all eight corners on one point, the origin, so a unit that has not been
        // moved has no extent.
        QTest::newRow("unit 2: at the origin")
            << 2 << QList<int>(8, -5000) << QList<int>(8, 5000) << QList<int>(8, 5000);
        QTest::newRow("unit 10: at the origin")
            << 10 << QList<int>(8, -5000) << QList<int>(8, 5000) << QList<int>(8, 5000);
    }

    void barsAtTheirStartValues() {
        QFETCH(int, unit);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, y);
        QFETCH(QList<int>, z);

        frmQuadMake w;
        const int i = unit - 1;
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(probe::xBar(w, k, i)->barValue(), x[k - 1]);
            QCOMPARE(probe::yBar(w, k, i)->barValue(), y[k - 1]);
            QCOMPARE(probe::zBar(w, k, i)->barValue(), z[k - 1]);
            // Bars 1, 2, 5 and 6 move the left corners, and their minimum is greater than their
            // maximum. The value -4500 is 4500 from the start of a left bar but 5500 from the
            // start of a right one, which places the two corners 1000 apart around the origin at
            // -5000.
            const bool left = k == 1 || k == 2 || k == 5 || k == 6;
            QCOMPARE(probe::xBar(w, k, i)->barMin(), left ? 0 : -10000);
            QCOMPARE(probe::xBar(w, k, i)->barMax(), left ? -10000 : 0);
            // The Y bars end at 5000, their origin value, while the Z bars go on to 10000 and have
            // the origin in their middle.
            QCOMPARE(probe::yBar(w, k, i)->barMax(), 5000);
            QCOMPARE(probe::zBar(w, k, i)->barMax(), 10000);
            QCOMPARE(probe::zBar(w, k, i)->smallChange(), 10);
            QCOMPARE(probe::zBar(w, k, i)->largeChange(), 100);
            QCOMPARE(probe::yBar(w, k, i)->orientation(), Qt::Vertical);
            QCOMPARE(probe::zBar(w, k, i)->orientation(), Qt::Horizontal);
        }
    }

    void nudgeButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("frame");

        // Frame1 holds the X buttons, Frame2 the Y buttons and Frame3 the Z buttons. The command
        // numbers follow neither the sign nor the size of the step, so each name is tied to its
        // caption here.
        QTest::newRow("Command6") << "Command6"
                                  << "-.01"
                                  << "Frame1";
        QTest::newRow("Command3") << "Command3"
                                  << "-0.1"
                                  << "Frame1";
        QTest::newRow("Command2") << "Command2"
                                  << "-1.0"
                                  << "Frame1";
        QTest::newRow("Command7") << "Command7"
                                  << "+.01"
                                  << "Frame1";
        QTest::newRow("Command4") << "Command4"
                                  << "+0.1"
                                  << "Frame1";
        QTest::newRow("Command5") << "Command5"
                                  << "+1.0"
                                  << "Frame1";
        // In the Y frame the plus buttons have the lower numbers, the reverse of the minus-first
        // order that Command14 and Command15 have in the Z frame.
        QTest::newRow("Command8") << "Command8"
                                  << "+.01"
                                  << "Frame2";
        QTest::newRow("Command9") << "Command9"
                                  << "+0.1"
                                  << "Frame2";
        QTest::newRow("Command10 keeps its blank") << "Command10"
                                                   << "+1.0 "
                                                   << "Frame2";
        QTest::newRow("Command11") << "Command11"
                                   << "-.01"
                                   << "Frame2";
        QTest::newRow("Command12") << "Command12"
                                   << "-0.1"
                                   << "Frame2";
        QTest::newRow("Command13 keeps its blank") << "Command13"
                                                   << "-1.0 "
                                                   << "Frame2";
        // The Z frame alternates: the even numbers 14, 16 and 18 go down and the odd numbers 15,
        // 17 and 19 go up.
        QTest::newRow("Command14") << "Command14"
                                   << "-.01"
                                   << "Frame3";
        QTest::newRow("Command16") << "Command16"
                                   << "-0.1"
                                   << "Frame3";
        QTest::newRow("Command18") << "Command18"
                                   << "-1.0"
                                   << "Frame3";
        QTest::newRow("Command15") << "Command15"
                                   << "+.01"
                                   << "Frame3";
        QTest::newRow("Command17") << "Command17"
                                   << "+0.1"
                                   << "Frame3";
        QTest::newRow("Command19") << "Command19"
                                   << "+1.0"
                                   << "Frame3";
    }

    void nudgeButtons() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, frame);

        frmQuadMake w;
        for (int i = 0; i < 10; ++i) {
            // findChild() returns null for a missing button, so only this row fails; the probe
            // lookup would end the whole run.
            auto *b = w.findChild<QPushButton *>(QStringLiteral("%1(%2)").arg(name).arg(i));
            QVERIFY(b);
            QCOMPARE(b->text(), caption);
            QVERIFY(b->font().bold());
            // The button must stand directly in the frame with its own index, so element 3 of any
            // of them is in the frame of unit 4.
            QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("%1(%2)").arg(frame).arg(i));
        }
    }

    void viewAreaAndButtonColumn() {
        frmQuadMake w;
        QCOMPARE(probe::seenView(w), QStringLiteral("front"));
        // The code view is not hidden at the start but covered by Picture1, while the side view is
        // really hidden. Hiding Picture1 alone would therefore reveal the code view.
        QVERIFY(!probe::codeView(w)->isHidden());
        QVERIFY(probe::sideView(w)->isHidden());
        QCOMPARE(probe::darkHolder(w), QString());
        QCOMPARE(probe::background(probe::named<QFrame>(w, "Picture5")), QColor(192, 192, 192));
        QCOMPARE(probe::captionNaming(w), QStringLiteral("front"));
        // Both views share Picture2 as their parent; their order inside it decides which one is
        // seen when neither is hidden.
        QCOMPARE(probe::codeView(w)->parentWidget(), probe::named<QFrame>(w, "Picture2"));
        QCOMPARE(probe::sideView(w)->parentWidget(), probe::named<QFrame>(w, "Picture2"));
        QCOMPARE(probe::background(probe::frontView(w)), QColor(0, 0, 0));
        QCOMPARE(probe::background(probe::sideView(w)), QColor(0, 0, 0));

        // Stacking: Picture1 over Picture2, and cview over Picture3.
        const QObjectList top = w.children();
        // Qt keeps sibling widgets in stacking order, with later children on top, so comparing the
        // positions in children() tests what covers what without showing the window.
        QVERIFY(top.indexOf(probe::frontView(w)) >
                top.indexOf(probe::named<QFrame>(w, "Picture2")));
        const QObjectList inside = probe::named<QFrame>(w, "Picture2")->children();
        QVERIFY(inside.indexOf(probe::codeView(w)) > inside.indexOf(probe::sideView(w)));
        // The front view leaves only a margin of Picture2 around it.
        const QRect margin = probe::named<QFrame>(w, "Picture2")->geometry();
        const QRect front = probe::frontView(w)->geometry();
        // On the left the margin is 255 - 180 = 75 twips, or 5 pixels. Below it is 5460 - 5415 =
        // 45 twips, or 3 pixels.
        QVERIFY(margin.contains(front));
        QVERIFY(front.left() - margin.left() <= 5 && margin.bottom() - front.bottom() <= 5);

        const QList<std::pair<QPushButton *, QString>> buttons{
            {probe::named<QPushButton>(w, "Command21"), "Show Code"},
            {probe::named<QPushButton>(w, "Command22"), "Front View (X/Y)"},
            {probe::named<QPushButton>(w, "Command23"), "Side View (Z/Y)"},
            {probe::named<QPushButton>(w, "Command20"), "Copy Code"},
            {probe::named<QPushButton>(w, "Command1"), "Close"}};
        const QList<QFrame *> holders{
            probe::named<QFrame>(w, "Picture5"), probe::named<QFrame>(w, "Picture6"),
            probe::named<QFrame>(w, "Picture7"), probe::named<QFrame>(w, "Picture8"),
            probe::named<QFrame>(w, "Picture9")};
        // The two lists run in step: button n must stand in holder n, and every holder in the
        // column Picture4. darkHolder() in the probe relies on the first three holders, those of
        // the view buttons.
        for (int n = 0; n < 5; ++n) {
            QCOMPARE(buttons[n].first->text(), buttons[n].second);
            QCOMPARE(buttons[n].first->parentWidget(), holders[n]);
            QCOMPARE(holders[n]->parentWidget(), probe::named<QFrame>(w, "Picture4"));
        }
    }

    // Places in twips within the control they are given in (a tab control's pages cover the
    // whole control, strip included).
    void controlPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips");

        // Rows are written in twips. Picture1, for example, must come out at (17, 6) with 693 by
        // 355 pixels, each number being divided by 15.
        QTest::newRow("Picture1") << "Picture1"
                                  << "frmQuadMake" << QRect(255, 90, 10395, 5325);
        QTest::newRow("Picture2") << "Picture2"
                                  << "frmQuadMake" << QRect(180, 15, 10530, 5445);
        QTest::newRow("Picture4") << "Picture4"
                                  << "frmQuadMake" << QRect(10875, 900, 795, 5940);
        QTest::newRow("SSTab1") << "SSTab1"
                                << "frmQuadMake" << QRect(180, 5505, 10560, 2370);
        QTest::newRow("cview") << "cview"
                               << "Picture2" << QRect(45, 45, 10425, 5325);
        // The side view starts one pixel further right than the code view that covers it, and has
        // the same size as Picture1.
        QTest::newRow("Picture3") << "Picture3"
                                  << "Picture2" << QRect(60, 45, 10395, 5325);
        QTest::newRow("Picture5") << "Picture5"
                                  << "Picture4" << QRect(60, 60, 645, 1155);
        QTest::newRow("Picture6") << "Picture6"
                                  << "Picture4" << QRect(60, 1200, 660, 1080);
        QTest::newRow("Picture7") << "Picture7"
                                  << "Picture4" << QRect(60, 2265, 660, 1155);
        QTest::newRow("Picture8") << "Picture8"
                                  << "Picture4" << QRect(60, 3390, 660, 1230);
        QTest::newRow("Picture9") << "Picture9"
                                  << "Picture4" << QRect(60, 4605, 660, 1230);
        QTest::newRow("Command21") << "Command21"
                                   << "Picture5" << QRect(15, 15, 555, 1065);
        QTest::newRow("Command22") << "Command22"
                                   << "Picture6" << QRect(30, 15, 540, 990);
        QTest::newRow("Command23") << "Command23"
                                   << "Picture7" << QRect(30, 15, 555, 1050);
        QTest::newRow("Command20") << "Command20"
                                   << "Picture8" << QRect(30, 15, 555, 1125);
        QTest::newRow("Command1") << "Command1"
                                  << "Picture9" << QRect(30, 0, 555, 1155);
        // The inner control begins 105 twips left of SSTab1 and ends at 10605, beyond the width of
        // 10560, so both its side edges are cut off by the page that holds it.
        QTest::newRow("SSTab3") << "SSTab3"
                                << "SSTab1" << QRect(-105, 15, 10710, 2100);
        QTest::newRow("SSTab11") << "SSTab11"
                                 << "SSTab1" << QRect(-105, 15, 10710, 2100);
        QTest::newRow("Label5(0)") << "Label5(0)"
                                   << "SSTab3" << QRect(660, 585, 705, 210);
        QTest::newRow("HScroll5(0)") << "HScroll5(0)"
                                     << "SSTab3" << QRect(1350, 555, 2040, 210);
        QTest::newRow("Text5(0)") << "Text5(0)"
                                  << "SSTab3" << QRect(3435, 555, 560, 285);
        QTest::newRow("Label1(0)") << "Label1(0)"
                                   << "SSTab3" << QRect(1815, 855, 615, 210);
        QTest::newRow("HScroll1(0)") << "HScroll1(0)"
                                     << "SSTab3" << QRect(2430, 855, 1575, 210);
        QTest::newRow("Text1(0)") << "Text1(0)"
                                  << "SSTab3" << QRect(4080, 840, 560, 285);
        QTest::newRow("HScroll6(0)") << "HScroll6(0)"
                                     << "SSTab3" << QRect(1305, 1230, 2100, 210);
        QTest::newRow("Label4(0)") << "Label4(0)"
                                   << "SSTab3" << QRect(6210, 1605, 630, 210);
        QTest::newRow("HScroll4(0)") << "HScroll4(0)"
                                     << "SSTab3" << QRect(6855, 1590, 1515, 210);
        QTest::newRow("Text8(0)") << "Text8(0)"
                                  << "SSTab3" << QRect(8070, 1275, 560, 285);
        QTest::newRow("Link(0)") << "Link(0)"
                                 << "SSTab3" << QRect(5175, 1680, 720, 270);
        QTest::newRow("Link(1)") << "Link(1)"
                                 << "SSTab2" << QRect(5220, 1725, 720, 270);
        // The pages of a tab control lie on top of each other, so the places of Y and Z controls
        // may overlap those of X controls without any being covered.
        QTest::newRow("VScroll5(0)") << "VScroll5(0)"
                                     << "SSTab3" << QRect(480, 510, 235, 1150);
        QTest::newRow("Label5(10)") << "Label5(10)"
                                    << "SSTab3" << QRect(810, 510, 765, 240);
        QTest::newRow("Text13(0)") << "Text13(0)"
                                   << "SSTab3" << QRect(1665, 510, 560, 285);
        QTest::newRow("VScroll6(0)") << "VScroll6(0)"
                                     << "SSTab3" << QRect(885, 855, 240, 1150);
        QTest::newRow("Label6(10)") << "Label6(10)"
                                    << "SSTab3" << QRect(1200, 1680, 765, 240);
        QTest::newRow("Text14(0)") << "Text14(0)"
                                   << "SSTab3" << QRect(2070, 1680, 560, 285);
        QTest::newRow("VScroll4(0)") << "VScroll4(0)"
                                     << "SSTab3" << QRect(8655, 855, 235, 1150);
        // Index 19 is the Y tab of unit 10, so the place is given within SSTab11.
        QTest::newRow("Label4(19)") << "Label4(19)"
                                    << "SSTab11" << QRect(8970, 1680, 765, 240);
        QTest::newRow("Text12(0)") << "Text12(0)"
                                   << "SSTab3" << QRect(9780, 1680, 560, 285);
        QTest::newRow("Label10(0)") << "Label10(0)"
                                    << "SSTab3" << QRect(540, 560, 765, 225);
        // The Z bars are 235 twips high and the X bars 210; a common bar height for both pages
        // would break these rows.
        QTest::newRow("ZScroll5(0)") << "ZScroll5(0)"
                                     << "SSTab3" << QRect(1380, 560, 2040, 235);
        QTest::newRow("Text21(0)") << "Text21(0)"
                                   << "SSTab3" << QRect(3555, 540, 560, 285);
        QTest::newRow("Label16(0)") << "Label16(0)"
                                    << "SSTab3" << QRect(6615, 930, 870, 225);
        QTest::newRow("ZScroll3(0)") << "ZScroll3(0)"
                                     << "SSTab3" << QRect(7485, 930, 2040, 235);
        QTest::newRow("Text19(0)") << "Text19(0)"
                                   << "SSTab3" << QRect(9615, 915, 560, 285);
        QTest::newRow("Label18(0)") << "Label18(0)"
                                    << "SSTab3" << QRect(6675, 1695, 885, 225);
        QTest::newRow("ZScroll4(0)") << "ZScroll4(0)"
                                     << "SSTab3" << QRect(7560, 1700, 2040, 235);
        QTest::newRow("Text20(0)") << "Text20(0)"
                                   << "SSTab3" << QRect(9690, 1695, 560, 285);
        QTest::newRow("Frame1(0)") << "Frame1(0)"
                                   << "SSTab3" << QRect(465, 390, 1785, 1560);
        QTest::newRow("Frame2(0)") << "Frame2(0)"
                                   << "SSTab3" << QRect(2760, 390, 2520, 1560);
        QTest::newRow("Frame3(0)") << "Frame3(0)"
                                   << "SSTab3" << QRect(5820, 390, 1785, 1560);
        QTest::newRow("Label20(0)") << "Label20(0)"
                                    << "Frame1(0)" << QRect(240, 150, 195, 225);
        QTest::newRow("Label21(0)") << "Label21(0)"
                                    << "Frame1(0)" << QRect(1335, 150, 345, 225);
        QTest::newRow("Label22(0)") << "Label22(0)"
                                    << "Frame2(0)" << QRect(135, 150, 210, 285);
        QTest::newRow("Label23(0)") << "Label23(0)"
                                    << "Frame2(0)" << QRect(135, 1260, 255, 225);
        // Same place as Label20(0), but measured in the Z frame of unit 1.
        QTest::newRow("Label20(10)") << "Label20(10)"
                                     << "Frame3(0)" << QRect(240, 150, 195, 225);
        QTest::newRow("Label21(10)") << "Label21(10)"
                                     << "Frame3(0)" << QRect(1335, 150, 345, 225);
        QTest::newRow("Command6(0)") << "Command6(0)"
                                     << "Frame1(0)" << QRect(240, 450, 660, 330);
        QTest::newRow("Command5(0)") << "Command5(0)"
                                     << "Frame1(0)" << QRect(915, 1125, 660, 330);
        QTest::newRow("Command8(0)") << "Command8(0)"
                                     << "Frame2(0)" << QRect(375, 495, 660, 330);
        QTest::newRow("Command9(0)") << "Command9(0)"
                                     << "Frame2(0)" << QRect(1035, 495, 645, 330);
        QTest::newRow("Command13(0)") << "Command13(0)"
                                      << "Frame2(0)" << QRect(1680, 840, 630, 330);
        QTest::newRow("Command14(0)") << "Command14(0)"
                                      << "Frame3(0)" << QRect(255, 420, 660, 330);
        QTest::newRow("Command19(0)") << "Command19(0)"
                                      << "Frame3(0)" << QRect(930, 1110, 660, 330);
        // The last rows take element 9, so that the layout is checked for the last unit as well as
        // for the first.
        QTest::newRow("HScroll8(9)") << "HScroll8(9)"
                                     << "SSTab11" << QRect(6000, 1275, 2010, 210);
        QTest::newRow("Label22(9)") << "Label22(9)"
                                    << "Frame2(9)" << QRect(135, 150, 210, 285);
        QTest::newRow("Command17(9)") << "Command17(9)"
                                      << "Frame3(9)" << QRect(930, 765, 660, 330);
    }

    void controlPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, twips);

        frmQuadMake w;
        QWidget *control = onlyControl(w, name);
        QVERIFY(control);
        // findChild() looks only below the window and never returns the window itself, so that
        // container is recognised by its name first.
        QWidget *holder = container == w.objectName() ? &w : w.findChild<QWidget *>(container);
        QVERIFY(holder);
        // mapTo() needs a holder that is an ancestor of the control, so this has to be checked
        // before the place is computed.
        QVERIFY(holder->isAncestorOf(control));
        // pos() counts from the direct parent, which may be a page inside the named tab control.
        // Mapping from the parent adds the offsets in between and gives the place within the
        // holder.
        const QPoint at = control->parentWidget()->mapTo(holder, control->pos());
        QCOMPARE(QRect(at, control->size()),
                 platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void arrowLines_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QLine>("ends");

        // The X arrow is not quite level: it falls by 15 twips, one pixel, over its 825 twips. The
        // same ends are expected in the Z frame.
        QTest::newRow("Line25(0) in the X frame") << "Line25(0)" << QLine(480, 255, 1305, 270);
        QTest::newRow("Line26(0) in the Y frame") << "Line26(0)" << QLine(195, 435, 195, 1230);
        QTest::newRow("Line25(10) in the Z frame") << "Line25(10)" << QLine(480, 255, 1305, 270);
        QTest::newRow("Line26(9) of unit 10") << "Line26(9)" << QLine(195, 435, 195, 1230);
    }

    void arrowLines() {
        QFETCH(QString, name);
        QFETCH(QLine, ends);

        frmQuadMake w;
        auto *arrow = w.findChild<platform::LinePicture *>(name);
        QVERIFY(arrow);
        // The arrow's drawing covers its frame, so its ends are in the frame's twips.
        QCOMPARE(arrow->geometry(), arrow->parentWidget()->rect());
        QCOMPARE(arrow->lineCount(), 1);
        const shapes::Line &line = arrow->line(0);
        QCOMPARE(QLine(line.x1, line.y1, line.x2, line.y2), ends);
        QCOMPARE(line.color, QColor(Qt::black));
        QCOMPARE(line.width, 2);
    }

    void captionColors_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QColor>("front");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("xBackText");

        // The front colour belongs to corners 1 to 4 and the back colour to corners 5 to 8. The
        // last column is the text colour of the back captions on the X tab alone.
        QTest::newRow("unit 1") << 1 << QColor(255, 192, 128) << QColor(255, 192, 255)
                                << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("unit 2") << 2 << QColor(255, 192, 192) << QColor(192, 192, 255)
                                << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("unit 4 white text") << 4 << QColor(192, 0, 0) << QColor(128, 0, 0)
                                           << QColor(Qt::white) << QColor(Qt::white);
        // In unit 7 the X and Y captions differ: Label5 to Label8 have dark blue text on the X tab
        // and black text on the Y tab.
        QTest::newRow("unit 7 dark blue X back captions")
            << 7 << QColor(14, 174, 196) << QColor(128, 128, 255) << QColor(Qt::black)
            << QColor(0, 0, 128);
        QTest::newRow("unit 8") << 8 << QColor(187, 224, 202) << QColor(27, 144, 15)
                                << QColor(Qt::black) << QColor(Qt::black);
    }

    void captionColors() {
        QFETCH(int, unit);
        QFETCH(QColor, front);
        QFETCH(QColor, back);
        QFETCH(QColor, text);
        QFETCH(QColor, xBackText);

        frmQuadMake w;
        for (int k = 1; k <= 8; ++k) {
            // The two elements of the unit: for unit 7 these are 6 on the X tab and 16 on the Y
            // tab.
            for (int index : {unit - 1, unit + 9}) {
                const QLabel *label = probe::cornerCaption(w, k, index);
                QCOMPARE(probe::background(label), k <= 4 ? front : back);
                // True only for the X-tab element of a back corner; all other captions take the
                // general text colour of the unit.
                const bool xBack = index == unit - 1 && k >= 5;
                QCOMPARE(probe::textColor(label), xBack ? xBackText : text);
            }
        }
        // Z-tab captions: near on light green, far on red, whatever the unit.
        QCOMPARE(probe::background(probe::named<QLabel>(w, "Label9", unit - 1)),
                 QColor(128, 255, 128));
        QCOMPARE(probe::background(probe::named<QLabel>(w, "Label18", unit - 1)),
                 QColor(128, 255, 128));
        // The expected red has a blue part of 1, so comparing with Qt::red would fail.
        QCOMPARE(probe::background(probe::named<QLabel>(w, "Label10", unit - 1)),
                 QColor(255, 0, 1));
        QCOMPARE(probe::background(probe::named<QLabel>(w, "Label19", unit - 1)),
                 QColor(255, 0, 1));
    }

    void resizingMovesNothing() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // All widgets at every depth are collected, and the same list is walked again afterwards,
        // so place n is compared with the same widget.
        const QList<QWidget *> all = w.findChildren<QWidget *>();
        QList<QRect> before;
        for (QWidget *c : all)
            before << c->geometry();
        // First larger and then smaller than the design size of 792 by 528 pixels, so that both
        // growing and shrinking are covered. qWait(0) lets pending resize and layout events run
        // before the places are read.
        w.resize(1400, 1000);
        QTest::qWait(0);
        w.resize(300, 200);
        QTest::qWait(0);
        for (int n = 0; n < all.size(); ++n)
            QCOMPARE(all[n]->geometry(), before[n]);
        // The list above was taken after show(). Comparing two controls with their design places
        // also catches a shift that happened while the window was being shown.
        QCOMPARE(probe::frontView(w)->geometry(), platform::twipsRect(255, 90, 10395, 5325));
        QCOMPARE(probe::unitTabs(w)->geometry(), platform::twipsRect(180, 5505, 10560, 2370));
    }

    void screenshots() {
        // Only an aid for looking at the window; without the environment variable the test reports
        // itself as skipped and not as failed.
        if (!testsupport::screenshotsAsked())
            QSKIP("set ZEMBRICK_SCREENSHOTS to a folder to save the pictures");
        frmMDI mdi;
        // Leaves the Quad Maker its own 792 by 528 pixels below the menu bar, whose height depends
        // on the style and font.
        mdi.resize(792, 528 + mdi.menuBar()->sizeHint().height());
        mdi.show();
        mdiprobe::showQuadMaker(mdi);
        frmQuadMake *w = mdiprobe::quadMaker(mdi);
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        testsupport::saveScreenshot(&mdi, QStringLiteral("mdi-quadmaker"));
        const QStringList tabs{"x", "y", "z", "translate"};
        for (int t = 0; t < 4; ++t) {
            // Unit 1 is selected from the start, so only its inner tab has to change; the other
            // units follow in the loop below.
            probe::named<TabControl>(*w, "SSTab3")->setCurrentIndex(t);
            testsupport::saveScreenshot(w, QStringLiteral("quadmaker-unit1-%1").arg(tabs[t]));
        }
        for (int u = 2; u <= 10; ++u) {
            // The outer tab must be switched first, otherwise the inner control would change while
            // covered and the picture would show another unit.
            probe::unitTabs(*w)->setCurrentIndex(u - 1);
            for (int t = 0; t < 4; ++t) {
                probe::unitTabControl(*w, u)->setCurrentIndex(t);
                testsupport::saveScreenshot(
                    w, QStringLiteral("quadmaker-unit%1-%2").arg(u).arg(tabs[t]));
            }
            probe::unitTabControl(*w, u)->setCurrentIndex(0);
        }
        // Goes back to the tabs of a freshly opened window for the last picture.
        probe::unitTabs(*w)->setCurrentIndex(0);
        probe::named<TabControl>(*w, "SSTab3")->setCurrentIndex(0);
        testsupport::saveScreenshot(w, QStringLiteral("quadmaker"));
    }

private:
    // Keeps the temporary settings folder alive until the test object is destroyed; releasing it
    // earlier would delete the folder during the run.
    std::unique_ptr<QTemporaryDir> m_settings;
};

QTEST_MAIN(tst_QuadMakerWindow)
#include "tst_quadmakerwindow.moc"
