/*
 * Drives a text box with one synthetic key per data row and compares the bytes, the caret and the
 * change signal with what the row expects. Before the key, the box gets the same three-line text,
 * a selection and, in some rows, a typed x that may be undone again, so that undo and redo have
 * something to act on. Positions count a line end as two whatever its bytes, so they run ahead of
 * byte offsets after a lone LF. The first rows are keys that must do their work; the later ones
 * must leave the text as it stood.
 */
#include "platform/textbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

using platform::TextBox;

// Which keys edit a text box, and how: the editing keys every text box has do their work, the same
// with every desktop's key bindings; no other key changes the text. The test runs headless (Qt's
// own key bindings) and under Xvfb (the X11 ones, where Ctrl+D deletes and Ctrl+K cuts a line).
class tst_TextBoxKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keys_data() {
        QTest::addColumn<int>("start"); // the selection before the key, CR LF counting
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("before"); // what the user did first
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("caret"); // the selection's start afterwards

        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int alt = Qt::AltModifier;
        // Serves as the expected result too, wherever the box should end with the text it was
        // loaded with. keys() loads the same bytes from its own literal, so the two must be
        // changed together.
        const QByteArray text("ab\ncd\r\nef");
        // "ab\ncd\r\nef": a = 0, b = 1, LF 2-3, c = 4, d = 5, CR LF 6-7, e = 8, f = 9; the caret
        // stands before "cd".
        QTest::newRow("Delete") << 4 << 0 << "" << int(Qt::Key_Delete) << none
                                << QByteArray("ab\nd\r\nef") << 4;
        QTest::newRow("Delete on the keypad")
            << 4 << 0 << "" << int(Qt::Key_Delete) << int(Qt::KeypadModifier)
            << QByteArray("ab\nd\r\nef") << 4;
        // The caret is at the start of "cd", so the LF goes as a whole: one byte fewer, but the
        // caret moves from 4 to 2.
        QTest::newRow("Backspace")
            << 4 << 0 << "" << int(Qt::Key_Backspace) << none << QByteArray("abcd\r\nef") << 2;
        QTest::newRow("Shift+Backspace")
            << 4 << 0 << "" << int(Qt::Key_Backspace) << shift << QByteArray("abcd\r\nef") << 2;
        // A typed line end is CR LF even after a line that ends in LF; the caret moves from 4 to
        // 6.
        QTest::newRow("Enter") << 4 << 0 << "" << int(Qt::Key_Return) << none
                               << QByteArray("ab\n\r\ncd\r\nef") << 6;
        QTest::newRow("Shift+Enter is Enter")
            << 4 << 0 << "" << int(Qt::Key_Return) << shift << QByteArray("ab\n\r\ncd\r\nef") << 6;
        QTest::newRow("Enter on the keypad")
            << 4 << 0 << "" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
            << QByteArray("ab\n\r\ncd\r\nef") << 6;
        QTest::newRow("typing") << 4 << 0 << "" << int(Qt::Key_X) << none
                                << QByteArray("ab\nxcd\r\nef") << 5;
        QTest::newRow("typing over a selection")
            << 4 << 2 << "" << int(Qt::Key_X) << none << QByteArray("ab\nx\r\nef") << 5;
        QTest::newRow("Ctrl+X") << 4 << 2 << "" << int(Qt::Key_X) << ctrl
                                << QByteArray("ab\n\r\nef") << 4;
        QTest::newRow("Shift+Del cuts")
            << 4 << 2 << "" << int(Qt::Key_Delete) << shift << QByteArray("ab\n\r\nef") << 4;
        // The clipboard holds Q and a lone CR: the CR is pasted unchanged but counts as two, so
        // the caret ends at 4 + 1 + 2 = 7.
        QTest::newRow("Ctrl+V") << 4 << 0 << "" << int(Qt::Key_V) << ctrl
                                << QByteArray("ab\nQ\rcd\r\nef") << 7;
        QTest::newRow("Shift+Ins pastes")
            << 4 << 0 << "" << int(Qt::Key_Insert) << shift << QByteArray("ab\nQ\rcd\r\nef") << 7;
        QTest::newRow("Ctrl+C copies") << 4 << 2 << "" << int(Qt::Key_C) << ctrl << text << 4;
        QTest::newRow("Ctrl+Z") << 4 << 0 << "typed" << int(Qt::Key_Z) << ctrl << text << 4;
        // Typing x at 4 and undoing it leaves something to redo; the redo puts the x back with the
        // caret after it, at 5.
        QTest::newRow("Ctrl+Y") << 4 << 0 << "typed, undone" << int(Qt::Key_Y) << ctrl
                                << QByteArray("ab\nxcd\r\nef") << 5;
        QTest::newRow("Ctrl+Shift+Z") << 4 << 0 << "typed, undone" << int(Qt::Key_Z)
                                      << (ctrl | shift) << QByteArray("ab\nxcd\r\nef") << 5;
        QTest::newRow("Right") << 4 << 0 << "" << int(Qt::Key_Right) << none << text << 5;
        QTest::newRow("Left") << 4 << 0 << "" << int(Qt::Key_Left) << none << text << 2;
        QTest::newRow("End") << 4 << 0 << "" << int(Qt::Key_End) << none << text << 6;
        // Six letters and two line ends of two make 10, though the text has 9 bytes.
        QTest::newRow("Ctrl+End") << 4 << 0 << "" << int(Qt::Key_End) << ctrl << text << 10;
        // The caret column holds the selection's start, which stays at 4 while the other end moves
        // down.
        QTest::newRow("Shift+Down selects")
            << 4 << 0 << "" << int(Qt::Key_Down) << shift << text << 4;

        // Keys that edit in some desktop's bindings but are no text box's editing keys.
        QTest::newRow("Ctrl+D") << 4 << 0 << "" << int(Qt::Key_D) << ctrl << text << 4;
        QTest::newRow("Ctrl+K") << 4 << 0 << "" << int(Qt::Key_K) << ctrl << text << 4;
        QTest::newRow("Ctrl+U") << 4 << 0 << "" << int(Qt::Key_U) << ctrl << text << 4;
        QTest::newRow("Ctrl+Backspace")
            << 4 << 0 << "" << int(Qt::Key_Backspace) << ctrl << text << 4;
        QTest::newRow("Ctrl+Del") << 4 << 0 << "" << int(Qt::Key_Delete) << ctrl << text << 4;
        // The x is typed first so that an undo would show; the key must leave it in place.
        QTest::newRow("Alt+Backspace") << 4 << 0 << "typed" << int(Qt::Key_Backspace) << alt
                                       << QByteArray("ab\nxcd\r\nef") << 5;
        QTest::newRow("Alt+Shift+Backspace")
            << 4 << 0 << "typed, undone" << int(Qt::Key_Backspace) << (alt | shift) << text << 4;
        QTest::newRow("Ctrl+Shift+Ins")
            << 4 << 0 << "" << int(Qt::Key_Insert) << (ctrl | shift) << text << 4;
        QTest::newRow("Ctrl+Enter") << 4 << 0 << "" << int(Qt::Key_Return) << ctrl << text << 4;
        QTest::newRow("Alt+D") << 4 << 0 << "" << int(Qt::Key_D) << alt << text << 4;
        QTest::newRow("F14 (Undo on X11)")
            << 4 << 0 << "typed" << int(Qt::Key_F14) << none << QByteArray("ab\nxcd\r\nef") << 5;
        QTest::newRow("F18 (Paste on X11)")
            << 4 << 0 << "" << int(Qt::Key_F18) << none << text << 4;
        // Needs the selection: a cut without one would change nothing and the row could not fail.
        QTest::newRow("F20 (Cut on X11)") << 4 << 2 << "" << int(Qt::Key_F20) << none << text << 4;
        QTest::newRow("Ctrl+D with a selection")
            << 4 << 2 << "" << int(Qt::Key_D) << ctrl << text << 4;
        QTest::newRow("Ctrl+K at the end of a line")
            << 6 << 0 << "" << int(Qt::Key_K) << ctrl << text << 6;
    }

    void keys() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, before);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QByteArray, after);
        QFETCH(int, caret);

        // Set for each row, because the copy and cut rows replace the clipboard's contents.
        QGuiApplication::clipboard()->setText(QStringLiteral("Q\r"));
        TextBox box;
        box.setFileBytes("ab\ncd\r\nef");
        box.setSelection(start, length);
        // "typed, undone" starts with "typed" as well, so it types the x and then also undoes it.
        if (before.startsWith(QLatin1String("typed"))) {
            QTest::keyClick(&box, Qt::Key_X);
            if (before.endsWith(QLatin1String("undone")))
                box.undo();
        }
        // Taken after the preparation, as is the spy, so that only the key under test counts.
        const QByteArray was = box.fileBytes();
        QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(box.fileBytes(), after);
        QCOMPARE(box.selStart(), caret);
        // A key that leaves the text alone does not mark it changed either.
        QCOMPARE(changed.isEmpty(), after == was);
    }
};

QTEST_MAIN(tst_TextBoxKeys)
#include "tst_textboxkeys.moc"
