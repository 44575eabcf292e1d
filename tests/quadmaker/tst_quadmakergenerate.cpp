/*
 * Tests Generate, the Options dialog and what survives closing the Quad Maker, by triggering its
 * menu items and buttons and reading the code view, the clipboard and the dialogs back. The
 * clipboard and the option dialogs are shared by the whole process and outlive the window. A test
 * therefore sets the clipboard itself where its old content matters, and cleanup() destroys the
 * dialogs so that the next test starts without them.
 */
#include "quadmakerprobe.h"

#include "options/dialogs.h"
#include "options/frmchgbu1.h"
#include "options/frmgenopts.h"
#include "options/optionsprobe.h"
#include "platform/checkbox.h"
#include "platform/fonts.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/tabcontrol.h"
#include "shell/frmmdi.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"
#include "sync/startstate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// Generate, Options, and what closing the Quad Maker keeps and what it ends.
class tst_QuadMakerGenerate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        // The substitutions must be in place before the first window asks for its fonts.
        platform::installFontSubstitutions();
    }

    // Qt Test calls this after each test function and each data row, when the test's local windows
    // are already gone; a window still found here was left behind.
    void cleanup() { probe::expectNoWindowLeft(); }

    void generateFillsTheCodeViewAndTheClipboard_data() {
        QTest::addColumn<QStringList>("before"); // view commands first
        QTest::addColumn<QString>("seen");
        QTest::newRow("front view seen") << QStringList{} << "front";
        QTest::newRow("side view seen") << QStringList{"side"} << "side";
        QTest::newRow("code view seen") << QStringList{"code"} << "code";
    }

    void generateFillsTheCodeViewAndTheClipboard() {
        QFETCH(QStringList, before);
        QFETCH(QString, seen);

        frmQuadMake w;
        if (before.contains("side"))
            probe::click(w, "Command23");
        if (before.contains("code"))
            probe::click(w, "Command21");
        // The code view and the clipboard first get texts that Generate must replace, so finding
        // the script there proves that it wrote both.
        probe::codeView(w)->selectAll();
        probe::codeView(w)->setSelText(QStringLiteral("typed by the user"));
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));

        probe::menuItem(w, "mnugener")->trigger();
        const QString script = probe::codeView(w)->text();
        QVERIFY(script.startsWith(QStringLiteral("ModelBegin\r\n")));
        // CR LF separates the lines of the script, and none follows the last line.
        QVERIFY(script.endsWith(QStringLiteral("\r\nModelend")));
        QVERIFY(!script.contains(QStringLiteral("typed by the user")));
        QCOMPARE(QGuiApplication::clipboard()->text(), script);
        // Generate fills the code view even while it is covered, and must not bring it to the
        // front.
        QCOMPARE(probe::seenView(w), seen);
        if (seen == QStringLiteral("code"))
            testsupport::saveScreenshot(&w, QStringLiteral("quadmaker-code-generated"));

        // The same prototype and options give the same script.
        probe::menuItem(w, "mnugener")->trigger();
        QCOMPARE(probe::codeView(w)->text(), script);
        QCOMPARE(QGuiApplication::clipboard()->text(), script);
    }

    void generateFollowsTheModel() {
        frmQuadMake w;
        probe::menuItem(w, "mnugener")->trigger();
        const QString first = probe::codeView(w)->text();
        // Element 0 of the "+1.0" buttons in the X frame.
        probe::named<QPushButton>(w, "Command5", 0)->click(); // unit 1 one to the right
        probe::menuItem(w, "mnugener")->trigger();
        QVERIFY(probe::codeView(w)->text() != first);
        QCOMPARE(QGuiApplication::clipboard()->text(), probe::codeView(w)->text());
    }

    void refusedGenerateChangesNothing() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A texture scale of unit 1 that is no number cannot be written.
        frmChgBU1 *faces = options::unitOneFaceDialog();
        // Generate reads the dialog's fields as they stand; the text set here reaches it without
        // the dialog being confirmed.
        optionsprobe::box(faces, "Check1", 0)->setValue(1);
        optionsprobe::box(faces, "Check3", 0)->setValue(1);
        optionsprobe::textBox(faces, "UVal", 0)->setText(QStringLiteral("big"));
        probe::codeView(w)->setText(QStringLiteral("kept"));
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));

        QString title;
        QString message;
        // trigger() does not return while the message box runs its own event loop, so the answer
        // must be queued beforehand. The timer fires inside that loop, notes the texts and accepts
        // the box. If no box came up, title stays empty and the comparison below fails.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            message = box->text();
            box->accept();
        });
        probe::menuItem(w, "mnugener")->trigger();
        QCOMPARE(title, QStringLiteral("Zembrick"));
        QVERIFY2(message.contains(QStringLiteral("big")), qPrintable(message));
        // A refused script must leave both targets as they were, not just one of them.
        QCOMPARE(probe::codeView(w)->text(), QStringLiteral("kept"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
    }

    void optionsShowsTheDialogModeless() {
        frmQuadMake w;
        // Creating the window makes no Generator Options dialog. This also relies on cleanup()
        // having destroyed the one of an earlier test.
        QVERIFY(!frmGenOpts::existing());
        probe::menuItem(w, "mnuoptions")->trigger();
        frmGenOpts *opts = frmGenOpts::existing();
        QVERIFY(opts);
        QVERIFY(opts->isVisible());
        QVERIFY(!opts->isModal());
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 0)->value(), 1);
        probe::menuItem(w, "mnuoptions")->trigger();
        // The second call must show the same dialog again, so the settings made in it are not
        // lost.
        QCOMPARE(frmGenOpts::existing(), opts);
    }

    void closingAndReopeningStartsAfresh_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Close button") << false;
        QTest::newRow("Exit menu") << true;
    }

    void closingAndReopeningStartsAfresh() {
        QFETCH(bool, byExit);

        frmMDI mdi;
        mdi.show();
        mdiprobe::showQuadMaker(mdi);
        // The QPointer turns null when the window is destroyed, which is how the test notices its
        // end.
        QPointer<frmQuadMake> first = mdiprobe::quadMaker(mdi);
        QVERIFY(first);
        // Changes the unit tab, two bars of unit 3 (index 2), the view, an inner tab and the code
        // text, so that each would show if it were carried over into the new window.
        probe::unitTabs(*first)->setCurrentIndex(2);
        probe::xBar(*first, 1, 2)->setBarValue(-3000);
        probe::zBar(*first, 8, 2)->setBarValue(7000);
        probe::click(*first, "Command23");
        probe::named<TabControl>(*first, "SSTab3")->setCurrentIndex(2);
        probe::codeView(*first)->setText(QStringLiteral("edited"));
        // Moving the bars of unit 3 has ticked its box, and the dialog exists although Options was
        // never chosen.
        QCOMPARE(optionsprobe::box(frmGenOpts::existing(), "UseQuad", 2)->value(), 1);

        if (byExit)
            probe::menuItem(*first, "mnuexit")->trigger();
        else
            probe::click(*first, "Command1");
        // The window is destroyed from the event loop, not inside the click, so the check has to
        // poll.
        QTRY_VERIFY(first.isNull());
        QVERIFY(mdi.isVisible());

        mdiprobe::showQuadMaker(mdi);
        frmQuadMake *again = mdiprobe::quadMaker(mdi);
        QVERIFY(again);
        // Counts the sub-windows, so an empty frame left by the closed window would show.
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 1);
        QVERIFY(again->syncState() == vertexsync::startState());
        QCOMPARE(probe::codeView(*again)->text(), QStringLiteral("text"));
        QCOMPARE(probe::seenView(*again), QStringLiteral("front"));
        QCOMPARE(probe::darkHolder(*again), QString());
        QCOMPARE(probe::captionNaming(*again), QStringLiteral("front"));
        QCOMPARE(probe::unitTabs(*again)->selectedCaption(), QStringLiteral("1"));
        QCOMPARE(probe::named<TabControl>(*again, "SSTab3")->currentIndex(), 0);
        // The bar stood at -3000 before closing; -5000 is its start value, which its text box
        // shows as 0.
        QCOMPARE(probe::xBar(*again, 1, 2)->barValue(), -5000);
        QCOMPARE(probe::textBox(*again, 1, 2)->text(), QStringLiteral("0"));
        // The Generator Options keep what scrolling switched on.
        QCOMPARE(optionsprobe::box(frmGenOpts::existing(), "UseQuad", 2)->value(), 1);
    }

private:
    // Owns the temporary settings folder, which is deleted with this pointer; it must last for the
    // whole run.
    std::unique_ptr<QTemporaryDir> m_settings;
};

QTEST_MAIN(tst_QuadMakerGenerate)
#include "tst_quadmakergenerate.moc"
