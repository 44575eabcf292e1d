#include "shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <unistd.h>

namespace textfile {

std::optional<OpenedFile> OpenedFile::open(const QString &fileName) {
    // O_NONBLOCK: opening a pipe without a writer, or a device, must not wait. It changes nothing
    // for the regular file that is all we go on to read.
    const QByteArray name = QFile::encodeName(fileName);
    int fd = -1;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return OpenedFile(fd, qint64(st.st_size));
}

OpenedFile::OpenedFile(OpenedFile &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_size(other.m_size) {}

OpenedFile &OpenedFile::operator=(OpenedFile &&other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
    }
    return *this;
}

OpenedFile::~OpenedFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<QByteArray> OpenedFile::readAll() const {
    QByteArray bytes(m_size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < m_size) {
        const ssize_t n = ::pread(m_fd, bytes.data() + done, size_t(m_size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break; // shrunk since it was checked
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

bool tooLargeToOpen(const QString &fileName) {
    const std::optional<OpenedFile> file = OpenedFile::open(fileName);
    return file && file->size() > openSizeLimit;
}

std::optional<QByteArray> readWholeFile(const QString &fileName) {
    const std::optional<OpenedFile> file = OpenedFile::open(fileName);
    if (!file)
        return std::nullopt;
    return file->readAll();
}

int SystemCalls::open(const char *path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t SystemCalls::pread(int fd, void *data, size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}
ssize_t SystemCalls::pwrite(int fd, const void *data, size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}
int SystemCalls::ftruncate(int fd, off_t size) {
    return ::ftruncate(fd, size);
}
int SystemCalls::fsync(int fd) {
    return ::fsync(fd);
}
int SystemCalls::fstat(int fd, struct stat *st) {
    return ::fstat(fd, st);
}
int SystemCalls::fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}
int SystemCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}
int SystemCalls::close(int fd) {
    return ::close(fd);
}
int SystemCalls::rename(const char *from, const char *to) {
    return ::rename(from, to);
}
int SystemCalls::unlink(const char *path) {
    return ::unlink(path);
}

namespace {

QString lastError() {
    return qt_error_string(errno);
}

// Runs a call again when a signal interrupted it.
template <typename Call> auto retried(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

// Writes all bytes from the start of the file; a write that makes no progress counts as a full
// disk.
QString writeAll(SystemCalls &sys, int fd, const QByteArray &bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = retried([&] {
            return sys.pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                              off_t(done));
        });
        if (n < 0)
            return lastError();
        if (n == 0)
            return qt_error_string(ENOSPC);
        done += n;
    }
    return {};
}

std::optional<QByteArray> readAll(SystemCalls &sys, int fd, qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = retried(
            [&] { return sys.pread(fd, bytes.data() + done, size_t(size - done), off_t(done)); });
        if (n <= 0)
            return std::nullopt;
        done += n;
    }
    return bytes;
}

// Data on the disk, then the size the file ended with: a write the system accepted is not yet
// on the disk, and a file system may report a shortage only here.
QString syncAndCheckSize(SystemCalls &sys, int fd, qint64 expected) {
    if (retried([&] { return sys.fsync(fd); }) != 0)
        return lastError();
    struct stat st {};
    if (sys.fstat(fd, &st) != 0)
        return lastError();
    if (qint64(st.st_size) != expected)
        return QStringLiteral("Not all of the text reached the file");
    return {};
}

// A file that closes with an error may not hold what was written.
QString closeChecked(SystemCalls &sys, int fd) {
    return sys.close(fd) == 0 ? QString() : lastError();
}

enum class Renamed { Done, Failed, NotPossible };

// A new file beside the old one, written, synced and checked, then renamed over it. NotPossible
// when the new file could not be given the old one's owner and group.
Renamed replaceByRename(SystemCalls &sys, const QString &target, const QByteArray &bytes,
                        const struct stat *old, QString *error) {
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/." + QFile::encodeName(info.fileName()) + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = retried([&] {
            return sys.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            old ? 0600 : 0666);
        });
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = lastError();
        return Renamed::Failed;
    }
    const auto discard = [&](const QString &why) {
        sys.close(fd);
        sys.unlink(temporary.constData());
        *error = why;
        return Renamed::Failed;
    };
    if (old) {
        // The owner first: changing it clears set-user and set-group bits.
        if (sys.fchown(fd, old->st_uid, old->st_gid) != 0) {
            discard(lastError());
            return Renamed::NotPossible;
        }
        if (sys.fchmod(fd, old->st_mode & 07777) != 0)
            return discard(lastError());
    }
    QString why = writeAll(sys, fd, bytes);
    if (why.isEmpty())
        why = syncAndCheckSize(sys, fd, bytes.size());
    if (!why.isEmpty())
        return discard(why);
    why = closeChecked(sys, fd);
    if (!why.isEmpty()) {
        sys.unlink(temporary.constData());
        *error = why;
        return Renamed::Failed;
    }
    if (sys.rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        *error = lastError();
        sys.unlink(temporary.constData());
        return Renamed::Failed;
    }
    // The new name on the disk too; the contents are already there, so this is best effort.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Renamed::Done;
}

// Writes over the file's own bytes, keeping its links, owner and permissions; a failure puts the
// old bytes back.
QString writeInPlace(SystemCalls &sys, const QString &target, const QByteArray &bytes) {
    const QByteArray name = QFile::encodeName(target);
    std::optional<QByteArray> oldBytes;
    int fd = retried([&] { return sys.open(name.constData(), O_RDWR | O_CLOEXEC, 0); });
    if (fd >= 0) {
        struct stat st {};
        if (sys.fstat(fd, &st) == 0)
            oldBytes = readAll(sys, fd, st.st_size);
        if (!oldBytes) {
            const QString why = lastError();
            sys.close(fd);
            return why;
        }
    } else if (errno == EACCES) {
        // A file we may write but not read: nothing can be held back.
        fd = retried([&] { return sys.open(name.constData(), O_WRONLY | O_CLOEXEC, 0); });
    }
    if (fd < 0)
        return lastError();

    QString why = writeAll(sys, fd, bytes);
    if (why.isEmpty() && sys.ftruncate(fd, off_t(bytes.size())) != 0)
        why = lastError();
    if (why.isEmpty())
        why = syncAndCheckSize(sys, fd, bytes.size());
    if (!why.isEmpty() && oldBytes) {
        // The old bytes occupy space the file already has, so they fit again.
        QString restore = writeAll(sys, fd, *oldBytes);
        if (restore.isEmpty() && sys.ftruncate(fd, off_t(oldBytes->size())) != 0)
            restore = lastError();
        if (restore.isEmpty())
            restore = syncAndCheckSize(sys, fd, oldBytes->size());
        if (!restore.isEmpty())
            why += QStringLiteral("; the old contents could not be put back: ") + restore;
    }
    const QString closing = closeChecked(sys, fd);
    return why.isEmpty() ? closing : why;
}

// What a plain open for writing does, for what is not a regular file.
QString writeTruncating(SystemCalls &sys, const QString &target, const QByteArray &bytes) {
    const int fd = retried([&] {
        return sys.open(QFile::encodeName(target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC, 0);
    });
    if (fd < 0)
        return lastError();
    QString why = writeAll(sys, fd, bytes);
    const QString closing = closeChecked(sys, fd);
    return why.isEmpty() ? closing : why;
}

} // namespace

QString writeWholeFile(const QString &fileName, const QByteArray &bytes) {
    SystemCalls calls;
    return writeWholeFileUsing(calls, fileName, bytes);
}

QString writeWholeFileUsing(SystemCalls &calls, const QString &fileName, const QByteArray &bytes) {
    QString target = fileName;
    const QFileInfo link(fileName);
    if (link.isSymLink())
        target = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();

    struct stat st {};
    if (::stat(QFile::encodeName(target).constData(), &st) != 0) {
        if (errno != ENOENT)
            return lastError();
        QString error;
        replaceByRename(calls, target, bytes, nullptr, &error);
        return error;
    }
    if (!S_ISREG(st.st_mode))
        return writeTruncating(calls, target, bytes);
    // A rename could replace a file we may not write; such a file stays as it is.
    if (::access(QFile::encodeName(target).constData(), W_OK) != 0)
        return lastError();

    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (st.st_nlink == 1 && ::access(folder.constData(), W_OK | X_OK) == 0) {
        QString error;
        if (replaceByRename(calls, target, bytes, &st, &error) != Renamed::NotPossible)
            return error;
    }
    return writeInPlace(calls, target, bytes);
}

} // namespace textfile
