/*
 * Drives the main window through its menu bar and keyboard and checks which tool windows show up
 * among the application's top-level widgets. A test body builds an frmMDI, calls startUp(), acts,
 * looks the window up by object name and ends with mdiprobe::exitProgram(). Both tests count on a
 * document being active right after startUp(), because closing it is how they reach the state
 * without one. init() supplies a fresh environment for each data row, and cleanup() fails the row
 * if a window is left behind.
 */
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"

#include "shell/mdiprobe.h"
#include "shelltest.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The Tools and About entries of the main window and of a document open the free tool windows.
class tst_ToolEntries : public QObject {
    Q_OBJECT

private:
    // Replaced by init() for every row; the new environment is built before the assignment
    // destroys the old one.
    std::unique_ptr<shelltest::Env> m_env;

    // A hidden window counts as not open: only a visible one is returned, else null.
    static QWidget *shownWindow(const QString &name) {
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows) {
            if (w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }

    // Looks at the bar entry itself, then one menu level below it, and goes no deeper. The first
    // match in bar order wins; null if there is none.
    static QAction *barEntry(QMainWindow &mdi, const QString &name) {
        const QList<QAction *> bar = mdi.menuBar()->actions();
        for (QAction *top : bar) {
            if (top->objectName() == name)
                return top;
            const QList<QAction *> items =
                top->menu() ? top->menu()->actions() : QList<QAction *>{};
            for (QAction *a : items) {
                if (a->objectName() == name)
                    return a;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void entriesOpenTheirWindow_data() {
        QTest::addColumn<bool>("fromDocument");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");

        QTest::newRow("main window: Color Designer") << false << "mnuColor"
                                                     << "frmColorBars";
        QTest::newRow("main window: Texture Picker") << false << "mnutexture"
                                                     << "frmtexture";
        QTest::newRow("main window: About") << false << "mnuabout"
                                            << "AboutZembrick";
        QTest::newRow("document: Color Designer") << true << "mnuColor"
                                                  << "frmColorBars";
        QTest::newRow("document: Texture Picker") << true << "mnutexture"
                                                  << "frmtexture";
        QTest::newRow("document: About") << true << "mnuabout"
                                         << "AboutZembrick";
    }

    void entriesOpenTheirWindow() {
        QFETCH(bool, fromDocument);
        QFETCH(QString, entry);
        QFETCH(QString, window);

        frmMDI mdi;
        mdi.startUp();
        if (!fromDocument)
            mdiprobe::activeDocument(mdi)->closeDocument();
        // Looked up after the document may have been closed, so the search sees the bar as it
        // stands in the state under test.
        QAction *a = barEntry(mdi, entry);
        QVERIFY(a);
        a->trigger();
        QWidget *shown = shownWindow(window);
        QVERIFY(shown);
        // A free window, not a child of the main window.
        QVERIFY(shown->isWindow());
        QCOMPARE(shown->parentWidget(), nullptr);
        // Choosing the entry again must not open a second window: the visible ones of that name
        // still add up to 1.
        a->trigger();
        int count = 0;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            count += w->objectName() == window && w->isVisible();
        QCOMPARE(count, 1);
        // With no parent to take it along, the tool window has to be closed by the exit itself.
        mdiprobe::exitProgram(mdi);
        QVERIFY(!shownWindow(window));
    }

    void mainWindowShortcutsOnlyWithoutChildren_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("window");

        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << "frmColorBars";
        QTest::newRow("Ctrl+T") << int(Qt::Key_T) << "frmtexture";
    }

    void mainWindowShortcutsOnlyWithoutChildren() {
        QFETCH(int, key);
        QFETCH(QString, window);

        frmMDI mdi;
        mdi.startUp();
        // Qt matches window shortcuts against the active window, so without this wait a key that
        // opens nothing would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        QTest::keyClick(&mdi, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(!shownWindow(window));
        // The same key now has to work, which shows that the open document was what held it back.
        mdiprobe::activeDocument(mdi)->closeDocument();
        QTest::keyClick(&mdi, Qt::Key(key), Qt::ControlModifier);
        QVERIFY(shownWindow(window));
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_ToolEntries)
#include "tst_toolentries.moc"
