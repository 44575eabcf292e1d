/*
 * Checks the commands that switch between front view, code view and side view, and then the
 * contents of both drawings. View tests issue commands by their visible names through run() and
 * read the result as short texts: hidden flags, the seen view, the dark holder and the caption
 * naming. Drawing tests compare line ends and colours held by the pictures, and also grab pixels,
 * for which the window is shown first. Picture coordinates put the axes crossing at (5100, 5100),
 * with 1000 picture units to one model unit and heights growing upwards as Y falls.
 */
#include "quadmakerprobe.h"

#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/linepictures.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"
#include "sync/views.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Runs one view command by its button or menu item, as the user chooses it.
void run(frmQuadMake &w, const QString &command) {
    // Show Code and View Code are separate commands with different effects, as are the button and
    // menu routes behind them, so each name must keep its own control. By default QFAIL in the
    // last branch returns only from this helper: the test is marked failed, but its body carries
    // on.
    if (command == "Show Code")
        probe::click(w, "Command21");
    else if (command == "Front View")
        probe::click(w, "Command22");
    else if (command == "Hide Code")
        probe::menuItem(w, "mnuHide")->trigger();
    else if (command == "Side View")
        probe::click(w, "Command23");
    else if (command == "View Code")
        probe::menuItem(w, "mnuView")->trigger();
    else if (command == "Copy Code")
        probe::click(w, "Command20");
    else
        QFAIL(qPrintable("unknown command " + command));
}

// Visibilities of Picture1, cview and Picture3 as "1" or "0".
QString visibilities(const frmQuadMake &w) {
    // isHidden() reports a widget's own hidden flag. isVisible() would be false for all three
    // here, since the view state tests never show the window itself.
    auto bit = [](const QWidget *c) { return c->isHidden() ? QChar('0') : QChar('1'); };
    return QString() + bit(probe::frontView(w)) + bit(probe::codeView(w)) + bit(probe::sideView(w));
}

// Everything the view commands may change, in one comparable text.
QString viewState(const frmQuadMake &w) {
    // The backgrounds are added besides the dark holder's name so that two windows differing only
    // in the shade of an unmarked holder compare as different. The separator keeps neighbouring
    // parts from running together.
    QStringList parts{visibilities(w), probe::darkHolder(w), probe::captionNaming(w)};
    for (const char *holder : {"Picture5", "Picture6", "Picture7"})
        parts << probe::background(probe::named(w, holder)).name();
    return parts.join('|');
}

} // namespace

// The view commands: which view is seen, the marked holder, the corner captions, Copy Code.
class tst_QuadMakerViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test; the windows and the pixel checks all come after it.
    void initTestCase() { platform::installFontSubstitutions(); }

    void viewStateAfterCommands_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("shown"); // Picture1, cview, Picture3
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("captions");

        // More than one view can be unhidden at a time, which is why shown and seen are separate
        // columns. A new window has Picture1 and cview both unhidden, "110", yet the front view is
        // the one seen. No holder is marked until a view button has been used.
        QTest::newRow("new window") << QStringList{} << "110"
                                    << "front"
                                    << ""
                                    << "front";
        // Show Code marks its holder Picture5 and hides both drawings, but does not touch the
        // corner captions. That only shows when it follows Side View, as in a later row.
        QTest::newRow("Show Code") << QStringList{"Show Code"} << "010"
                                   << "code"
                                   << "Picture5"
                                   << "front";
        QTest::newRow("Front View") << QStringList{"Front View"} << "100"
                                    << "front"
                                    << "Picture6"
                                    << "front";
        QTest::newRow("Hide Code") << QStringList{"Hide Code"} << "100"
                                   << "front"
                                   << "Picture6"
                                   << "front";
        QTest::newRow("Side View") << QStringList{"Side View"} << "001"
                                   << "side"
                                   << "Picture7"
                                   << "side";
        // View Code hides Picture1 and shows cview, and changes nothing else. Used first, it
        // leaves the holders unmarked, unlike Show Code, which gives the same "010".
        QTest::newRow("View Code on a new window") << QStringList{"View Code"} << "010"
                                                   << "code"
                                                   << ""
                                                   << "front";
        // Picture3 stays unhidden behind the code view, giving "011", and both the Picture7 mark
        // and the side captions remain from the first command.
        QTest::newRow("Side View, View Code keeps the side marks")
            << QStringList{"Side View", "View Code"} << "011"
            << "code"
            << "Picture7"
            << "side";
        // Hide Code does not return to the view that was there before the code: it always ends in
        // the front view with front captions, even coming from the side view.
        QTest::newRow("Side View, View Code, Hide Code")
            << QStringList{"Side View", "View Code", "Hide Code"} << "100"
            << "front"
            << "Picture6"
            << "front";
        // Compare the row with View Code above: here Picture3 is hidden and the mark moves to
        // Picture5, while the side captions stay in both cases.
        QTest::newRow("Side View, Show Code keeps the side captions")
            << QStringList{"Side View", "Show Code"} << "010"
            << "code"
            << "Picture5"
            << "side";
        QTest::newRow("Show Code, Side View") << QStringList{"Show Code", "Side View"} << "001"
                                              << "side"
                                              << "Picture7"
                                              << "side";
        QTest::newRow("Side View twice") << QStringList{"Side View", "Side View"} << "001"
                                         << "side"
                                         << "Picture7"
                                         << "side";
        QTest::newRow("Side View, Front View") << QStringList{"Side View", "Front View"} << "100"
                                               << "front"
                                               << "Picture6"
                                               << "front";
        QTest::newRow("Copy Code changes no view") << QStringList{"Side View", "Copy Code"} << "001"
                                                   << "side"
                                                   << "Picture7"
                                                   << "side";
        // The mark stays on Picture6 although the code is now seen, so the dark holder tells which
        // button was used last, not which view is in front.
        QTest::newRow("Front View, View Code") << QStringList{"Front View", "View Code"} << "010"
                                               << "code"
                                               << "Picture6"
                                               << "front";
    }

    void viewStateAfterCommands() {
        QFETCH(QStringList, commands);
        QFETCH(QString, shown);
        QFETCH(QString, seen);
        QFETCH(QString, dark);
        QFETCH(QString, captions);

        frmQuadMake w;
        for (const QString &c : commands)
            run(w, c);
        QCOMPARE(visibilities(w), shown);
        QCOMPARE(probe::seenView(w), seen);
        QCOMPARE(probe::darkHolder(w), dark);
        QCOMPARE(probe::captionNaming(w), captions);
        // The holders that are not dark are light grey once any view button has been used.
        if (!dark.isEmpty()) {
            // Skipped when no holder is expected to be dark, because the light grey is only set by
            // a view button. New windows and a lone View Code therefore make no claim about the
            // backgrounds.
            for (const char *holder : {"Picture5", "Picture6", "Picture7"}) {
                if (QLatin1String(holder) != dark)
                    QCOMPARE(probe::background(probe::named(w, holder)), QColor(192, 192, 192));
            }
        }
    }

    void hideCodeIsFrontView_data() {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("new window") << QStringList{};
        QTest::newRow("after Show Code") << QStringList{"Show Code"};
        QTest::newRow("after Side View") << QStringList{"Side View"};
        QTest::newRow("after Side View, View Code") << QStringList{"Side View", "View Code"};
        QTest::newRow("after View Code") << QStringList{"View Code"};
    }

    // Two windows are led through the same commands and part only at the last step, so a
    // difference in the texts can come from nothing but Hide Code against Front View. The rows
    // start from states with different hidden views, marks and captions.
    void hideCodeIsFrontView() {
        QFETCH(QStringList, before);
        frmQuadMake a;
        frmQuadMake b;
        for (const QString &c : before) {
            run(a, c);
            run(b, c);
        }
        run(a, "Hide Code");
        run(b, "Front View");
        QCOMPARE(viewState(a), viewState(b));
        QCOMPARE(probe::seenView(a), QStringLiteral("front"));
    }

    void sideViewCaptionsOnEveryUnit() {
        frmQuadMake w;
        run(w, "Side View");
        for (int u = 1; u <= 10; ++u) {
            for (int k = 1; k <= 8; ++k) {
                // Corners 1, 2, 5 and 6 are the left-hand ones. The side view looks from the left,
                // so they count as near and turn green, while the right-hand corners are far and
                // turn red.
                const bool nearCaption = k == 1 || k == 2 || k == 5 || k == 6;
                // Caption indexes 0 to 9 are the labels beside the X bars and 10 to 19 those
                // beside the Y bars, one per unit. Unit 1 is thus index 0 for X and 1 + 9 = 10 for
                // Y.
                const QLabel *label = probe::cornerCaption(w, k, u + 9);
                QCOMPARE(probe::background(label),
                         nearCaption ? QColor(128, 255, 128) : QColor(255, 128, 128));
                // Unit 4 is the exception with white lettering; changing the background must not
                // reset it.
                QCOMPARE(probe::textColor(label), u == 4 ? QColor(Qt::white) : QColor(Qt::black));
                // The captions beside the X bars keep the front-view naming.
                QCOMPARE(probe::cornerCaption(w, k, u - 1)->text(),
                         w.findChild<QLabel *>(QStringLiteral("Label%1(0)").arg(k))->text());
            }
        }
        // Corner 7 is right, top, back. Seen from the left, the back lies on the left and the
        // right-hand side is far away, hence LT-Far. Front View has to bring back both the name
        // and the pink background.
        QCOMPARE(probe::cornerCaption(w, 7, 10)->text(), QStringLiteral("LT-Far"));
        run(w, "Front View");
        QCOMPARE(probe::cornerCaption(w, 7, 10)->text(), QStringLiteral("RT-Back"));
        QCOMPARE(probe::background(probe::cornerCaption(w, 7, 10)), QColor(255, 192, 255));
        QCOMPARE(probe::cornerCaption(w, 8, 10)->text(), QStringLiteral("RB-Back"));
        QCOMPARE(probe::cornerCaption(w, 1, 0)->text(), QStringLiteral("LT-Front"));
    }

    void sideViewRewritesUnit1ZBoxesOnly() {
        frmQuadMake w;
        // Another unit is made current on purpose: the Z boxes rewritten by Side View are those of
        // unit 1, not those of the selected tab.
        probe::unitTabs(w)->setCurrentIndex(4); // unit 5 is current
        const vertexsync::QuadState before = w.syncState();
        // Four boxes get text the model does not hold: two Z boxes of unit 1, one Z box of unit 5
        // and one X box of unit 1. Only the first two may be restored, to fTl z = 0.5 and bTl z =
        // -0.5.
        probe::textBox(w, 19, 0)->setText(QStringLiteral("typed"));
        probe::textBox(w, 17, 0)->setText(QStringLiteral("3"));
        probe::textBox(w, 19, 4)->setText(QStringLiteral("typed too"));
        probe::textBox(w, 1, 0)->setText(QStringLiteral("x typed"));
        run(w, "Side View");
        QCOMPARE(probe::textBox(w, 19, 0)->text(), QStringLiteral("0.5"));
        QCOMPARE(probe::textBox(w, 17, 0)->text(), QStringLiteral("-0.5"));
        QCOMPARE(probe::textBox(w, 19, 4)->text(), QStringLiteral("typed too"));
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("x typed"));
        // Nothing of the model or the drawings moved.
        QVERIFY(w.syncState() == before);
        // A second run guards against a command that shifts something each time it is used.
        run(w, "Side View");
        QVERIFY(w.syncState() == before);
    }

    void copyCodePutsTheCodeViewOnTheClipboard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        // The null string means that nothing is typed, so the row sees what cview holds in a new
        // window. An empty but non-null string would replace the contents instead.
        QTest::newRow("new window") << QString() << "text";
        QTest::newRow("typed lines go with CR LF") << "one\ntwo\n"
                                                   << "one\r\ntwo\r\n";
        // Existing CR LF pairs must pass through as they are; replacing each LF blindly would turn
        // them into CR CR LF.
        QTest::newRow("CR LF kept") << "ModelBegin\r\nModelend"
                                    << "ModelBegin\r\nModelend";
    }

    void copyCodePutsTheCodeViewOnTheClipboard() {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        frmQuadMake w;
        // A known text is put there first, so that a copy that does nothing cannot pass on what an
        // earlier row left behind.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (!typed.isNull()) {
            probe::codeView(w)->selectAll();
            probe::codeView(w)->setSelText(typed);
        }
        run(w, "Copy Code");
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
        // The code is copied although the front view is in front: the command neither needs the
        // code view to be seen nor brings it forward.
        QCOMPARE(probe::seenView(w), QStringLiteral("front"));
    }

    void drawingsOfTheDefaultPrototype() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto front = [&w](int unit, int line) {
            return probe::frontView(w)->line(vertexsync::frontPictureIndex(unit, line));
        };
        auto side = [&w](int unit, int line) {
            return probe::sideView(w)->line(vertexsync::sidePictureIndex(unit, line));
        };
        // Unit 1 is the square (4600, 4100) - (5600, 5100) in both drawings.
        QCOMPARE(
            QRect(QPoint(front(1, 1).x1, front(1, 1).y1), QPoint(front(1, 2).x2, front(1, 2).y2)),
            QRect(QPoint(4600, 4100), QPoint(5600, 5100)));
        QCOMPARE(
            QRect(QPoint(side(1, 13).x1, side(1, 13).y1), QPoint(side(1, 14).x2, side(1, 14).y2)),
            QRect(QPoint(4600, 4100), QPoint(5600, 5100)));
        QCOMPARE(front(1, 1).color, QColor(255, 128, 0));
        QCOMPARE(front(1, 7).color, QColor(255, 0, 255));
        QCOMPARE(side(2, 16).color, QColor(255, 192, 192));
        QCOMPARE(side(8, 15).color, QColor(27, 144, 0));
        QCOMPARE(side(1, 21).style, Qt::DotLine);
        // Unit 10 has not been moved, so each of these lines begins and ends at the axes crossing
        // and has no length.
        for (int n : {1, 2, 3, 4, 7, 8, 9, 10}) {
            const shapes::Line l = front(10, n);
            QCOMPARE(QLine(l.x1, l.y1, l.x2, l.y2), QLine(5100, 5100, 5100, 5100));
        }
        // The drawing shows the lines where their ends are: the top edge of unit 1 at y = 1.
        const QImage shot = probe::frontView(w)->grab().toImage();
        // At this point the front and back top edges of unit 1 lie on each other. The expected
        // colour is that of Line7 and not of Line1, so the test also fixes which of the two is
        // drawn on top.
        const QPointF p = probe::frontView(w)->toWidget(QPointF(5300, 4100));
        QCOMPARE(QColor(shot.pixel(p.toPoint())), QColor(255, 0, 255));
        // X 5100 is model x = 0, and 3000 lies above the unit's top edge at 4100, so nothing but
        // the axis is there to be hit.
        const QPointF axis = probe::frontView(w)->toWidget(QPointF(5100, 3000));
        QCOMPARE(QColor(shot.pixel(axis.toPoint())), QColor(0, 0, 255));
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0, 0, 0));

        testsupport::saveScreenshot(probe::frontView(w), QStringLiteral("front-default"));
        run(w, "Side View");
        testsupport::saveScreenshot(probe::sideView(w), QStringLiteral("side-default"));
    }

    // Units 2 to 10 start as the single point where the axes cross; nothing is drawn below the
    // ground line in either drawing.
    void startPointsAtTheAxesCrossing() {
        // Nine units share one point, and which of them is drawn last is not the concern here. The
        // colours of units 2 to 10 are collected and the pixel only has to be one of them.
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<QColor> frontColors, sideColors;
        for (int u = 2; u <= 10; ++u) {
            frontColors << vertexsync::unitColors(u).frontViewFront
                        << vertexsync::unitColors(u).frontViewBack;
            // The side view also draws in the near and far colours, so these join its list but not
            // the front one.
            sideColors << vertexsync::unitColors(u).sideViewFront
                       << vertexsync::unitColors(u).sideViewBack << vertexsync::nearColor()
                       << vertexsync::farColor();
        }
        for (platform::LinePicture *view : {probe::frontView(w), probe::sideView(w)}) {
            // Only the front view is seen in a new window; the side view has to be shown before it
            // is grabbed.
            view->show();
            const QImage shot = view->grab().toImage();
            const QPoint crossing = view->toWidget(QPointF(5100, 5100)).toPoint();
            const QColor there(shot.pixel(crossing));
            QVERIFY2((view == probe::frontView(w) ? frontColors : sideColors).contains(there),
                     qPrintable(view->objectName() + ": " + there.name()));
            // Starts one pixel row below the crossing, because the ground line and the start
            // points themselves lie on that row. From there to the bottom edge each pixel must be
            // black.
            for (int y = crossing.y() + 1; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    QVERIFY2(
                        QColor(shot.pixel(x, y)) == Qt::black,
                        qPrintable(
                            QStringLiteral("%1 at %2,%3").arg(view->objectName()).arg(x).arg(y)));
                }
            }
        }
    }

    // The corner captions keep the text colours they were given on a dark desktop theme.
    void captionTextColorsUnderADarkTheme() {
        // Saved so that the application palette, which is shared by all tests in this process, can
        // be put back at the end.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(role, QColor(230, 230, 230));
        dark.setColor(QPalette::Window, QColor(40, 40, 40));
        // The palette must be in force before the window is constructed. Captions without a colour
        // of their own would then take the light grey 230 and fail the comparisons.
        QApplication::setPalette(dark);
        {
            // The inner block destroys the window before the palette is restored, so the window
            // lives under the dark palette from start to finish.
            frmQuadMake w;
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            for (int u = 1; u <= 10; ++u) {
                const int i = u - 1;
                // These eight labels are the Z captions, black for each unit; unit 4's white
                // applies only to the corner captions tested next.
                for (int n : {9, 10, 11, 12, 16, 17, 18, 19}) {
                    auto *z =
                        probe::named<QLabel>(w, qPrintable(QStringLiteral("Label%1").arg(n)), i);
                    // The colour is looked up by the role the label really draws its text with, so
                    // the check holds even if that role is not WindowText.
                    QCOMPARE(z->palette().color(z->foregroundRole()), QColor(Qt::black));
                }
                for (int k = 1; k <= 8; ++k) {
                    const QColor expected = u == 4 ? QColor(Qt::white) : QColor(Qt::black);
                    QLabel *y = probe::cornerCaption(w, k, i + 10);
                    QCOMPARE(y->palette().color(y->foregroundRole()), expected);
                    QLabel *x = probe::cornerCaption(w, k, i);
                    // Unit 7 is a second exception, but only beside the X bars and only for the
                    // back corners 5 to 8, which are dark blue. Its captions beside the Y bars
                    // stay black.
                    QCOMPARE(x->palette().color(x->foregroundRole()),
                             u == 7 && k >= 5 ? QColor(0, 0, 128) : expected);
                }
            }
            // Drawn so: the darkest ink of a Z caption is black.
            probe::unitTabControl(w, 1)->setCurrentIndex(2);
            const QImage shot = probe::named<QLabel>(w, "Label9", 0)->grab().toImage();
            // Lightness runs from 0 for black to 255 for white, and the search starts at the light
            // end. The limit of 40 leaves room for smoothed glyph edges that never reach full
            // black.
            int darkest = 255;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x)
                    darkest = qMin(darkest, shot.pixelColor(x, y).lightness());
            }
            QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
            testsupport::saveScreenshot(&w, QStringLiteral("quadmaker-dark-theme-z-tab"));
        }
        // Reached only after the window is gone; later tests need the original palette for their
        // colours.
        QApplication::setPalette(before);
    }

    void drawingsOfASkewedUnit() {
        frmQuadMake w;
        w.show();
        // Unit 1 is the selected tab in a new window, so the bar changes below need no tab change
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Unit 1: the front top right corner up and forward, the back bottom left to the left.
        probe::xBar(w, 3, 0)->setBarValue(-2500); // fTr x = 2.5
        probe::yBar(w, 3, 0)->setBarValue(2500);  // fTr y = 2.5
        probe::zBar(w, 7, 0)->setBarValue(8000);  // fTr z = 3
        probe::xBar(w, 6, 0)->setBarValue(-2000); // bBl x = -3
        probe::zBar(w, 2, 0)->setBarValue(2000);  // bBl z = -3
        const shapes::Line top = probe::frontView(w)->line(vertexsync::frontPictureIndex(1, 1));
        // The line runs from fTl, which has not moved, to fTr. Its new end is 5100 + 2500 = 7600
        // across and 100 + 2500 = 2600 down.
        QCOMPARE(QLine(top.x1, top.y1, top.x2, top.y2), QLine(4600, 4100, 7600, 2600));
        const shapes::Line dotted = probe::sideView(w)->line(vertexsync::sidePictureIndex(1, 21));
        // In the side view the horizontal end is 100 plus the Z bar value, so fTr lands at 100 +
        // 8000 = 8100. The height 2600 is the same as in the front view, since both drawings share
        // Y.
        QCOMPARE(QLine(dotted.x1, dotted.y1, dotted.x2, dotted.y2), QLine(5600, 4100, 8100, 2600));
        QCOMPARE(probe::textBox(w, 3, 0)->text(), QStringLiteral("2.5"));
        // Box 23 belongs to Z bar 7, as 16 + 7 = 23, and shows (8000 - 5000) / 1000 = 3.
        QCOMPARE(probe::textBox(w, 23, 0)->text(), QStringLiteral("3"));
        testsupport::saveScreenshot(probe::frontView(w), QStringLiteral("front-skewed"));
        run(w, "Side View");
        testsupport::saveScreenshot(probe::sideView(w), QStringLiteral("side-skewed"));
        testsupport::saveScreenshot(&w, QStringLiteral("quadmaker-side-skewed"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The test class is defined in a
// source file and not in a header, so its moc file has to be included after it.
QTEST_MAIN(tst_QuadMakerViews)
#include "tst_quadmakerviews.moc"
