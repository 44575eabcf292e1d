#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>

// Writing a text file back without ever losing the old contents.
namespace textfile {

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
    virtual ssize_t write(int fd, const void *data, size_t size);
    virtual int poll(struct pollfd *fds, nfds_t count, int timeoutMs);
    virtual int ftruncate(int fd, off_t size);
    virtual int fsync(int fd);
    virtual int fstat(int fd, struct stat *st);
    virtual int fchown(int fd, uid_t owner, gid_t group);
    virtual int fchmod(int fd, mode_t mode);
    virtual ssize_t flistxattr(int fd, char *names, size_t size);
    virtual ssize_t fgetxattr(int fd, const char *name, void *value, size_t size);
    virtual int fsetxattr(int fd, const char *name, const void *value, size_t size, int flags);
    virtual int fremovexattr(int fd, const char *name);
    virtual int close(int fd);
    virtual int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags);
    virtual int rename(const char *from, const char *to);
    virtual int unlink(const char *path);
    // Where the old bytes of a file are kept while it is written in place, when its own folder
    // takes no copy: $XDG_CACHE_HOME/zembrick.
    virtual QString cacheFolder();
};

// How long a pipe may take no bytes before the save gives up.
inline constexpr int pipeStallLimitMs = 5000;

// Replaces the file by a completely written and synced new one, unnamed until it is whole, where
// that keeps the file what it was (a single link, its owner, group, permissions and extended
// attributes, in a folder we may write, and a rename the system allows); otherwise writes into
// the file itself after a synced copy of the old bytes is on the disk, and, if that fails, puts
// the old bytes back. A symbolic link keeps pointing at its target, which gets the new contents.
// What is not a regular file is opened without waiting and written with plain writes. After any
// failure the old file is whole, or the error names where its copy is.
QString writeWholeFile(const QString &fileName, const QByteArray &bytes);
QString writeWholeFileUsing(SystemCalls &calls, const QString &fileName, const QByteArray &bytes);

} // namespace textfile
