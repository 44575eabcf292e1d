/*
 * Plays scripted Find sessions against the dialog and the menu actions, with a new MDI window for
 * each data row. A row's steps are plain text: session_data() holds them, and session() splits
 * them and turns each into a click, a key press, a menu trigger or a check. The documents and the
 * dialog share the one state behind find::searchState(), so many rows test what one step leaves
 * behind for the next. Messages are answered and counted, so an unexpected one fails the row too.
 * cleanup() resets the shared state, which the next row would otherwise inherit.
 */
#include "findfixture.h"
#include "platform/checkbox.h"
#include "support/testsupport.h"

#include <QLineEdit>
#include <QTest>

using findtest::Document;

// Each row is a short session: documents with their texts, then the steps a user takes and
// what they see, separated by "; ". The steps:
//   doc N             activate document N (from 1) and put the focus into its text
//   sel START LEN     select in the active document
//   find | f3         the document's "&Find" / "Find &Next"
//   type TEXT         replace the dialog's text by typing (nothing after "type": clear it)
//   backspace         delete the last character of the dialog's text
//   press | enter     click "&Find" / press Enter in the dialog's text
//   cancel | esc | close   "Cancel" / the Esc key / the close box
//   up | down | case  click the direction buttons / "Match &Case"
//   expect START LEN  the active document's selection
//   msg TEXT          the one message shown since the last step that looked
//   box TEXT          the dialog is open and its text is TEXT
//   enabled 0|1       "&Find" is enabled
//   dir 0|1, ticked 0|1   the ticked direction button / "Match &Case"
//   closed            no dialog is open
class tst_FindCommands : public QObject {
    Q_OBJECT

private:
    // Takes everything after the first blank, so a message or search text keeps its own blanks. A
    // step without a blank, such as "box", gives a null string, which compares equal to an empty
    // one.
    static QString rest(const QString &step) {
        const qsizetype blank = step.indexOf(QLatin1Char(' '));
        return blank < 0 ? QString() : step.mid(blank + 1);
    }

private Q_SLOTS:
    // Runs after each data row. Deferred deletes go first, since a closed dialog still waiting for
    // deletion could be counted as a live window. The reset comes before the check because a
    // failing QVERIFY leaves the function.
    void cleanup() {
        findtest::flushDeletes();
        findtest::resetSearchState();
        QVERIFY(testsupport::liveTopLevelWidgets().isEmpty());
    }

    void session_data() {
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("steps");
        const QStringList abc{QStringLiteral("abcabc")};

        // clang-format off
        QTest::newRow("down three times over abcabc")
            << abc
            << QStringLiteral(
               "sel 0 0; find; box; enabled 0; type bc; enabled 1; press; expect 1 2; press; "
               "expect 4 2; press; msg Cannot find \"bc\"; expect 4 2; box bc");
        // Opening the dialog on a selection puts that text in the box, and the first press finds
        // the selected match itself, at 4. The second press moves on from there and finds nothing.
        QTest::newRow("the selected bc is found again first")
            << abc
            << QStringLiteral(
               "sel 4 2; find; box bc; enabled 1; press; expect 4 2; press; "
               "msg Cannot find \"bc\"; expect 4 2");
        // From caret 6 an upward search tries the offsets 4 down to 0, so the c at 5 is passed
        // over and the one at 2 is found. The bc in the next row starts at 4 and is within reach.
        QTest::newRow("up from the end skips the c before the caret")
            << abc
            << QStringLiteral(
               "sel 6 0; find; up; type c; press; expect 2 1");
        QTest::newRow("up from the end finds a match ending at the caret")
            << abc
            << QStringLiteral(
               "sel 6 0; find; up; type bc; press; expect 4 2");
        QTest::newRow("up steps back match by match")
            << QStringList{"bc bc bc"}
            << QStringLiteral(
               "sel 8 0; find; up; type bc; press; expect 6 2; press; expect 3 2; press; "
               "expect 0 2; press; msg Cannot find \"bc\"; expect 0 2");
        QTest::newRow("up from caret 0")
            << abc
            << QStringLiteral(
               "sel 0 0; find; up; type a; press; msg Cannot find \"a\"; expect 0 0");
        QTest::newRow("up from caret 1")
            << abc
            << QStringLiteral(
               "sel 1 0; find; up; type a; press; msg Cannot find \"a\"; expect 1 0");
        QTest::newRow("ignoring case ABC finds abc and aBc")
            << QStringList{"abc aBc"}
            << QStringLiteral(
               "sel 0 0; find; ticked 0; type ABC; press; expect 0 3; press; expect 4 3");
        QTest::newRow("matching case ABC finds no abc, and says ABC as typed")
            << QStringList{"abc aBc"}
            << QStringLiteral(
               "sel 0 0; find; case; ticked 1; type ABC; press; msg Cannot find \"ABC\"; "
               "expect 0 0");
        // Tags would vanish and &amp; would turn into & if the message box took its text for
        // markup. Both ways to the message, the dialog's button and F3, are covered.
        QTest::newRow("a search text that looks like markup is shown as typed")
            << QStringList{"<b>x</b>"}
            << QStringLiteral(
               "sel 0 0; find; type <b>y</b>; press; msg Cannot find \"<b>y</b>\"; cancel; "
               "f3; msg Cannot find \"<b>y</b>\"; find; type <i>&amp;</i>; press; "
               "msg Cannot find \"<i>&amp;</i>\"");
        QTest::newRow("Cancel stores the text for F3")
            << QStringList{"abc xyz xyz"}
            << QStringLiteral(
               "sel 0 0; find; type xyz; cancel; closed; f3; closed; expect 4 3; f3; "
               "expect 8 3; f3; msg Cannot find \"xyz\"; expect 8 3");
        QTest::newRow("Esc is Cancel")
            << QStringList{"abc xyz"}
            << QStringLiteral(
               "sel 0 0; find; type xyz; esc; closed; f3; expect 4 3");
        QTest::newRow("Cancel with an empty box: F3 opens the dialog")
            << abc
            << QStringLiteral(
               "find; cancel; closed; f3; box; enabled 0");
        // A plain repeat from caret 1 would go on to 4. Opening the dialog again and cancelling
        // makes the next search count the match at the caret, so the bc at 1 is found once more.
        QTest::newRow("Find, Cancel, F3 counts the match at the caret")
            << abc
            << QStringLiteral(
               "sel 0 0; find; type bc; press; expect 1 2; cancel; find; box bc; cancel; f3; "
               "expect 1 2; f3; expect 4 2");
        // Closing drops the typed xyz, unlike Cancel, so F3 repeats abc from the match at 0 and
        // finds no second one.
        QTest::newRow("the close box keeps the former search text")
            << QStringList{"abc xyz"}
            << QStringLiteral(
               "sel 0 0; find; type abc; press; expect 0 3; type xyz; close; closed; f3; "
               "msg Cannot find \"abc\"; expect 0 3; find; box abc");
        // The last search position is one number for all documents. The first document left it at
        // 1, so caret 1 in the second passes for a repeat: the bc at 1 is skipped and the one at 3
        // is found.
        QTest::newRow("another document at the same caret skips its match there")
            << QStringList{"abcabc", "xbcbc"}
            << QStringLiteral(
               "doc 1; sel 0 0; find; type bc; press; expect 1 2; doc 2; sel 1 0; press; "
               "expect 3 2");
        QTest::newRow("F3 in another document at the same caret skips its match there")
            << QStringList{"abcabc", "xbcbc"}
            << QStringLiteral(
               "doc 1; sel 0 0; find; type bc; press; expect 1 2; close; doc 2; sel 1 0; f3; "
               "expect 3 2");
        QTest::newRow("another document at another caret counts the match at its caret")
            << QStringList{"abcabc", "xbcbc"}
            << QStringLiteral(
               "doc 1; sel 0 0; find; type bc; press; expect 1 2; doc 2; sel 3 0; press; "
               "expect 3 2");
        // CR LF takes two places, so the three lines start at 0, 4 and 8.
        QTest::newRow("searching across a line end at the text box's positions")
            << QStringList{"ab\r\ncd\r\nab"}
            << QStringLiteral(
               "sel 0 0; find; type ab; press; expect 0 2; press; expect 8 2; sel 10 0; find; "
               "up; type cd; press; expect 4 2");
        QTest::newRow("a selection across a line end is found again")
            << QStringList{"ab\r\ncd\r\nab\r\ncd"}
            << QStringLiteral(
               "sel 1 4; find; press; expect 1 4; press; expect 9 4");
        // Enter with an empty box must search nothing, just as the button is disabled: the caret
        // stays at 0, and a message would fail the row at the second enter.
        QTest::newRow("F3 before any search opens an empty dialog")
            << abc
            << QStringLiteral(
               "f3; box; enabled 0; dir 1; ticked 0; type b; enabled 1; backspace; box; "
               "enabled 0; enter; expect 0 0; type b; enter; expect 1 1");
        // A selection wins over the stored search text. The a is only shown in the box and never
        // searched, so with nothing selected the box goes back to bc.
        QTest::newRow("the Find command fills the box from the selection or the search text")
            << abc
            << QStringLiteral(
               "sel 0 0; find; type bc; press; find; box bc; sel 3 1; find; box a; sel 0 0; "
               "find; box bc");
        // Direction and case are stored without a search or Cancel, so they survive the close box.
        // The typed c does not, and the box opens empty.
        QTest::newRow("direction and case carry over to the next opening")
            << abc
            << QStringLiteral(
               "sel 6 0; find; up; case; type c; close; closed; find; dir 0; ticked 1; box; "
               "type c; press; expect 2 1; down; cancel; find; dir 1; ticked 1");
        QTest::newRow("up then close: F3 searches upwards")
            << abc
            << QStringLiteral(
               "sel 0 0; find; type bc; press; expect 1 2; up; close; sel 6 0; f3; expect 4 2; "
               "f3; expect 1 2");
        // clang-format on
    }

    // A failing check returns from here at once, so later steps never run on a session that has
    // already gone wrong.
    void session() {
        QFETCH(QStringList, documents);
        QFETCH(QString, steps);

        findtest::MainWindow main;
        QList<Document *> docs;
        for (const QString &text : documents)
            docs.append(main.addDocument(text));
        // A row that names no document works on the last one added, which addDocument() has just
        // activated.
        Document *active = docs.last();
        // Must be running before the first step: a modal message box would otherwise wait for a
        // click that never comes.
        findtest::MessageWatcher watcher;
        // Index of the first message that no msg step has looked at yet.
        qsizetype seen = 0;

        for (const QString &step : steps.split(QStringLiteral("; "))) {
            const QString verb = step.section(QLatin1Char(' '), 0, 0);
            const QString arg = rest(step);
            const QStringList numbers = arg.split(QLatin1Char(' '));
            const QByteArray where = "at step '" + step.toUtf8() + "'";
            // These steps can bring up a message. Checking before each of them reports a stray
            // message close to its cause.
            const bool acts = verb == "find" || verb == "f3" || verb == "press" || verb == "enter";
            if (acts && watcher.messages.size() != seen)
                QFAIL("a message nobody expected, before " + where);

            // "closed" is not in this list, as it passes only when there is no dialog.
            static const QStringList dialogVerbs{"type", "backspace", "press", "enter", "cancel",
                                                 "esc",  "close",     "up",    "down",  "case",
                                                 "box",  "enabled",   "dir",   "ticked"};
            // Looked up anew for each step, because the step before may have opened the dialog or
            // deleted it.
            frmFind *dialog = find::findDialog();
            if (dialogVerbs.contains(verb))
                QVERIFY2(dialog, "no Find dialog is open " + where);

            if (verb == "doc") {
                active = docs.at(arg.toInt() - 1);
                main.activate(active);
            } else if (verb == "sel") {
                active->text1->setSelection(numbers.at(0).toInt(), numbers.at(1).toInt());
            } else if (verb == "find") {
                active->mnuFind->trigger();
            } else if (verb == "f3") {
                active->mnuFindNext->trigger();
            } else if (verb == "type") {
                // Real key events follow the clear, so the dialog reacts as it does to a user.
                // With no text after "type" the box just stays empty.
                dialog->findWhatBox()->clear();
                QTest::keyClicks(dialog->findWhatBox(), arg);
            } else if (verb == "backspace") {
                // Moves the cursor to the end without selecting, so that Backspace removes one
                // character and not a selection.
                dialog->findWhatBox()->end(false);
                QTest::keyClick(dialog->findWhatBox(), Qt::Key_Backspace);
            } else if (verb == "press") {
                QTest::mouseClick(findtest::findButton(dialog), Qt::LeftButton);
            } else if (verb == "enter") {
                QTest::keyClick(dialog->findWhatBox(), Qt::Key_Return);
            } else if (verb == "cancel") {
                QTest::mouseClick(findtest::cancelButton(dialog), Qt::LeftButton);
                // Completes the deletion now, so that a following "closed" or "f3" meets no
                // leftover dialog. The local pointer must not be used after this.
                findtest::flushDeletes();
            } else if (verb == "esc") {
                QTest::keyClick(dialog->findWhatBox(), Qt::Key_Escape);
                findtest::flushDeletes();
            } else if (verb == "close") {
                dialog->close();
                findtest::flushDeletes();
            } else if (verb == "up" || verb == "down") {
                QTest::mouseClick(findtest::directionOption(dialog, verb == "up" ? 0 : 1),
                                  Qt::LeftButton);
            } else if (verb == "case") {
                QTest::mouseClick(dialog->matchCaseBox(), Qt::LeftButton);
            } else if (verb == "expect") {
                QCOMPARE(active->text1->selStart(), numbers.at(0).toInt());
                QCOMPARE(active->text1->selLength(), numbers.at(1).toInt());
            } else if (verb == "msg") {
                // Demands exactly one new message, which also keeps the index below in range.
                // Reading it advances seen, so each message is accounted for once.
                QVERIFY2(watcher.messages.size() == seen + 1, where);
                const findtest::Message &m = watcher.messages.at(seen++);
                QCOMPARE(m.text, arg);
                QCOMPARE(m.shown, arg);
                QCOMPARE(m.title, QStringLiteral("Zembrick"));
                QCOMPARE(m.icon, QMessageBox::NoIcon);
                QCOMPARE(m.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            } else if (verb == "box") {
                QCOMPARE(dialog->findWhatBox()->text(), arg);
            } else if (verb == "enabled") {
                QCOMPARE(findtest::findButton(dialog)->isEnabled(), arg == "1");
            } else if (verb == "dir") {
                // The button and the shared state are checked together, as F3 has only the state
                // to go by once the dialog is closed.
                QVERIFY2(findtest::directionOption(dialog, arg.toInt())->isChecked(), where);
                QCOMPARE(find::searchState().searchDirection, arg.toInt());
            } else if (verb == "ticked") {
                QCOMPARE(dialog->matchCaseBox()->value(), arg.toInt());
                QCOMPARE(find::searchState().searchMatchCase, arg.toInt());
            } else if (verb == "closed") {
                QVERIFY2(!find::findDialog(), where);
            } else {
                // Without this a misspelt step would be skipped and the row could pass untested.
                QFAIL("unknown step " + step.toUtf8());
            }
        }
        // Catches a message raised by the last steps, which no later step would notice.
        QVERIFY2(watcher.messages.size() == seen, "a message nobody expected at the end");
    }
};

QTEST_MAIN(tst_FindCommands)
#include "tst_findcommands.moc"
