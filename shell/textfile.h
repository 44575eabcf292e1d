#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Reading a text file whole and writing one back without ever losing the old contents.
namespace textfile {

// Open refuses files above this size; the recent-file entries open any size.
inline constexpr qint64 openSizeLimit = 65000;

bool tooLargeToOpen(const QString &fileName);

// The whole contents, or nothing when the name is not a regular file or cannot be read.
std::optional<QByteArray> readWholeFile(const QString &fileName);

// Writes bytes as the file's new contents; returns an error description, empty on success.
using Writer = std::function<QString(const QString &fileName, const QByteArray &bytes)>;

// The file is replaced only once the new contents are written completely, so a failed save leaves
// the old file whole; the permissions of an existing file are kept.
QString writeWholeFile(const QString &fileName, const QByteArray &bytes);

} // namespace textfile
