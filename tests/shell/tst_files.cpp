/*
 * Runs the main window against real files in a temporary folder and compares what lands on disk,
 * byte for byte, with the windows, titles, changed marks and recent-file list. Message boxes and
 * file dialogs block the call that shows them, so a test queues its replies in a ModalAnswers
 * before making that call and afterwards reads what was shown. Errors that are hard to provoke
 * come from functions passed in through ShellEnvironment, from an address space limit or from a
 * small full file system. Tests that need exact window counts first close the document the program
 * starts with.
 */
#include "platform/textbox.h"
#include "shell/filedialog.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/loadlimits.h"
#include "shell/recentfilemenu.h"
#include "shell/textload.h"
#include "support/testsupport.h"

#include "modalanswers.h"
#include "shell/mdiprobe.h"
#include "shelltest.h"

#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The program may take only this much more address space while it lives.
class AddressSpaceLimit {
public:
    // The limit is relative: what the process uses at this moment plus the given number of bytes.
    explicit AddressSpaceLimit(qint64 more) {
        ::getrlimit(RLIMIT_AS, &m_old);
        // Starting from a copy keeps the hard limit as it was. Only the soft limit is lowered, and
        // a process may raise that again without privileges, which the destructor needs.
        struct rlimit limit = m_old;
        limit.rlim_cur = rlim_t(loadlimits::currentMemory().addressSpaceUsed + more);
        ::setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_old); }
    // A copy would put the old limit back when it goes, while the original still counts on the
    // lowered one.
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

private:
    // The limits as found, written back by the destructor.
    struct rlimit m_old {};
};

} // namespace

// Open, Save, Save As and the save prompt, with what ends up on disk.
class tst_Files : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<shelltest::Env> m_env;

    QString path(const QString &name) const { return m_env->path(name); }
    QString writeFixture(const QString &name, const QByteArray &bytes) const {
        return m_env->write(name, bytes);
    }

    // The filter choices as the dialog shows them.
    static QStringList filterCaptions(const QFileDialog *dialog) {
        // Reads the combo box inside Qt's own dialog by its object name; if there is none, the
        // loop does not run and the list stays empty.
        QStringList captions;
        const auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; combo && i < combo->count(); ++i)
            captions.append(combo->itemText(i));
        return captions;
    }

    // The names the dialog lists in its folder, in name order.
    static QStringList listedFiles(const QFileDialog *dialog) {
        // Used without a null check, so the dialog must be Qt's widget dialog, which has a view of
        // this name, and not a native one.
        const auto *list = dialog->findChild<QListView *>(QStringLiteral("listView"));
        const QModelIndex root = list->rootIndex();
        QStringList names;
        for (int r = 0; r < list->model()->rowCount(root); ++r) {
            names.append(list->model()->index(r, 0, root).data().toString());
        }
        // Ignores case, so that "a.rwx" comes before "B.RWX" whatever order the model has.
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    // Counts the child windows of any kind in the area; the tests here open nothing but documents.
    static int documentCount(const frmMDI &mdi) {
        return int(mdiprobe::area(mdi)->subWindowList().size());
    }

    // Starts the program and closes its first document, so only the test's documents remain.
    static void startEmpty(frmMDI &mdi) {
        mdi.startUp();
        mdiprobe::activeDocument(mdi)->closeDocument();
        // The closed window is deleted through a posted event. Delivering it here makes the count
        // start at 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void init() { m_env = std::make_unique<shelltest::Env>(); }
    void cleanup() { QVERIFY(shelltest::noWindowLeft()); }

    // The two sizes lie on either side of the limit, so the limit itself must still open.
    void openHonoursTheSizeLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opens");

        QTest::newRow("65,000 bytes open") << 65000 << true;
        QTest::newRow("65,001 bytes are refused") << 65001 << false;
    }

    void openHonoursTheSizeLimit() {
        QFETCH(int, size);
        QFETCH(bool, opens);

        const QString name = writeFixture(QStringLiteral("big.rwx"), QByteArray(size, 'x'));
        frmMDI mdi;
        startEmpty(mdi);
        ModalAnswers answers;
        // Queued before the call, as openDocument returns only once its dialogs are closed. The
        // refused size needs a second reply, for the message box that follows the file dialog.
        answers.chooseFile(name);
        if (!opens)
            answers.press(QMessageBox::Ok);
        mdi.openDocument();
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.proposals, QStringList{QString()});
        QCOMPARE(documentCount(mdi), opens ? 1 : 0);
        // A refused file must not enter the recent-file list, although the user chose it in the
        // dialog.
        QCOMPARE(mdiprobe::recentFiles(mdi)->names(), opens ? QStringList{name} : QStringList{});
        if (opens) {
            // The fixture is all ASCII, so the number of characters equals the number of bytes.
            QCOMPARE(mdiprobe::activeDocument(mdi)->textBox()->text().size(), size);
            QCOMPARE(mdiprobe::activeDocument(mdi)->changed(), false);
        } else {
            QCOMPARE(answers.messages, QStringList{"The file is too large to open."});
            QCOMPARE(answers.titles, QStringList{"Zembrick"});
            QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
        }
        mdiprobe::exitProgram(mdi);
    }

    // The document from the start takes slot 1 and the two loads take 2 and 3. Both windows show
    // the same capitalised path; the second load neither fails nor reuses the first window.
    void openingAnOpenFileGivesASecondWindow() {
        const QString name = writeFixture(QStringLiteral("twice.rwx"), "clump\r\n");
        frmMDI mdi;
        mdi.startUp();
        QVERIFY(mdi.loadDocument(name));
        QVERIFY(mdi.loadDocument(name));
        QCOMPARE(documentCount(mdi), 3);
        QCOMPARE(mdiprobe::document(mdi, 2)->windowTitle(), name.toUpper());
        QCOMPARE(mdiprobe::document(mdi, 3)->windowTitle(), name.toUpper());
        QCOMPARE(mdiprobe::document(mdi, 3)->textBox()->text(), QStringLiteral("clump\r\n"));
        mdiprobe::exitProgram(mdi);
    }

    // Slots 1 to 3 are taken and 2 is closed again, so the load must go into 2 and not into a new
    // slot 4.
    void loadingGoesIntoTheLowestFreeSlot() {
        const QString name = writeFixture(QStringLiteral("slot.rwx"), "x");
        frmMDI mdi;
        mdi.startUp();
        mdi.newDocument();
        mdi.newDocument();
        mdiprobe::document(mdi, 2)->closeDocument();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(mdi.loadDocument(name));
        QCOMPARE(mdiprobe::activeDocument(mdi)->slot(), 2);
        QCOMPARE(mdiprobe::activeDocument(mdi)->windowTitle(), name.toUpper());
        mdiprobe::exitProgram(mdi);
    }

    void unreadableNamesOpenNothing_data() {
        QTest::addColumn<QString>("name");

        QTest::newRow("missing file") << QStringLiteral("missing.rwx");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("named pipe") << QStringLiteral("pipe.rwx");
        QTest::newRow("device") << QStringLiteral("zero.rwx");
    }

    // All the fixtures are made for each row, and only the name decides which one is tried;
    // "missing.rwx" is the one nothing creates.
    void unreadableNamesOpenNothing() {
        QFETCH(QString, name);
        QDir(m_env->folder()).mkdir(QStringLiteral("folder"));
        // Opening a pipe for reading normally waits for a writer, and the device behind the link
        // below never reaches an end, so a load that treated either as an ordinary file would hang
        // here.
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe.rwx"))).constData(), 0600),
                 0);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path(QStringLiteral("zero.rwx"))));
        frmMDI mdi;
        startEmpty(mdi);
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        QVERIFY(!mdi.loadDocument(path(name)));
        QCOMPARE(answers.messages, QStringList{"Can't open file: " + path(name)});
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
        QCOMPARE(documentCount(mdi), 0);
        // The failed load must not leave a slot marked as used either.
        QVERIFY(!mdi.anyDocumentOpen());
        mdiprobe::exitProgram(mdi);
    }

    void refusedLoadsChangeNothing_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("reason"); // the message's second line, or how it starts

        QTest::newRow("a stretch too long to wrap")
            << "long stretch"
            << "Line 1 has too long a stretch without a space to be shown wrapped.";
        // Only the start of the message is fixed here; the check below compares beginnings, so a
        // full sentence and a part of one both work.
        QTest::newRow("more than the memory holds") << "sparse"
                                                    << "The file is ";
        QTest::newRow("out of memory while reading") << "reading" << textload::outOfMemory;
        QTest::newRow("out of memory while decoding") << "decoding" << textload::outOfMemory;
        QTest::newRow("out of memory while filling") << "filling" << textload::outOfMemory;
        QTest::newRow("no room for the loading thread") << "thread" << textload::outOfMemory;
    }

    void refusedLoadsChangeNothing() {
        QFETCH(QString, fixture);
        QFETCH(QString, reason);

        QString name = path(QStringLiteral("refused.rwx"));
        // The address space the program gets beyond what it uses, for the loads that run out.
        qint64 room = 0;
        // The fixture's name selects how the load is made to fail: by its content, by its size, or
        // by a limit on the address space, which is the case where room becomes non-zero.
        if (fixture == QLatin1String("long stretch")) {
            // One character more than the longest run that can be wrapped, with no space in it.
            writeFixture(QStringLiteral("refused.rwx"),
                         QByteArray(loadlimits::longestWrappableRun + 1, 'x'));
        } else if (fixture == QLatin1String("sparse")) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A length of 1 TiB without writing any data, so a file system with sparse files
            // spends almost no disk on it. The cast comes before the shift because 1 << 40 does
            // not fit an int.
            QVERIFY(f.resize(qint64(1) << 40));
        } else {
#if defined(__SANITIZE_ADDRESS__)
            QSKIP("AddressSanitizer takes the address space that a limit would count");
#endif
            // One heap for every thread, so that no thread's own heap takes address space.
            ::mallopt(M_ARENA_MAX, 1);
            // Short lines, as a real file has: 96 MiB of them.
            writeFixture(QStringLiteral("refused.rwx"),
                         QByteArray("    vertex 1.5 0.25 -1 # corner\r\n").repeated(3 << 20));
            // The bytes are 96 MiB, their text twice that; the bytes go before the document fills.
            room = fixture == QLatin1String("thread")     ? 4 << 20
                   : fixture == QLatin1String("reading")  ? 64 << 20
                   : fixture == QLatin1String("decoding") ? 256 << 20
                                                          : 352 << 20;
        }

        ShellEnvironment environment;
        // The room lets a load get just as far as its row says. With 96 MiB of bytes and 192 MiB
        // of text, 64 MiB cannot hold the bytes; 256 MiB holds them but not both, which need 288;
        // 352 MiB holds both, but not the filling of the document as well.
        if (room) {
            // Loading as if memory were plenty, so that the allocations themselves fail.
            environment.loadFile = [](const QString &fileName) {
                return textload::loadTextFile(fileName, loadlimits::MemoryFigures{});
            };
        }
        frmMDI mdi(std::move(environment));
        mdi.startUp();
        frmNotePad *untitled = mdiprobe::activeDocument(mdi);
        untitled->textBox()->setText(QStringLiteral("typed, not saved"));
        // Listed by hand, since loading is what fails here. It becomes entry 1 of the menu, which
        // is triggered below.
        mdi.addRecentFile(name);
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        {
            // Set only in the rows that need it, and as late as possible. It ends with this block,
            // so the comparisons and the second load below run with the old limit again.
            std::optional<AddressSpaceLimit> limit;
            if (room)
                limit.emplace(room);
            mdiprobe::recentFiles(mdi)->mnuRecentFile[1]->trigger();
        }
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.messages.size(), 1);
        const QString first = "Can't open file: " + name + '\n';
        // The message names the file on its first line and gives the reason on the second.
        QVERIFY2(answers.messages[0].startsWith(first + reason), qPrintable(answers.messages[0]));
        QCOMPARE(answers.titles, QStringList{"Zembrick"});
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
        // No window came; the one there keeps its text and stays changed; the program goes on.
        QCOMPARE(documentCount(mdi), 1);
        QCOMPARE(untitled->textBox()->text(), QStringLiteral("typed, not saved"));
        QCOMPARE(untitled->changed(), true);
        // After the failure a small file must still load, which shows that the program has
        // recovered and not merely survived.
        QVERIFY(mdi.loadDocument(writeFixture(QStringLiteral("small.rwx"), "clump")));
        QCOMPARE(mdiprobe::activeDocument(mdi)->textBox()->text(), QStringLiteral("clump"));
        untitled->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    // 19 bytes repeated 5,000 times make a line of 95,000 bytes. That is more than the Open
    // command accepts, but loadDocument takes it. The second row puts a short line behind it.
    void aFileOfOneLineIsShownWrapped_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one line") << QByteArray("clump vertex 1 2 3 ").repeated(5000);
        QTest::newRow("a long first line")
            << QByteArray("clump vertex 1 2 3 ").repeated(5000) + "\r\nclumpend\r\n";
    }

    void aFileOfOneLineIsShownWrapped() {
        QFETCH(QByteArray, bytes);
        const QString name = writeFixture(QStringLiteral("line.rwx"), bytes);
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        platform::TextBox *box = mdiprobe::activeDocument(mdi)->textBox();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // Forces a paint now, so that the layout examined below is the one used for showing the
        // text.
        box->viewport()->repaint();
        // Laid out at the width of the window, as it is shown, with the caret at the start.
        const QTextLayout *layout = box->document()->firstBlock().layout();
        // The layout belongs to a single block, so more than 100 lines in it can only come from
        // wrapping.
        QVERIFY(layout->lineCount() > 100);
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= box->viewport()->width());
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(box->fileBytes() == bytes);
        mdiprobe::exitProgram(mdi);
    }

    // Save writes CR LF behind the text even when nothing was edited. Since each round loads the
    // file again, the line ends add up: one after the first round, two after the second.
    void savingAppendsOneLineEnd() {
        const QString name = writeFixture(QStringLiteral("grow.rwx"), "modelbegin");
        frmMDI mdi;
        startEmpty(mdi);
        QByteArray expected = "modelbegin";
        for (int round = 0; round < 2; ++round) {
            QVERIFY(mdi.loadDocument(name));
            frmNotePad *doc = mdiprobe::activeDocument(mdi);
            doc->save();
            expected += "\r\n";
            QCOMPARE(shelltest::contents(name), expected);
            QCOMPARE(doc->changed(), false);
        }
        // Neither loadDocument nor Save adds to the recent-file list.
        QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{});
        mdiprobe::exitProgram(mdi);
    }

    // The rows mix line ends, encodings and odd bytes; whatever was read must be written back
    // unchanged, followed by the one CR LF that saving adds.
    void loadAndSaveKeepTheBytes_data() {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("CR LF") << QByteArray("modelbegin\r\n  clumpbegin\r\n");
        QTest::newRow("LF") << QByteArray("modelbegin\n  clumpbegin\n");
        QTest::newRow("lone CR") << QByteArray("modelbegin\r  clumpbegin\r");
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\r\n\rd");
        // The e is written as \x65 because a plain e after \xdf would be read as another hex digit
        // of that escape.
        QTest::newRow("Latin-1 bytes") << QByteArray("# Gr\xfc\xdf\x65 \xa9 2026\r\nColor 1 1 1\n");
        QTest::newRow("UTF-8") << QByteArray("# \xe2\x82\xac caf\xc3\xa9\n");
        // The length is given because the constructor would otherwise stop at the NUL and keep
        // only "a".
        QTest::newRow("NUL byte") << QByteArray("a\0b\r\n", 5);
        // Saving an empty document leaves a file of just CR LF.
        QTest::newRow("empty file") << QByteArray();
    }

    void loadAndSaveKeepTheBytes() {
        QFETCH(QByteArray, bytes);
        const QString name = writeFixture(QStringLiteral("fixture.rwx"), bytes);
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        QCOMPARE(doc->changed(), false);
        doc->save();
        QCOMPARE(shelltest::contents(name), bytes + "\r\n");
        mdiprobe::exitProgram(mdi);
    }

    void editsKeepTheFileEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("added"); // typed at the end
        QTest::addColumn<int>("answer");    // to the UTF-8 question, 0 if none is asked
        QTest::addColumn<QByteArray>("saved");

        // The byte E9 followed by a space is not valid UTF-8, so this text has to be read as
        // Latin-1 for the é to show.
        const QByteArray latin1("caf\xe9 line one");
        const QString check = QStringLiteral("\u2713");
        QTest::newRow("Latin-1 gains a Latin-1 character")
            << latin1 << QStringLiteral("\u00fc") << 0 << QByteArray("caf\xe9 line one\xfc\r\n");
        // Latin-1 has no check mark. After the Yes the whole file changes encoding, so the old é
        // grows from the byte E9 to C3 A9 as well.
        QTest::newRow("Latin-1 gains a check mark, written as UTF-8")
            << latin1 << check << int(QMessageBox::Yes)
            << QByteArray("caf\xc3\xa9 line one\xe2\x9c\x93\r\n");
        // With No nothing is written at all, not even the added line end, and the document stays
        // changed.
        QTest::newRow("Latin-1 gains a check mark, not saved")
            << latin1 << check << int(QMessageBox::No) << latin1;
        // FF cannot occur in UTF-8, yet the rest of the file is; the byte must come back as it was
        // and not as a replacement character.
        QTest::newRow("UTF-8 with a stray byte keeps the byte")
            << QByteArray("caf\xc3\xa9 \xff\n") << check << 0
            << QByteArray("caf\xc3\xa9 \xff\n\xe2\x9c\x93\r\n");
        // The three bytes EF BB BF at the start must be kept, once, in front of the text.
        QTest::newRow("byte order mark kept")
            << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n") << check << 0
            << QByteArray("\xef\xbb\xbf\xc3\xa9\r\n\xe2\x9c\x93\r\n");
    }

    void editsKeepTheFileEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, added);
        QFETCH(int, answer);
        QFETCH(QByteArray, saved);
        const QString name = writeFixture(QStringLiteral("encoded.rwx"), bytes);
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        QVERIFY(doc->textBox()->text().contains(QStringLiteral("\u00e9"))); // shown as text
        // Puts the caret behind the last character, so that the next line inserts the text and
        // replaces nothing.
        doc->textBox()->setSelStart(int(doc->textBox()->text().size()));
        doc->textBox()->setSelText(added);
        ModalAnswers answers;
        // Queued only where the question is expected; in the other rows the number of messages
        // must stay 0.
        if (answer)
            answers.press(QMessageBox::StandardButton(answer));
        doc->save();
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.messages.size(), answer ? 1 : 0);
        if (answer) {
            QCOMPARE(answers.titles, QStringList{"Zembrick"});
            QVERIFY(answers.messages.constFirst().contains(QStringLiteral("UTF-8")));
            // Pressing Enter without reading must not change the encoding of the file.
            QCOMPARE(answers.defaults, QList<QMessageBox::StandardButton>{QMessageBox::No});
        }
        QCOMPARE(shelltest::contents(name), saved);
        // Only the refused conversion leaves unsaved changes; the rows without a question (0) and
        // with Yes have been written.
        QCOMPARE(doc->changed(), answer == QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            // The file is UTF-8 now: saving again asks nothing.
            doc->save();
            QCOMPARE(answers.messages.size(), 1);
            QCOMPARE(shelltest::contents(name), saved);
        }
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    void saveGoesToTheFilesOwnName() {
        // On a file system that tells letter cases apart the capitalised caption names another
        // file.
        const QString name = writeFixture(QStringLiteral("Model.rwx"), "old");
        const QString other = writeFixture(QStringLiteral("MODEL.RWX"), "other");
        // Checks the fixture itself: capitalising the path and restoring the folder part gives
        // exactly the second file, so a save that used the window title's file name would hit it.
        QCOMPARE(other, name.toUpper().replace(m_env->folder().toUpper(), m_env->folder()));
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        QCOMPARE(doc->windowTitle(), name.toUpper());
        doc->textBox()->setText(QStringLiteral("new"));
        doc->save();
        QCOMPARE(shelltest::contents(name), QByteArray("new\r\n"));
        QCOMPARE(shelltest::contents(other), QByteArray("other"));

        ModalAnswers answers;
        answers.chooseFile(QString());
        doc->saveAs();
        // The proposal comes from the file's own name with its letter case, not from the
        // capitalised title.
        QCOMPARE(answers.proposals, QStringList{QFileInfo(name).fileName()});
        QCOMPARE(QFileInfo(mdiprobe::fileDialog(mdi)->selectedFiles().value(0)).fileName(),
                 QStringLiteral("Model.rwx"));
        mdiprobe::exitProgram(mdi);
    }

    // The three ways to a file dialog propose different names: an empty one for Save, and
    // "Untitled.txt" with a capital or small U for Save As and for the prompt.
    void dialogProposals_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("proposal");

        QTest::newRow("Save of an untitled document") << "save"
                                                      << "";
        QTest::newRow("Save As") << "saveAs"
                                 << "Untitled.txt";
        QTest::newRow("save prompt") << "prompt"
                                     << "untitled.txt";
    }

    void dialogProposals() {
        QFETCH(QString, command);
        QFETCH(QString, proposal);

        frmMDI mdi;
        mdi.startUp();
        frmNotePad *doc = mdi.newDocument();
        doc->textBox()->setText(QStringLiteral("typed"));
        ModalAnswers answers;
        // The prompt comes before the file dialog, so its reply has to be queued first.
        if (command == QLatin1String("prompt"))
            answers.press(QMessageBox::Yes);
        answers.chooseFile(QString()); // cancel
        if (command == QLatin1String("save"))
            doc->save();
        else if (command == QLatin1String("saveAs"))
            doc->saveAs();
        else
            doc->closeDocument();
        // Had the cancelled close asked for the window's deletion anyway, it would happen here and
        // the count below would be 1.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.proposals, QStringList{proposal});
        // Nothing was saved, so the document stays as it was, also after the prompt's Yes.
        QCOMPARE(documentCount(mdi), 2);
        QCOMPARE(doc->windowTitle(), QStringLiteral("Untitled:2"));
        QCOMPARE(doc->textBox()->text(), QStringLiteral("typed"));
        QCOMPARE(doc->changed(), true);
        QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{});
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    void eachShowingStartsFromItsOwnName_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("proposals");

        // The one dialog serves every command; a name left from an earlier showing must not stay.
        QTest::newRow("Save As, then Open")
            << QStringList{"saveAs", "open"} << QStringList{"Untitled.txt", ""};
        QTest::newRow("Save As, then Save of an untitled document")
            << QStringList{"saveAs", "save"} << QStringList{"Untitled.txt", ""};
        QTest::newRow("Save As of a file, then Open")
            << QStringList{"saveAsFile", "open"} << QStringList{"named.rwx", ""};
        QTest::newRow("Open, then Save As")
            << QStringList{"open", "saveAs"} << QStringList{"", "Untitled.txt"};
    }

    void eachShowingStartsFromItsOwnName() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, proposals);

        const QString named = writeFixture(QStringLiteral("named.rwx"), "x");
        frmMDI mdi;
        mdi.startUp();
        // Kept as a pointer, because the file loaded next becomes the active document while the
        // commands below still need this one.
        frmNotePad *untitled = mdi.newDocument();
        QVERIFY(mdi.loadDocument(named));
        frmNotePad *file = mdiprobe::activeDocument(mdi);
        ModalAnswers answers;
        // One cancel is queued for each command, and the proposals gather in the order of the
        // showings.
        for (const QString &command : std::as_const(commands)) {
            answers.chooseFile(QString()); // cancel
            if (command == QLatin1String("open"))
                mdi.openDocument();
            else if (command == QLatin1String("save"))
                untitled->save();
            else if (command == QLatin1String("saveAs"))
                untitled->saveAs();
            else
                file->saveAs();
        }
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.proposals, proposals);
        mdiprobe::exitProgram(mdi);
    }

    // The program's first document holds a comment line that ends in CR LF, and saving adds
    // another, which explains the two line ends expected below.
    void saveAsWritesAndListsTheName() {
        const QString existing = writeFixture(QStringLiteral("exists.rwx"), "old contents");
        frmMDI mdi;
        mdi.startUp();
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        ModalAnswers answers;
        answers.chooseFile(existing);
        doc->saveAs();
        QCOMPARE(answers.unexpected, 0); // no question before replacing
        QCOMPARE(shelltest::contents(existing),
                 QByteArray("#  Screen code generated by zembrick\r\n\r\n"));
        QCOMPARE(doc->windowTitle(), existing.toUpper());
        QCOMPARE(doc->fileName(), existing);
        // The new name must reach the main window's own File menu and the document's, as both show
        // the same list.
        QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{existing});
        QCOMPARE(doc->recentFileMenu()->names(), QStringList{existing});
        mdiprobe::exitProgram(mdi);
    }

    void typedNameGetsTheDefaultExtension() {
        frmMDI mdi;
        mdi.startUp();
        ModalAnswers answers;
        answers.chooseFile(path(QStringLiteral("plain")));
        mdiprobe::activeDocument(mdi)->saveAs();
        // The extension is added in capitals. The first three bytes are enough to show that the
        // document's text went into that file.
        QCOMPARE(shelltest::contents(path(QStringLiteral("plain.RWX"))).left(3), QByteArray("#  "));
        QCOMPARE(filterCaptions(mdiprobe::fileDialog(mdi)),
                 (QStringList{"RWX Files (*.rwx)", "All Files (*.*)"}));
        mdiprobe::exitProgram(mdi);
    }

    // Quotes, a semicolon and a hash are legal in file names here but mean something to dialogs or
    // settings files, so each name must pass through the dialog, the disk and the stored list
    // unaltered.
    void theTypedNameIsTheNameUsed_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("fullPath");

        QTest::newRow("Save As, quoted word") << "saveAs"
                                              << R"(he said "hi".rwx)" << false;
        QTest::newRow("Save As, quotes around the name") << "saveAs"
                                                         << R"("quoted".rwx)" << false;
        QTest::newRow("Save As, full path") << "saveAs"
                                            << R"(he said "hi".rwx)" << true;
        QTest::newRow("Open, quote, semicolon and hash") << "open"
                                                         << R"(quo"te;semi#hash.rwx)" << false;
        QTest::newRow("Open, full path") << "open"
                                         << R"(quo"te;semi#hash.rwx)" << true;
    }

    void theTypedNameIsTheNameUsed() {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(bool, fullPath);

        const QString expected = path(typed);
        const bool open = command == QLatin1String("open");
        // Only Open needs the file beforehand; in the Save As rows it must come into being through
        // the save.
        if (open)
            writeFixture(typed, "clumpbegin\r\n");
        // Names the dialog would pick instead, when it reads the quotes as a list of names.
        for (const char *decoy : {"hi.rwx", "quoted.rwx", "te.rwx"})
            writeFixture(QString::fromLatin1(decoy), "decoy");
        {
            // This main window is destroyed at the end of the block, before a second one reads the
            // stored list.
            frmMDI mdi;
            startEmpty(mdi);
            if (!open)
                mdi.newDocument()->textBox()->setText(QStringLiteral("typed text"));
            ModalAnswers answers;
            // The name is put straight into the dialog's line edit, as the path or as the bare
            // name in the dialog's folder.
            answers.then([&](QWidget *w) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                dialog->setDirectory(m_env->folder());
                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                    ->setText(fullPath ? expected : typed);
                // QFileDialog declares accept as protected, while in QDialog it is public. The
                // call is virtual, so the file dialog's own version still runs.
                static_cast<QDialog *>(dialog)->accept();
            });
            if (open)
                mdi.openDocument();
            else
                mdiprobe::activeDocument(mdi)->saveAs();
            QCOMPARE(answers.unexpected, 0);
            QCOMPARE(mdiprobe::activeDocument(mdi)->fileName(), expected);
            QCOMPARE(mdiprobe::activeDocument(mdi)->windowTitle(), expected.toUpper());
            QCOMPARE(shelltest::contents(expected),
                     open ? QByteArray("clumpbegin\r\n") : QByteArray("typed text\r\n"));
            // Exactly one name is listed; a name split at its quotes or semicolon would show up
            // here.
            QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{expected});
            for (const char *decoy : {"hi.rwx", "quoted.rwx", "te.rwx"})
                QCOMPARE(shelltest::contents(path(QString::fromLatin1(decoy))),
                         QByteArray("decoy"));
            mdiprobe::activeDocument(mdi)->setChanged(false);
            mdiprobe::exitProgram(mdi);
        }
        // The stored list gives the same name back at the next start.
        frmMDI again;
        again.startUp();
        QCOMPARE(mdiprobe::recentFiles(again)->names(), QStringList{expected});
        mdiprobe::exitProgram(again);
    }

    void noNameCompletionOutlivesTheDialog() {
        for (const char *n : {"model.rwx", "model two.rwx", "other.rwx"})
            writeFixture(QString::fromLatin1(n), "clumpbegin\r\n");
        frmMDI mdi;
        startEmpty(mdi);
        mdi.show();
        QPointer<QWidget> popup;
        bool completionShown = false;
        ModalAnswers answers;
        // Acts as the user while the dialog is open: enters the folder, types half a name, waits
        // for the completion, then types the rest and confirms.
        answers.then([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            dialog->setDirectory(m_env->folder());
            // The completion draws on the names already read, so typing waits until all three
            // files are listed.
            const bool listed = QTest::qWaitFor([&] { return listedFiles(dialog).size() == 3; });
            Q_UNUSED(listed);
            auto *edit = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            popup = edit->completer()->popup();
            // Typed as a user would, so that the completion offers the names of the folder.
            QTest::keyClicks(edit, QStringLiteral("mod"));
            completionShown = QTest::qWaitFor([&] { return popup->isVisible(); }, 5000);
            QTest::keyClicks(edit, QStringLiteral("el.rwx"));
            // While the popup is open it is the one that receives the keys. That Return may close
            // only the popup, so another follows if the dialog is still there.
            QTest::keyClick(popup->isVisible() ? popup.data() : edit, Qt::Key_Return);
            if (w->isVisible())
                QTest::keyClick(edit, Qt::Key_Return);
        });
        mdi.openDocument();
        QCOMPARE(answers.unexpected, 0);
        QVERIFY(completionShown);
        QCOMPARE(mdiprobe::activeDocument(mdi)->fileName(), path(QStringLiteral("model.rwx")));
        // The folder is still being read when the dialog goes; its completion must not come back.
        QTest::qWait(500);
        // The popup must still exist, or the visibility check below would have nothing to look at.
        QVERIFY(popup);
        QVERIFY(!popup->isVisible());
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        mdiprobe::exitProgram(mdi);
    }

    void filterChoicesListTheirFiles() {
        for (const char *n : {"a.rwx", "B.RWX", "c.txt", "noext"})
            writeFixture(QString::fromLatin1(n), "x");
        frmMDI mdi;
        startEmpty(mdi);
        // The first filter has to match "B.RWX" in spite of its capitals, and the second must also
        // list "noext", which has no dot.
        const QList<QStringList> expected{{"a.rwx", "B.RWX"}, {"a.rwx", "B.RWX", "c.txt", "noext"}};
        QStringList chosen;
        QList<QStringList> listed;
        ModalAnswers answers;
        answers.then([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            dialog->setDirectory(m_env->folder());
            for (int i = 0; i < int(expected.size()); ++i) {
                // The first choice is preselected.
                if (i > 0)
                    dialog->selectNameFilter(dialog->nameFilters().value(i));
                chosen.append(
                    dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText());
                // The folder is read in the background; a wrong list shows in the comparison.
                const bool settled =
                    QTest::qWaitFor([&] { return listedFiles(dialog) == expected[i]; });
                Q_UNUSED(settled);
                listed.append(listedFiles(dialog));
            }
            dialog->reject();
        });
        mdi.openDocument();
        // The next showing starts from the first choice again.
        answers.then([&chosen](QWidget *w) {
            chosen.append(
                w->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText());
            static_cast<QDialog *>(w)->reject();
        });
        mdi.openDocument();
        QCOMPARE(answers.unexpected, 0);
        // Two captions come from the first showing and one from the second, where the choice must
        // be back on the first filter.
        QCOMPARE(chosen,
                 (QStringList{"RWX Files (*.rwx)", "All Files (*.*)", "RWX Files (*.rwx)"}));
        QCOMPARE(listed, expected);
        mdiprobe::exitProgram(mdi);
    }

    // The document already has a file, so a Yes saves to it directly: one question, no file dialog
    // and no new entry in the recent-file list.
    void savePromptAsksOnceAndSaves() {
        const QString name = writeFixture(QStringLiteral("prompt.rwx"), "a");
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setText(QStringLiteral("b"));
        ModalAnswers answers;
        answers.press(QMessageBox::Yes);
        doc->closeDocument();
        QCOMPARE(answers.messages, QStringList{"The text in [" + name.toUpper() +
                                               "] has changed.\nDo you want to save the changes?"});
        QCOMPARE(answers.titles, QStringList{"Zembrick"});
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(answers.defaults, QList<QMessageBox::StandardButton>{QMessageBox::Yes});
        QCOMPARE(shelltest::contents(name), QByteArray("b\r\n"));
        QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{});
        mdiprobe::exitProgram(mdi);
    }

    void failedSaveKeepsTheOldFile_data() {
        QTest::addColumn<bool>("injected");
        QTest::newRow("folder that is a regular file") << false;
        QTest::newRow("write fails part way") << true;
    }

    void failedSaveKeepsTheOldFile() {
        QFETCH(bool, injected);
        const QString name = writeFixture(QStringLiteral("keep.rwx"), "precious\r\n");
        // A regular file, so no path below it can be created.
        const QString blocker = writeFixture(QStringLiteral("notafolder"), "");
        const QString target = injected ? name : blocker + QStringLiteral("/keep.rwx");
        ShellEnvironment environment;
        if (injected) {
            // Takes the place of the program's writer and reports failure through the returned
            // text; an empty string would mean success.
            environment.writeFile = [](const QString &fileName, const QByteArray &bytes) {
                // Half the bytes reach a temporary file, then the disk is full.
                QSaveFile file(fileName);
                if (file.open(QIODevice::WriteOnly))
                    file.write(bytes.left(bytes.size() / 2));
                // Drops the temporary file, so the file under the real name is never replaced.
                file.cancelWriting();
                return QStringLiteral("No space left on device");
            };
        }
        frmMDI mdi(std::move(environment));
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        doc->textBox()->setText(QStringLiteral("edited"));
        ModalAnswers answers;
        if (injected) {
            // The target is the loaded file itself, so Save As goes over the very contents that
            // must survive.
            answers.chooseFile(target).press(QMessageBox::Ok);
            doc->saveAs();
            // Save As lists the chosen name even though the save failed.
            QCOMPARE(mdiprobe::recentFiles(mdi)->names(), QStringList{target});
        } else {
            // The file dialog itself refuses a folder that does not exist, so save directly.
            answers.press(QMessageBox::Ok);
            QVERIFY(!mdi.saveDocument(*doc, target));
        }
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QVERIFY(answers.messages.value(0).contains(target));
        QCOMPARE(shelltest::contents(name), QByteArray("precious\r\n"));
        // Title, name and changed mark must be what they were before the attempt, so the document
        // still belongs to its old file.
        QCOMPARE(doc->windowTitle(), name.toUpper());
        QCOMPARE(doc->fileName(), name);
        QCOMPARE(doc->changed(), true);
        // Still changed: closing asks again.
        ModalAnswers again;
        again.press(QMessageBox::No);
        doc->closeDocument();
        QCOMPARE(again.messages.size(), 1);
        mdiprobe::exitProgram(mdi);
    }

    void aFullFileSystemIsReported_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<bool>("saveAs");

        QTest::newRow("Save of a 35-byte file") << 35 << false;
        // With blocks of 4 KiB this file takes 8 of the disk's 16, and the filler takes the rest,
        // so there is no room for a second copy beside it.
        QTest::newRow("Save of a 29,600-byte file") << 29600 << false;
        QTest::newRow("Save As to a new name") << 35 << true;
    }

    void aFullFileSystemIsReported() {
        QFETCH(int, oldSize);
        QFETCH(bool, saveAs);

        // Declared before the main window and thus destroyed after it, so the disk is unmounted
        // once the window is gone. Mounting needs root; without it the test is skipped.
        shelltest::FullDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        // The two bytes of the line end are part of the size, so the filling is 2 shorter: 33
        // letters for the 35-byte file.
        const QByteArray old = QByteArray(oldSize - 2, 'o') + "\r\n";
        const QString name = disk.write(QStringLiteral("small.rwx"), old);
        const QString newName = disk.path(QStringLiteral("new.rwx"));
        // Filled only after the fixture is in place, since nothing more can be written to this
        // disk afterwards.
        QVERIFY(disk.fill());
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        // Even the short text, 35 + 10 + 2 = 47 bytes, would fit the block the old file has; the
        // save must still report the full disk and leave the old bytes alone.
        doc->textBox()->setText(doc->textBox()->text() + QStringLiteral("clumpbegin"));
        ModalAnswers answers;
        if (saveAs) {
            answers.chooseFile(newName);
            answers.press(QMessageBox::Ok);
            doc->saveAs();
        } else {
            answers.press(QMessageBox::Ok);
            doc->save();
        }
        QCOMPARE(answers.unexpected, 0);
        QCOMPARE(answers.icons, QList<QMessageBox::Icon>{QMessageBox::Warning});
        QCOMPARE(answers.titles, QStringList{"Zembrick"});
        QVERIFY2(answers.messages.value(0).contains(QStringLiteral("No space left on device")),
                 qPrintable(answers.messages.value(0)));
        QCOMPARE(shelltest::contents(name), old);
        // A failed Save As may not leave an empty or partial file under the new name.
        QVERIFY(!QFile::exists(newName));
        QCOMPARE(doc->windowTitle(), name.toUpper());
        QCOMPARE(doc->changed(), true);
        doc->setChanged(false);
        mdiprobe::exitProgram(mdi);
    }

    void savingThroughALinkWritesItsTarget() {
        const QString target = writeFixture(QStringLiteral("target.rwx"), "x");
        const QString link = path(QStringLiteral("link.rwx"));
        QVERIFY(QFile::link(target, link));
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(link));
        mdiprobe::activeDocument(mdi)->save();
        // Putting a new file under the link's name would turn the link into a regular file and
        // leave the target as it was.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(shelltest::contents(target), QByteArray("x\r\n"));
        mdiprobe::exitProgram(mdi);
    }

    void hourglassWhileAFileIsReadOrWritten_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QList<int>>("seen");

        const int wait = Qt::WaitCursor;
        const int none = -1;
        QTest::newRow("loading") << "load" << QList<int>{wait};
        QTest::newRow("saving") << "save" << QList<int>{wait};
        // The error box comes with the normal pointer.
        QTest::newRow("failed saving") << "fail" << QList<int>{wait, none};
    }

    void hourglassWhileAFileIsReadOrWritten() {
        QFETCH(QString, command);
        QFETCH(QList<int>, seen);

        const QString name = writeFixture(QStringLiteral("cursor.rwx"), "x");
        QList<int> shapes;
        // Notes the override cursor at the moment it is called, from the writer, the window
        // activation or the error box.
        const auto note = [&shapes] {
            const QCursor *c = QApplication::overrideCursor();
            shapes.append(c ? int(c->shape()) : -1);
        };
        const bool fails = command == QLatin1String("fail");
        // This writer touches no file. It records the pointer while the program believes it is
        // writing and then reports success or failure.
        frmMDI mdi({.writeFile = [&note, fails](const QString &, const QByteArray &) {
            note();
            return fails ? QStringLiteral("No space left on device") : QString();
        }});
        startEmpty(mdi);
        ModalAnswers answers;
        if (command == QLatin1String("load")) {
            // The new window appears while the file is being loaded.
            QMetaObject::Connection c =
                connect(mdiprobe::area(mdi), &QMdiArea::subWindowActivated, this, note);
            QVERIFY(mdi.loadDocument(name));
            disconnect(c);
            // A load may activate windows more than once; equal neighbours are merged, so the list
            // shows the changes of the pointer and not the number of signals.
            shapes.erase(std::unique(shapes.begin(), shapes.end()), shapes.end());
        } else {
            QVERIFY(mdi.loadDocument(name));
            // Used only by the row that fails, as a successful save shows no box.
            answers.then([&note](QWidget *w) {
                note();
                static_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click();
            });
            mdiprobe::activeDocument(mdi)->save();
        }
        QCOMPARE(shapes, seen);
        // An hourglass left over would stay on the whole program, so each one set must have been
        // taken back.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        mdiprobe::exitProgram(mdi);
    }

    void largeFileLoadsWhileTheWindowAnswers() {
        // A file the recent-file list opens, large enough that reading it takes a while.
        QByteArray bytes;
        // Far beyond the limit of the Open command. The é takes two bytes in UTF-8, so bytes and
        // characters differ in number on each line.
        while (bytes.size() < 8 * 1024 * 1024)
            bytes += "    vertex 1.5 0.25 -1 # caf\xc3\xa9\n";
        const QString name = writeFixture(QStringLiteral("large.rwx"), bytes);
        frmMDI mdi;
        startEmpty(mdi);
        // Timers still run while the file loads, under the hourglass, and no window shows a
        // half-loaded document.
        bool ran = false;
        int windowsMeanwhile = -1;
        int cursorMeanwhile = -1;
        // A timer of 0 fires as soon as events are handled. If the load kept the event loop from
        // running, it would not have fired by the time loadDocument returns.
        QTimer::singleShot(0, this, [&] {
            ran = true;
            windowsMeanwhile = documentCount(mdi);
            const QCursor *c = QApplication::overrideCursor();
            cursorMeanwhile = c ? int(c->shape()) : -1;
        });
        QVERIFY(mdi.loadDocument(name));
        QVERIFY(ran);
        // The window may appear only once its document is complete.
        QCOMPARE(windowsMeanwhile, 0);
        QCOMPARE(cursorMeanwhile, int(Qt::WaitCursor));
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        QCOMPARE(doc->changed(), false);
        QVERIFY(doc->textBox()->fileBytes() == bytes);
        // The loaded text edits, undoes and saves like any other; the load itself is no step to
        // undo.
        QCOMPARE(doc->textBox()->document()->isUndoAvailable(), false);
        // Inserts one letter at the start and takes it back; after that single undo there must be
        // nothing left to undo.
        doc->textBox()->setSelStart(0);
        doc->textBox()->setSelText(QStringLiteral("x"));
        QCOMPARE(doc->changed(), true);
        doc->textBox()->undo();
        QCOMPARE(doc->textBox()->document()->isUndoAvailable(), false);
        doc->save();
        // The lines keep their LF, while the line end added by the save is CR LF here too.
        QVERIFY(shelltest::contents(name) == bytes + "\r\n");
        mdiprobe::exitProgram(mdi);
    }

    void savingKeepsPermissions() {
        const QString name = writeFixture(QStringLiteral("script.rwx"), "x");
        // Corresponds to mode 744. The owner's execute bit is the telling one, as a newly created
        // file would normally not have it.
        const QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(name, perms));
        frmMDI mdi;
        startEmpty(mdi);
        QVERIFY(mdi.loadDocument(name));
        mdiprobe::activeDocument(mdi)->save();
        QCOMPARE(shelltest::contents(name), QByteArray("x\r\n"));
        // Qt adds the "User" flags of the running user; compare owner, group and others.
        const QFile::Permissions ownerGroupOther(0x7077);
        QCOMPARE(QFile::permissions(name) & ownerGroupOther, perms);
        mdiprobe::exitProgram(mdi);
    }
};

QTEST_MAIN(tst_Files)
#include "tst_files.moc"
