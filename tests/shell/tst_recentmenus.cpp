/*
 * Runs the main window against a settings store and checks that the recent-file list agrees in
 * three places: the store, the main window's File menu and each document's File menu. A test
 * starts a frmMDI, opens files through the dialog, a menu entry or addRecentFile(), and then
 * compares stored() and shown() with the expected names, newest first. ModalAnswers must be set up
 * before the call that opens a dialog, since that call returns only once the dialog is closed.
 * Each test ends with exitProgram(), because cleanup() fails if a window is left.
 */
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/recentfilemenu.h"
#include "shell/recentfiles.h"
#include "support/testsupport.h"

#include "modalanswers.h"
#include "shell/mdiprobe.h"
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
    // init() replaces it before each test, so it outlives cleanup() and goes when the next one is
    // assigned or the test object is destroyed.
    std::unique_ptr<shelltest::Env> m_env;

    // The content is size bytes of 'x', one by default, for tests where only the name matters.
    QString fixture(const QString &name, int size = 1) const {
        return m_env->write(name, QByteArray(size, 'x'));
    }

    // Reads the settings with a QSettings of its own, not through the program, so it shows what
    // was really stored. A key that isn't there gives an empty string, so the result has four
    // elements whatever the store holds.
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
        QStringList items;
        // Element 0 is the separator and 1 to 4 are the files, newest first. Hidden elements are
        // passed over, so an empty result means that not even the separator shows. The name comes
        // from data(), because the caption has its ampersands doubled.
        for (const QAction *a : menu->mnuRecentFile) {
            if (a->isVisible())
                items.append(a->isSeparator() ? QStringLiteral("-") : a->data().toString());
        }
        return items;
    }

    static void openThroughDialog(frmMDI &mdi, const QString &name) {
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
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), QStringList{});
        QCOMPARE(shown(mdiprobe::activeDocument(mdi)->recentFileMenu()), QStringList{});
        mdiprobe::exitProgram(mdi);
    }

    void theStoreHandedInIsTheOneUsed() {
        // The test shares ownership of the store, so it can read back what the window wrote there.
        auto store = std::make_shared<platform::MemorySettingsStore>();
        store->setValue(recentfiles::section, recentfiles::keyName(1), QStringLiteral("/x/a.rwx"));
        frmMDI mdi({.settings = store});
        mdi.startUp();
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), (QStringList{"-", "/x/a.rwx"}));
        QCOMPARE(shown(mdiprobe::activeDocument(mdi)->recentFileMenu()),
                 (QStringList{"-", "/x/a.rwx"}));
        // The new name takes the first place and moves the other to the second.
        mdi.addRecentFile(QStringLiteral("/x/b.rwx"));
        QCOMPARE(store->value(recentfiles::section, recentfiles::keyName(1)),
                 QStringLiteral("/x/b.rwx"));
        QCOMPARE(store->value(recentfiles::section, recentfiles::keyName(2)),
                 QStringLiteral("/x/a.rwx"));
        // The user's own settings are not touched.
        QCOMPARE(stored(), QStringList(4, QString()));
        mdiprobe::exitProgram(mdi);
    }

    void fiveFilesLeaveTheNewestFour() {
        frmMDI mdi;
        mdi.startUp();
        QStringList names;
        for (const char *n : {"A.rwx", "B.rwx", "C.rwx", "D.rwx", "E.rwx"})
            names.append(fixture(QString::fromLatin1(n)));
        for (const QString &n : std::as_const(names))
            openThroughDialog(mdi, n);
        // A is the oldest of the five and drops out: E, D, C, B remain.
        const QStringList expected{names[4], names[3], names[2], names[1]};
        QCOMPARE(stored(), expected);
        const QStringList menu = QStringList{"-"} + expected;
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), menu);
        // Every document opened on the way is checked, not just the active one, as each has a menu
        // of its own to be kept up to date.
        for (int s = 1; s <= mdi.docTable().topSlot(); ++s)
            QCOMPARE(shown(mdiprobe::document(mdi, s)->recentFileMenu()), menu);

        // Opening B again, or choosing it from the menu, leaves the order as it was.
        openThroughDialog(mdi, names[1]);
        QCOMPARE(stored(), expected);
        const int before = int(mdiprobe::area(mdi)->subWindowList().size());
        // Entry 4 is the oldest, B. Choosing it opens one more window although B is open already,
        // and doesn't move it to the front.
        mdiprobe::activeDocument(mdi)->recentFileMenu()->mnuRecentFile[4]->trigger();
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), before + 1);
        // The title is the full path in capitals, while the list keeps the name as it was given.
        QCOMPARE(mdiprobe::activeDocument(mdi)->windowTitle(), names[1].toUpper());
        QCOMPARE(stored(), expected);

        // A document opened later shows the same entries below a visible separator.
        QCOMPARE(shown(mdi.newDocument()->recentFileMenu()), menu);
        mdiprobe::exitProgram(mdi);
    }

    void fewerNamesShowFewerEntries() {
        frmMDI mdi;
        mdi.startUp();
        const QString a = fixture(QStringLiteral("a.rwx"));
        openThroughDialog(mdi, a);
        openThroughDialog(mdi, a); // the newest again is not listed twice
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), (QStringList{"-", a}));
        // The three places not in use read back as empty strings.
        QCOMPARE(stored(), (QStringList{a, "", "", ""}));
        mdiprobe::exitProgram(mdi);
    }

    void storedListFillsTheMenusAtStart() {
        {
            // The inner block matters: QSettings writes its changes out when it is destroyed, so
            // the names are stored before the main window reads them.
            QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zembrick"),
                        QStringLiteral("zembrick"));
            // Group and key are spelled out here instead of taken from recentfiles, so a change to
            // the stored names, which would lose users' lists, fails this test.
            s.setValue(QStringLiteral("Recent Files/RecentFile1"),
                       QStringLiteral("/x/new & odd.rwx"));
            s.setValue(QStringLiteral("Recent Files/RecentFile2"), QStringLiteral("/x/old.rwx"));
        }
        frmMDI mdi;
        mdi.startUp();
        const QStringList menu{"-", "/x/new & odd.rwx", "/x/old.rwx"};
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), menu);
        QCOMPARE(shown(mdiprobe::activeDocument(mdi)->recentFileMenu()), menu);
        // In the main window's own File menu two separators stand one under the other.
        mdiprobe::activeDocument(mdi)->closeDocument();
        QMenu *file = mdi.menuBar()->actions().constFirst()->menu();
        // Lays the menu out without showing it, so that its entries have a geometry to ask for.
        file->adjustSize();
        const QList<QAction *> items = file->actions();
        QCOMPARE(items[3]->isSeparator() && items[4]->isSeparator(), true);
        // By default QMenu collapses neighbouring separators into one and gives the hidden one an
        // empty rectangle. Both having a size proves that both are drawn.
        QVERIFY(!file->actionGeometry(items[3]).isEmpty());
        QVERIFY(!file->actionGeometry(items[4]).isEmpty());
        // The caption doubles the ampersand so that it shows as one.
        QCOMPARE(mdiprobe::recentFiles(mdi)->mnuRecentFile[1]->text(),
                 QStringLiteral("/x/new && odd.rwx"));
        mdiprobe::exitProgram(mdi);
    }

    void deletedFileEntryStays() {
        frmMDI mdi;
        mdi.startUp();
        const QString gone = fixture(QStringLiteral("gone.rwx"));
        openThroughDialog(mdi, gone);
        // The file goes only after it has been listed, so the entry is valid but opening it fails.
        QVERIFY(QFile::remove(gone));
        const int before = int(mdiprobe::area(mdi)->subWindowList().size());
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        mdiprobe::activeDocument(mdi)->recentFileMenu()->mnuRecentFile[1]->trigger();
        QCOMPARE(answers.messages, QStringList{"Can't open file: " + gone});
        // The failed open leaves no empty window behind.
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), before);
        QCOMPARE(stored(), (QStringList{gone, "", "", ""}));
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), (QStringList{"-", gone}));
        mdiprobe::exitProgram(mdi);
    }

    void missingFileThroughOpenIsStillListed() {
        frmMDI mdi;
        mdi.startUp();
        const QString missing = m_env->path(QStringLiteral("typed.rwx"));
        ModalAnswers answers;
        // The answers are used in order: first the file dialog, then the message that the file
        // can't be opened.
        answers.chooseFile(missing).press(QMessageBox::Ok);
        mdi.openDocument();
        QCOMPARE(answers.messages, QStringList{"Can't open file: " + missing});
        // The one window is the document that startUp() made.
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 1);
        // Here the name enters the list even though the open failed.
        QCOMPARE(stored().value(0), missing);
        mdiprobe::exitProgram(mdi);
    }

    void entriesOpenWithoutTheSizeLimit() {
        frmMDI mdi;
        mdi.startUp();
        const QString big = fixture(QStringLiteral("big.rwx"), 70000);
        // Lists the file without opening it, so the menu entry is the only way it gets loaded.
        mdi.addRecentFile(big);
        mdiprobe::recentFiles(mdi)->mnuRecentFile[1]->trigger();
        QCOMPARE(mdiprobe::activeDocument(mdi)->windowTitle(), big.toUpper());
        // All 70000 characters arrive, so the text is not cut short either.
        QCOMPARE(mdiprobe::activeDocument(mdi)->textBox()->text().size(), 70000);
        mdiprobe::exitProgram(mdi);
    }

    void saveAsUnderTheProposedNameListsNothingNew() {
        // The proposal is the file's own name, so the list keeps one entry for the file.
        frmMDI mdi;
        mdi.startUp();
        const QString name = fixture(QStringLiteral("Mixed.rwx"));
        openThroughDialog(mdi, name);
        ModalAnswers answers;
        // Accepts the dialog untouched, and so keeps the name it proposes. The cast relies on the
        // widget being a QDialog.
        answers.then([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
        mdiprobe::activeDocument(mdi)->saveAs();
        // Names are kept with their case. A proposal in the capitals of the window title would be
        // another string than Mixed.rwx and could add a second entry.
        QCOMPARE(stored(), (QStringList{name, "", "", ""}));
        // A cancelled Save As changes nothing.
        ModalAnswers cancel;
        // An empty name stands for a cancelled dialog.
        cancel.chooseFile(QString());
        mdiprobe::activeDocument(mdi)->saveAs();
        QCOMPARE(stored(), (QStringList{name, "", "", ""}));
        mdiprobe::exitProgram(mdi);
    }

    void lastDocumentClosingRefreshesTheMainMenu() {
        frmMDI mdi;
        mdi.startUp();
        mdiprobe::showQuadMaker(mdi);
        // Stored behind the menus' back: only a refresh shows it.
        platform::QSettingsStore().setValue(recentfiles::section, QStringLiteral("RecentFile1"),
                                            QStringLiteral("/x/late.rwx"));
        // Writing to the store alone changes no menu, so the entry seen after the close must come
        // from the refresh.
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), QStringList{});
        mdiprobe::document(mdi, 1)->closeDocument();
        QCOMPARE(shown(mdiprobe::recentFiles(mdi)), (QStringList{"-", "/x/late.rwx"}));
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_RecentMenus)
#include "tst_recentmenus.moc"
