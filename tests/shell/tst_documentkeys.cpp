/*
 * Each data row sends one key press to the text box of a newly started main window, then compares
 * the Edit menu commands that fired, the text, the clipboard and the changed mark. Qt Test calls
 * keys once per row of keys_data. init puts a new settings folder in place before each row, and
 * cleanup fails the row if a window outlives it. The starting text, clipboard and changed mark are
 * set before the key goes out, so a difference afterwards comes from the key.
 */
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/mdiprobe.h"
#include "shell/frmnotepad.h"
#include "support/testsupport.h"

#include "shelltest.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

// The keys of a document's text area: a text box's other clipboard keys run the Edit menu's
// commands, as Ctrl+X, Ctrl+C and Ctrl+V do, and keys that no command has change nothing and do
// not mark the document changed (X11's own Ctrl+D and Ctrl+K are the end-to-end test's).
class tst_DocumentKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<shelltest::Env> m_env;

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    // Runs after the row's function has returned, so its local main window is already destroyed
    // when the windows are counted.
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void keys_data() {
        // In "ab\r\ncd" the second line starts at position 4, because the line end counts as two
        // characters. Length 2 selects "cd", and 0 leaves only a caret before the c.
        QTest::addColumn<int>("length"); // of the selection at the start of the second line
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("command"); // the Edit menu entry that runs, if any
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");

        const int shift = Qt::ShiftModifier;
        const int ctrl = Qt::ControlModifier;
        const QString text = QStringLiteral("ab\r\ncd");
        QTest::newRow("Shift+Del cuts") << 2 << int(Qt::Key_Delete) << shift << "mnuECut"
                                        << "ab\r\n"
                                        << "cd";
        // The command still runs without a selection: the text stays, but "clip" is replaced by an
        // empty text.
        QTest::newRow("Shift+Del with nothing selected empties the clipboard")
            << 0 << int(Qt::Key_Delete) << shift << "mnuECut" << text << "";
        QTest::newRow("Ctrl+Ins copies")
            << 2 << int(Qt::Key_Insert) << ctrl << "mnuECopy" << text << "cd";
        QTest::newRow("Ctrl+Ins with nothing selected empties the clipboard")
            << 0 << int(Qt::Key_Insert) << ctrl << "mnuECopy" << text << "";
        QTest::newRow("Shift+Ins pastes") << 2 << int(Qt::Key_Insert) << shift << "mnuEPaste"
                                          << "ab\r\nclip"
                                          << "clip";
        // From here on the command is empty: no action may fire, and text and clipboard keep their
        // starting values.
        QTest::newRow("Ctrl+D") << 0 << int(Qt::Key_D) << ctrl << "" << text << "clip";
        QTest::newRow("Ctrl+D with a selection")
            << 2 << int(Qt::Key_D) << ctrl << "" << text << "clip";
        QTest::newRow("Ctrl+K") << 0 << int(Qt::Key_K) << ctrl << "" << text << "clip";
        QTest::newRow("Ctrl+Backspace")
            << 0 << int(Qt::Key_Backspace) << ctrl << "" << text << "clip";
        QTest::newRow("Ctrl+Del") << 0 << int(Qt::Key_Delete) << ctrl << "" << text << "clip";
    }

    void keys() {
        QFETCH(int, length);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, command);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);

        frmMDI mdi;
        mdi.startUp();
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        platform::TextBox *box = doc->textBox();
        box->setText(QStringLiteral("ab\r\ncd"));
        box->setFocus();
        // Qt matches menu shortcuts only in the active window, so the key must wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        box->setSelection(4, length);
        doc->setChanged(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        // Collects names in the order they fire, so a second command or a command run twice also
        // fails the comparison.
        QStringList ran;
        for (QAction *a : doc->findChildren<QAction *>()) {
            connect(a, &QAction::triggered, this, [&ran, a] { ran.append(a->objectName()); });
        }

        QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(ran, command.isEmpty() ? QStringList() : QStringList{command});
        QCOMPARE(box->text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The expected text also decides the expected mark: only rows whose text differs from the
        // start may leave the document changed.
        QCOMPARE(doc->changed(), text != QLatin1String("ab\r\ncd"));
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_DocumentKeys)
#include "tst_documentkeys.moc"
