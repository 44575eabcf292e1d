#include "platform/textbox.h"
#include "platform/textcodec.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <functional>

using platform::TextBox;

namespace {

// The text box's own drag-and-drop and clipboard hooks, as Qt calls them.
class MimeHooks : public TextBox {
public:
    using TextBox::createMimeDataFromSelection;
    using TextBox::insertFromMimeData;
};

// The bytes of the text from its start up to a position (CR LF counting).
qsizetype bytesBefore(const QByteArray &bytes, int position) {
    TextBox box;
    box.setFileBytes(bytes);
    box.setSelection(0, position);
    return box.selectedTextWithLineEnds().size();
}

// A point of the box's viewport in front of the character at a position (CR LF counting).
QPoint pointAt(TextBox &box, int position) {
    const int before = box.selStart();
    const int length = box.selLength();
    box.setSelection(position, 0);
    const QRect caret = box.cursorRect();
    box.setSelection(before, length);
    return caret.center() + QPoint(2, 0);
}

// Drags the selection with the mouse to a position and drops it there, as a user moves text:
// Qt's own drag, which runs until the button is released over the box.
void dragSelection(TextBox &box, int to) {
    QWidget *viewport = box.viewport();
    QWindow *window = box.window()->windowHandle();
    const QPoint from = pointAt(box, box.selStart());
    const QPoint target = viewport->mapTo(box.window(), pointAt(box, to));
    // Once the drag runs (in an event loop of its own), the mouse goes to the target, stays a
    // moment for the window to agree to the drop (X11 asks it by messages), and lets go.
    QTimer poll;
    int ticks = 0;
    QObject::connect(&poll, &QTimer::timeout, window, [&] {
        if (!viewport->findChild<QDrag *>())
            return;
        ++ticks;
        if (ticks == 1 || ticks == 10)
            QTest::mouseMove(window, target + QPoint(0, ticks == 10));
        if (ticks == 20) {
            poll.stop();
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, target);
        }
    });
    poll.start(10);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // QTest moves a widget's mouse without its button; the drag starts on a move with it held.
    const QPoint away = from + QPoint(40, 30);
    QMouseEvent move(QEvent::MouseMove, away, viewport->mapToGlobal(away), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(!poll.isActive());
}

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
        // Line ends at every place in and around runs of a few dozen characters, beside
        // characters close to the paragraph separator.
        QByteArray lines;
        const QByteArray ends[] = {"\r\n", "\n", "\r"};
        for (int length = 0; length < 70; ++length)
            lines += QByteArray(length, 'a' + length % 26) + "\xe2\x80\xa8" + ends[length % 3];
        QTest::newRow("lines of every length") << lines;
        QTest::newRow("one long line") << QByteArray(100, 'x') + "\xe2\x80\xaa";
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

    void removalsKeepTheLineEndsOutsideThem_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("start");  // CR LF counting
        QTest::addColumn<int>("length"); // the selection removed
        QTest::addColumn<QByteArray>("removed");

        // "a\nb\r\nc\rd\n" counts a = 0, LF 1-2, b = 3, CR LF 4-5, c = 6, CR 7-8, d = 9, LF 10-11.
        QTest::newRow("a line with its end, mixed ends")
            << QByteArray("a\nb\r\nc\rd\n") << 3 << 3 << QByteArray("a\nc\rd\n");
        QTest::newRow("two lines")
            << QByteArray("a\nb\r\nc\rd\n") << 3 << 6 << QByteArray("a\nd\n");
        QTest::newRow("the first line")
            << QByteArray("a\nb\r\nc\rd\n") << 0 << 3 << QByteArray("b\r\nc\rd\n");
        QTest::newRow("up to the last line, which has no end")
            << QByteArray("a\nb\r\nc") << 3 << 4 << QByteArray("a\n");
        QTest::newRow("an empty line")
            << QByteArray("a\n\r\nc\r") << 3 << 2 << QByteArray("a\nc\r");
        QTest::newRow("the line end alone")
            << QByteArray("a\nb\r\nc") << 1 << 2 << QByteArray("ab\r\nc");
        // "ab\ncd\r\nef\rg": a = 0, b = 1, LF 2-3, c = 4, d = 5, CR LF 6-7, e = 8, f = 9, CR 10-11.
        QTest::newRow("mid-line to mid-line: the joined line ends as the last one did")
            << QByteArray("ab\ncd\r\nef\rg") << 1 << 8 << QByteArray("af\rg");
        QTest::newRow("mid-line to a line start")
            << QByteArray("ab\ncd\r\nef\rg") << 1 << 7 << QByteArray("aef\rg");
        QTest::newRow("a line start to mid-line")
            << QByteArray("ab\ncd\r\nef\rg") << 4 << 5 << QByteArray("ab\nf\rg");
        QTest::newRow("LF only") << QByteArray("a\nb\nc\n") << 3 << 3 << QByteArray("a\nc\n");
        QTest::newRow("CR only") << QByteArray("a\rb\rc\r") << 3 << 3 << QByteArray("a\rc\r");
        QTest::newRow("CR LF only")
            << QByteArray("a\r\nb\r\nc\r\n") << 3 << 3 << QByteArray("a\r\nc\r\n");
    }

    // Every way of removing a selection (keys, Cut, typing over it, cutting and pasting it back,
    // an input method, the context menu) leaves each line end outside it as it was; undo gives back
    // the file's bytes and redo the edit's.
    void removalsKeepTheLineEndsOutsideThem() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, removed);

        QByteArray typedOver = removed;
        typedOver.insert(bytesBefore(bytes, start), 'x');

        struct Way {
            const char *name;
            QByteArray result;
            int undoSteps;
            std::function<void(TextBox &)> remove;
        };
        const Way ways[] = {
            {"Delete", removed, 1, [](TextBox &b) { QTest::keyClick(&b, Qt::Key_Delete); }},
            {"Backspace", removed, 1, [](TextBox &b) { QTest::keyClick(&b, Qt::Key_Backspace); }},
            {"Ctrl+X", removed, 1,
             [](TextBox &b) { QTest::keyClick(&b, Qt::Key_X, Qt::ControlModifier); }},
            {"Shift+Del", removed, 1,
             [](TextBox &b) { QTest::keyClick(&b, Qt::Key_Delete, Qt::ShiftModifier); }},
            {"replaced by nothing", removed, 1, [](TextBox &b) { b.setSelText(QString()); }},
            {"typed over", typedOver, 1, [](TextBox &b) { QTest::keyClick(&b, Qt::Key_X); }},
            {"cut and pasted back", bytes, 2,
             [](TextBox &b) {
                 b.cut();
                 b.paste();
             }},
            {"an input method's text over it", typedOver, 1,
             [](TextBox &b) {
                 QInputMethodEvent commit;
                 commit.setCommitString(QStringLiteral("x"));
                 QApplication::sendEvent(&b, &commit);
             }},
            {"the context menu's Delete", removed, 1,
             [](TextBox &b) {
                 std::unique_ptr<QMenu> menu(b.createStandardContextMenu());
                 menu->findChild<QAction *>(QStringLiteral("edit-delete"))->trigger();
             }},
        };
        TextBox box;
        for (const Way &way : ways) {
            box.setFileBytes(bytes);
            box.setSelection(start, length);
            way.remove(box);
            QVERIFY2(box.fileBytes() == way.result, qPrintable(QStringLiteral("%1: %2").arg(
                                                        way.name, box.fileBytes().toHex(' '))));
            for (int i = 0; i < way.undoSteps; ++i)
                box.undo();
            QVERIFY2(box.fileBytes() == bytes, way.name);
            for (int i = 0; i < way.undoSteps; ++i)
                box.redo();
            QVERIFY2(box.fileBytes() == way.result, way.name);
        }
    }

    void movingWithTheMouseKeepsTheLineEnds_data() { removalsKeepTheLineEndsOutsideThem_data(); }

    // Qt's own drag and drop moves the selection to the end of the text in one step.
    void movingWithTheMouseKeepsTheLineEnds() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Qt's offscreen platform drags nothing; the test's run under Xvfb drags");
        QFETCH(QByteArray, bytes);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, removed);

        TextBox box;
        box.resize(400, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.setFileBytes(bytes);
        box.setSelection(start, length);
        const QByteArray moved = removed + box.selectedTextWithLineEnds().toLatin1();
        dragSelection(box, box.text().size());
        QCOMPARE(box.fileBytes(), moved);
        box.undo();
        QCOMPARE(box.fileBytes(), bytes);
        box.redo();
        QCOMPARE(box.fileBytes(), moved);
    }

    void keysAtTheCaretKeepTheOtherLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("caret"); // CR LF counting
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("expected");

        // "a\n\r\nc\r": a = 0, LF 1-2, the empty line at 3, CR LF 3-4, c = 5, CR 6-7.
        QTest::newRow("Delete on an empty line")
            << QByteArray("a\n\r\nc\r") << 3 << int(Qt::Key_Delete) << QByteArray("a\nc\r");
        QTest::newRow("Backspace after an empty line")
            << QByteArray("a\n\r\nc\r") << 5 << int(Qt::Key_Backspace) << QByteArray("a\nc\r");
        QTest::newRow("Backspace on an empty line")
            << QByteArray("a\n\r\nc\r") << 3 << int(Qt::Key_Backspace) << QByteArray("a\r\nc\r");
        QTest::newRow("Delete at the end of a line")
            << QByteArray("a\nb\r\nc") << 4 << int(Qt::Key_Delete) << QByteArray("a\nbc");
        QTest::newRow("Backspace at the start of a line")
            << QByteArray("a\nb\r\nc") << 6 << int(Qt::Key_Backspace) << QByteArray("a\nbc");
    }

    void keysAtTheCaretKeepTheOtherLineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, caret);
        QFETCH(int, key);
        QFETCH(QByteArray, expected);

        TextBox box;
        box.setFileBytes(bytes);
        box.setSelStart(caret);
        QTest::keyClick(&box, Qt::Key(key));
        QCOMPARE(box.fileBytes(), expected);
        box.undo();
        QCOMPARE(box.fileBytes(), bytes);
        box.redo();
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

    // A document whose line ends are all of one kind is not looked up line by line: whatever
    // comes in afterwards, the ends the box reports are those its separators hold.
    void oneKindOfLineEndIsFollowed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("route"); // how the text comes into the box
        QTest::addColumn<QString>("edit");

        const QList<QByteArray> files = {"a\nb\nc\n", "a\rb\rc", "a\r\nb\r\nc", "abc", ""};
        for (const QByteArray &file : files) {
            for (const char *route : {"file bytes", "adopted", "set text"}) {
                for (const char *edit :
                     {"none", "typed", "enter", "paste other", "paste same", "remove line, undo",
                      "remove line, undo, redo", "format over a line end"}) {
                    QTest::addRow("%s, %s, %s", file.toPercentEncoding().constData(), route, edit)
                        << file << QString::fromLatin1(route) << QString::fromLatin1(edit);
                }
            }
        }
    }

    void oneKindOfLineEndIsFollowed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, route);
        QFETCH(QString, edit);

        TextBox box;
        if (route == QLatin1String("file bytes")) {
            box.setFileBytes(bytes);
        } else if (route == QLatin1String("adopted")) {
            auto *filled = new QTextDocument;
            platform::fillDocument(*filled, platform::decodeText(bytes));
            box.adoptDocument(filled, platform::TextEncoding::Utf8);
        } else {
            box.setText(QString::fromLatin1(bytes));
        }
        const QByteArray other = bytes.contains('\r') ? "p\nq" : "p\rq";
        if (edit == QLatin1String("typed")) {
            box.setSelection(1, 0);
            QTest::keyClicks(&box, QStringLiteral("xy"));
        } else if (edit == QLatin1String("enter")) {
            box.setSelection(1, 0);
            QTest::keyClick(&box, Qt::Key_Return);
        } else if (edit == QLatin1String("paste other")) {
            box.setSelection(1, 0);
            box.setSelText(QString::fromLatin1(other));
        } else if (edit == QLatin1String("paste same")) {
            box.setSelection(0, 3);
            const QString line = box.selectedTextWithLineEnds();
            box.setSelection(0, 0);
            box.setSelText(line);
        } else if (edit.startsWith(QLatin1String("remove line"))) {
            box.setSelection(0, 3);
            QTest::keyClick(&box, Qt::Key_Delete);
            box.undo();
            if (edit.endsWith(QLatin1String("redo")))
                box.redo();
        } else if (edit == QLatin1String("format over a line end")) {
            QTextCursor c(box.document());
            c.setPosition(0);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            QTextCharFormat bold;
            bold.setFontWeight(QFont::Bold);
            c.mergeCharFormat(bold);
        }

        QList<platform::LineEnd> held;
        for (QTextBlock b = box.document()->begin().next(); b.isValid(); b = b.next())
            held.append(platform::lineEndBefore(b));
        QCOMPARE(box.lineEnds(), held);
        QCOMPARE(box.contents().lineEnds, held);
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
