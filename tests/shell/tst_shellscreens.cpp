/*
 * Builds one main window with two documents and walks it through three stages: the window itself,
 * the active document's menus, and the box that appears when an edited document closes. The stages
 * share the window and must keep this order, since the last one edits and closes the document
 * whose menus were measured. The box is modal, so its picture and its answer come from a callback
 * queued before the close. Each test gets a fresh environment for its files and must leave no
 * window behind.
 */
#include "platform/fonts.h"
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "tools/tools.h"

#include "modalanswers.h"
#include "shell/mdiprobe.h"
#include "shelltest.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Pictures of the main window, a document's menus and the save prompt (saved when
// ZEMBRICK_SCREENSHOTS names a folder), with the checks a look at them would make.
class tst_ShellScreens : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<shelltest::Env> m_env;

    // Every item's text fits the menu's width.
    static void checkMenuFits(QMenu *menu) {
        // The menu is never popped up here, so it is laid out by hand before its action rectangles
        // are read.
        menu->adjustSize();
        const QFontMetrics fm(menu->font());
        const QList<QAction *> actions = menu->actions();
        for (const QAction *a : actions) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QRect r = menu->actionGeometry(const_cast<QAction *>(a));
            // The & that marks a shortcut letter takes no width of its own, so "&Open" is measured
            // as "Open". A failure returns from this helper only; the caller still goes on to the
            // next menu.
            QVERIFY2(r.width() >= fm.horizontalAdvance(QString(a->text()).remove(QLatin1Char('&'))),
                     qPrintable(a->text()));
        }
    }

private Q_SLOTS:
    void initTestCase() {
        platform::installFontSubstitutions();
        QApplication::setWindowIcon(tools::appIcon());
    }
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void mainWindowWithTwoDocuments() {
        const QString name = m_env->write(
            QStringLiteral("table.rwx"),
            "modelbegin\r\n  clumpbegin\r\n    Color 0.5 0.25 0.0\r\n    vertex 0 0 0\r\n"
            "    vertex 1 0 0\r\n    vertex 1 1 0\r\n    quad 1 2 3 3\r\n  "
            "clumpend\r\nmodelend\r\n");
        frmMDI mdi;
        mdi.startUp();
        mdi.addRecentFile(name);
        QVERIFY(mdi.loadDocument(name));
        mdi.showNormal();
        mdi.resize(900, 600);
        QCoreApplication::processEvents();
        const QList<QMdiSubWindow *> windows = mdiprobe::area(mdi)->subWindowList();
        QCOMPARE(windows.size(), 2);
        // Moved aside so that the later window does not cover the first in the picture.
        windows[1]->move(180, 120);
        QCoreApplication::processEvents();
        testsupport::saveScreenshot(&mdi, QStringLiteral("main-two-documents"));

        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        // No user opens the menu, so the signal is sent by hand to run whatever is connected to
        // its opening.
        Q_EMIT testsupport::named<QMenu>(doc, u"mnuWindow"_qs)->aboutToShow();
        doc->showFindEntries();
        for (QMenu *menu : {testsupport::named<QMenu>(doc, u"mnuFile"_qs),
                            testsupport::named<QMenu>(doc, u"mnuEdit"_qs),
                            testsupport::named<QMenu>(doc, u"mnuOptions"_qs),
                            testsupport::named<QMenu>(doc, u"mnutools"_qs),
                            testsupport::named<QMenu>(doc, u"mnuWindow"_qs),
                            testsupport::named<QMenu>(doc, u"mnuFontSize"_qs)}) {
            checkMenuFits(menu);
            testsupport::saveScreenshot(menu, QStringLiteral("menu-") + menu->objectName());
        }
        // The menu bar shows the document's six titles without clipping.
        QCOMPARE(mdi.menuBar()->actions().size(), 6);
        QVERIFY(mdi.menuBar()->sizeHint().width() < mdi.width());

        doc->textBox()->setText(QStringLiteral("edited"));
        ModalAnswers answers;
        answers.then([&answers](QWidget *w) {
            testsupport::saveScreenshot(w, QStringLiteral("save-prompt"));
            auto *box = qobject_cast<QMessageBox *>(w);
            // The callback stores the text itself, and the count after the close shows that it ran
            // once.
            answers.messages.append(box->text());
            // The question stands on two lines of its own.
            QVERIFY(box->text().split(QLatin1Char('\n')).size() == 2);
            box->button(QMessageBox::No)->click();
        });
        doc->closeDocument();
        QCOMPARE(answers.messages.size(), 1);
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_ShellScreens)
#include "tst_shellscreens.moc"
