#include "shell/textread.h"

#include "shelltest.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Reading a file whole: only what was opened and found to be a regular file is read, and never
// more than the size it had then. Nothing here may wait on a pipe or read a device without end.
class tst_TextRead : public QObject {
    Q_OBJECT

private:
    shelltest::Env m_env;

    QString path(const QString &name) const { return m_env.path(name); }
    QString write(const QString &name, const QByteArray &bytes) const {
        return m_env.write(name, bytes);
    }
    QString fifo(const QString &name) const {
        const QString p = path(name);
        ::unlink(QFile::encodeName(p).constData());
        return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0 ? p : QString();
    }

private Q_SLOTS:
    void onlyRegularFilesAreRead_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");

        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a regular file") << "link to file" << true;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("named pipe without a writer") << "fifo" << false;
        QTest::newRow("named pipe with a writer") << "fifo with writer" << false;
        QTest::newRow("/dev/zero") << "device" << false;
        QTest::newRow("link to /dev/zero") << "link to device" << false;
        QTest::newRow("link to a named pipe") << "link to fifo" << false;
    }

    void onlyRegularFilesAreRead() {
        QFETCH(QString, kind);
        QFETCH(bool, read);

        const QByteArray bytes("modelbegin\r\n  clumpbegin\r\n");
        QString name;
        int writer = -1;
        if (kind == QLatin1String("file")) {
            name = write(QStringLiteral("model.rwx"), bytes);
        } else if (kind == QLatin1String("empty")) {
            name = write(QStringLiteral("empty.rwx"), QByteArray());
        } else if (kind == QLatin1String("missing")) {
            name = path(QStringLiteral("missing.rwx"));
        } else if (kind == QLatin1String("folder")) {
            name = path(QStringLiteral("folder"));
            QVERIFY(QDir().mkpath(name));
        } else if (kind.startsWith(QLatin1String("fifo"))) {
            name = fifo(QStringLiteral("pipe.rwx"));
            QVERIFY(!name.isEmpty());
            if (kind == QLatin1String("fifo with writer")) {
                // Held open for writing, with bytes in it: a read to the end would never end.
                writer = ::open(QFile::encodeName(name).constData(), O_RDWR | O_NONBLOCK);
                QVERIFY(writer >= 0);
                QCOMPARE(::write(writer, bytes.constData(), size_t(bytes.size())),
                         ssize_t(bytes.size()));
            }
        } else if (kind == QLatin1String("device")) {
            name = QStringLiteral("/dev/zero");
        } else {
            QString target = QStringLiteral("/dev/zero");
            if (kind == QLatin1String("link to file"))
                target = write(QStringLiteral("target.rwx"), bytes);
            else if (kind == QLatin1String("link to fifo"))
                target = fifo(QStringLiteral("target-pipe"));
            name = path(kind + QStringLiteral(".rwx"));
            QVERIFY(QFile::link(target, name));
        }

        QElapsedTimer clock;
        clock.start();
        const std::optional<QByteArray> contents = textfile::readWholeFile(name);
        QCOMPARE(contents.has_value(), read);
        if (read)
            QCOMPARE(*contents, kind == QLatin1String("empty") ? QByteArray() : bytes);
        // Open's size check looks at the same thing and never waits either.
        QVERIFY(!textfile::tooLargeToOpen(name));
        QVERIFY2(clock.elapsed() < 5000, "a name that is no regular file was waited on");
        if (writer >= 0)
            ::close(writer);
    }

    void theSizeCheckedIsTheSizeRead() {
        const QString name = write(QStringLiteral("growing.rwx"), "0123456789");
        std::optional<textfile::OpenedFile> file = textfile::OpenedFile::open(name);
        QVERIFY(file);
        QCOMPARE(file->size(), 10);
        // Bytes added after the check are not read: nothing can make the read go on for ever.
        {
            QFile more(name);
            QVERIFY(more.open(QIODevice::Append));
            QCOMPARE(more.write("abcdef"), 6);
        }
        QCOMPARE(file->readAll(), QByteArray("0123456789"));
        // A file that shrank since gives what is left.
        QVERIFY(QFile::resize(name, 4));
        QCOMPARE(file->readAll(), QByteArray("0123"));
    }

    void theFileReadIsTheFileOpened() {
        // The name may be given to another file once it is open: the one opened is read.
        const QString name = write(QStringLiteral("first.rwx"), "first");
        std::optional<textfile::OpenedFile> file = textfile::OpenedFile::open(name);
        QVERIFY(file);
        QVERIFY(QFile::remove(name));
        QVERIFY(!fifo(QStringLiteral("first.rwx")).isEmpty());
        QCOMPARE(file->readAll(), QByteArray("first"));
    }

    void openSizeLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("65,000 bytes") << 65000 << false;
        QTest::newRow("65,001 bytes") << 65001 << true;
    }
    void openSizeLimit() {
        QFETCH(int, size);
        QFETCH(bool, tooLarge);
        const QString name = write(QStringLiteral("sized.rwx"), QByteArray(size, 'x'));
        QCOMPARE(textfile::tooLargeToOpen(name), tooLarge);
        // Through a link, the target's size counts.
        const QString link = path(QStringLiteral("sized-link.rwx"));
        QFile::remove(link);
        QVERIFY(QFile::link(name, link));
        QCOMPARE(textfile::tooLargeToOpen(link), tooLarge);
    }
};

QTEST_GUILESS_MAIN(tst_TextRead)
#include "tst_textread.moc"
