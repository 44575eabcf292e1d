#include "shell/textfile.h"

#include "shelltest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real calls, except that one chosen call fails with an error of the kind a full or broken
// disk gives.
class FailingCalls : public textfile::SystemCalls {
public:
    FailingCalls(QString call, int nth)
        : m_call(std::move(call))
        , m_nth(nth) {}

    ssize_t pread(int fd, void *data, size_t size, off_t offset) override {
        return fails("pread") ? failWith(EIO) : SystemCalls::pread(fd, data, size, offset);
    }
    int open(const char *path, int flags, mode_t mode) override {
        if ((flags & O_TMPFILE) == O_TMPFILE && m_call == QLatin1String("no unnamed files"))
            return failWith(EOPNOTSUPP);
        return fails("open") ? failWith(EIO) : SystemCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void *data, size_t size) override {
        return fails("write") ? failWith(ENOSPC) : SystemCalls::write(fd, data, size);
    }
    int poll(struct pollfd *fds, nfds_t count, int timeoutMs) override {
        // Nobody takes anything before the wait is over.
        return fails("poll") ? 0 : SystemCalls::poll(fds, count, timeoutMs);
    }
    ssize_t flistxattr(int fd, char *names, size_t size) override {
        return fails("flistxattr") ? failWith(EIO) : SystemCalls::flistxattr(fd, names, size);
    }
    int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags) override {
        return fails("fsetxattr") ? failWith(EPERM)
                                  : SystemCalls::fsetxattr(fd, name, value, size, flags);
    }
    int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) override {
        // No /proc and no capability to link a descriptor.
        if (m_call == QLatin1String("no linking by descriptor"))
            return failWith((flags & AT_EMPTY_PATH) ? EPERM : ENOENT);
        return fails("linkat") ? failWith(EIO)
                               : SystemCalls::linkat(fromFolder, from, toFolder, to, flags);
    }
    QString cacheFolder() override { return m_cacheFolder; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    ssize_t pwrite(int fd, const void *data, size_t size, off_t offset) override {
        if (m_call == QLatin1String("pwrite half")) {
            // Half is taken, then the disk is full.
            if (++m_count == 1)
                return SystemCalls::pwrite(fd, data, size / 2, offset);
            if (m_count == 2)
                return failWith(ENOSPC);
        }
        if (m_call == QLatin1String("pwrite always"))
            return failWith(ENOSPC);
        return fails("pwrite") ? failWith(ENOSPC) : SystemCalls::pwrite(fd, data, size, offset);
    }
    int ftruncate(int fd, off_t size) override {
        return fails("ftruncate") ? failWith(EIO) : SystemCalls::ftruncate(fd, size);
    }
    int fsync(int fd) override {
        return fails("fsync") ? failWith(ENOSPC) : SystemCalls::fsync(fd);
    }
    int fstat(int fd, struct stat *st) override {
        const int result = SystemCalls::fstat(fd, st);
        // The file ended shorter than what was written.
        if (fails("fstat"))
            st->st_size -= 1;
        return result;
    }
    int fchown(int fd, uid_t owner, gid_t group) override {
        return fails("fchown") ? failWith(EPERM) : SystemCalls::fchown(fd, owner, group);
    }
    int fchmod(int fd, mode_t mode) override {
        return fails("fchmod") ? failWith(EIO) : SystemCalls::fchmod(fd, mode);
    }
    int close(int fd) override {
        // The descriptor goes all the same, as with the real call.
        const int result = SystemCalls::close(fd);
        return fails("close") ? failWith(EIO) : result;
    }
    int rename(const char *from, const char *to) override {
        // A mount point cannot be renamed over.
        if (fails("rename busy"))
            return failWith(EBUSY);
        return fails("rename") ? failWith(EIO) : SystemCalls::rename(from, to);
    }

private:
    bool fails(const char *call) { return m_call == QLatin1String(call) && ++m_count == m_nth; }
    static int failWith(int error) {
        errno = error;
        return -1;
    }

    QString m_call;
    int m_nth = 0;
    int m_count = 0;
    QString m_cacheFolder;
};

ino_t inode(const QString &fileName) {
    struct stat st {};
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 ? st.st_ino : 0;
}

struct stat statOf(const QString &fileName) {
    struct stat st {};
    ::stat(QFile::encodeName(fileName).constData(), &st);
    return st;
}

} // namespace

// Writing a file: what ends up on the disk when every step works, and when any one fails.
class tst_TextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Copies kept while a file is written in place go here, never into the real user's cache.
    void initTestCase() {
        QVERIFY(m_cacheHome.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome.path()));
    }

    void aFailingStepKeepsTheOldFile_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("replaced"); // saved as a new file under the old name

        // A file with one link in a folder we may write is replaced by a new one.
        for (const char *call : {"open", "fchmod", "pwrite", "pwrite half", "fsync", "fstat",
                                 "linkat", "close", "rename"})
            QTest::addRow("replacing: %s fails", call) << "replace" << call << 1 << false << false;
        // A new owner for the new file is not allowed: the file itself is written.
        QTest::newRow("replacing: owner cannot be kept") << "replace"
                                                         << "fchown" << 1 << true << false;
        QTest::newRow("replacing: attributes cannot be read") << "replace"
                                                              << "flistxattr" << 1 << true << false;
        QTest::newRow("replacing: the system refuses the rename")
            << "replace"
            << "rename busy" << 1 << true << false;
        // Where the file system has no unnamed files, or they cannot be linked, a short named
        // temporary file stands in.
        QTest::newRow("replacing: no unnamed files") << "replace"
                                                     << "no unnamed files" << 0 << true << true;
        QTest::newRow("replacing: no linking by descriptor")
            << "replace"
            << "no linking by descriptor" << 0 << true << true;
        for (const char *call : {"open", "pwrite", "fsync", "linkat", "close", "rename"})
            QTest::addRow("new file: %s fails", call) << "new" << call << 1 << false << false;
        QTest::newRow("new file: creating it fails") << "new"
                                                     << "open" << 2 << false << false;
        QTest::newRow("new file: no unnamed files") << "new"
                                                    << "no unnamed files" << 0 << true << true;
        // A file with a second name is written in place, after a synced copy of its old bytes;
        // the copy's fsync and fstat come first.
        QTest::newRow("in place: open fails") << "in place"
                                              << "open" << 1 << false << false;
        QTest::newRow("in place: reading the old bytes fails") << "in place"
                                                               << "pread" << 1 << false << false;
        QTest::newRow("in place: pwrite fails") << "in place"
                                                << "pwrite" << 1 << false << false;
        QTest::newRow("in place: pwrite half") << "in place"
                                               << "pwrite half" << 1 << false << false;
        QTest::newRow("in place: ftruncate fails") << "in place"
                                                   << "ftruncate" << 1 << false << false;
        QTest::newRow("in place: fsync fails") << "in place"
                                               << "fsync" << 1 << false << false;
        QTest::newRow("in place: final size short") << "in place"
                                                    << "fstat" << 2 << false << false;
        QTest::newRow("in place: the file's own fsync fails") << "in place"
                                                              << "fsync" << 2 << false << false;
        QTest::newRow("in place: writing the copy fails") << "in place"
                                                          << "write" << 1 << false << false;
        QTest::newRow("in place: naming the copy fails") << "in place"
                                                         << "linkat" << 1 << false << false;
        QTest::newRow("in place: the copy has no room, the file stays")
            << "in place"
            << "fstat" << 1 << false << false;
    }

    void aFailingStepKeepsTheOldFile() {
        QFETCH(QString, situation);
        QFETCH(QString, call);
        QFETCH(int, nth);
        QFETCH(bool, saved);
        QFETCH(bool, replaced);

        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("model.rwx"));
        const QString other = dir.filePath(QStringLiteral("other name.rwx"));
        const QByteArray old = "modelbegin\r\nclumpbegin\r\n";
        const QByteArray edited = "modelbegin\r\nclumpbegin\r\n  vertex 0 0 0\r\nclumpend\r\n";
        QStringList expectedNames;
        if (situation != QLatin1String("new")) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
            f.close();
            expectedNames.append(QStringLiteral("model.rwx"));
        }
        if (situation == QLatin1String("in place")) {
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(other).constData()) == 0);
            expectedNames.append(QStringLiteral("other name.rwx"));
        }
        if (situation == QLatin1String("new") && saved)
            expectedNames.append(QStringLiteral("model.rwx"));
        const ino_t before = inode(name);

        FailingCalls calls(call, nth);
        const QString error = textfile::writeWholeFileUsing(calls, name, edited);
        QCOMPARE(error.isEmpty(), saved);
        if (saved) {
            QCOMPARE(shelltest::contents(name), edited);
            if (situation != QLatin1String("new"))
                QCOMPARE(inode(name) != before, replaced);
        } else if (situation == QLatin1String("new")) {
            QVERIFY(!QFile::exists(name));
        } else {
            QCOMPARE(shelltest::contents(name), old);
        }
        if (situation == QLatin1String("in place")) {
            QCOMPARE(inode(name), before);
            QCOMPARE(shelltest::contents(other), shelltest::contents(name));
        }
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedNames);
    }

    void aFullFileSystemKeepsTheOldFile_data() {
        QTest::addColumn<int>("oldSize");
        QTest::addColumn<bool>("hardLink");

        QTest::newRow("35 bytes") << 35 << false;
        QTest::newRow("29,600 bytes") << 29600 << false;
        QTest::newRow("new file") << -1 << false;
        // Written in place; the new text needs one block more than the file has.
        QTest::newRow("hard link, growing past its last block") << 4090 << true;
    }

    void aFullFileSystemKeepsTheOldFile() {
        QFETCH(int, oldSize);
        QFETCH(bool, hardLink);

        shelltest::FullDisk disk;
        if (!disk.mounted())
            QSKIP(qPrintable(disk.reason()));
        QByteArray old(qMax(oldSize, 0), 'o');
        const QString name = oldSize >= 0 ? disk.write(QStringLiteral("model.rwx"), old)
                                          : disk.path(QStringLiteral("model.rwx"));
        const QString link = disk.path(QStringLiteral("link.rwx"));
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(link).constData()) == 0);
        QVERIFY(disk.fill());

        QByteArray edited = old + "  vertex 0 0 0\r\n";
        const QString error = textfile::writeWholeFile(name, edited);
        QCOMPARE(error, qt_error_string(ENOSPC));
        if (oldSize >= 0)
            QCOMPARE(shelltest::contents(name), old);
        else
            QVERIFY(!QFile::exists(name));
        QStringList names{"filler"};
        if (hardLink) {
            names.append(QStringLiteral("link.rwx"));
            QCOMPARE(shelltest::contents(link), old);
        }
        if (oldSize >= 0)
            names.append(QStringLiteral("model.rwx"));
        QCOMPARE(QDir(QFileInfo(name).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 names);
    }

    void theFileStaysTheFileItWas_data() {
        QTest::addColumn<QString>("user"); // who saves: "" for whoever runs the test
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<QString>("fileOwner"); // "" for whoever runs the test
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<bool>("sameInode");
        QTest::addColumn<QString>("error"); // "" when the save succeeds
        QTest::addColumn<bool>("cache");    // the user has a cache folder to keep a copy in

        QTest::newRow("hard link: both names see the new text")
            << "" << 0700 << "" << 0644 << true << true << "" << true;
        QTest::newRow("mode kept") << "" << 0700 << "" << 0751 << false << false << "" << true;
        QTest::newRow("owner, group and mode of another user kept")
            << "" << 0700 << "nobody" << 0640 << false << false << "" << true;
        QTest::newRow("writable file in a folder the user may not write")
            << "nobody" << 0755 << "nobody" << 0644 << false << true << "" << true;
        QTest::newRow("file of another owner the user may write")
            << "nobody" << 0777 << "root" << 0666 << false << true << "" << true;
        QTest::newRow("read-only file in a folder the user may write")
            << "nobody" << 0777 << "nobody" << 0444 << false << true << "Permission denied" << true;
        // Written in place, the old bytes must first be safe somewhere.
        QTest::newRow("folder and cache not writable: the file stays")
            << "nobody" << 0755 << "nobody" << 0644 << false << true
            << "No copy of the old contents could be kept, so the file was not touched: "
               "Permission denied"
            << false;
    }

    void theFileStaysTheFileItWas() {
        QFETCH(QString, user);
        QFETCH(int, folderMode);
        QFETCH(QString, fileOwner);
        QFETCH(int, fileMode);
        QFETCH(bool, hardLink);
        QFETCH(bool, sameInode);
        QFETCH(QString, error);
        QFETCH(bool, cache);

        if ((!user.isEmpty() || !fileOwner.isEmpty()) && ::geteuid() != 0)
            QSKIP("files of other users need root to set up");
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("model.rwx"));
        const QString link = dir.filePath(QStringLiteral("link.rwx"));
        {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old text\r\n");
        }
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(link).constData()) == 0);
        uid_t uid = ::geteuid();
        gid_t gid = ::getegid();
        if (!fileOwner.isEmpty()) {
            const passwd *pw = ::getpwnam(fileOwner.toLocal8Bit().constData());
            QVERIFY(pw);
            uid = pw->pw_uid;
            gid = fileOwner == QLatin1String("root") ? ::getgrnam("nogroup")->gr_gid : pw->pw_gid;
            QVERIFY(::chown(QFile::encodeName(name).constData(), uid, gid) == 0);
        }
        QVERIFY(::chmod(QFile::encodeName(name).constData(), mode_t(fileMode)) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)) == 0);
        const ino_t before = inode(name);

        const QByteArray text = "new text, longer than the old\r\n";
        if (user.isEmpty()) {
            QCOMPARE(textfile::writeWholeFile(name, text), error);
        } else {
            // The save runs as that user, the way a desktop user would run the program.
            QProcess helper;
            QTemporaryDir cacheHome;
            ::chmod(QFile::encodeName(cacheHome.path()).constData(), cache ? 0777 : 0755);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
            helper.setProcessEnvironment(env);
            helper.start(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QStringLiteral(SAVE_HELPER), name,
                          QString::fromLatin1(text)});
            QVERIFY(helper.waitForFinished(30000));
            QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()).trimmed(), error);
            QCOMPARE(helper.exitCode(), error.isEmpty() ? 0 : 1);
        }
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);

        QCOMPARE(shelltest::contents(name), error.isEmpty() ? text : QByteArray("old text\r\n"));
        const struct stat st = statOf(name);
        QCOMPARE(st.st_uid, uid);
        QCOMPARE(st.st_gid, gid);
        QCOMPARE(int(st.st_mode & 07777), fileMode);
        QCOMPARE(st.st_ino == before, sameInode);
        if (hardLink) {
            QCOMPARE(int(st.st_nlink), 2);
            QCOMPARE(shelltest::contents(link), text);
        }
    }

private:
    QTemporaryDir m_cacheHome;
};

QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
