/*
 * Saves text through textfile::writeWholeFile and textfile::writeWholeFileUsing, then looks at
 * what the disk holds: bytes, inode, owner, mode, access lists and the names left in the folder.
 * Trouble comes in two ways: a FailingCalls object handed to the save makes one system call fail
 * inside the test process, or the surroundings are made hard for real, with full disks, other
 * users, pipes and mounts. Where the save has to run as another user, be killed halfway or
 * possibly die of a signal, the program named by SAVE_HELPER does it as a child process. Most
 * tests build a fixture, note its state, save, and compare, with a _data function giving the rows.
 * The save reports through a string that is empty on success, so that string and the state of the
 * disk are checked against each other.
 */
#include "shell/textfile.h"

#include "shelltest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The real calls, except that one chosen call fails with an error of the kind a full or broken
// disk gives.
class FailingCalls : public textfile::SystemCalls {
public:
    // nth counts from 1. Names that switch a whole behaviour on, such as "no unnamed files" or
    // "pwrite always", do not look at it, and the tests pass 0 with them.
    FailingCalls(QString call, int nth)
        : m_call(std::move(call))
        , m_nth(nth) {}

    ssize_t pread(int fd, void *data, size_t size, off_t offset) override {
        return fails("pread") ? failWith(EIO) : SystemCalls::pread(fd, data, size, offset);
    }
    int open(const char *path, int flags, mode_t mode) override {
        // O_TMPFILE contains the bits of O_DIRECTORY, so the whole mask is compared; a test for a
        // nonzero result would also catch the plain opening of a folder. This refusal is not
        // counted: it holds for each such open during the save.
        if ((flags & O_TMPFILE) == O_TMPFILE && m_call == QLatin1String("no unnamed files"))
            return failWith(EOPNOTSUPP);
        // Named and unnamed opens share one count, so nth 2 means the second open of the save,
        // whichever file it is for.
        return fails("open") ? failWith(EIO) : SystemCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void *data, size_t size) override {
        return fails("write") ? failWith(ENOSPC) : SystemCalls::write(fd, data, size);
    }
    // A result of 0 is how poll reports that the time ran out, so a stall can be played without
    // waiting for it.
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
    // In the "no linking by descriptor" situation the flags decide the error: with AT_EMPTY_PATH
    // the right to link is missing, otherwise the path under /proc is not found. It applies to all
    // linkat calls of the save, so trying the other way does not help either.
    int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) override {
        // No /proc and no capability to link a descriptor.
        if (m_call == QLatin1String("no linking by descriptor"))
            return failWith((flags & AT_EMPTY_PATH) ? EPERM : ENOENT);
        return fails("linkat") ? failWith(EIO)
                               : SystemCalls::linkat(fromFolder, from, toFolder, to, flags);
    }
    // The base class is not asked, so a save using these calls gets a null string as its cache
    // folder until setCacheFolder has been called.
    QString cacheFolder() override { return m_cacheFolder; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    ssize_t pwrite(int fd, const void *data, size_t size, off_t offset) override {
        // The first call really writes and returns a short count, the second fails, and from the
        // third on the calls go through, so old bytes can still be put back. If the 50 bytes of
        // the failing-step test come in one call, 25 are written: one more than the old file had.
        if (m_call == QLatin1String("pwrite half")) {
            // Half is taken, then the disk is full.
            if (++m_count == 1)
                return SystemCalls::pwrite(fd, data, size / 2, offset);
            if (m_count == 2)
                return failWith(ENOSPC);
        }
        // Unlike "pwrite", which fails once, this also defeats the attempt to put the old bytes
        // back.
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
    // The real call runs first and its result is passed on, so the caller sees a success with a
    // size one byte too small. That plays a disk that lost the end of the text without reporting
    // an error.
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
    // The real close comes first because Linux frees the descriptor even when close reports an
    // error. Failing without closing would leak it, and a caller that tried again could hit a
    // descriptor opened since.
    int close(int fd) override {
        // The descriptor goes all the same, as with the real call.
        const int result = SystemCalls::close(fd);
        return fails("close") ? failWith(EIO) : result;
    }
    // "rename busy" and "rename" are separate names because the save must answer them differently:
    // after EBUSY it goes on and writes the file in place, after EIO it gives up and the old file
    // stays.
    int rename(const char *from, const char *to) override {
        // A mount point cannot be renamed over.
        if (fails("rename busy"))
            return failWith(EBUSY);
        return fails("rename") ? failWith(EIO) : SystemCalls::rename(from, to);
    }

private:
    // The count goes up only when the name matches, because && stops before the increment
    // otherwise. With "fsync" and 2, the first fsync is real, the second fails and the third is
    // real again. With nth 0 nothing is equal, since the count is already 1 at the first
    // comparison.
    bool fails(const char *call) { return m_call == QLatin1String(call) && ++m_count == m_nth; }
    // Gives the caller what a failed system call gives: -1, with the reason in errno. Callers that
    // return ssize_t get the same -1.
    static int failWith(int error) {
        errno = error;
        return -1;
    }

    QString m_call;
    int m_nth = 0;
    // Never reset, so one object serves one save; a second save with it would go on counting from
    // the first.
    int m_count = 0;
    QString m_cacheFolder;
};

// Gives 0 when the file cannot be looked up, so a missing file can be asked about without a check
// beforehand. Symbolic links are followed.
ino_t inode(const QString &fileName) {
    struct stat st {};
    return ::stat(QFile::encodeName(fileName).constData(), &st) == 0 ? st.st_ino : 0;
}

// When the lookup fails the struct stays zeroed, and the comparisons made with it then work on
// zeros.
struct stat statOf(const QString &fileName) {
    struct stat st {};
    ::stat(QFile::encodeName(fileName).constData(), &st);
    return st;
}

struct Run {
    // Stays -1 when the tool did not start, did not finish in time or crashed, so a comparison
    // with 0 covers a missing tool as well as a failing one.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a tool to set a fixture up or look at one; exit code -1 when it could not run.
Run run(const QString &program, const QStringList &args) {
    QProcess p;
    p.start(program, args);
    Run r;
    // On this path out and err stay empty. A tool that is still running is killed when the
    // QProcess goes out of scope.
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// The saving helper, started with the text on its standard input.
void startSave(QProcess &helper, const QString &name, const QByteArray &text,
               const QStringList &hold = {}) {
    // The "-" in the place of the text tells the helper to read its standard input. The hold list,
    // when given, is a call name and a number, as for FailingCalls, and makes the helper stop at
    // that call.
    helper.start(QStringLiteral(SAVE_HELPER), QStringList{name, QStringLiteral("-")} + hold);
    helper.write(text);
    // The channel closes once the buffered text has gone out; without this the helper would never
    // see the end of its input.
    helper.closeWriteChannel();
    // No event loop runs here, so the text has to be pushed out by waiting. The loop also ends
    // when a wait fails, for example because the helper has already quit.
    while (helper.bytesToWrite() > 0 && helper.waitForBytesWritten(20000)) {
    }
}

// A fixture file, read back.
bool put(const QString &name, const QByteArray &bytes) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    // QFile buffers what is written, so the file is closed before it is read back by name.
    f.close();
    return shelltest::contents(name) == bytes;
}

QStringList namesIn(const QString &folder) {
    // Hidden names are included because the copies the save keeps start with a dot. Sorting by
    // name puts these before the names starting with a letter, and the tests that take the first
    // entry as the copy rely on it.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Text of some length with a line end every so often, like a large model.
QByteArray modelText(qsizetype size, char fill) {
    // The line ends sit at 99, 199, 299 and so on, which makes lines of 100 bytes: a size of
    // 300000 gives 3000 lines. A size that is not a multiple of 100 ends in an unfinished line.
    QByteArray text(size, fill);
    for (qsizetype i = 99; i < size; i += 100)
        text[i] = '\n';
    return text;
}

} // namespace

// Writing a file: what ends up on the disk when every step works, and when any one fails.
class tst_TextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Copies kept while a file is written in place go here, never into the real user's cache.
    void initTestCase() {
        QVERIFY(m_cacheHome.isValid());
        // Set in the environment of this process before the first test, so helpers started later
        // inherit it unless they are given an environment of their own.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cacheHome.path()));
    }

    // The call and nth columns go to FailingCalls unchanged. saved says whether the save must
    // report success in spite of the failure, and replaced whether the name then leads to a new
    // inode.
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
        // Without the list of attributes a new file might lose some of them unnoticed, so the save
        // is expected to keep the inode and write into it.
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
        // The loop above fails the first open of a new file's save, this row the second, so both
        // have to leave the folder empty.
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
        // The copy of the old bytes goes through write and the file itself through pwrite. Failing
        // pwrite therefore strikes after the copy is complete, and the old bytes must be put back
        // from it.
        QTest::newRow("in place: pwrite fails") << "in place"
                                                << "pwrite" << 1 << false << false;
        QTest::newRow("in place: pwrite half") << "in place"
                                               << "pwrite half" << 1 << false << false;
        QTest::newRow("in place: ftruncate fails") << "in place"
                                                   << "ftruncate" << 1 << false << false;
        QTest::newRow("in place: fsync fails") << "in place"
                                               << "fsync" << 1 << false << false;
        // The first fstat belongs to the copy and the second to the file. Here the new text has
        // already been written, so keeping the old file means undoing that; in the last row of
        // this function the file has not been touched yet.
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
        // edited begins with the 24 bytes of old and goes on to 50. After a save that failed
        // partway in place, the first 24 bytes look right in either case, so the comparison with
        // old also proves that the file was cut back to its length.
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
            // The second name raises the link count to 2. Renaming a new file over one name would
            // leave the other with the old text, which is why this situation is written in place.
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(other).constData()) == 0);
            expectedNames.append(QStringLiteral("other name.rwx"));
        }
        if (situation == QLatin1String("new") && saved)
            expectedNames.append(QStringLiteral("model.rwx"));
        // For a new file this is 0, and it is not used further down.
        const ino_t before = inode(name);

        FailingCalls calls(call, nth);
        const QString error = textfile::writeWholeFileUsing(calls, name, edited);
        QCOMPARE(error.isEmpty(), saved);
        if (saved) {
            QCOMPARE(shelltest::contents(name), edited);
            // A replacing file exists beside the old one until the rename, so the two cannot have
            // the same inode number, and a changed number means a replaced file.
            if (situation != QLatin1String("new"))
                QCOMPARE(inode(name) != before, replaced);
        } else if (situation == QLatin1String("new")) {
            QVERIFY(!QFile::exists(name));
        } else {
            QCOMPARE(shelltest::contents(name), old);
        }
        // Holds whether the save worked or not: the name still leads to the same inode, and both
        // names show the same bytes.
        if (situation == QLatin1String("in place")) {
            QCOMPARE(inode(name), before);
            QCOMPARE(shelltest::contents(other), shelltest::contents(name));
        }
        // No temporary file is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expectedNames);
    }

    void aFullFileSystemKeepsTheOldFile_data() {
        // -1 stands for a file that does not exist before the save; 0 would be an empty one.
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
        // qMax turns the -1 of the new file into an empty text, since a negative size makes no
        // sense as a length.
        QByteArray old(qMax(oldSize, 0), 'o');
        const QString name = oldSize >= 0 ? disk.write(QStringLiteral("model.rwx"), old)
                                          : disk.path(QStringLiteral("model.rwx"));
        const QString link = disk.path(QStringLiteral("link.rwx"));
        if (hardLink)
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(link).constData()) == 0);
        // The disk is filled after the file and its link are made, as they would find no room
        // later.
        QVERIFY(disk.fill());

        QByteArray edited = old + "  vertex 0 0 0\r\n";
        const QString error = textfile::writeWholeFile(name, edited);
        // The plain system text is expected in all rows. A save refused because no copy could be
        // kept has a longer message and would not pass here, so the hard link row has to get as
        // far as the file itself.
        QCOMPARE(error, qt_error_string(ENOSPC));
        if (oldSize >= 0)
            QCOMPARE(shelltest::contents(name), old);
        else
            QVERIFY(!QFile::exists(name));
        // The list has to be in the order QDir::Name gives: filler, link.rwx, model.rwx.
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

    // Rows naming a user or a file owner need root. sameInode tells the two ways of saving apart:
    // false means a new file took over the name, true that the old inode was written or left
    // alone.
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
        // The save runs as root here, which may give the new file to another owner, so replacing
        // the file is possible without changing whose it is.
        QTest::newRow("owner, group and mode of another user kept")
            << "" << 0700 << "nobody" << 0640 << false << false << "" << true;
        // The user cannot create a file in this folder, so there can be neither a replacement nor
        // a copy beside the file; the cache folder has to hold the copy.
        QTest::newRow("writable file in a folder the user may not write")
            << "nobody" << 0755 << "nobody" << 0644 << false << true << "" << true;
        // The folder would allow a replacement, but an ordinary user cannot hand a new file to
        // root. Writing in place is what keeps the owner.
        QTest::newRow("file of another owner the user may write")
            << "nobody" << 0777 << "root" << 0666 << false << true << "" << true;
        // Rights on the folder would be enough to rename a new file over this one. The save must
        // still respect the mode of the file and refuse.
        QTest::newRow("read-only file in a folder the user may write")
            << "nobody" << 0777 << "nobody" << 0444 << false << true << "Permission denied" << true;
        // With mode 0622 the user may open the file for writing but cannot read the old bytes, so
        // no copy can be made even though the cache folder is writable.
        QTest::newRow("file the user may write but not read: the file stays")
            << "nobody" << 0777 << "root" << 0622 << false << true
            << "No copy of the old contents could be kept, so the file was not touched: "
               "Permission denied"
            << true;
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
            // The block ends here so that the QFile is flushed and closed before the link, the
            // owner and the mode are set.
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
            // A file of root gets the group nogroup, which is also the group the helper runs with.
            // The middle digit of fileMode therefore decides what the user may do: 0622 gives
            // write without read, 0666 gives both.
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
            // The folder belongs to whoever runs the test, so with 0755 the other user can look
            // into it but not create anything there; 0777 opens it up.
            QTemporaryDir cacheHome;
            ::chmod(QFile::encodeName(cacheHome.path()).constData(), cache ? 0777 : 0755);
            // Changes the environment of the helper alone. The folder set in initTestCase is a
            // QTemporaryDir, private to its owner, and of no use to another user.
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_CACHE_HOME"), cacheHome.path());
            helper.setProcessEnvironment(env);
            // setpriv gives up root before it runs the helper. Clearing the groups matters as
            // well: supplementary groups left over from root could grant rights that the row says
            // are missing. The text is passed as an argument here instead of through standard
            // input.
            helper.start(QStringLiteral("setpriv"),
                         {QStringLiteral("--reuid=") + user, QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QStringLiteral(SAVE_HELPER), name,
                          QString::fromLatin1(text)});
            QVERIFY(helper.waitForFinished(30000));
            // The helper reports the way the function does: the message on standard error and exit
            // code 1, or nothing and 0. trimmed removes the line end around the message.
            QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()).trimmed(), error);
            QCOMPARE(helper.exitCode(), error.isEmpty() ? 0 : 1);
        }
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);

        QCOMPARE(shelltest::contents(name), error.isEmpty() ? text : QByteArray("old text\r\n"));
        // Looked up again after the save and checked for failed saves too, since a refused save
        // must not change the owner or the mode either.
        const struct stat st = statOf(name);
        QCOMPARE(st.st_uid, uid);
        QCOMPARE(st.st_gid, gid);
        // The mask drops the file type and keeps the permissions together with the set-id and
        // sticky bits.
        QCOMPARE(int(st.st_mode & 07777), fileMode);
        QCOMPARE(st.st_ino == before, sameInode);
        if (hardLink) {
            // Two links show that the names still share one inode; a replacement under one name
            // would have brought the count down to 1.
            QCOMPARE(int(st.st_nlink), 2);
            QCOMPARE(shelltest::contents(link), text);
        }
    }

    // What is not a regular file is never waited for and is written from its start.
    void aSpecialFileIsWrittenOrReported_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");

        // An ordinary open for writing would block until a reader turned up, so an answer at all
        // is part of what is tested.
        QTest::newRow("pipe nobody reads") << "fifo"
                                           << "No program is reading from this named pipe";
        // More than a pipe holds, so that the writer must wait for the reader.
        QTest::newRow("pipe with a reader") << "fifo reader"
                                            << "";
        // The program must not die of SIGPIPE.
        QTest::newRow("pipe whose reader goes away") << "fifo quitter"
                                                     << "Broken pipe";
        QTest::newRow("/dev/full") << "/dev/full"
                                   << "No space left on device";
        QTest::newRow("/dev/null") << "/dev/null"
                                   << "";
        QTest::newRow("socket") << "socket"
                                << "This is a socket, not a file";
    }

    void aSpecialFileIsWrittenOrReported() {
        QFETCH(QString, kind);
        QFETCH(QString, error);

        QTemporaryDir dir;
        QString name = dir.filePath(QStringLiteral("model.rwx"));
        // A Linux pipe holds 65536 bytes by default, so 300000 cannot go in at once and the writer
        // depends on the reader.
        const QByteArray text = modelText(300000, 'v');
        int reader = -1;
        int socketFd = -1;
        if (kind.startsWith(QLatin1String("fifo"))) {
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0644) == 0);
            // The reading end is opened before the helper starts, so the helper finds a reader.
            // O_NONBLOCK lets this open return although no writer exists yet. A plain "fifo" gets
            // no reader.
            if (kind != QLatin1String("fifo"))
                reader =
                    ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        } else if (kind == QLatin1String("socket")) {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, QFile::encodeName(name).constData(),
                     sizeof address.sun_path);
            // bind is what creates the socket file under this name; the descriptor stays open
            // until the end of the test.
            QVERIFY(::bind(socketFd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
            QVERIFY(::listen(socketFd, 1) == 0);
        } else {
            // For the devices the kind is itself the path, and the temporary folder stays empty.
            name = kind;
        }

        QProcess helper;
        startSave(helper, name, text);
        QByteArray got;
        while (reader >= 0) {
            // The wait of up to 100 ms keeps the loop from spinning while the pipe is empty. Its
            // result is not needed, because the read that follows does not block.
            pollfd ready{reader, POLLIN, 0};
            ::poll(&ready, 1, 100);
            char buffer[65536];
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0)
                got.append(buffer, n);
            // By now the helper cannot have finished, as the pipe has taken only part of its text.
            // Closing the last reader makes its next write fail with EPIPE.
            if (kind == QLatin1String("fifo quitter") && got.size() >= 10) {
                ::close(reader);
                reader = -1;
            } else if ((n == 0 || (n < 0 && errno == EAGAIN)) &&
                       helper.state() == QProcess::NotRunning) {
                ::close(reader);
                reader = -1;
            } else {
                // QProcess learns of the exit only while it is being waited for, so state() would
                // stay at Running without this call. An exit noticed here is followed by another
                // read, so bytes left in the pipe are still collected: the loop ends once the
                // helper is gone and a read brings nothing. A read of 0 alone is not enough, as it
                // also occurs before the helper has opened the pipe.
                helper.waitForFinished(0);
            }
        }
        // Never waiting means it ends on its own.
        QVERIFY(helper.state() == QProcess::NotRunning || helper.waitForFinished(20000));
        // A death by SIGPIPE would show up here as CrashExit.
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(helper.readAllStandardError()).trimmed(), error);
        QCOMPARE(helper.exitCode(), error.isEmpty() ? 0 : 1);
        if (kind == QLatin1String("fifo reader"))
            QCOMPARE(got, text);
        if (socketFd >= 0)
            ::close(socketFd);
    }

    // A reader that never takes anything ends the save after a while.
    void aStalledPipeEndsTheSave() {
        QTemporaryDir dir;
        const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("model.rwx")));
        QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        // The reader stays open and never reads, so the pipe fills up and the save has to wait for
        // room.
        const int reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        // The first poll reports at once that the time is up, so the test does not last as long as
        // the limit it checks.
        FailingCalls calls(QStringLiteral("poll"), 1);
        QCOMPARE(
            textfile::writeWholeFileUsing(calls, QFile::decodeName(name), modelText(300000, 'v')),
            QStringLiteral("Nothing took the text for %1 seconds")
                .arg(textfile::pipeStallLimitMs / 1000));
        ::close(reader);
    }

    // Access lists and attributes, read with the system's own tools before and after.
    void attributesAndAccessListsAreKept_data() {
        QTest::addColumn<bool>("acl");
        QTest::addColumn<bool>("attribute");
        QTest::addColumn<bool>("folderDefault"); // the folder gives new files an access list
        QTest::addColumn<bool>("refused");       // the new file cannot be given them
        QTest::addColumn<bool>("sameInode");
        QTest::addColumn<bool>("tmpfs"); // a tmpfs of its own, not the temporary folder

        QTest::newRow("access list") << true << false << false << false << false << false;
        QTest::newRow("user attribute") << false << true << false << false << false << false;
        QTest::newRow("both") << true << true << false << false << false << false;
        QTest::newRow("neither") << false << false << false << false << false << false;
        // A file created in such a folder inherits an access list. The old file has none, so the
        // save must take the inherited one off its replacement.
        QTest::newRow("folder default list, file without")
            << false << false << true << false << false << false;
        QTest::newRow("folder default list, file with its own")
            << true << true << true << false << false << false;
        QTest::newRow("attributes the new file cannot take: written in place")
            << true << true << false << true << true << false;
        // tmpfs has its own code for access lists and attributes.
        QTest::newRow("tmpfs: both") << true << true << false << false << false << true;
        QTest::newRow("tmpfs: folder default list, file with its own")
            << true << true << true << false << false << true;
    }

    void attributesAndAccessListsAreKept() {
        QFETCH(bool, acl);
        QFETCH(bool, attribute);
        QFETCH(bool, folderDefault);
        QFETCH(bool, refused);
        QFETCH(bool, sameInode);
        QFETCH(bool, tmpfs);

        QTemporaryDir temporary;
        // Filled only in the tmpfs rows, so the other rows need no right to mount.
        std::optional<shelltest::FullDisk> disk;
        if (tmpfs) {
            disk.emplace("size=1m");
            if (!disk->mounted())
                QSKIP(qPrintable(disk->reason()));
        }
        // The path of a file "x", which is never created, serves to find the folder it would be
        // in.
        const QString folder =
            tmpfs ? QFileInfo(disk->path(QStringLiteral("x"))).path() : temporary.path();
        const QString name = folder + QStringLiteral("/model.rwx");
        QVERIFY(put(name, "old text\r\n"));
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0640) == 0);
        const QString tool = QStringLiteral("setfacl");
        // Asking for the version shows whether the tool is there; a missing one gives -1 from run.
        if (run(tool, {QStringLiteral("--version")}).exitCode != 0)
            QSKIP("setfacl is not installed (package acl)");
        // Rows with a folder list also try an access list on the file, even when the file is to
        // have none, to find out whether the file system takes them. -b then removes it again, and
        // the mode is back at 640.
        if (acl || folderDefault) {
            const Run set = run(tool, {QStringLiteral("-m"), QStringLiteral("u:nobody:rw"), name});
            if (set.exitCode != 0)
                QSKIP(qPrintable(QStringLiteral("no access lists here: ") +
                                 QString::fromLocal8Bit(set.err)));
            if (!acl)
                QCOMPARE(run(tool, {QStringLiteral("-b"), name}).exitCode, 0);
        }
        // Comes after the file was made; otherwise the file would inherit the list and no longer
        // be the one the row describes.
        if (folderDefault)
            QCOMPARE(run(tool, {QStringLiteral("-d"), QStringLiteral("-m"),
                                QStringLiteral("g:nogroup:rwx"), folder})
                         .exitCode,
                     0);
        if (attribute) {
            const Run set = run(QStringLiteral("setfattr"),
                                {QStringLiteral("-n"), QStringLiteral("user.origin"),
                                 QStringLiteral("-v"), QStringLiteral("quad maker"), name});
            if (set.exitCode != 0)
                QSKIP(qPrintable(QStringLiteral("no user attributes here: ") +
                                 QString::fromLocal8Bit(set.err)));
        }
        // Joins access list, attributes, mode, owner and group into one text, so a single
        // comparison after the save covers them together. "-m -" makes getfattr show the
        // attributes of all namespaces and not just those starting with user.
        const auto look = [&] {
            return run(QStringLiteral("getfacl"), {QStringLiteral("-p"), name}).out +
                   run(QStringLiteral("getfattr"),
                       {QStringLiteral("-d"), QStringLiteral("-m"), QStringLiteral("-"),
                        QStringLiteral("--absolute-names"), name})
                       .out +
                   run(QStringLiteral("stat"),
                       {QStringLiteral("-c"), QStringLiteral("%a %U %G"), name})
                       .out;
        };
        // For a file with mode 640 and the entry u:nobody:rw, the mask is the union of the group's
        // r and the rw of nobody, so stat shows 660.
        const QByteArray before = look();
        // Under an access list the group bits are its mask.
        QVERIFY(before.contains(acl ? "660 " : "640 "));
        // The fixture is checked first, because two empty outputs would also be equal after the
        // save.
        QCOMPARE(before.contains("user:nobody:rw-"), acl);
        QCOMPARE(before.contains("user.origin=\"quad maker\""), attribute);
        const ino_t inodeBefore = inode(name);

        // When nothing is refused the name is null and matches no call, so the system calls run
        // for real. When refused, the first fsetxattr fails, and the unchanged inode shows that
        // the file was then written in place.
        FailingCalls calls(refused ? QStringLiteral("fsetxattr") : QString(), 1);
        QCOMPARE(textfile::writeWholeFileUsing(calls, name, "new text\r\n"), QString());
        QCOMPARE(shelltest::contents(name), QByteArray("new text\r\n"));
        QCOMPARE(look(), before);
        QCOMPARE(inode(name) == inodeBefore, sameInode);
        QCOMPARE(namesIn(folder), QStringList{QStringLiteral("model.rwx")});
    }

    // Names up to the longest the file system takes, old and new, with and without unnamed
    // files.
    void theLongestNameCanBeSaved_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("hardLink");
        QTest::addColumn<QString>("call");

        QTest::newRow("existing file") << true << false << "";
        QTest::newRow("new file") << false << false << "";
        QTest::newRow("hard link, written in place") << true << true << "";
        QTest::newRow("existing file, no unnamed files") << true << false << "no unnamed files";
        QTest::newRow("new file, no unnamed files") << false << false << "no unnamed files";
        QTest::newRow("hard link, no unnamed files") << true << true << "no unnamed files";
    }

    void theLongestNameCanBeSaved() {
        QFETCH(bool, exists);
        QFETCH(bool, hardLink);
        QFETCH(QString, call);

        QTemporaryDir dir;
        // 251 letters and the 4 characters of ".rwx" make 255 bytes, the usual limit for one name
        // on Linux. A temporary name made by adding something to this one would be refused as too
        // long.
        const QString longest = QString(251, QLatin1Char('m')) + QStringLiteral(".rwx");
        QCOMPARE(QFile::encodeName(longest).size(), 255);
        const QString name = dir.filePath(longest);
        QStringList names{longest};
        if (exists)
            QVERIFY(put(name, "old text\r\n"));
        if (hardLink) {
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(dir.filePath(QStringLiteral("l"))).constData()) == 0);
            // "l" sorts before the run of "m", and the list is compared in sorted order.
            names.prepend(QStringLiteral("l"));
        }
        FailingCalls calls(call, 0);
        QCOMPARE(textfile::writeWholeFileUsing(calls, name, "new text\r\n"), QString());
        QCOMPARE(shelltest::contents(name), QByteArray("new text\r\n"));
        QCOMPARE(namesIn(dir.path()), names);
    }

    // A single file mounted over another name cannot be renamed over: it is written in place.
    void aBindMountedFileIsSaved() {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("source.rwx"));
        const QString name = dir.filePath(QStringLiteral("model.rwx"));
        for (const QString &file : {source, name})
            QVERIFY(put(file, "old text\r\n"));
        // From here on the name leads to the inode of source.rwx, and the system refuses a rename
        // over it because it is a mount point.
        if (::mount(QFile::encodeName(source).constData(), QFile::encodeName(name).constData(),
                    nullptr, MS_BIND, nullptr) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot bind-mount a file (%1); run as root")
                                 .arg(qt_error_string(errno))));
        const QString error = textfile::writeWholeFile(name, "new text\r\n");
        // The contents are read while the mount is still there, but checked after it is gone: a
        // failed check returns from the function at once and would leave the mount behind.
        const QByteArray seen = shelltest::contents(name);
        ::umount2(QFile::encodeName(name).constData(), MNT_DETACH);
        QCOMPARE(error, QString());
        QCOMPARE(seen, QByteArray("new text\r\n"));
        // The text must have arrived in the mounted file itself, which shows that it was written
        // in place.
        QCOMPARE(shelltest::contents(source), QByteArray("new text\r\n"));
        QCOMPARE(namesIn(dir.path()), (QStringList{"model.rwx", "source.rwx"}));
    }

    // When putting the old bytes back fails too, the message says where they are.
    void aFailedRestoreNamesTheCopy() {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("model.rwx"));
        const QByteArray old = "modelbegin\r\nclumpbegin\r\n";
        QVERIFY(put(name, old));
        QVERIFY(::link(QFile::encodeName(name).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("link.rwx"))).constData()) ==
                0);
        // The copy is made with write and so succeeds. Both the new text and the attempt to put
        // the old one back go through pwrite and fail.
        FailingCalls calls(QStringLiteral("pwrite always"), 0);
        const QString error = textfile::writeWholeFileUsing(calls, name, "new text\r\n");
        const QStringList names = namesIn(dir.path());
        // The two names of the file and the copy, which this time must not be cleaned up, being
        // the one intact version of the old text.
        QCOMPARE(names.size(), 3);
        const QString copy = dir.filePath(names.first());
        QVERIFY2(names.first().startsWith(QLatin1Char('.')), qPrintable(names.first()));
        QCOMPARE(error, QStringLiteral("No space left on device; the old contents could not be "
                                       "put back: No space left on device; they are kept in ") +
                            copy);
        QCOMPARE(shelltest::contents(copy), old);
        // The copy must be closed to other users, whatever the mode of the file it was taken from.
        QCOMPARE(int(statOf(copy).st_mode & 0777), 0600);
    }

    // A copy-on-write file system needs room for every new byte, also where they overwrite old
    // ones. Read back after mounting again, the file is whole, old or new.
    void aNearlyFullCopyOnWriteDiskKeepsTheFileWhole_data() {
        QTest::addColumn<bool>("hardLink");
        // The file has 2,000,000 bytes. 1.9 MB is too little for even one more version of it, 3 MB
        // is enough for one but not two, and 8 MB has room for a copy and the new text.
        QTest::addColumn<qint64>("free");

        QTest::newRow("hard link, 1.9 MB free") << true << qint64(1900000);
        QTest::newRow("single link, 1.9 MB free") << false << qint64(1900000);
        QTest::newRow("hard link, 3 MB free") << true << qint64(3000000);
        QTest::newRow("hard link, room for copy and text") << true << qint64(8000000);
    }

    void aNearlyFullCopyOnWriteDiskKeepsTheFileWhole() {
        QFETCH(bool, hardLink);
        QFETCH(qint64, free);

        if (::geteuid() != 0)
            QSKIP("mounting a file system image needs root");
        if (run(QStringLiteral("mkfs.btrfs"), {QStringLiteral("--version")}).exitCode != 0)
            QSKIP("mkfs.btrfs is not installed (package btrfs-progs)");
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        const QString mounted = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(mounted));
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // resize makes a sparse file, so the 120 MiB take up room only as they are written.
            QVERIFY(f.resize(120 * 1024 * 1024));
        }
        QCOMPARE(run(QStringLiteral("mkfs.btrfs"), {QStringLiteral("-q"), image}).exitCode, 0);
        const auto mount = [&] {
            return run(QStringLiteral("mount"),
                       {QStringLiteral("-o"), QStringLiteral("loop"), image, mounted});
        };
        const Run first = mount();
        if (first.exitCode != 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a btrfs image: ") +
                             QString::fromLocal8Bit(first.err)));
        // Declared after the QTemporaryDir and so run before it: the image is unmounted before the
        // folder is deleted, also when a check ends the test early.
        const auto unmount =
            qScopeGuard([&] { ::umount2(QFile::encodeName(mounted).constData(), MNT_DETACH); });
        const QString name = mounted + QStringLiteral("/model.rwx");
        const QByteArray old = modelText(2000000, 'o');
        QByteArray edited = old;
        // One byte near the start moves the rest of the text along, so practically the whole file
        // has to be written anew and not just one block.
        edited.insert(10, 'x');
        QVERIFY(put(name, old));
        QStringList names{"filler", "model.rwx"};
        if (hardLink) {
            QVERIFY(::link(QFile::encodeName(name).constData(),
                           QFile::encodeName(mounted + QStringLiteral("/link.rwx")).constData()) ==
                    0);
            names.insert(1, QStringLiteral("link.rwx"));
        }
        ::sync();
        // Without the sync before it, df could still count room that the file is about to take.
        // The output is a heading and then the number, hence the second line.
        const Run df = run(QStringLiteral("df"),
                           {QStringLiteral("-B1"), QStringLiteral("--output=avail"), mounted});
        const qint64 available = df.out.split('\n').value(1).trimmed().toLongLong();
        QVERIFY(available > free);
        // The filler takes all but the wanted rest. With 90,000,000 bytes available and free at
        // 1,900,000, it gets 88,100,000.
        QCOMPARE(run(QStringLiteral("fallocate"),
                     {QStringLiteral("-l"), QString::number(available - free),
                      mounted + QStringLiteral("/filler")})
                     .exitCode,
                 0);
        ::sync();

        const QString error = textfile::writeWholeFile(name, edited);
        // A real unmount, not a detached one, so that the file is afterwards read from the image
        // and not from memory.
        QCOMPARE(::umount(QFile::encodeName(mounted).constData()), 0);
        QCOMPARE(mount().exitCode, 0);
        const QByteArray after = shelltest::contents(name);
        // The message and the disk must agree: the complete new text after a success, the complete
        // old one after an error. A mixture or a shortened file fails in both cases.
        QVERIFY2(after == (error.isEmpty() ? edited : old),
                 qPrintable(QStringLiteral("%1 bytes after the save, which said: %2")
                                .arg(after.size())
                                .arg(error)));
        // Twice the old size is 4,000,000, so only the row with 8,000,000 free must succeed; with
        // less room either outcome is accepted.
        if (free > 2 * old.size())
            QCOMPARE(error, QString());
        QCOMPARE(namesIn(mounted), names);
    }

    // The save killed at a chosen step: the file is whole, and nothing is left beside it but,
    // while the file itself is being written, the copy of its old bytes.
    void aKilledSaveLeavesTheFileWhole_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("copyLeft");

        // The new text is in an unnamed file at this point, which the system discards together
        // with the process.
        QTest::newRow("replacing, killed while writing") << "replace"
                                                         << "pwrite" << 1 << false;
        QTest::newRow("replacing, killed while syncing") << "replace"
                                                         << "fsync" << 1 << false;
        QTest::newRow("new file, killed while syncing") << "new"
                                                        << "fsync" << 1 << false;
        QTest::newRow("in place, killed while its copy syncs") << "in place"
                                                               << "fsync" << 1 << false;
        // The first pwrite goes to the file itself, when the copy is already complete and has its
        // name. It has to survive the kill, because the file may be half written from here on.
        QTest::newRow("in place, killed while writing the file") << "in place"
                                                                 << "pwrite" << 1 << true;
        QTest::newRow("in place, killed while the file syncs") << "in place"
                                                               << "fsync" << 2 << true;
    }

    void aKilledSaveLeavesTheFileWhole() {
        QFETCH(QString, situation);
        QFETCH(QString, call);
        QFETCH(int, nth);
        QFETCH(bool, copyLeft);

        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("model.rwx"));
        const QByteArray old = modelText(100000, 'o');
        const QByteArray edited = modelText(120000, 'n');
        QStringList names;
        if (situation != QLatin1String("new")) {
            QVERIFY(put(name, old));
            names.append(QStringLiteral("model.rwx"));
        }
        if (situation == QLatin1String("in place")) {
            QVERIFY(
                ::link(QFile::encodeName(name).constData(),
                       QFile::encodeName(dir.filePath(QStringLiteral("link.rwx"))).constData()) ==
                0);
            names.prepend(QStringLiteral("link.rwx"));
        }

        QProcess helper;
        // The helper stops at the nth use of the call and says so on its standard output, which
        // makes the moment of the kill certain without any timing.
        startSave(helper, name, edited, {call, QString::number(nth)});
        QVERIFY(helper.waitForReadyRead(20000));
        QCOMPARE(helper.readAllStandardOutput(), QByteArray("held\n"));
        // This sends SIGKILL, which cannot be caught, so the helper gets no chance to tidy up
        // after itself.
        helper.kill();
        QVERIFY(helper.waitForFinished(20000));

        QStringList left = namesIn(dir.path());
        if (copyLeft) {
            QCOMPARE(left.size(), names.size() + 1);
            // Taking the copy out of the list leaves just the names from before the save for the
            // comparison below.
            const QString copy = left.takeFirst();
            QVERIFY2(copy.startsWith(QLatin1Char('.')), qPrintable(copy));
            QCOMPARE(shelltest::contents(dir.filePath(copy)), old);
        }
        QCOMPARE(left, names);
        if (situation != QLatin1String("new")) {
            const QByteArray now = shelltest::contents(name);
            // Both texts are accepted, since the kill may come before or after the new one is in
            // place. What is ruled out is a mixture, and the fill letters 'o' and 'n' with the
            // different lengths would show it.
            QVERIFY(now == old || now == edited);
        }
    }

private:
    // A member, so that the folder lasts for all tests and is removed along with the test object.
    QTemporaryDir m_cacheHome;
};

// Starts without a graphical application object, so the tests also run where there is no display.
QTEST_GUILESS_MAIN(tst_TextFile)
#include "tst_textfile.moc"
