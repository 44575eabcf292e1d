/*
 * Drives the Find dialog through real windows and checks its layout, its keys, what a click on
 * Find searches, and how it lives beside the main window. Apart from the layout and access key
 * tests, which build a frmFind directly, a test opens the dialog through a document's mnuFind and
 * fetches it with find::findDialog(). The outcome is read from the selection in the searched
 * control and from find::searchState(). That state outlives each dialog, so cleanup() resets it
 * between tests.
 */
#include "findfixture.h"
#include "platform/checkbox.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "support/testsupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

using findtest::Document;

// A child window like the Quad Maker: a code view, a coordinate box and a button.
class ToolChild : public QWidget {
public:
    ToolChild() {
        auto *layout = new QVBoxLayout(this);
        cview = new platform::TextBox(this);
        cview->setObjectName(QStringLiteral("cview"));
        // The word stands at 0 and again at 5, so a first search that starts at the front must
        // select 0 to 4.
        cview->setText(QStringLiteral("text text"));
        coordinate = new QLineEdit(QStringLiteral("-0.500 0.500"), this);
        button = new QPushButton(QStringLiteral("Generate"), this);
        layout->addWidget(cview);
        layout->addWidget(coordinate);
        layout->addWidget(button);
    }

    // All three are children of this widget and are deleted with it.
    platform::TextBox *cview = nullptr;
    QLineEdit *coordinate = nullptr;
    QPushButton *button = nullptr;
};

// Counts how often a window is raised.
class RaiseCounter : public QObject {
public:
    // Public so that a test can set it back to 0 and count the raises of a single step.
    int raised = 0;

protected:
    // ZOrderChange reports a change in stacking without its direction, so lowering the window
    // would count as well. Handing the event on to the base class leaves it unconsumed, and the
    // watched window still gets it.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::ZOrderChange)
            ++raised;
        return QObject::eventFilter(watched, event);
    }
};

class tst_FrmFind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the first test, so the substitutions are in place before any dialog asks
    // for its font.
    void initTestCase() { platform::installFontSubstitutions(); }

    // Runs after every test and every data row. The deletes are flushed first because a dialog
    // closed with WA_DeleteOnClose is only queued for deletion and would still be counted by the
    // last check. The reset matters to tests such as findKeyPresses, which expect searchText to
    // start out empty.
    void cleanup() {
        findtest::flushDeletes();
        findtest::resetSearchState();
        QVERIFY(testsupport::liveTopLevelWidgets().isEmpty());
    }

    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");

        QTest::newRow("label") << "Label1"
                               << "Fi&nd What:" << QRect(120, 240, 975, 255);
        QTest::newRow("text box") << "Text1"
                                  << "" << QRect(1200, 120, 2415, 500);
        QTest::newRow("match case") << "chkCase"
                                    << "Match &Case" << QRect(120, 720, 1335, 495);
        QTest::newRow("frame") << "Frame1"
                               << "Direction" << QRect(1560, 720, 2052, 612);
        // A widget's geometry counts from its parent, so the two direction options are placed
        // relative to the widget that holds them. Measured from the dialog, 240, 240 would lie on
        // top of the label.
        QTest::newRow("up") << "optDirection(0)"
                            << "&Up" << QRect(240, 240, 612, 252);
        QTest::newRow("down") << "optDirection(1)"
                              << "&Down" << QRect(960, 240, 852, 252);
        QTest::newRow("find") << "cmdFind"
                              << "&Find" << QRect(3720, 120, 1092, 372);
        QTest::newRow("cancel") << "cmdcancel"
                                << "Cancel" << QRect(3720, 600, 1092, 372);
    }

    // The name column is an object name, which findChild looks up at any depth, so controls nested
    // in the frame are found too. The dialog is never shown; its geometry and fonts must be set by
    // construction alone.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);

        frmFind dialog;
        QWidget *control = dialog.findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
        // Each kind of control keeps its caption in a different property; the QAbstractButton
        // branch serves the check box, the options and the push buttons. The ampersand is compared
        // too, so "Fi&nd What:" also pins down the access key.
        QString shown;
        if (auto *label = qobject_cast<QLabel *>(control))
            shown = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            shown = button->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(control))
            shown = frame->title();
        else if (auto *line = qobject_cast<QLineEdit *>(control))
            shown = line->text();
        QCOMPARE(shown, caption);
        // family() returns the name that was asked for, not that of the substitute used for
        // drawing, so this holds where MS Sans Serif isn't installed.
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QVERIFY(control->font().bold());
        QCOMPARE(control->font().pointSizeF(), 8.25);
        // A caption must fit its box.
        if (!caption.isEmpty() && name != "Frame1") {
            // The ampersand only marks the access key and is not drawn, so "Fi&nd What:" is
            // measured as "Find What:".
            const QString plain = QString(caption).remove(QLatin1Char('&'));
            QVERIFY2(control->fontMetrics().horizontalAdvance(plain) < control->width(),
                     qPrintable(plain));
        }
    }

    void window() {
        findtest::MainWindow main;
        Document *doc = main.addDocument(QStringLiteral("abc"));
        doc->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
        QVERIFY(dialog->isWindow());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog->geometry(), platform::twipsRect(2655, 3585, 4950, 1395));
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(findtest::findButton(dialog)->isDefault());
        QVERIFY(!findtest::cancelButton(dialog)->isDefault());
        // The label can't take focus itself; its access key passes the focus to its buddy.
        QCOMPARE(findtest::findWhatLabel(dialog)->buddy(), dialog->findWhatBox());
        QCOMPARE(dialog->focusWidget(), dialog->findWhatBox());

        // The focusable controls in tab order, from the text box round to it again.
        QList<QWidget *> chain;
        // The focus chain is a ring that also holds widgets the Tab key skips, such as the label,
        // so only those with Qt::TabFocus are collected. The do loop is needed because the walk
        // starts at the widget that ends it.
        QWidget *w = dialog->findWhatBox();
        do {
            if (w->focusPolicy() & Qt::TabFocus)
                chain.append(w);
            w = w->nextInFocusChain();
        } while (w != dialog->findWhatBox());
        const QList<QWidget *> expected{dialog->findWhatBox(),
                                        dialog->matchCaseBox(),
                                        findtest::directionOption(dialog, 0),
                                        findtest::directionOption(dialog, 1),
                                        findtest::findButton(dialog),
                                        findtest::cancelButton(dialog)};
        QCOMPARE(chain, expected);

        // A second Find command brings the same dialog forward instead of opening another.
        doc->mnuFind->trigger();
        QCOMPARE(find::findDialog(), dialog);
        // findDialog() alone could hide a second dialog, so the main window's children are counted
        // as well.
        QCOMPARE(main.window.findChildren<frmFind *>().size(), 1);
    }

    void accessKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focused");

        QTest::newRow("Alt+N: the text box") << int(Qt::Key_N) << "Text1";
        QTest::newRow("Alt+C: Match Case") << int(Qt::Key_C) << "chkCase";
        QTest::newRow("Alt+U: Up") << int(Qt::Key_U) << "optDirection(0)";
        QTest::newRow("Alt+D: Down") << int(Qt::Key_D) << "optDirection(1)";
    }

    void accessKeys() {
        QFETCH(int, key);
        QFETCH(QString, focused);

        frmFind dialog;
        dialog.show();
        dialog.activateWindow();
        // Access keys work only in the active window, so a key sent earlier could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The text box has the focus when the dialog opens. Moving it to Cancel first keeps the
        // Alt+N row from passing without the key having done anything.
        findtest::cancelButton(&dialog)->setFocus();
        QTest::keyClick(&dialog, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // The focus moves at once, but the click that changes the state follows after a delay, so
        // the state is polled.
        if (focused == "chkCase")
            QTRY_COMPARE(find::searchState().searchMatchCase, 1);
        if (focused == "optDirection(0)")
            QTRY_COMPARE(find::searchState().searchDirection, 0);
        dialog.close();
        // Closing with an empty text box must leave no search text behind, whichever option was
        // pressed.
        QCOMPARE(find::searchState().searchText, QString());
    }

    void findKeyPresses() {
        findtest::MainWindow main;
        Document *doc = main.addDocument(QStringLiteral("xyz xyz"));
        doc->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
        // A fixed wait is needed here: polling for an empty text would succeed at once, before a
        // click could have happened.
        QTest::qWait(150); // a button's access key clicks it after a short delay
        QCOMPARE(find::searchState().searchText, QString()); // disabled while empty
        QTest::keyClicks(dialog->findWhatBox(), QStringLiteral("xyz"));
        QTest::keyClick(dialog, Qt::Key_F, Qt::AltModifier);
        // The document holds the word at 0 and at 4; the first search must take the one at 0.
        QTRY_COMPARE(doc->text1->selLength(), 3);
        QCOMPARE(doc->text1->selStart(), 0);
    }

    void searchTargets_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("searchFor");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");

        QTest::newRow("the code view") << "cview"
                                       << "text" << 0 << 4;
        // In "-0.500 0.500" the first "0.5" follows the minus sign, so it starts at 1 and is 3
        // long. The next one would start at 7.
        QTest::newRow("a single-line box") << "coordinate"
                                           << "0.5" << 1 << 3;
        // A selStart of -1 marks the rows in which the click must change nothing.
        QTest::newRow("a button: nothing") << "button"
                                           << "text" << -1 << -1;
        QTest::newRow("no child window: nothing") << ""
                                                  << "text" << -1 << -1;
    }

    // The dialog is opened from the document before the tool window exists, so what gets searched
    // must be settled when Find is clicked, by the focus at that time. The document also contains
    // "text", which would show a search that went to the wrong window.
    void searchTargets() {
        QFETCH(QString, focus);
        QFETCH(QString, searchFor);
        QFETCH(int, selStart);
        QFETCH(int, selLength);

        findtest::MainWindow main;
        findtest::MessageWatcher watcher;
        Document *doc = main.addDocument(QStringLiteral("text"));
        doc->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        QTest::keyClicks(dialog->findWhatBox(), searchFor);
        // What a search that finds nothing to work on must leave alone.
        find::searchState().lastSearchPos = 7;

        auto *tool = new ToolChild;
        main.area->addSubWindow(tool)->show();
        // A QLineEdit built with a text has its cursor at the end; the expected match at 1 assumes
        // a search from the front.
        tool->coordinate->setCursorPosition(0);
        // addSubWindow wraps the widget in a QMdiSubWindow, which becomes its parent and is what
        // the area can activate.
        main.area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(tool->parentWidget()));
        if (focus == "cview")
            tool->cview->setFocus();
        else if (focus == "coordinate")
            tool->coordinate->setFocus();
        else if (focus == "button")
            tool->button->setFocus();
        else
            main.area->closeAllSubWindows();
        // In the row without a child window this carries out the pending deletes of the closed
        // windows, ToolChild among them, so tool must not be used in that row from here on.
        findtest::flushDeletes();

        // Taken after the typing, so that the comparison below covers the click alone.
        const QString searchTextBefore = find::searchState().searchText;
        QTest::mouseClick(findtest::findButton(dialog), Qt::LeftButton);
        QVERIFY(watcher.messages.isEmpty());
        if (selStart < 0) {
            QCOMPARE(find::searchState().searchText, searchTextBefore);
            QCOMPARE(find::searchState().lastSearchPos, 7);
            // A search that found its target would have turned this to false, as the checks at the
            // end show for the other rows.
            QCOMPARE(find::searchState().searchFromCaret, true);
            if (focus == "button")
                QCOMPARE(tool->cview->selLength(), 0);
            return;
        }
        QCOMPARE(find::searchState().searchText, searchFor);
        const bool codeView = focus == "cview";
        QCOMPARE(codeView ? tool->cview->selStart() : int(tool->coordinate->selectionStart()),
                 selStart);
        QCOMPARE(codeView ? tool->cview->selLength() : int(tool->coordinate->selectedText().size()),
                 selLength);
        // A hit is remembered by its start, and the next search no longer begins at the caret.
        QCOMPARE(find::searchState().lastSearchPos, selStart);
        QCOMPARE(find::searchState().searchFromCaret, false);
        QCOMPARE(doc->text1->selLength(), 0);
    }

    void textFocusRaisesTheDialog() {
        findtest::MainWindow main;
        Document *first = main.addDocument(QStringLiteral("one"));
        Document *second = main.addDocument(QStringLiteral("two"));

        // With no dialog, the focus reaction creates none.
        main.activate(first);
        // The activation puts the focus in a document's text, which is the event that raises an
        // open dialog.
        QVERIFY(!find::findDialog());

        second->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        RaiseCounter counter;
        dialog->installEventFilter(&counter);
        // The dialog must be active before the main window is activated, or that step would change
        // nothing and cause no raise.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        main.window.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &main.window);
        // Coming back to the main window lands in a document's text.
        QVERIFY(counter.raised > 0);
        // Although the dialog was opened from second, first was the child activated last, so its
        // text gets the focus back.
        QCOMPARE(QApplication::focusWidget(), first->text1);

        counter.raised = 0;
        main.activate(second);
        // Exactly one raise per change of document. The main window must stay active as well, or
        // typing would go to the dialog.
        QCOMPARE(counter.raised, 1);
        QCOMPARE(QApplication::focusWidget(), second->text1);
        QCOMPARE(QApplication::activeWindow(), &main.window);
        QVERIFY(dialog->isVisible());
        dialog->removeEventFilter(&counter);
    }

    void longSelectionSearchedWhole() {
        findtest::MainWindow main;
        // The word has 40001 characters, more than the 32767 a QLineEdit accepts by default. The
        // only "b" is the last character, so a shortened copy would differ from the word and match
        // with a smaller length.
        const QString word = QString(40000, QLatin1Char('a')) + QLatin1Char('b');
        Document *doc = main.addDocument(word + QLatin1Char(' ') + word);
        doc->text1->setSelection(0, int(word.size()));
        doc->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        QCOMPARE(dialog->findWhatBox()->text(), word);
        QTest::mouseClick(findtest::findButton(dialog), Qt::LeftButton);
        // The first search finds the word that is already selected, so it starts at the front of
        // the selection and not behind it.
        QCOMPARE(doc->text1->selStart(), 0);
        QCOMPARE(doc->text1->selLength(), int(word.size()));
        QTest::mouseClick(findtest::findButton(dialog), Qt::LeftButton);
        // The first word fills 0 to 40000 and the space is at 40001, so the second word starts at
        // 40002, which is the size plus 1.
        QCOMPARE(doc->text1->selStart(), int(word.size()) + 1);
        QCOMPARE(doc->text1->selLength(), int(word.size()));
        // Cancel keeps the whole text for F3.
        QTest::mouseClick(findtest::cancelButton(dialog), Qt::LeftButton);
        QCOMPARE(find::searchState().searchText, word);
    }

    void matchScrolledIntoView() {
        findtest::MainWindow main;
        QString text;
        for (int line = 0; line < 200; ++line)
            text += QStringLiteral("line %1\r\n").arg(line);
        Document *doc = main.addDocument(text + QStringLiteral("needle"));
        doc->mnuFind->trigger();
        QTest::keyClicks(find::findDialog()->findWhatBox(), QStringLiteral("needle"));
        QTest::mouseClick(findtest::findButton(find::findDialog()), Qt::LeftButton);
        QCOMPARE(doc->text1->selText(), QStringLiteral("needle"));
        // cursorRect() is in viewport coordinates, so a match still below the visible part would
        // have a bottom beyond the viewport's height. The scroll bar check proves that the text
        // did not simply fit without scrolling.
        QVERIFY(doc->text1->cursorRect().bottom() <= doc->text1->viewport()->height());
        QVERIFY(doc->text1->verticalScrollBar()->value() > 0);
    }

    void closesWithTheMainWindow() {
        // Declared outside the block so that it outlives the main window; a QPointer turns null
        // when its object is deleted. No deletes are flushed before the check, so the dialog must
        // be gone as soon as the main window is.
        QPointer<frmFind> dialog;
        {
            findtest::MainWindow main;
            main.addDocument(QStringLiteral("abc"))->mnuFind->trigger();
            dialog = find::findDialog();
            QVERIFY(dialog);
        }
        QVERIFY(!dialog);
        QVERIFY(!find::findDialog());
    }

    void screenshot() {
        if (!testsupport::screenshotsAsked())
            QSKIP("set ZEMBRICK_SCREENSHOTS to a folder to save the pictures");
        findtest::MainWindow main;
        main.window.setGeometry(0, 0, 760, 420);
        Document *doc = main.addDocument(
            QStringLiteral("#  Screen code generated by zembrick\r\nprotobegin box\r\n"
                           "  vertex 0 0 0\r\n  vertex 1 0 0\r\nprotoend\r\n"));
        qobject_cast<QMdiSubWindow *>(doc->parentWidget())->resize(560, 330);
        doc->mnuFind->trigger();
        frmFind *dialog = find::findDialog();
        QTest::keyClicks(dialog->findWhatBox(), QStringLiteral("vertex"));
        QTest::mouseClick(findtest::findButton(dialog), Qt::LeftButton);
        // The first line takes 36 characters and the second 14, each followed by a two-character
        // line end, which makes 54. Two spaces of indent put "vertex" at 56.
        QCOMPARE(doc->text1->selStart(), 56);

        // Offscreen windows have no frames; draw the dialog where it stands on the screen.
        QPixmap picture = main.window.grab();
        QPainter painter(&picture);
        // Both windows report their position on the screen, so the difference is the dialog's
        // place inside the picture of the main window.
        const QPoint at = dialog->geometry().topLeft() - main.window.geometry().topLeft();
        // One pixel more on each side leaves a thin black border once the dialog is drawn over it.
        painter.fillRect(QRect(at - QPoint(1, 1), dialog->size() + QSize(2, 2)), Qt::black);
        painter.drawPixmap(at, dialog->grab());
        // Painting has to be finished before the pixmap is saved.
        painter.end();
        const QString dir = qEnvironmentVariable("ZEMBRICK_SCREENSHOTS");
        QVERIFY(picture.save(dir + QStringLiteral("/find-over-document.png")));
        QVERIFY(!testsupport::saveScreenshot(dialog, QStringLiteral("find-dialog")).isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_FrmFind)
#include "tst_frmfind.moc"
