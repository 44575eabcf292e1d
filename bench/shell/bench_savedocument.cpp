#include "platform/textbox.h"
#include "shell/closing.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/textfile.h"
#include "support/testsupport.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// The whole save of a 5 MiB document, beside a peer that saves the way a plain Qt editor
// (FeatherPad) does: the editor's plain text encoded to UTF-8, the file opened with O_TRUNC, one
// write, a close, and no sync at all. Its "synced" row adds the syncs our writer makes (the file,
// then its folder), so that the two compare both with and without their share.
class bench_SaveDocument : public QObject {
    Q_OBJECT

private:
    static constexpr int size = 5 * 1024 * 1024;
    std::unique_ptr<QTemporaryDir> m_settings;
    QTemporaryDir m_dir;
    QString m_fixture;   // CR LF line ends
    QString m_lfFixture; // the same lines ending in LF

    // The program started and a large file opened in document 2, or null.
    frmNotePad *openFixture(frmMDI &mdi, const QString &fixture) const {
        mdi.startUp();
        if (!mdi.loadDocument(fixture))
            return nullptr;
        return qobject_cast<frmNotePad *>(
            mdi.findChild<QMdiArea *>()->currentSubWindow()->widget());
    }

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        m_fixture = m_dir.filePath(QStringLiteral("large.rwx"));
        m_lfFixture = m_dir.filePath(QStringLiteral("large-lf.rwx"));
        for (const auto &[fixture, end] : {std::pair(m_fixture, "\r\n"), {m_lfFixture, "\n"}}) {
            QByteArray bytes;
            bytes.reserve(size);
            for (int i = 0; bytes.size() < size; ++i)
                bytes += "    vertex " + QByteArray::number(i % 1000) + ".125 0." +
                         QByteArray::number(i) + " -1.5 # corner" + end;
            bytes.truncate(size);
            QFile f(fixture);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == size);
        }
    }

    void zembrick_data() {
        QTest::addColumn<bool>("lf");
        QTest::newRow("CR LF") << false;
        QTest::newRow("LF") << true;
    }

    void zembrick() {
        QFETCH(bool, lf);
        frmMDI mdi;
        frmNotePad *doc = openFixture(mdi, lf ? m_lfFixture : m_fixture);
        QVERIFY(doc);
        closing::Host &host = mdi;
        const QString copy = m_dir.filePath(QStringLiteral("zembrick.rwx"));
        QBENCHMARK {
            QVERIFY(host.saveDocument(*doc, copy));
        }
        QCOMPARE(QFileInfo(copy).size(), size + 2);
        mdi.close();
    }

    // The steps of a save one by one: where its time goes.
    void steps_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("lf");
        for (const char *step : {"contents", "encodingHolds", "encodeText", "writeWholeFile"})
            QTest::newRow(step) << QString::fromLatin1(step) << false;
        // An LF file's line ends are looked up line by line.
        QTest::newRow("contents LF") << QStringLiteral("contents") << true;
    }
    void steps() {
        QFETCH(QString, step);
        QFETCH(bool, lf);
        frmMDI mdi;
        frmNotePad *doc = openFixture(mdi, lf ? m_lfFixture : m_fixture);
        QVERIFY(doc);
        const platform::DecodedText contents = doc->textBox()->contents();
        const QByteArray bytes = platform::encodeText(contents) + "\r\n";
        const QString copy = m_dir.filePath(QStringLiteral("steps.rwx"));
        QBENCHMARK {
            if (step == QLatin1String("contents"))
                QCOMPARE(doc->textBox()->contents().text.size(), contents.text.size());
            else if (step == QLatin1String("encodingHolds"))
                QVERIFY(platform::encodingHolds(contents));
            else if (step == QLatin1String("encodeText"))
                QCOMPARE(platform::encodeText(contents).size(), size);
            else
                QVERIFY(textfile::writeWholeFile(copy, bytes).isEmpty());
        }
        mdi.close();
    }

    void plainEditor_data() {
        QTest::addColumn<bool>("synced");
        QTest::newRow("as FeatherPad") << false;
        QTest::newRow("synced") << true;
    }
    void plainEditor() {
        QFETCH(bool, synced);
        QFile in(m_fixture);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QPlainTextEdit edit;
        edit.setPlainText(QString::fromUtf8(in.readAll()));
        const QString copy = m_dir.filePath(QStringLiteral("plain.rwx"));
        QBENCHMARK {
            const QByteArray bytes = edit.toPlainText().toUtf8();
            QFile out(copy);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
            QCOMPARE(out.write(bytes), bytes.size());
            if (synced) {
                QVERIFY(::fsync(out.handle()) == 0);
                const int dir = ::open(QFile::encodeName(m_dir.path()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                QVERIFY(dir >= 0 && ::fsync(dir) == 0 && ::close(dir) == 0);
            }
            out.close();
        }
        QCOMPARE(QFileInfo(copy).size(), edit.toPlainText().toUtf8().size());
    }
};

QTEST_MAIN(bench_SaveDocument)
#include "bench_savedocument.moc"
