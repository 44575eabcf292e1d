#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a text file whole, from what was opened rather than from what the name says.
namespace textfile {

// Open refuses files above this size; the recent-file entries open any size.
inline constexpr qint64 openSizeLimit = 65000;

// A regular file opened for reading, with the size it had when it was checked. The name is opened
// first, without waiting, and what was opened is checked: a pipe or a device swapped in under the
// name is refused before a byte is read, so it can neither block nor feed bytes for ever.
class OpenedFile {
public:
    // Nothing when the name cannot be opened or is not a regular file.
    static std::optional<OpenedFile> open(const QString &fileName);
    OpenedFile(OpenedFile &&other) noexcept;
    OpenedFile &operator=(OpenedFile &&other) noexcept;
    ~OpenedFile();

    qint64 size() const { return m_size; }
    // The bytes up to the size the file had when it was checked, fewer if it has shrunk since;
    // nothing after a read error. May throw std::bad_alloc.
    std::optional<QByteArray> readAll() const;

private:
    OpenedFile(int fd, qint64 size)
        : m_fd(fd)
        , m_size(size) {}

    int m_fd = -1;
    qint64 m_size = 0;
};

// Whether Open refuses the file for its size; a name that is not a regular file is left to the
// loading, which refuses it.
bool tooLargeToOpen(const QString &fileName);

// The whole contents, or nothing when the name is not a regular file or cannot be read.
std::optional<QByteArray> readWholeFile(const QString &fileName);

} // namespace textfile
