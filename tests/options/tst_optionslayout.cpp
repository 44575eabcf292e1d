/*
 * Checks the look of the option dialogs, mostly through tables: a _data slot lists window names,
 * controls and expected values, and the slot of the same name fetches a row, gets the window from
 * dialog() and compares. Expected places are written in twips and turned into pixels by
 * twipsRect() before the comparison. The font substitutions go in once, ahead of the first dialog,
 * because the font and caption checks depend on them. The dialogs are shared objects, so they are
 * reset after each row. The last slot checks no layout but drives the controls into typical states
 * and saves pictures.
 */
#include "optionsprobe.h"

#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmchgbu1.h"
#include "options/frmgenopts.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

using platform::twipsRect;

// What the option dialogs look like: their windows, fixed places, fonts, the keyboard order and
// captions that fit their boxes. Saves screenshots when ZEMBRICK_SCREENSHOTS is set.
class tst_OptionsLayout : public QObject {
    Q_OBJECT

private:
    static QWidget *dialog(const QString &which) {
        // Any name but frmGenOpts is taken as frmChgBU plus a unit number: mid(8) cuts those eight
        // characters, so "frmChgBU10" leaves "10" and asks for dialog 10. A row with another form
        // of name would end in the wrong number, or in 0 when toInt() fails.
        if (which == u"frmGenOpts")
            return frmGenOpts::instance();
        return options::faceDialog(which.mid(8).toInt());
    }

    // The widgets the keyboard visits, in focus-chain order.
    static QList<QWidget *> tabChain(QWidget *window) {
        QList<QWidget *> chain;
        // The focus chain is a ring, so the walk starts after the window and ends on coming back
        // to it; the window itself is not listed. Widgets that take focus by click alone are
        // dropped by the TabFocus bit. Hidden or disabled widgets stay in, as neither state is
        // looked at.
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->window() == window)
                chain << w;
        }
        return chain;
    }

    // geometry() counts from the direct parent, so controls in different frames can't be compared
    // by it. Mapping to the window gives them one common origin, which the reading order check
    // needs.
    static QRect inWindow(QWidget *w) {
        return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    }

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }

    // Qt Test calls this after each data row too, not just after each slot, so a row doesn't
    // depend on what the one before did to a dialog.
    void cleanup() { optionsprobe::resetDialogs(); }

    void windows_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QRect>("geometry"); // place and client size, twips
        // There are 15 twips to a pixel here, so this row means a window at (203, 57) with a
        // client area of 426 by 465 pixels.
        QTest::newRow("frmGenOpts") << u"frmGenOpts"_qs << twipsRect(3045, 855, 6390, 6975);
        QTest::newRow("frmChgBU1") << u"frmChgBU1"_qs << twipsRect(3120, 750, 6690, 7170);
        QTest::newRow("frmChgBU2") << u"frmChgBU2"_qs << twipsRect(2775, 1305, 6690, 5955);
        QTest::newRow("frmChgBU6") << u"frmChgBU6"_qs << twipsRect(2775, 1305, 6690, 5970);
        QTest::newRow("frmChgBU7") << u"frmChgBU7"_qs << twipsRect(2775, 1305, 6690, 5925);
        QTest::newRow("frmChgBU10") << u"frmChgBU10"_qs << twipsRect(2790, 1335, 6690, 5970);
    }

    void windows() {
        QFETCH(QString, which);
        QFETCH(QRect, geometry);
        QWidget *w = dialog(which);
        // Guards the lookup itself: a wrong number cut from the name would otherwise test some
        // other dialog.
        QCOMPARE(w->objectName(), which);
        // Getting a dialog must not show it; showing is a separate step, as screenshots() does it.
        QVERIFY(!w->isVisible());
        QVERIFY(!w->parentWidget());
        QCOMPARE(w->windowType(), Qt::Tool);
        // The title bar may offer no way to close, minimize or maximize the window, so each of
        // these hints has to be absent.
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowSystemMenuHint));
        // With this attribute off, an option dialog left open doesn't keep the application running
        // once its main windows are closed.
        QVERIFY(!w->testAttribute(Qt::WA_QuitOnClose));
        // Equal minimum and maximum sizes are what make the window fixed; checking one alone would
        // let it be resized the other way.
        QCOMPARE(w->minimumSize(), geometry.size());
        QCOMPARE(w->maximumSize(), geometry.size());
        QCOMPARE(w->pos(), geometry.topLeft());
    }

    void placesInTwips_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // within the parent, twips

        const QString g = u"frmGenOpts"_qs;
        QTest::newRow("Close Generator Options")
            << g << u"Command1"_qs << twipsRect(2580, 6525, 2490, 345);
        QTest::newRow("BaseTextureText2")
            << g << u"BaseTextureText2"_qs << twipsRect(2460, 1020, 3540, 285);
        QTest::newRow("BUName(9)") << g << u"BUName(9)"_qs << twipsRect(1590, 3405, 2775, 285);
        QTest::newRow("FaceSet(3)") << g << u"FaceSet(3)"_qs << twipsRect(4605, 1290, 1365, 285);
        const QString two = u"frmChgBU2"_qs;
        QTest::newRow("unit 2 NewColor(1)")
            << two << u"NewColor(1)"_qs << twipsRect(2490, 1140, 3500, 330);
        QTest::newRow("unit 2 Check1(5)")
            << two << u"Check1(5)"_qs << twipsRect(210, 4140, 1635, 240);
        QTest::newRow("unit 2 Check3(4)")
            << two << u"Check3(4)"_qs << twipsRect(705, 3885, 1725, 210);
        QTest::newRow("unit 2 Close") << two << u"Command1"_qs << twipsRect(4365, 150, 2025, 330);
        QTest::newRow("unit 4 upper frame")
            << u"frmChgBU4"_qs << u"Frame1"_qs << twipsRect(120, 45, 6480, 5190);
        // The upper frame of the row before ends at 45 + 5190 = 5235, and this one starts at 5250,
        // one pixel further down.
        QTest::newRow("unit 8 lower frame")
            << u"frmChgBU8"_qs << u"Frame3"_qs << twipsRect(120, 5250, 6480, 525);
        const QString one = u"frmChgBU1"_qs;
        // The negative top is meant: the frame starts 4 pixels above its parent's upper edge and
        // ends at 7140.
        QTest::newRow("unit 1 outer frame") << one << u"Frame1"_qs << twipsRect(0, -60, 6660, 7200);
        QTest::newRow("unit 1 Right frame")
            << one << u"Frame7"_qs << twipsRect(195, 3420, 6200, 1110);
        // The top of 255 here against 210 for VVal(3) below is a difference of 3 pixels between
        // the frames.
        QTest::newRow("unit 1 VVal(2)") << one << u"VVal(2)"_qs << twipsRect(5520, 255, 500, 285);
        // Options 200 high and color boxes 195 high grow to the 14 pixels their marks need.
        QTest::newRow("unit 1 option 180")
            << one << u"U1Option3(2)"_qs << twipsRect(3540, 600, 675, 210);
        QTest::newRow("unit 1 Use Color")
            << one << u"Check2(0)"_qs << twipsRect(645, 885, 1215, 210);
        QTest::newRow("unit 2 Change Color")
            << two << u"Check2(2)"_qs << twipsRect(705, 2010, 1530, 210);
        // The Right and Top frames hold their controls a little higher, clear of the next frame.
        QTest::newRow("unit 1 VVal(3)") << one << u"VVal(3)"_qs << twipsRect(5520, 210, 500, 285);
        QTest::newRow("unit 1 NewColor(4)")
            << one << u"NewColor(4)"_qs << twipsRect(2340, 750, 3500, 285);
        QTest::newRow("unit 1 Bottom box")
            << one << u"Check1(5)"_qs << twipsRect(150, 135, 1635, 240);
        QTest::newRow("unit 1 Pick Texture")
            << one << u"Command3"_qs << twipsRect(2355, 6810, 2070, 330);
    }

    void placesInTwips() {
        QFETCH(QString, which);
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // findChild() searches nested frames as well, so a row needs only the object name, index
        // included. The place found is still relative to the direct parent, not to the window.
        auto *w = dialog(which)->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), place);
    }

    void fonts_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::newRow("options check box") << u"frmGenOpts"_qs << u"UseQuad(3)"_qs << true;
        QTest::newRow("options text box") << u"frmGenOpts"_qs << u"BUName(3)"_qs << true;
        QTest::newRow("unit 5 check box") << u"frmChgBU5"_qs << u"Check2(0)"_qs << true;
        QTest::newRow("unit 5 button") << u"frmChgBU5"_qs << u"Command2"_qs << true;
        // NewColor(0) is plain in unit 5 but bold in unit 1, so a change that gives all text boxes
        // one weight fails one of these two rows.
        QTest::newRow("unit 5 text box") << u"frmChgBU5"_qs << u"NewColor(0)"_qs << false;
        QTest::newRow("unit 1 text box") << u"frmChgBU1"_qs << u"NewColor(0)"_qs << true;
        QTest::newRow("unit 1 label") << u"frmChgBU1"_qs << u"Label1(2)"_qs << true;
    }

    void fonts() {
        QFETCH(QString, which);
        QFETCH(QString, name);
        QFETCH(bool, bold);
        auto *w = dialog(which)->findChild<QWidget *>(name);
        QVERIFY(w);
        // family() gives the name that was asked for, not the font that a substitution supplies,
        // so this holds on machines without MS Sans Serif.
        QCOMPARE(w->font().family(), u"MS Sans Serif"_qs);
        // A font set in pixels would report -1 here, so the size must be given in points. 8.25
        // points are 11 pixels at 96 dpi.
        QCOMPARE(w->font().pointSizeF(), 8.25);
        QCOMPARE(w->font().bold(), bold);
    }

    void keyboardFollowsReadingOrder_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("frmGenOpts") << u"frmGenOpts"_qs;
        QTest::newRow("frmChgBU1") << u"frmChgBU1"_qs;
        QTest::newRow("frmChgBU3") << u"frmChgBU3"_qs;
    }

    void keyboardFollowsReadingOrder() {
        QFETCH(QString, which);
        QWidget *window = dialog(which);
        const QList<QWidget *> chain = tabChain(window);
        // Without a lower bound a nearly empty chain would pass the loop below untested, and
        // last() must not be called on an empty list.
        QVERIFY(chain.size() > 10);
        QCOMPARE(chain.last()->objectName(), u"Command1"_qs);
        for (qsizetype i = 1; i < chain.size(); ++i) {
            const QRect a = inWindow(chain[i - 1]);
            const QRect b = inWindow(chain[i]);
            // Two controls share a line when their heights overlap, so a low check box beside a
            // taller text box still counts. bottom() is top + height - 1: a control at top 10 and
            // 20 high ends at 29, so one starting at 28 is on its line and one starting at 29 is
            // on the next.
            const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
            // On one line the next control must lie further right; on a new line its left edge is
            // free, but it may not lie higher.
            const bool onward = sameLine ? b.left() > a.left() : b.top() >= a.top();
            QVERIFY2(onward,
                     qPrintable(chain[i - 1]->objectName() + u" -> "_qs + chain[i]->objectName()));
        }
    }

    void captionsFitTheirBoxes_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("frmGenOpts") << u"frmGenOpts"_qs;
        QTest::newRow("frmChgBU1") << u"frmChgBU1"_qs;
        QTest::newRow("frmChgBU10") << u"frmChgBU10"_qs;
    }

    void captionsFitTheirBoxes() {
        QFETCH(QString, which);
        QWidget *window = dialog(which);
        const auto buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *b : buttons) {
            // Boxes and options need their mark, its spacing and the caption; buttons their hint.
            int needed = b->sizeHint().width();
            // Radio buttons and check boxes have their own style metrics, so the kind is settled
            // once and picks the metric in each pair below.
            const bool radio = qobject_cast<QRadioButton *>(b);
            if (radio || qobject_cast<QCheckBox *>(b)) {
                const QStyle *st = b->style();
                // Asking the style with the widget gives the sizes in use where the test runs.
                // With a mark of 13 and a spacing of 6, a box 1215 twips wide (81 pixels) leaves
                // 62 for its caption.
                needed = st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                               : QStyle::PM_IndicatorWidth,
                                         nullptr, b) +
                         st->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                               : QStyle::PM_CheckBoxLabelSpacing,
                                         nullptr, b) +
                         b->fontMetrics().horizontalAdvance(b->text());
            }
            QVERIFY2(needed <= b->width(), qPrintable(b->objectName()));
            // The mark of a box or option shows whole, not cut at its foot.
            if (radio || qobject_cast<QCheckBox *>(b)) {
                // Height is tested apart from width, since a low box cuts the mark even when the
                // caption fits. A box 210 twips high has room for a mark of 14 pixels.
                const int mark = b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight
                                                               : QStyle::PM_IndicatorHeight,
                                                         nullptr, b);
                QVERIFY2(mark <= b->height(), qPrintable(b->objectName()));
            }
        }
        const auto labels = window->findChildren<QLabel *>();
        for (QLabel *l : labels)
            QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->objectName()));
    }

    void screenshots() {
        if (!testsupport::screenshotsAsked())
            QSKIP("set ZEMBRICK_SCREENSHOTS to a folder to save the pictures");
        frmGenOpts *g = frmGenOpts::instance();
        options::showGenOpts();
        // The window must be on screen before it is pictured, as show() alone doesn't mean that it
        // has been exposed yet.
        QVERIFY(QTest::qWaitForWindowExposed(g));
        testsupport::saveScreenshot(g, u"frmGenOpts-default"_qs);
        optionsprobe::box(g, "BaseTextureO")->click();
        // Index 3 is unit 4, as the boxes count from 0. Enabling it directly spares the steps a
        // user would take to reach it.
        optionsprobe::box(g, "UseQuad", 3)->setEnabled(true);
        optionsprobe::box(g, "UseQuad", 3)->setValue(1);
        testsupport::saveScreenshot(g, u"frmGenOpts-outer-texture"_qs);

        // Every kind of control enabled: a face with color, one with texture, one switched off.
        frmChgBU1 *one = options::unitOneFaceDialog();
        options::showFaceDialog(1);
        QVERIFY(QTest::qWaitForWindowExposed(one));
        testsupport::saveScreenshot(one, u"frmChgBU1-new"_qs);
        // The click switches face 1 to texture, so the rotation option and the texture text below
        // are pictured in use.
        optionsprobe::box(one, "Check3", 1)->click();
        optionsprobe::option(one, "U1Option2", 2)->click();
        optionsprobe::textBox(one, "NewTexture", 1)->setText(u"stone3.bmp"_qs);
        optionsprobe::textBox(one, "NewColor", 0)->setText(u"Color 0.500000 0.250000 1.000000"_qs);
        // Faces start switched on, so this one click switches face 5 off.
        optionsprobe::box(one, "Check1", 5)->click();
        testsupport::saveScreenshot(one, u"frmChgBU1-enabled"_qs);

        FaceDialog *ten = options::faceDialog(10);
        options::showFaceDialog(10);
        QVERIFY(QTest::qWaitForWindowExposed(ten));
        testsupport::saveScreenshot(ten, u"frmChgBU10-new"_qs);
        // Unlike unit 1, whose faces start with color on, the other units start with it off, so
        // the color needs a click before its text is set.
        optionsprobe::box(ten, "Check2", 0)->click();
        optionsprobe::textBox(ten, "NewColor", 0)->setText(u"Color 0.500000 0.250000 1.000000"_qs);
        optionsprobe::box(ten, "Check3", 3)->click();
        optionsprobe::textBox(ten, "NewTexture", 3)->setText(u"brick.bmp"_qs);
        optionsprobe::box(ten, "Check1", 5)->click();
        testsupport::saveScreenshot(ten, u"frmChgBU10-enabled"_qs);
    }
};

QTEST_MAIN(tst_OptionsLayout)
#include "tst_optionslayout.moc"
