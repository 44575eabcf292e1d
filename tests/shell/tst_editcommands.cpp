/*
 * Tests the Edit menu's commands at two levels. Most tests call the editcommands functions
 * directly on a bare text box and check text, caret, clipboard and whether a change was signalled.
 * The others start the main window and send real keys, to show that shortcuts reach the active
 * document's menu and do not reach a document behind the Quad Maker. Both levels share the one
 * system clipboard, so a test that depends on its contents sets them first. Positions and lengths
 * count a CR LF line end as two characters.
 */
#include "platform/textbox.h"
#include "shell/editcommands.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "support/testsupport.h"

#include "shell/mdiprobe.h"
#include "shelltest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using platform::TextBox;

class tst_EditCommands : public QObject {
    Q_OBJECT

private:
    // Replaced before each test or data row by init, so files and settings of one do not carry
    // over to the next.
    std::unique_ptr<shelltest::Env> m_env;

    // A null pointer clears the clipboard, so that it offers no text at all; a string, even an
    // empty one, is put there as text.
    static void setClipboard(const QString *text) {
        if (text)
            QGuiApplication::clipboard()->setText(*text);
        else
            QGuiApplication::clipboard()->clear();
    }

private Q_SLOTS:
    // Set once before any test function runs, so that local times do not depend on the time zone
    // of the machine.
    void initTestCase() { qputenv("TZ", "UTC"); }
    void init() { m_env = std::make_unique<shelltest::Env>(); }

    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    // A length of 0 stands for a plain caret. In "ab\r\ncd" the positions run from 0 to 6, and 6
    // is behind the last character, where there is nothing to delete.
    void deleteForward_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");

        QTest::newRow("at the end nothing") << "ab\r\ncd" << 6 << 0 << "ab\r\ncd" << 6;
        QTest::newRow("at the end after a line end") << "ab\r\n" << 4 << 0 << "ab\r\n" << 4;
        QTest::newRow("before the last character") << "ab\r\ncd" << 5 << 0 << "ab\r\nc" << 5;
        // The caret at 2 stands before the CR LF; both characters go in one step, which gives
        // "abcd" and not a text with half a line end left.
        QTest::newRow("before a line end joins the lines") << "ab\r\ncd" << 2 << 0 << "abcd" << 2;
        QTest::newRow("before the final line end") << "ab\r\n" << 2 << 0 << "ab" << 2;
        QTest::newRow("one character") << "abc" << 0 << 0 << "bc" << 0;
        // Positions 2 to 5 are the first line end and "cd". What remains is "ab" followed by the
        // second line end and "ef", so the line end behind the selection must survive.
        QTest::newRow("selection from a line end, exactly as selected")
            << "ab\r\ncd\r\nef" << 2 << 4 << "ab\r\nef" << 2;
        // Three characters from position 2 are CR, LF and "c", which leaves "abd".
        QTest::newRow("selection of a line end and a character")
            << "ab\r\ncd" << 2 << 3 << "abd" << 2;
    }

    void deleteForward() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QFETCH(int, caret);

        TextBox box;
        box.setText(text);
        box.setSelection(start, length);
        // Created after the text and selection are set, so it records only the signals of the
        // command itself.
        QSignalSpy changes(&box, &QPlainTextEdit::textChanged);
        editcommands::deleteForward(box);
        QCOMPARE(box.text(), expected);
        QCOMPARE(box.selStart(), caret);
        // A change must be signalled exactly when the text differs; the two rows at the end of the
        // text expect no signal.
        QCOMPARE(changes.isEmpty(), expected == text);
    }

    // Each row gives the selection, whether the clipboard starts with text, and both results. In
    // the first row, start 1 and length 5 cover "ne", the two characters of the line end and "t".
    void clipboardCommands_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("clipboardHasText");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QString>("expectedClipboard");

        // The text is "one\r\ntwo" and the clipboard holds "XY" unless cleared.
        QTest::newRow("copy a selection") << "copy" << 1 << 5 << true << "one\r\ntwo"
                                          << "ne\r\nt";
        QTest::newRow("copy nothing empties the clipboard")
            << "copy" << 2 << 0 << true << "one\r\ntwo"
            << "";
        QTest::newRow("cut a selection") << "cut" << 0 << 3 << true << "\r\ntwo"
                                         << "one";
        // Cutting without a selection still overwrites the clipboard with nothing, as copying
        // does.
        QTest::newRow("cut nothing leaves the text") << "cut" << 1 << 0 << true << "one\r\ntwo"
                                                     << "";
        QTest::newRow("paste over a selection") << "paste" << 0 << 3 << true << "XY\r\ntwo"
                                                << "XY";
        // Position 5 is the start of "two", after three letters and the two characters of the line
        // end.
        QTest::newRow("paste at the caret") << "paste" << 5 << 0 << true << "one\r\nXYtwo"
                                            << "XY";
        // Positions 3 to 5 are the line end and the "t", so deleting them joins the rest to
        // "onewo".
        QTest::newRow("paste without text deletes the selection")
            << "paste" << 3 << 3 << false << "onewo"
            << "";
        // The caret position plays no part here: the whole text gives way to the clipboard's.
        QTest::newRow("replace all") << "replaceAll" << 1 << 0 << true << "XY"
                                     << "XY";
        QTest::newRow("replace all with an empty clipboard empties the document")
            << "replaceAll" << 1 << 0 << false << ""
            << "";
    }

    void clipboardCommands() {
        QFETCH(QString, command);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(bool, clipboardHasText);
        QFETCH(QString, expectedText);
        QFETCH(QString, expectedClipboard);

        TextBox box;
        box.setText(QStringLiteral("one\r\ntwo"));
        box.setSelection(start, length);
        const QString xy = QStringLiteral("XY");
        // Set before the command runs, because copy and cut overwrite it while paste and replace
        // all read it.
        setClipboard(clipboardHasText ? &xy : nullptr);
        QSignalSpy changes(&box, &QPlainTextEdit::textChanged);
        // A row with an unknown command name would end in the last branch and run replaceAll.
        if (command == QLatin1String("copy"))
            editcommands::copySelection(box);
        else if (command == QLatin1String("cut"))
            editcommands::cutSelection(box);
        else if (command == QLatin1String("paste"))
            editcommands::pasteClipboard(box);
        else
            editcommands::replaceAll(box);
        QCOMPARE(box.text(), expectedText);
        // Reads as an empty string both for a cleared clipboard and for one that holds an empty
        // text, so a row expecting "" accepts either.
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedClipboard);
        QCOMPARE(changes.isEmpty(), expectedText == QLatin1String("one\r\ntwo"));
    }

    // The number of lines grows from the clipboard's text, and no line end is added behind "l3"
    // although the old text had one.
    void replaceAllWithThreeLines() {
        TextBox box;
        box.setText(QStringLiteral("old\r\n"));
        QGuiApplication::clipboard()->setText(QStringLiteral("l1\r\nl2\r\nl3"));
        editcommands::replaceAll(box);
        QCOMPARE(box.text(), QStringLiteral("l1\r\nl2\r\nl3"));
    }

    // The bytes are plain ASCII, so the clipboard text can be compared with them character by
    // character. The mixed row has a different line end after each line, which a conversion to a
    // single kind would alter.
    void clipboardCommandsKeepTheFileLineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("LF") << QByteArray("one\ntwo\n");
        QTest::newRow("CR") << QByteArray("one\rtwo\r");
        QTest::newRow("mixed") << QByteArray("one\r\ntwo\nthree\r");
    }

    void clipboardCommandsKeepTheFileLineEnds() {
        QFETCH(QByteArray, bytes);
        TextBox box;
        box.setFileBytes(bytes);
        editcommands::selectAll(box);
        editcommands::copySelection(box);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(bytes));
        // Cutting the whole selection empties the document, so the line ends that come back with
        // the paste can only come from the clipboard.
        editcommands::cutSelection(box);
        editcommands::pasteClipboard(box);
        QCOMPARE(box.fileBytes(), bytes);
        // Replace All with what another program copied takes its line ends as they are.
        QGuiApplication::clipboard()->setText(QStringLiteral("x\ny\r\nz\r"));
        editcommands::replaceAll(box);
        QCOMPARE(box.fileBytes(), QByteArray("x\ny\r\nz\r"));
    }

    // Each of the two line ends counts as two characters, the final one included: 2 + 2 + 2 + 2 =
    // 8.
    void selectAll() {
        TextBox box;
        box.setText(QStringLiteral("ab\r\ncd\r\n"));
        editcommands::selectAll(box);
        QCOMPARE(box.selStart(), 0);
        QCOMPARE(box.selLength(), 8);
    }

    // The same moment in three locales: the hour 14 becomes 2 PM for the US and stays 14 for the
    // others, and only the French date has a four-digit year.
    void timeDateText_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");

        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates)
                            << "12/21/26 2:03:22 PM";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << "21.12.26 14:03:22";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France)
                                << "21/12/2026 14:03:22";
    }

    void timeDateText() {
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        const QDateTime when(QDate(2026, 12, 21), QTime(14, 3, 22));
        QCOMPARE(editcommands::timeDateText(when, locale), expected);
    }

    // insertTimeDate is given no time to use, so the exact text is not known here. The test checks
    // that the brackets around the selected "when" stay, that the word is gone and where the caret
    // ends up.
    void timeDateReplacesTheSelection() {
        TextBox box;
        box.setText(QStringLiteral("[when]"));
        box.setSelection(1, 4);
        editcommands::insertTimeDate(box);
        const QString text = box.text();
        QVERIFY(text.startsWith(QLatin1Char('[')));
        QVERIFY(text.endsWith(QLatin1Char(']')));
        QVERIFY(!text.contains(QLatin1String("when")));
        // The caret stands behind what was inserted.
        QCOMPARE(box.selStart(), text.size() - 1);
    }

    // One sequence in which each key builds on the previous result: Del joins the two lines,
    // Ctrl+A selects the joined text, Ctrl+C copies it and Ctrl+R replaces it with the clipboard.
    void keysRunTheEditMenu() {
        frmMDI mdi;
        mdi.startUp();
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setText(QStringLiteral("ab\r\ncd"));
        doc->textBox()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        doc->textBox()->setSelection(2, 0);
        // The keys reach the menu's commands, not the text area's own handling of them.
        QSignalSpy deletes(testsupport::named<QAction>(doc, u"mnuEDelete"_qs), &QAction::triggered);
        QSignalSpy copies(testsupport::named<QAction>(doc, u"mnuECopy"_qs), &QAction::triggered);
        QTest::keyClick(doc->textBox(), Qt::Key_Delete);
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(doc->textBox()->text(), QStringLiteral("abcd"));
        QTest::keyClick(doc->textBox(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(doc->textBox()->selLength(), 4);
        QTest::keyClick(doc->textBox(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abcd"));
        QCOMPARE(copies.size(), 1);
        // Changed only after the copy was checked, so that Ctrl+R brings in a text that differs
        // from the document's.
        QGuiApplication::clipboard()->setText(QStringLiteral("new"));
        QTest::keyClick(doc->textBox(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(doc->textBox()->text(), QStringLiteral("new"));
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    void quadMakerKeepsKeysAwayFromDocuments_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");

        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Del") << int(Qt::Key_Delete) << int(Qt::NoModifier);
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier);
    }

    // The document behind has all its text selected and the clipboard holds something else, so a
    // key that got through would show: Ctrl+C would put "keep" on the clipboard, Ctrl+V would turn
    // the text into "clip", and Del would empty it.
    void quadMakerKeepsKeysAwayFromDocuments() {
        QFETCH(int, key);
        QFETCH(int, modifiers);

        frmMDI mdi;
        mdi.startUp();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setText(QStringLiteral("keep"));
        doc->textBox()->setSelection(0, 4);
        doc->setChanged(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
        mdiprobe::showQuadMaker(mdi);
        QVERIFY(mdiprobe::quadMaker(mdi));
        QCOMPARE(mdi.activeChild(), mdiprobe::quadMaker(mdi));
        QVERIFY(mdiprobe::quadMaker(mdi)->isVisible());
        QVERIFY(mdiprobe::area(mdi)->activeSubWindow()->isMaximized());
        // There may be no focus widget, in which case the key goes to the main window itself.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &mdi;
        // If the focus were still in the document's text box, the key would be sent straight to it
        // and the test would prove nothing about the Quad Maker.
        QVERIFY(target != doc->textBox());
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(doc->textBox()->text(), QStringLiteral("keep"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
        QCOMPARE(doc->changed(), false);
        // The Quad Maker's own menu bar is shown.
        QCOMPARE(mdi.menuBar()->actions(), mdiprobe::quadMaker(mdi)->menuBarActions());
        mdiprobe::exitProgram(mdi);
    }

    // With a document active Ctrl+Q opens nothing, while the document's own menu entry does.
    // Choosing that entry twice keeps one Quad Maker, so the area holds two windows: the document
    // and it.
    void ctrlQOnlyFromTheMainWindowsOwnMenu() {
        frmMDI mdi;
        mdi.startUp();
        QVERIFY(QTest::qWaitForWindowActive(&mdi));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setFocus();
        QTest::keyClick(doc->textBox(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!mdiprobe::quadMaker(mdi));
        testsupport::trigger(doc, u"mnuquad"_qs);
        QVERIFY(mdiprobe::quadMaker(mdi));
        // Becomes null if the window is destroyed, so a second Quad Maker cannot pass for the
        // first one, even at the same address.
        QPointer<frmQuadMake> first = mdiprobe::quadMaker(mdi);
        testsupport::trigger(doc, u"mnuquad"_qs);
        QCOMPARE(mdiprobe::quadMaker(mdi), first.data());
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 2);
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_EditCommands)
#include "tst_editcommands.moc"
