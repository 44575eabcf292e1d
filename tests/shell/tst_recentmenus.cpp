/*
 * Runs the main window through opening, saving, closing and menu choices, then compares two views
 * of the recent-file list: the visible menu entries and the values in the settings. A test scripts
 * its dialog answers before the call that raises the dialog, because a modal dialog holds up that
 * call until it is answered. Each test works in an environment made by init() and ends with
 * exitProgram(), after which cleanup() checks that no window remains.
 */
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/recentfilemenu.h"
#include "shell/recentfiles.h"
#include "support/testsupport.h"

#include "modalanswers.h"
#include "shelltest.h"

#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

// The recent-file list as the File menus show it and the settings store keeps it.
class tst_RecentMenus : public QObject {
    Q_OBJECT

private:
    // Stays alive through cleanup() and is replaced by the next init(), so the fixture files of
    // one test belong to its own environment.
    std::unique_ptr<shelltest::Env> m_env;

    QString fixture(const QString &name, int size = 1) const {
        return m_env->write(name, QByteArray(size, 'x'));
    }

    // Goes to the settings directly and not through a menu, so a stale menu cannot hide a wrong
    // value. A missing key gives an empty string, which keeps the result at four items.
    static QStringList stored() {
        QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zembrick"),
                    QStringLiteral("zembrick"));
        s.beginGroup(recentfiles::section);
        QStringList values;
        for (int k = 1; k <= 4; ++k)
            values.append(s.value(recentfiles::keyName(k)).toString());
        return values;
    }

    // What a File menu shows at its end: its visible recent-file elements ("-" for the separator).
    static QStringList shown(const RecentFileMenu *menu) {
        // Takes the name from the action's data because the caption has its ampersands doubled.
        // Element 0 of the array is the separator, so the newest name is element 1.
        QStringList items;
        for (const QAction *a : menu->mnuRecentFile) {
            if (a->isVisible())
                items.append(a->isSeparator() ? QStringLiteral("-") : a->data().toString());
        }
        return items;
    }

    static void openThroughDialog(frmMDI &mdi, const QString &name) {
        // Must exist, with its answer set, before openDocument() runs.
        ModalAnswers answers;
        answers.chooseFile(name);
        mdi.openDocument();
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void emptyStoreShowsNothing() {
        frmMDI mdi;
        mdi.startUp();
        QCOMPARE(shown(mdi.recentFiles()), QStringList{});
        QCOMPARE(shown(mdi.activeDocument()->recentFileMenu()), QStringList{});
        mdi.exitProgram();
    }

    void fiveFilesLeaveTheNewestFour() {
        frmMDI mdi;
        mdi.startUp();
        QStringList names;
        for (const char *n : {"A.rwx", "B.rwx", "C.rwx", "D.rwx", "E.rwx"})
            names.append(fixture(QString::fromLatin1(n)));
        for (const QString &n : std::as_const(names))
            openThroughDialog(mdi, n);
        // names runs from A at index 0 to E at index 4, so this is E, D, C, B, with A dropped.
        const QStringList expected{names[4], names[3], names[2], names[1]};
        QCOMPARE(stored(), expected);
        const QStringList menu = QStringList{"-"} + expected;
        QCOMPARE(shown(mdi.recentFiles()), menu);
        // Document slots count from 1, and each open document carries its own copy of the menu, so
        // all of them must have been refreshed.
        for (int s = 1; s <= mdi.docTable().topSlot(); ++s)
            QCOMPARE(shown(mdi.document(s)->recentFileMenu()), menu);

        // Opening B again, or choosing it from the menu, leaves the order as it was.
        openThroughDialog(mdi, names[1]);
        // B was already listed at the fourth key; a listed name is not moved to the front.
        QCOMPARE(stored(), expected);
        const int before = int(mdi.mdiArea()->subWindowList().size());
        // Behind the separator at 0 come E, D, C and B, so element 4 is B.
        mdi.activeDocument()->recentFileMenu()->mnuRecentFile[4]->trigger();
        // Choosing a file that is already open gives another window; it does not switch to the
        // existing one.
        QCOMPARE(mdi.mdiArea()->subWindowList().size(), before + 1);
        QCOMPARE(mdi.activeDocument()->windowTitle(), names[1].toUpper());
        QCOMPARE(stored(), expected);

        // A document opened later shows the same entries below a visible separator.
        QCOMPARE(shown(mdi.newDocument()->recentFileMenu()), menu);
        mdi.exitProgram();
    }

    void fewerNamesShowFewerEntries() {
        frmMDI mdi;
        mdi.startUp();
        const QString a = fixture(QStringLiteral("a.rwx"));
        openThroughDialog(mdi, a);
        openThroughDialog(mdi, a); // the newest again is not listed twice
        QCOMPARE(shown(mdi.recentFiles()), (QStringList{"-", a}));
        QCOMPARE(stored(), (QStringList{a, "", "", ""}));
        mdi.exitProgram();
    }

    void storedListFillsTheMenusAtStart() {
        {
            // The inner block destroys this object, which writes its values out before the main
            // window starts and reads them.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zembrick"),
                        QStringLiteral("zembrick"));
            s.setValue(QStringLiteral("Recent Files/RecentFile1"),
                       QStringLiteral("/x/new & odd.rwx"));
            s.setValue(QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("/x/old.rwx"));
        }
        frmMDI mdi;
        mdi.startUp();
        const QStringList menu{"-", "/x/new & odd.rwx", "/x/old.rwx"};
        QCOMPARE(shown(mdi.recentFiles()), menu);
        QCOMPARE(shown(mdi.activeDocument()->recentFileMenu()), menu);
        // In the main window's own File menu two separators stand one under the other.
        mdi.activeDocument()->closeDocument();
        QMenu *file = mdi.menuBar()->actions().constFirst()->menu();
        file->adjustSize();
        const QList<QAction *> items = file->actions();
        QCOMPARE(items[3]->isSeparator() && items[4]->isSeparator(), true);
        // QMenu by default collapses neighbouring separators and gives the hidden one an empty
        // rectangle. Two filled rectangles therefore prove that both lines are drawn, which the
        // separator flags alone would not.
        QVERIFY(!file->actionGeometry(items[3]).isEmpty());
        QVERIFY(!file->actionGeometry(items[4]).isEmpty());
        // The caption doubles the ampersand so that it shows as one.
        QCOMPARE(mdi.recentFiles()->mnuRecentFile[1]->text(), QStringLiteral("/x/new && odd.rwx"));
        mdi.exitProgram();
    }

    void deletedFileEntryStays() {
        frmMDI mdi;
        mdi.startUp();
        const QString gone = fixture(QStringLiteral("gone.rwx"));
        openThroughDialog(mdi, gone);
        // Removed after it was opened and listed, so the entry is valid in the menu but its file
        // can no longer be read.
        QVERIFY(QFile::remove(gone));
        const int before = int(mdi.mdiArea()->subWindowList().size());
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        mdi.activeDocument()->recentFileMenu()->mnuRecentFile[1]->trigger();
        QCOMPARE(answers.messages, QStringList{"Can't open file: " + gone});
        // The failed load leaves no empty window behind.
        QCOMPARE(mdi.mdiArea()->subWindowList().size(), before);
        QCOMPARE(stored(), (QStringList{gone, "", "", ""}));
        QCOMPARE(shown(mdi.recentFiles()), (QStringList{"-", gone}));
        mdi.exitProgram();
    }

    void missingFileThroughOpenIsStillListed() {
        frmMDI mdi;
        mdi.startUp();
        const QString missing = m_env->path(QStringLiteral("typed.rwx"));
        ModalAnswers answers;
        // The answers are used in this order: first the file dialog returns the name, then the
        // message box about the failure is dismissed.
        answers.chooseFile(missing).press(QMessageBox::Ok);
        mdi.openDocument();
        QCOMPARE(answers.messages, QStringList{"Can't open file: " + missing});
        // The one window is the document from start-up.
        QCOMPARE(mdi.mdiArea()->subWindowList().size(), 1);
        // The name is listed even though the file never loaded.
        QCOMPARE(stored().value(0), missing);
        mdi.exitProgram();
    }

    void entriesOpenWithoutTheSizeLimit() {
        frmMDI mdi;
        mdi.startUp();
        const QString big = fixture(QStringLiteral("big.rwx"), 70000);
        // Lists the name without opening the file, so the trigger below is the first load and goes
        // through the menu's route, not the Open dialog's.
        mdi.addRecentFile(big);
        mdi.recentFiles()->mnuRecentFile[1]->trigger();
        QCOMPARE(mdi.activeDocument()->windowTitle(), big.toUpper());
        // The whole text must arrive: one character for each of the 70000 bytes written.
        QCOMPARE(mdi.activeDocument()->textBox()->text().size(), 70000);
        mdi.exitProgram();
    }

    void saveAsUnderTheProposedNameListsNothingNew() {
        // The proposal is the file's own name, so the list keeps one entry for the file.
        frmMDI mdi;
        mdi.startUp();
        const QString name = fixture(QStringLiteral("Mixed.rwx"));
        openThroughDialog(mdi, name);
        ModalAnswers answers;
        // Accepts the dialog untouched, so the proposed name is what gets saved. The cast is
        // unchecked and relies on the widget being a QDialog.
        answers.then([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        mdi.activeDocument()->saveAs();
        // The mixed-case name matters: window titles are in upper case and list names are compared
        // by exact case, so a proposal taken from the title would add a second entry.
        QCOMPARE(stored(), (QStringList{name, "", "", ""}));
        // A cancelled Save As changes nothing.
        ModalAnswers cancel;
        // An empty name stands for a cancelled dialog.
        cancel.chooseFile(QString());
        mdi.activeDocument()->saveAs();
        QCOMPARE(stored(), (QStringList{name, "", "", ""}));
        mdi.exitProgram();
    }

    void lastDocumentClosingRefreshesTheMainMenu() {
        frmMDI mdi;
        mdi.startUp();
        mdi.showQuadMaker();
        // Stored behind the menus' back: only a refresh shows it.
        platform::QSettingsStore().setValue(recentfiles::section, QStringLiteral("RecentFile1"),
                                            QStringLiteral("/x/late.rwx"));
        QCOMPARE(shown(mdi.recentFiles()), QStringList{});
        // Slot 1 holds the start-up document, the last one open; closing it makes the main window
        // read the list again.
        mdi.document(1)->closeDocument();
        QCOMPARE(shown(mdi.recentFiles()), (QStringList{"-", "/x/late.rwx"}));
        mdi.exitProgram();
    }
};

QTEST_MAIN(tst_RecentMenus)
#include "tst_recentmenus.moc"
