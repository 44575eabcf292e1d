/*
 * Opens a name once and works through the descriptor from then on, so the type check, the size and
 * the bytes all concern the same file even if the name is replaced meanwhile. An OpenedFile owns
 * its descriptor and closes it when destroyed; -1 marks one that was moved from. The free
 * functions open, use and close a file within one call.
 */
#include "shell/textread.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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
    // No OpenedFile owns the descriptor yet, so a refusal has to close it here.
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
        // A read may return less than asked: after 4 of 10 bytes, the next asks for 6 at offset 4.
        const ssize_t n = ::pread(m_fd, bytes.data() + done, size_t(m_size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break; // shrunk since it was checked
        done += n;
    }
    // Cuts off the uninitialised tail when fewer bytes arrived.
    bytes.truncate(done);
    return bytes;
}

bool tooLargeToOpen(const QString &fileName) {
    const std::optional<OpenedFile> file = OpenedFile::open(fileName);
    // Exactly 65000 bytes still passes.
    return file && file->size() > openSizeLimit;
}

std::optional<QByteArray> readWholeFile(const QString &fileName) {
    const std::optional<OpenedFile> file = OpenedFile::open(fileName);
    if (!file)
        return std::nullopt;
    return file->readAll();
}

} // namespace textfile
