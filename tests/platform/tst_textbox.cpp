/*
 * Checks that a TextBox gives back its text with CR LF line ends and counts positions in that same
 * form. Text goes in by setText, setSelText or typing and is read back through text(). Selections
 * are set in counted characters and read back as start, length and text, so all three must agree
 * on a line end being two characters.
 */
#include "platform/textbox.h"

#include <QTest>

using platform::TextBox;

// A text box that counts and hands out line ends as CR LF, two characters each.
class tst_TextBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lineEndsComeBackAsCrLf_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << "ModelBegin\r\nModelend"
                               << "ModelBegin\r\nModelend";
        QTest::newRow("LF") << "a\nb\n"
                            << "a\r\nb\r\n";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\r\nb";
        // Each CR LF pair is one line end: two come back, not four.
        QTest::newRow("empty lines") << "\r\n\r\n"
                                     << "\r\n\r\n";
        // Qt's own toPlainText() turns non-breaking spaces into plain ones, so text() must not
        // lose them that way.
        QTest::newRow("non-breaking space kept") << QString("a\u00a0b") << QString("a\u00a0b");
    }

    void lineEndsComeBackAsCrLf() {
        QFETCH(QString, set);
        QFETCH(QString, text);
        TextBox box;
        box.setText(set);
        QCOMPARE(box.text(), text);
    }

    void selectionCountsCrLfAsTwo_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("selText");

        // a and b are 0 and 1, CR LF takes 2 and 3, so c stands at 4.
        QTest::newRow("second line") << "ab\r\ncd" << 4 << 2 << 4 << 2 << "cd";
        QTest::newRow("the line end itself") << "ab\r\ncd" << 2 << 2 << 2 << 2 << "\r\n";
        QTest::newRow("across a line end") << "ab\r\ncd" << 1 << 4 << 1 << 4 << "b\r\nc";
        // Position 3 lies between CR and LF; it moves back to 2, so that no selection splits the
        // pair.
        QTest::newRow("inside a CR LF falls before it") << "ab\r\ncd" << 3 << 0 << 2 << 0 << "";
        // The text has six characters, so from 5 only one is left.
        QTest::newRow("clamped to the end") << "ab\r\ncd" << 5 << 99 << 5 << 1 << "d";
        // The start is held at the text's length, 2.
        QTest::newRow("start beyond the end") << "ab" << 10 << 1 << 2 << 0 << "";
        QTest::newRow("negative length selects nothing") << "abc" << 1 << -3 << 1 << 0 << "";
        QTest::newRow("third line") << "a\r\n\r\nxyz" << 5 << 3 << 5 << 3 << "xyz";
    }

    void selectionCountsCrLfAsTwo() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, selText);

        TextBox box;
        box.setText(text);
        box.setSelection(start, length);
        QCOMPARE(box.selStart(), selStart);
        QCOMPARE(box.selLength(), selLength);
        QCOMPARE(box.selText(), selText);
    }

    void selTextReplacesTheSelection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("caret");

        // The caret ends up behind the inserted text: 4 + 5 = 9.
        QTest::newRow("replace a word") << "one two" << 4 << 3 << "three"
                                        << "one three" << 9;
        QTest::newRow("remove a line end as one") << "ab\r\ncd" << 2 << 2 << ""
                                                  << "abcd" << 2;
        // The inserted text counts four characters, its line end being two, so the caret moves
        // from 1 to 5.
        QTest::newRow("insert lines at the caret") << "ab" << 1 << 0 << "x\r\ny"
                                                   << "ax\r\nyb" << 5;
    }

    void selTextReplacesTheSelection() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, inserted);
        QFETCH(QString, result);
        QFETCH(int, caret);

        TextBox box;
        box.setText(text);
        box.setSelection(start, length);
        box.setSelText(inserted);
        QCOMPARE(box.text(), result);
        QCOMPARE(box.selStart(), caret);
        QCOMPARE(box.selLength(), 0);
    }

    void userTypingCountsTheSameWay() {
        TextBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClicks(&box, QStringLiteral("ab"));
        // Return adds a line end that counts as two, so the caret stands at 2 + 2 + 1 = 5 after
        // the c.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("c"));
        QCOMPARE(box.text(), QStringLiteral("ab\r\nc"));
        QCOMPARE(box.selStart(), 5);
    }
};

QTEST_MAIN(tst_TextBox)
#include "tst_textbox.moc"
