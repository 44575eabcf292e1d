/*
 * Times three paths over generated text files of two sizes: opening one in the main window, saving
 * an open document under another name, and passing the bytes through a bare text box. The tests
 * share one temporary folder and the same rows, so a file written for one test serves the later
 * ones. Fixtures and windows are made before the timed loop, which leaves their cost out of the
 * figures.
 */
#include "platform/textbox.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"

#include <QFile>
#include <QMdiArea>
#include <QTest>

// Opening and saving RWX files: one at Open's size limit and a large one, which only the
// recent-file entries open.
class bench_Files : public QObject {
    Q_OBJECT

private:
    // Held as a member because destroying a QTemporaryDir removes its folder, and the settings are
    // needed until the last test.
    std::unique_ptr<QTemporaryDir> m_settings;
    QTemporaryDir m_dir;

    // The size is part of the name, so each size is generated once and later calls return the file
    // already there.
    QString fixture(int size) {
        const QString name = m_dir.filePath(QStringLiteral("bench-%1.rwx").arg(size));
        if (QFile::exists(name))
            return name;
        QByteArray bytes;
        bytes.reserve(size);
        int i = 0;
        while (bytes.size() < size) {
            bytes += "    vertex " + QByteArray::number(i % 1000) + ".125 0." +
                     QByteArray::number(i) + " -1.5 # corner\r\n";
            ++i;
        }
        // The loop stops up to a line past the size; cutting back makes the length exact, which
        // the check in saveDocument relies on, though the last line may end midway.
        bytes.truncate(size);
        QFile f(name);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return name;
    }

    static void sizes() {
        QTest::addColumn<int>("size");
        QTest::newRow("65,000 bytes") << 65000;
        QTest::newRow("5 MB") << 5 * 1024 * 1024;
    }

private Q_SLOTS:
    void initTestCase() { m_settings = testsupport::isolateSettings(); }

    void openRecentFile_data() { sizes(); }
    void openRecentFile() {
        QFETCH(int, size);
        const QString name = fixture(size);
        frmMDI mdi;
        mdi.startUp();
        QBENCHMARK {
            // What a recent-file entry does.
            mdi.loadDocument(name);
            mdi.loadRecentFiles();
            // Keep one document open, so each round creates its window afresh in slot 2.
            mdiprobe::activeDocument(mdi)->closeDocument();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        mdiprobe::exitProgram(mdi);
    }

    void saveDocument_data() { sizes(); }
    void saveDocument() {
        QFETCH(int, size);
        const QString name = fixture(size);
        frmMDI mdi;
        mdi.startUp();
        // What a recent-file entry does.
        mdi.loadDocument(name);
        mdi.loadRecentFiles();
        frmNotePad *doc = mdiprobe::activeDocument(mdi);
        const QString copy = m_dir.filePath(QStringLiteral("saved.rwx"));
        QBENCHMARK {
            mdi.saveDocument(*doc, copy);
        }
        // The saved copy is two bytes longer than its source: 65,002 for 65,000.
        QCOMPARE(QFileInfo(copy).size(), size + 2);
        mdiprobe::exitProgram(mdi);
    }

    void textBoxBytes_data() { sizes(); }
    void textBoxBytes() {
        QFETCH(int, size);
        QFile f(fixture(size));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        platform::TextBox box;
        // One round is both directions, bytes to text and back.
        QBENCHMARK {
            box.setFileBytes(bytes);
            QCOMPARE(box.fileBytes().size(), bytes.size());
        }
    }
};

QTEST_MAIN(bench_Files)
#include "bench_files.moc"
