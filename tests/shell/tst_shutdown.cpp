/*
 * Edits documents, queues the answers to the boxes they will raise, closes the main window and
 * then checks the window, the documents and the files on disk. Answers must be queued first,
 * because the close does not return until its modal boxes have been dealt with. A shared helper
 * sets up two edited documents, and tests find them again by slot number, 1 and 2. Where a close
 * is refused, some tests answer No or clear the changed marks afterwards so that the window can
 * still go.
 */
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "support/testsupport.h"

#include "modalanswers.h"
#include "shell/mdiprobe.h"
#include "shelltest.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

// Closing the main window: every changed document is asked in turn, and Cancel stops it all.
class tst_Shutdown : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<shelltest::Env> m_env;

    // Document 1 closed, two loaded documents edited.
    void twoChangedDocuments(frmMDI &mdi, QString *first, QString *second) {
        *first = m_env->write(QStringLiteral("one.rwx"), "1");
        *second = m_env->write(QStringLiteral("two.rwx"), "2");
        mdi.startUp();
        // The document that startUp opened goes first, so the loaded ones take slots 1 and 2, the
        // numbers the tests look them up by.
        mdiprobe::activeDocument(mdi)->closeDocument();
        QVERIFY(mdi.loadDocument(*first));
        mdiprobe::activeDocument(mdi)->textBox()->setText(QStringLiteral("one edited"));
        QVERIFY(mdi.loadDocument(*second));
        mdiprobe::activeDocument(mdi)->textBox()->setText(QStringLiteral("two edited"));
        // The second document is active: each prompt must still save its own document.
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    void answersDecideTheClose_data() {
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QByteArray>("firstFile");
        QTest::addColumn<QByteArray>("secondFile");

        using B = QMessageBox;
        // Saving ends the text with CR LF, so "one edited" reaches the disk as "one edited\r\n",
        // while a file never saved keeps its single byte, "1" or "2".
        QTest::newRow("Yes then Cancel") << QList<B::StandardButton>{B::Yes, B::Cancel} << false
                                         << QByteArray("one edited\r\n") << QByteArray("2");
        // Only one answer is queued: a prompt for the second document would count as unexpected
        // and fail the row.
        QTest::newRow("Cancel at the first")
            << QList<B::StandardButton>{B::Cancel} << false << QByteArray("1") << QByteArray("2");
        QTest::newRow("No then Yes") << QList<B::StandardButton>{B::No, B::Yes} << true
                                     << QByteArray("1") << QByteArray("two edited\r\n");
        QTest::newRow("Yes to both")
            << QList<B::StandardButton>{B::Yes, B::Yes} << true << QByteArray("one edited\r\n")
            << QByteArray("two edited\r\n");
    }

    void answersDecideTheClose() {
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(bool, closes);
        QFETCH(QByteArray, firstFile);
        QFETCH(QByteArray, secondFile);

        frmMDI mdi;
        QString first, second;
        twoChangedDocuments(mdi, &first, &second);
        ModalAnswers script;
        for (QMessageBox::StandardButton b : answers)
            script.press(b);
        QCOMPARE(mdi.close(), closes);
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(script.pending(), 0);
        // value() gives an empty text for a prompt that never came, so the check fails instead of
        // reading past the list. The message names the file in capitals.
        QVERIFY(script.messages.value(0).contains(first.toUpper()));
        if (answers.size() > 1)
            QVERIFY(script.messages.value(1).contains(second.toUpper()));
        QCOMPARE(shelltest::contents(first), firstFile);
        QCOMPARE(shelltest::contents(second), secondFile);
        QCOMPARE(mdi.isVisible(), !closes);
        QCOMPARE(mdi.anyDocumentOpen(), !closes);
        if (!closes) {
            QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 2);
            // A file still holding "1" was not saved, so its document must still be changed; after
            // "Yes then Cancel" it holds the edited text and the document counts as unchanged.
            QCOMPARE(mdiprobe::document(mdi, 1)->changed(), firstFile == "1");
            QCOMPARE(mdiprobe::document(mdi, 2)->changed(), true);
            // A second close asks again about every document still changed.
            ModalAnswers again;
            // Cancel at the first leaves both documents changed, 2 prompts; Yes then Cancel has
            // saved the first, 1 prompt.
            const int stillChanged = firstFile == "1" ? 2 : 1;
            for (int i = 0; i < stillChanged; ++i)
                again.press(QMessageBox::No);
            QVERIFY(mdi.close());
            QCOMPARE(again.messages.size(), stillChanged);
        }
    }

    void aYesThatSavesNothingStopsTheClose_data() {
        QTest::addColumn<bool>("untitled");

        QTest::newRow("the save fails") << false;
        QTest::newRow("the file dialog is cancelled") << true;
    }

    void aYesThatSavesNothingStopsTheClose() {
        QFETCH(bool, untitled);

        // The hook takes the place of writing to disk and reports a failure by returning its text.
        // The two test files are written through the environment, not through this hook.
        frmMDI mdi({.writeFile = [](const QString &, const QByteArray &) {
            return QStringLiteral("No space left on device");
        }});
        QString first, second;
        twoChangedDocuments(mdi, &first, &second);
        frmNotePad *doc = mdiprobe::document(mdi, 2);
        if (untitled) {
            doc = mdi.newDocument();
            doc->textBox()->setText(QStringLiteral("three typed"));
        }
        auto script = std::make_unique<ModalAnswers>();
        // No for the first document, then Yes for the second, which saves nothing.
        script->press(QMessageBox::No);
        // With an untitled third document the answers are No, No, Yes and then the file dialog,
        // four in all. Otherwise they are No, Yes and Ok to the message about the failed write,
        // three in all.
        if (untitled)
            script->press(QMessageBox::No).press(QMessageBox::Yes).chooseFile(QString());
        else
            script->press(QMessageBox::Yes).press(QMessageBox::Ok);
        QVERIFY(!mdi.close());
        QCOMPARE(script->unexpected, 0);
        QCOMPARE(script->pending(), 0);
        script.reset();
        QVERIFY(mdi.isVisible());
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), untitled ? 3 : 2);
        QCOMPARE(doc->textBox()->text(),
                 untitled ? QStringLiteral("three typed") : QStringLiteral("two edited"));
        QCOMPARE(doc->changed(), true);
        QCOMPARE(shelltest::contents(second), QByteArray("2"));
        // The first document's No belonged to that close only: its own Close asks again.
        frmNotePad *firstDoc = mdiprobe::document(mdi, 1);
        ModalAnswers again;
        again.press(QMessageBox::Cancel);
        firstDoc->closeDocument();
        QCOMPARE(again.messages.size(), 1);
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), untitled ? 3 : 2);
        // The last close has no answers queued, so the changed marks are cleared first. Slots
        // count from 1 up to and including the top one, and the check allows for an empty one.
        for (int s = 1; s <= mdi.docTable().topSlot(); ++s) {
            if (mdiprobe::document(mdi, s))
                mdiprobe::document(mdi, s)->setChanged(false);
        }
        QVERIFY(mdi.close());
    }

    // Yes at the prompt, then No to writing the file in another encoding: nothing was saved, so
    // the document stays with its text and the close stops.
    void noToAnotherEncodingStopsTheClose() {
        // A lone E9 byte before a space is not valid UTF-8, so it has to be read as a single-byte
        // character; the text checked below shows it as U+00E9.
        const QString name = m_env->write(QStringLiteral("latin.rwx"), "caf\xe9 line one");
        frmMDI mdi;
        mdi.startUp();
        mdiprobe::activeDocument(mdi)->closeDocument();
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setSelection(doc->textBox()->text().size(), 0);
        // The check mark has no Latin-1 byte, so the text no longer fits the file's encoding and
        // the save must ask a second question.
        doc->textBox()->setSelText(QStringLiteral(" \u2713"));
        ModalAnswers script;
        script.press(QMessageBox::Yes).press(QMessageBox::No);
        QVERIFY(!mdi.close());
        QCOMPARE(script.pending(), 0);
        QCOMPARE(script.unexpected, 0);
        QVERIFY(script.messages.value(1).contains(QStringLiteral("UTF-8")));
        QCOMPARE(shelltest::contents(name), QByteArray("caf\xe9 line one"));
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 1);
        QCOMPARE(doc->textBox()->text(), QStringLiteral("caf\u00e9 line one \u2713"));
        QVERIFY(doc->changed());
        doc->setChanged(false);
    }

    // A changed document that was minimised comes back before the user is asked about it.
    void aMinimisedDocumentComesBackToBeAsked() {
        frmMDI mdi;
        mdi.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mdi));
        QString first, second;
        twoChangedDocuments(mdi, &first, &second);
        auto *sub = qobject_cast<QMdiSubWindow *>(mdiprobe::document(mdi, 1)->parentWidget());
        QVERIFY(sub);
        // The second document was loaded last and is active, so the close has to both restore and
        // activate this one.
        sub->showMinimized();
        QVERIFY(sub->isMinimized());
        // Both flags start at the value that fails the test, so a callback that never runs cannot
        // pass.
        bool minimisedWhenAsked = true;
        bool activeWhenAsked = false;
        ModalAnswers script;
        script.then([&](QWidget *box) {
            minimisedWhenAsked = sub->isMinimized();
            activeWhenAsked = mdiprobe::area(mdi)->activeSubWindow() == sub;
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Cancel)->click();
        });
        QVERIFY(!mdi.close());
        QCOMPARE(script.pending(), 0);
        QVERIFY(!minimisedWhenAsked);
        QVERIFY(activeWhenAsked);
    }

    void quadMakerAndUnchangedDocumentsAskNothing() {
        frmMDI mdi;
        mdi.startUp();
        mdi.newDocument();
        mdiprobe::showQuadMaker(mdi);
        QPointer<frmQuadMake> quad = mdiprobe::quadMaker(mdi);
        ModalAnswers script;
        QVERIFY(mdi.close());
        QCOMPARE(script.unexpected, 0);
        // Deferred deletions wait for an event loop that this test does not return to, so they are
        // run here; the guarded pointer is null only once the window is really destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!quad);
        QVERIFY(!mdi.anyDocumentOpen());
    }

    void toolWindowsEndWithTheProgram() {
        frmMDI mdi;
        mdi.startUp();
        // Stand-in for a picker: a free window of its own.
        auto *picker = new QWidget;
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->show();
        QPointer<QWidget> watch(picker);
        QVERIFY(mdi.close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!watch);
    }

    void documentExitClosesTheMainWindow() {
        frmMDI mdi;
        mdi.startUp();
        frmNotePad *second = mdi.newDocument();
        second->textBox()->setText(QStringLiteral("typed"));
        ModalAnswers script;
        script.press(QMessageBox::Cancel);
        testsupport::trigger(second, u"mnuFExit"_qs);
        QVERIFY(mdi.isVisible());
        QCOMPARE(mdiprobe::area(mdi)->subWindowList().size(), 2);
        // The Cancel has been used up, so the same script takes the next answer. The document from
        // startUp is unchanged and asks nothing, hence one No is enough.
        script.press(QMessageBox::No);
        testsupport::trigger(mdiprobe::activeDocument(mdi), u"mnuFExit"_qs);
        QVERIFY(!mdi.isVisible());
        QCOMPARE(script.unexpected, 0);
    }

    void ownExitEndsAtOnce() {
        frmMDI mdi;
        mdi.startUp();
        // With its only document gone the main window has nothing to ask about, so the empty
        // script must stay unused.
        mdiprobe::activeDocument(mdi)->closeDocument();
        auto *picker = new QWidget;
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->show();
        QPointer<QWidget> watch(picker);
        ModalAnswers script;
        mdiprobe::exitProgram(mdi);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!mdi.isVisible());
        QVERIFY(!watch);
        QCOMPARE(script.unexpected, 0);
    }
};

QTEST_MAIN(tst_Shutdown)
#include "tst_shutdown.moc"
