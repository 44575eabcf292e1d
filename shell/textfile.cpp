#include "shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace textfile {

int SystemCalls::open(const char *path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t SystemCalls::pread(int fd, void *data, size_t size, off_t offset) {
    return ::pread(fd, data, size, offset);
}
ssize_t SystemCalls::pwrite(int fd, const void *data, size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}
ssize_t SystemCalls::write(int fd, const void *data, size_t size) {
    return ::write(fd, data, size);
}
int SystemCalls::poll(struct pollfd *fds, nfds_t count, int timeoutMs) {
    return ::poll(fds, count, timeoutMs);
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
ssize_t SystemCalls::flistxattr(int fd, char *names, size_t size) {
    return ::flistxattr(fd, names, size);
}
ssize_t SystemCalls::fgetxattr(int fd, const char *name, void *value, size_t size) {
    return ::fgetxattr(fd, name, value, size);
}
int SystemCalls::fsetxattr(int fd, const char *name, const void *value, size_t size, int flags) {
    return ::fsetxattr(fd, name, value, size, flags);
}
int SystemCalls::fremovexattr(int fd, const char *name) {
    return ::fremovexattr(fd, name);
}
int SystemCalls::close(int fd) {
    return ::close(fd);
}
int SystemCalls::linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) {
    return ::linkat(fromFolder, from, toFolder, to, flags);
}
int SystemCalls::rename(const char *from, const char *to) {
    return ::rename(from, to);
}
int SystemCalls::unlink(const char *path) {
    return ::unlink(path);
}
QString SystemCalls::cacheFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/zembrick");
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

// A pipe whose reader has gone would end the program with SIGPIPE; held back while we write, the
// write fails with EPIPE instead, and the signal it raised is taken away again.
class SigpipeHeld {
public:
    SigpipeHeld() {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~SigpipeHeld() {
        if (!m_wasPending) {
            const timespec now{};
            while (sigtimedwait(&m_pipe, nullptr, &now) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_old{};
    bool m_wasPending = false;
};

// Plain writes from the start, for a pipe or a device, which have no positions, and for a new
// file. A reader that takes nothing for a while ends the save rather than the program's patience.
QString writeStream(SystemCalls &sys, int fd, const QByteArray &bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = retried(
            [&] { return sys.write(fd, bytes.constData() + done, size_t(bytes.size() - done)); });
        if (n > 0) {
            done += n;
            continue;
        }
        if (n == 0)
            return qt_error_string(ENOSPC);
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return lastError();
        pollfd ready{fd, POLLOUT, 0};
        const int events = retried([&] { return sys.poll(&ready, 1, pipeStallLimitMs); });
        if (events < 0)
            return lastError();
        if (events == 0)
            return QStringLiteral("Nothing took the text for %1 seconds")
                .arg(pipeStallLimitMs / 1000);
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

// Names of our own, short whatever the file's name is, so that any name the file system takes
// can be saved.
QByteArray hiddenName(const QByteArray &folder, const char *suffix) {
    return folder + "/.zembrick-" +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + suffix;
}

// The names already on the disk too; the contents are there, so this is best effort.
void syncFolder(const QByteArray &folder) {
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// A file being written beside another. Where the file system allows it, it has no name until it
// is complete, so that nothing is left behind when the program dies while writing it.
struct NewFile {
    int fd = -1;
    bool unnamed = false;
    QByteArray name;
};

QString openNewFile(SystemCalls &sys, const QByteArray &folder, mode_t mode, bool mayBeUnnamed,
                    const char *suffix, NewFile *file) {
    if (mayBeUnnamed) {
        file->fd = retried(
            [&] { return sys.open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); });
        if (file->fd >= 0) {
            file->unnamed = true;
            return {};
        }
        // Older kernels see a folder opened for writing, file systems without it refuse it.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return lastError();
    }
    for (int attempt = 0; attempt < 100 && file->fd < 0; ++attempt) {
        file->name = hiddenName(folder, suffix);
        file->fd = retried([&] {
            return sys.open(file->name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        });
        if (file->fd < 0 && errno != EEXIST)
            break;
    }
    if (file->fd < 0) {
        file->name.clear();
        return lastError();
    }
    return {};
}

// Gives a complete unnamed file a short hidden name in its folder.
int nameNewFile(SystemCalls &sys, NewFile *file, const QByteArray &folder, const char *suffix) {
    if (!file->unnamed)
        return 0;
    const QByteArray name = hiddenName(folder, suffix);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file->fd);
    int result =
        sys.linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW);
    // Without /proc, the descriptor itself (which needs a capability).
    if (result != 0 && errno == ENOENT)
        result = sys.linkat(file->fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH);
    if (result == 0)
        file->name = name;
    return result;
}

void discard(SystemCalls &sys, NewFile *file) {
    if (file->fd >= 0)
        sys.close(file->fd);
    if (!file->name.isEmpty())
        sys.unlink(file->name.constData());
    *file = NewFile{};
}

// The names of a file's extended attributes (access lists, labels, the user's own); none where
// the file system has none.
std::optional<QList<QByteArray>> attributeNames(SystemCalls &sys, int fd) {
    QByteArray list;
    for (;;) {
        const ssize_t size = sys.flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::make_optional(QList<QByteArray>()) : std::nullopt;
        list.resize(size);
        const ssize_t got = sys.flistxattr(fd, list.data(), size_t(list.size()));
        if (got >= 0) {
            list.resize(got);
            break;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
    QList<QByteArray> names = list.split('\0');
    names.removeAll(QByteArray());
    return names;
}

std::optional<QByteArray> attributeValue(SystemCalls &sys, int fd, const QByteArray &name) {
    for (;;) {
        const ssize_t size = sys.fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray value(size, Qt::Uninitialized);
        const ssize_t got = sys.fgetxattr(fd, name.constData(), value.data(), size_t(size));
        if (got >= 0) {
            value.resize(got);
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// Every extended attribute of the old file on the new one, and none besides (a default access
// list of the folder gives a new file one of its own). False where the system refuses any.
bool copyAttributes(SystemCalls &sys, int from, int to) {
    const std::optional<QList<QByteArray>> names = attributeNames(sys, from);
    if (!names)
        return false;
    for (const QByteArray &name : *names) {
        const std::optional<QByteArray> value = attributeValue(sys, from, name);
        if (!value ||
            sys.fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    const std::optional<QList<QByteArray>> given = attributeNames(sys, to);
    if (!given)
        return false;
    for (const QByteArray &name : *given) {
        if (!names->contains(name) && sys.fremovexattr(to, name.constData()) != 0)
            return false;
    }
    return true;
}

// Reasons for which the system will not rename over this name, where writing into it works: a
// mount point, another file system, a folder with the sticky bit.
bool renameRefused(int error) {
    return error == EBUSY || error == EXDEV || error == EPERM || error == EACCES;
}

enum class Replaced { Done, Failed, NotPossible };

// A new file beside the old one, written, synced and checked, then renamed over it. NotPossible
// when the new file could not be made the old one's equal, or the system refuses the rename.
Replaced replaceByRename(SystemCalls &sys, const QString &target, const QByteArray &bytes,
                         int oldFd, const struct stat *old, QString *error,
                         bool mayBeUnnamed = true) {
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    NewFile file;
    QString why = openNewFile(sys, folder, old ? 0600 : 0666, mayBeUnnamed, ".new", &file);
    if (!why.isEmpty()) {
        *error = why;
        return Replaced::Failed;
    }
    const auto fail = [&](const QString &why, Replaced how = Replaced::Failed) {
        discard(sys, &file);
        *error = why;
        return how;
    };
    if (old) {
        // The owner first: changing it clears set-user and set-group bits. The mode last: it
        // also sets an access list's mask.
        if (sys.fchown(file.fd, old->st_uid, old->st_gid) != 0)
            return fail(lastError(), Replaced::NotPossible);
        if (!copyAttributes(sys, oldFd, file.fd))
            return fail(lastError(), Replaced::NotPossible);
        if (sys.fchmod(file.fd, old->st_mode & 07777) != 0)
            return fail(lastError());
        // The system may quietly drop a set-group bit.
        struct stat now {};
        if (::fstat(file.fd, &now) != 0 || now.st_uid != old->st_uid || now.st_gid != old->st_gid ||
            (now.st_mode & 07777) != (old->st_mode & 07777))
            return fail(QStringLiteral("The mode could not be kept"), Replaced::NotPossible);
    }
    why = writeAll(sys, file.fd, bytes);
    if (why.isEmpty())
        why = syncAndCheckSize(sys, file.fd, bytes.size());
    if (!why.isEmpty())
        return fail(why);
    if (nameNewFile(sys, &file, folder, ".new") != 0) {
        // Neither /proc nor the capability: a named temporary file instead.
        if (errno == ENOENT || errno == EPERM) {
            discard(sys, &file);
            return replaceByRename(sys, target, bytes, oldFd, old, error, false);
        }
        return fail(lastError());
    }
    why = closeChecked(sys, file.fd);
    file.fd = -1;
    if (!why.isEmpty())
        return fail(why);
    if (sys.rename(file.name.constData(), QFile::encodeName(target).constData()) != 0) {
        const bool refused = renameRefused(errno);
        return fail(lastError(), old && refused ? Replaced::NotPossible : Replaced::Failed);
    }
    syncFolder(folder);
    return Replaced::Done;
}

// A file system that writes every changed block to a new place needs room for all of the new
// bytes, even where they overwrite old ones; without it the file would end half new, half old.
bool lacksRoomToOverwrite(int fd, qint64 size) {
    constexpr unsigned long copyOnWrite[] = {0x9123683e /* btrfs */, 0x2fc12fc1 /* zfs */,
                                             0xca451a4e /* bcachefs */};
    struct statfs fs {};
    if (::fstatfs(fd, &fs) != 0 ||
        std::find(std::begin(copyOnWrite), std::end(copyOnWrite),
                  static_cast<unsigned long>(fs.f_type)) == std::end(copyOnWrite))
        return false;
    // Beside the data, its records of where the data is.
    constexpr qint64 margin = 1024 * 1024;
    return qint64(fs.f_bavail) * qint64(fs.f_bsize) < size + margin;
}

// A synced copy of the old bytes under a short hidden name, beside the file where its folder
// takes one and leaves room to write the new bytes, else in the cache folder; its name, or empty
// with the reason in *error.
QByteArray keepCopy(SystemCalls &sys, const QByteArray &folder, const QByteArray &bytes, int fd,
                    qint64 newSize, QString *error) {
    QList<QByteArray> places;
    if (::access(folder.constData(), W_OK | X_OK) == 0)
        places.append(folder);
    const QString cache = sys.cacheFolder();
    if (!cache.isEmpty() && QDir().mkpath(cache))
        places.append(QFile::encodeName(cache));
    *error = qt_error_string(EACCES);
    for (const QByteArray &place : places) {
        NewFile copy;
        QString why = openNewFile(sys, place, 0600, true, ".old", &copy);
        if (why.isEmpty())
            why = writeStream(sys, copy.fd, bytes);
        if (why.isEmpty())
            why = syncAndCheckSize(sys, copy.fd, bytes.size());
        if (why.isEmpty() && nameNewFile(sys, &copy, place, ".old") != 0)
            why = lastError();
        if (why.isEmpty()) {
            why = closeChecked(sys, copy.fd);
            copy.fd = -1;
        }
        if (why.isEmpty() && lacksRoomToOverwrite(fd, newSize))
            why = qt_error_string(ENOSPC);
        if (why.isEmpty()) {
            syncFolder(place);
            return copy.name;
        }
        discard(sys, &copy);
        *error = why;
    }
    return {};
}

// The old bytes, read through a descriptor of their own: the one we write with may not read.
std::optional<QByteArray> readOld(SystemCalls &sys, const QByteArray &name, const struct stat &st) {
    const int fd = retried([&] {
        return sys.open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    });
    if (fd < 0)
        return std::nullopt;
    // The name may have been given to another file since we opened it for writing.
    std::optional<QByteArray> bytes;
    struct stat now {};
    if (::fstat(fd, &now) == 0) {
        if (now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            bytes = readAll(sys, fd, st.st_size);
        else
            errno = ESTALE;
    }
    const int error = errno;
    sys.close(fd);
    errno = error;
    return bytes;
}

// Writes over the file's own bytes, keeping its links, owner, permissions and attributes. The old
// bytes are first kept safe on the disk; a failure puts them back.
QString writeInPlace(SystemCalls &sys, const QString &target, int fd, const struct stat &st,
                     const QByteArray &bytes) {
    const QByteArray name = QFile::encodeName(target);
    const auto refuse = [&](const QString &why) {
        sys.close(fd);
        return why;
    };
    const QString noCopy =
        QStringLiteral("No copy of the old contents could be kept, so the file was not touched: ");
    // A file we may write but not read cannot be put back: it is not written over either.
    const std::optional<QByteArray> oldBytes = readOld(sys, name, st);
    if (!oldBytes)
        return refuse(noCopy + lastError());
    if (lacksRoomToOverwrite(fd, bytes.size()))
        return refuse(qt_error_string(ENOSPC));
    QByteArray copy;
    if (!oldBytes->isEmpty()) {
        QString why;
        copy = keepCopy(sys, QFile::encodeName(QFileInfo(target).absolutePath()), *oldBytes, fd,
                        bytes.size(), &why);
        if (copy.isEmpty())
            return refuse(noCopy + why);
    }

    QString why = writeAll(sys, fd, bytes);
    if (why.isEmpty() && sys.ftruncate(fd, off_t(bytes.size())) != 0)
        why = lastError();
    if (why.isEmpty())
        why = syncAndCheckSize(sys, fd, bytes.size());
    if (!why.isEmpty()) {
        QString restore = writeAll(sys, fd, *oldBytes);
        if (restore.isEmpty() && sys.ftruncate(fd, off_t(oldBytes->size())) != 0)
            restore = lastError();
        if (restore.isEmpty())
            restore = syncAndCheckSize(sys, fd, oldBytes->size());
        if (!restore.isEmpty()) {
            why += QStringLiteral("; the old contents could not be put back: ") + restore;
            if (!copy.isEmpty()) {
                why += QStringLiteral("; they are kept in ") + QFile::decodeName(copy);
                copy.clear();
            }
        }
    }
    if (!copy.isEmpty())
        sys.unlink(copy.constData());
    const QString closing = closeChecked(sys, fd);
    return why.isEmpty() ? closing : why;
}

// Why a name could not be opened without waiting for someone at the other end.
QString notOpened(const QByteArray &name) {
    struct stat st {};
    if (::stat(name.constData(), &st) == 0) {
        if (S_ISFIFO(st.st_mode))
            return QStringLiteral("No program is reading from this named pipe");
        if (S_ISSOCK(st.st_mode))
            return QStringLiteral("This is a socket, not a file");
    }
    return qt_error_string(ENXIO);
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
    const QByteArray name = QFile::encodeName(target);

    // Opened first and then looked at, so that what is looked at is what gets written. Without
    // waiting: a pipe with no reader would block here for ever. A file we may not write stays
    // as it is, although a rename could replace it.
    const int fd = retried([&] {
        return calls.open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    });
    if (fd < 0) {
        if (errno == ENXIO)
            return notOpened(name);
        if (errno != ENOENT)
            return lastError();
        QString error;
        replaceByRename(calls, target, bytes, -1, nullptr, &error);
        return error;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const QString why = lastError();
        ::close(fd);
        return why;
    }
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode)) {
        const SigpipeHeld held;
        const QString why = writeStream(calls, fd, bytes);
        const QString closing = closeChecked(calls, fd);
        return why.isEmpty() ? closing : why;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return QStringLiteral("This is a special file, not a text file");
    }

    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (st.st_nlink == 1 && ::access(folder.constData(), W_OK | X_OK) == 0) {
        QString error;
        if (replaceByRename(calls, target, bytes, fd, &st, &error) != Replaced::NotPossible) {
            ::close(fd);
            return error;
        }
    }
    return writeInPlace(calls, target, fd, st, bytes);
}

} // namespace textfile
