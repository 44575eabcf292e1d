#include "platform/textbox.h"

#include <QTest>
#include <QTextCursor>

using platform::TextBox;

// The text box keeps each line's own end through loading, editing and saving.
class tst_TextBoxLineEnds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileBytesRoundTrip_data() {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n");
        QTest::newRow("LF") << QByteArray("clump\n  vertex 1 2 3\n");
        QTest::newRow("lone CR") << QByteArray("a\rb\r\rc");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd\n\re");
        QTest::newRow("Latin-1") << QByteArray("# \xe9t\xe9\r\nColor 1 0 0\n");
        QTest::newRow("UTF-8") << QByteArray("# \xc3\xa9t\xc3\xa9\n");
        QTest::newRow("NUL") << QByteArray("a\0b\nc", 5);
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
        QCOMPARE(box.lineEnds().size(), box.document()->blockCount() - 1);
    }

    void editsKeepTheOtherLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("start");  // CR LF counting
        QTest::addColumn<int>("length"); // selection to replace
        QTest::addColumn<QString>("insert");
        QTest::addColumn<QByteArray>("expected");

        // "a\nb\rc\n" counts a = 0, line end 1-2, b = 3, line end 4-5, c = 6.
        QTest::newRow("typed line end is CR LF") << QByteArray("ab\ncd\r") << 1 << 0 << "\n"
                                                 << QByteArray("a\r\nb\ncd\r");
        QTest::newRow("line end typed at the start of a line")
            << QByteArray("ab\ncd\r") << 4 << 0 << "\n"
            << QByteArray("ab\n\r\ncd\r");
        QTest::newRow("joining removes the end between the lines")
            << QByteArray("a\nb\rc\n") << 4 << 2 << "" << QByteArray("a\nbc\n");
        QTest::newRow("joining the first two lines")
            << QByteArray("a\nb\rc\n") << 1 << 2 << "" << QByteArray("ab\rc\n");
        QTest::newRow("pasted lines end in CR LF") << QByteArray("a\nb\n") << 3 << 0 << "x\ny\r\n"
                                                   << QByteArray("a\nx\r\ny\r\nb\n");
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
        box.setSelection(start, length);
        box.setSelText(insert);
        QCOMPARE(box.fileBytes(), expected);
    }

    void keysKeepTheOtherLineEnds() {
        TextBox box;
        box.setFileBytes("one\ntwo\rthree");
        box.setSelection(6, 0); // after the "t" of two
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(box.fileBytes(), QByteArray("one\nt\r\n\r\nwo\rthree"));
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.fileBytes(), QByteArray("one\ntwo\rthree"));
        box.undo();
        box.undo();
        QCOMPARE(box.fileBytes(), QByteArray("one\nt\r\n\r\nwo\rthree"));
        // Undoing the typed line ends gives the file's bytes back.
        box.undo();
        box.undo();
        QCOMPARE(box.fileBytes(), QByteArray("one\ntwo\rthree"));
    }

    void oneEditBlockAcrossTheText() {
        // A move of text (as a drag does) changes two places in one step; the lines between keep
        // their ends.
        TextBox box;
        box.setFileBytes("first\nsecond\rthird\nlast");
        QTextCursor c(box.document());
        c.beginEditBlock();
        c.setPosition(0);
        c.setPosition(5, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("\nfirst"));
        c.endEditBlock();
        QCOMPARE(box.fileBytes(), QByteArray("\nsecond\rthird\nlast\r\nfirst"));
    }

    void positionsCountEveryLineEndAsTwo() {
        TextBox box;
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
        box.setText(QStringLiteral("x\ny\rz"));
        QCOMPARE(box.fileBytes(), QByteArray("x\r\ny\r\nz"));
        QCOMPARE(box.encoding(), platform::TextEncoding::Utf8);
    }
};

QTEST_MAIN(tst_TextBoxLineEnds)
#include "tst_textboxlineends.moc"
