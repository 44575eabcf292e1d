/*
 * Loads bytes into a text box, edits them by keyboard, selection, clipboard and undo, and compares
 * the bytes that come back. The box keeps its text in blocks and, beside it, a list of the line
 * ends between them; setFileBytes() fills both and fileBytes() joins them again. An edit therefore
 * has to add, drop or move entries of the list in step with the blocks, and undo and redo have to
 * bring them back. Positions given to the box count any line end as two characters, whatever it is
 * in the file.
 */
#include "platform/textbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>

using platform::TextBox;

namespace {

// The text box's own drag-and-drop and clipboard hooks, as Qt calls them.
class MimeHooks : public TextBox {
public:
    using TextBox::createMimeDataFromSelection;
    using TextBox::insertFromMimeData;
};

} // namespace

// The text box keeps each line's own end through loading, editing and saving.
class tst_TextBoxLineEnds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileBytesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF") << QByteArray("clump\n  vertex 1 2 3\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r\rc");
        // LF CR is two line ends with an empty line between, so this row has five ends and six
        // blocks.
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\n\re");
        QTest::newRow("Latin-1") << QByteArray("# \xe9t\xe9\r\nColor 1 0 0\n");
        QTest::newRow("UTF-8") << QByteArray("# \xc3\xa9t\xc3\xa9\n");
        // The length is given because the constructor would otherwise stop at the NUL.
        QTest::newRow("NUL") << QByteArray("a\0b\nc", 5);
        // These are U+2028, U+2029, U+00A0 and U+FDD0, which Qt's text documents use for
        // themselves or replace when giving plain text. The literal is split because a following
        // b, c, d or e would be read as part of the hex escape.
        QTest::newRow("Unicode separators and no-break space") << QByteArray("a\xe2\x80\xa8"
                                                                             "b\xe2\x80\xa9"
                                                                             "c\xc2\xa0"
                                                                             "d\xef\xb7\x90"
                                                                             "e");
        QTest::newRow("empty") << QByteArray();
    }

    void fileBytesRoundTrip() {
        QFETCH(QByteArray, bytes);
        TextBox box;
        box.setFileBytes(bytes);
        QCOMPARE(box.fileBytes(), bytes);
        // Line ends separate blocks: "a\r\nb\r\n" has two ends and three blocks, the last one
        // empty. The empty file has one block and no end.
        QCOMPARE(box.lineEnds().size(), box.document()->blockCount() - 1);
    }

    void editsKeepTheOtherLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("start");  // CR LF counting
        QTest::addColumn<int>("length"); // selection to replace
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QByteArray>("expected");

        // "a\nb\rc\n" counts a = 0, line end 1-2, b = 3, line end 4-5, c = 6.
        QTest::newRow("inserted CR LF") << QByteArray("ab\ncd\r") << 1 << 0 << "\r\n"
                                        << QByteArray("a\r\nb\ncd\r");
        // Here a = 0, b = 1 and the line end is 2-3, so position 4 is in front of c. The new end
        // has to go behind the LF in the list, not before it.
        QTest::newRow("CR LF inserted at the start of a line")
            << QByteArray("ab\ncd\r") << 4 << 0 << "\r\n"
            << QByteArray("ab\n\r\ncd\r");
        QTest::newRow("inserted LF stays LF") << QByteArray("ab\r\ncd") << 1 << 0 << "\n"
                                              << QByteArray("a\nb\r\ncd");
        QTest::newRow("joining removes the end between the lines")
            << QByteArray("a\nb\rc\n") << 4 << 2 << "" << QByteArray("a\nbc\n");
        // The first entry of the list goes, and the CR moves up to take its place.
        QTest::newRow("joining the first two lines")
            << QByteArray("a\nb\rc\n") << 1 << 2 << "" << QByteArray("ab\rc\n");
        QTest::newRow("inserted lines keep their ends")
            << QByteArray("a\nb\n") << 3 << 0 << "x\ny\r\nz\r" << QByteArray("a\nx\ny\r\nz\rb\n");
        // Positions 0 to 6 cover a, LF, b, CR and c. Two ends disappear, and the LF after c is the
        // one that must survive.
        QTest::newRow("replacing across lines")
            << QByteArray("a\nb\rc\nd") << 0 << 7 << "z" << QByteArray("z\nd");
        QTest::newRow("editing within a line")
            << QByteArray("a\nbb\rc") << 3 << 1 << "QQ" << QByteArray("a\nQQb\rc");
    }

    void editsKeepTheOtherLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, insert);
        QFETCH(QByteArray, expected);

        TextBox box;
        box.setFileBytes(bytes);
        // With length 0 the next call inserts, and with an empty string it deletes.
        box.setSelection(start, length);
        box.setSelText(insert);
        QCOMPARE(box.fileBytes(), expected);
    }

    void keysKeepTheOtherLineEnds() {
        TextBox box;
        box.setFileBytes("one\ntwo\rthree");
        box.setSelection(6, 0); // after the "t" of two
        // Both keys must give a real line end, stored as CR LF. Qt's own text widgets put a line
        // separator inside the block for Shift+Return.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(box.fileBytes(), QByteArray("one\nt\r\n\r\nwo\rthree"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.fileBytes(), QByteArray("one\ntwo\rthree"));
        // Two undos answer the two Backspaces; the next two take back the Return keys.
        box.undo();
        box.undo();
        QCOMPARE(box.fileBytes(), QByteArray("one\nt\r\n\r\nwo\rthree"));
        // Undoing the typed line ends gives the file's bytes back.
        box.undo();
        box.undo();
        QCOMPARE(box.fileBytes(), QByteArray("one\ntwo\rthree"));
    }

    void movedTextKeepsItsLineEnds() {
        // A drag takes the selection as the clipboard does and drops it elsewhere in one step.
        MimeHooks box;
        box.setFileBytes("first\nsecond\rthird\nlast");
        box.setSelection(0, 9); // "first", its LF and "se"
        // The mime data belongs to the caller; insertFromMimeData() only reads it.
        std::unique_ptr<QMimeData> dragged(box.createMimeDataFromSelection());
        QTextCursor c = box.textCursor();
        // The edit block makes removal and insertion one undo step, so the single undo() below has
        // to restore the line ends of both.
        c.beginEditBlock();
        c.removeSelectedText();
        c.movePosition(QTextCursor::End);
        // insertFromMimeData() inserts at the box's own cursor, so the place of the drop has to be
        // handed over first.
        box.setTextCursor(c);
        box.insertFromMimeData(dragged.get());
        c.endEditBlock();
        QCOMPARE(box.fileBytes(), QByteArray("cond\rthird\nlastfirst\nse"));
        box.undo();
        QCOMPARE(box.fileBytes(), QByteArray("first\nsecond\rthird\nlast"));
    }

    void editsKeepTheFileLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("clump\n  vertex 1 2 3\nend\n");
        QTest::newRow("CR") << QByteArray("clump\r  vertex 1 2 3\rend\r");
        QTest::newRow("mixed") << QByteArray("clump\r\n  vertex 1 2 3\nend\rlast");
    }

    void editsKeepTheFileLineEnds() {
        QFETCH(QByteArray, bytes);
        TextBox box;
        box.setFileBytes(bytes);
        // The index of " 3" plus 2 is where the second line end begins. For the LF row this gives
        // "clump  vertex 1 2 3" and "\nend\n". Every row must start with the same two lines for
        // this to work.
        const QByteArray joined =
            QByteArray("clump  vertex 1 2 3") + bytes.sliced(bytes.indexOf(" 3") + 2);

        // Deleting the first line end, by Del and by a command; undo and redo give back exactly it.
        box.setSelStart(5);
        QTest::keyClick(&box, Qt::Key_Delete);
        QCOMPARE(box.fileBytes(), joined);
        box.undo();
        QCOMPARE(box.fileBytes(), bytes);
        box.redo();
        QCOMPARE(box.fileBytes(), joined);
        box.undo();
        // The same line end as a selection: "clump" takes 0-4, the end 5-6, even where it is one
        // byte in the file.
        box.setSelection(5, 2);
        box.setSelText(QString());
        QCOMPARE(box.fileBytes(), joined);
        // The key takes another way into undo than the direct call above, and must restore the
        // same bytes.
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.fileBytes(), bytes);

        // Copy and Cut put the text's own line ends on the clipboard; Paste puts them back.
        box.selectAll();
        box.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(bytes));
        box.cut();
        QCOMPARE(box.fileBytes(), QByteArray());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(bytes));
        box.paste();
        QCOMPARE(box.fileBytes(), bytes);
        // One undo for the paste and one for the cut.
        box.undo();
        box.undo();
        QCOMPARE(box.fileBytes(), bytes);

        // Text from elsewhere is pasted as it is; a typed line end is CR LF.
        QGuiApplication::clipboard()->setText(QStringLiteral("a\rb\nc"));
        // Also drops any selection the undo left, so the paste appends and replaces nothing.
        box.moveCursor(QTextCursor::End);
        box.paste();
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.fileBytes(), bytes + "a\rb\nc\r\n");
        // Takes back the Return alone, not the paste before it.
        box.undo();
        QCOMPARE(box.fileBytes(), bytes + "a\rb\nc");
    }

    void positionsCountEveryLineEndAsTwo() {
        TextBox box;
        // The positions are ab 0-1, line end 2-3, cd 4-5, line end 6-7, ef 8-9.
        box.setFileBytes("ab\ncd\ref");
        QCOMPARE(box.text(), QStringLiteral("ab\r\ncd\r\nef"));
        box.setSelection(4, 2);
        QCOMPARE(box.selText(), QStringLiteral("cd"));
        box.setSelection(2, 2);
        QCOMPARE(box.selText(), QStringLiteral("\r\n"));
        QCOMPARE(box.selStart(), 2);
        QCOMPARE(box.selLength(), 2);
    }

    void setTextStartsOverWithCrLf() {
        TextBox box;
        box.setFileBytes("a\nb\rc");
        // The recorded LF and CR must not be carried over, nor the ends inside the new text: both
        // become CR LF.
        box.setText(QStringLiteral("x\ny\rz"));
        QCOMPARE(box.fileBytes(), QByteArray("x\r\ny\r\nz"));
        QCOMPARE(box.encoding(), platform::TextEncoding::Utf8);
    }
};

QTEST_MAIN(tst_TextBoxLineEnds)
#include "tst_textboxlineends.moc"
