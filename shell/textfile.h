#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/types.h>

// Reading a text file whole and writing one back without ever losing the old contents.
namespace textfile {

// Open refuses files above this size; the recent-file entries open any size.
inline constexpr qint64 openSizeLimit = 65000;

bool tooLargeToOpen(const QString &fileName);

// The whole contents, or nothing when the name is not a regular file or cannot be read.
std::optional<QByteArray> readWholeFile(const QString &fileName);

// Writes bytes as the file's new contents; returns an error description, empty on success.
using Writer = std::function<QString(const QString &fileName, const QByteArray &bytes)>;

// The system calls a save makes, one virtual each, so that a test can let any one of them fail.
// Each returns what the system call returns and leaves its error in errno.
class SystemCalls {
public:
    virtual ~SystemCalls() = default;
    virtual int open(const char *path, int flags, mode_t mode);
    virtual ssize_t pread(int fd, void *data, size_t size, off_t offset);
    virtual ssize_t pwrite(int fd, const void *data, size_t size, off_t offset);
    virtual int ftruncate(int fd, off_t size);
    virtual int fsync(int fd);
    virtual int fstat(int fd, struct stat *st);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual int close(int fd);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
};

// Replaces the file by a completely written and synced new one where that keeps the file what it
// was (a single link, its owner, group and permissions, in a folder we may write); otherwise
// writes into the file itself and, if that fails, puts the old bytes back. A symbolic link keeps
// pointing at its target, which gets the new contents. After any failure the old file is whole.
QString writeWholeFile(const QString &fileName, const QByteArray &bytes);
QString writeWholeFileUsing(SystemCalls &calls, const QString &fileName, const QByteArray &bytes);

} // namespace textfile
