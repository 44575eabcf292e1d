/*
 * Answers questions about drives, folders and file names, and checks bitmap bytes for a premature
 * end. No state is kept between calls, so each answer reflects the file system at that moment.
 * Folders are made absolute and cleaned before they are compared or split, which lets the path
 * logic work on plain strings. driveOf picks from the list driveRoots builds, and currentFolderOf
 * relies on driveOf in turn. bitmapCutShort stands apart: it works only on bytes already read.
 */
#include "tools/texturefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace tools::texture {

namespace {

// A relative folder is resolved against the current directory. This works on the text alone, so
// symbolic links stay unresolved.
QString cleanFolder(const QString &folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Is path the folder root or inside it?
bool isWithin(const QString &path, const QString &root) {
    // The general test below would look for "//" here, which a cleaned path such as "/home"
    // doesn't start with.
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // The added slash keeps "/mnt/ab" from counting as inside "/mnt/a".
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

QStringList sortedByName(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Names that differ only in case compare equal here, so the exact comparison breaks the
        // tie and keeps their order fixed.
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

} // namespace

QString fullPath(const QString &folder, const QString &name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QStringList driveRoots() {
    QStringList roots;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        const QString root = volume.rootPath();
        if (volume.isValid() && !root.isEmpty() && !roots.contains(root))
            roots.append(root);
    }
    // Taking "/" out and putting it back in front lists it exactly once, even if no volume
    // reported it.
    roots.removeAll(QStringLiteral("/"));
    roots = sortedByName(roots);
    roots.prepend(QStringLiteral("/"));
    return roots;
}

QString driveOf(const QString &folder) {
    const QString path = cleanFolder(folder);
    // The deepest listed root that holds the folder; "/" holds every folder.
    QString best = QStringLiteral("/");
    const QStringList roots = driveRoots();
    for (const QString &root : roots) {
        if (isWithin(path, root) && root.size() > best.size())
            best = root;
    }
    return best;
}

QString currentFolderOf(const QString &drive) {
    const QString current = cleanFolder(QDir::currentPath());
    // Plain string comparison: a drive spelled differently from its driveRoots entry, say with a
    // trailing slash, opens at the drive itself.
    if (driveOf(current) == drive)
        return current;
    return drive;
}

QStringList bmpNames(const QString &folder) {
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot);
    QStringList names;
    for (const QString &name : entries) {
        if (name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            names.append(name);
    }
    return sortedByName(names);
}

QList<FolderEntry> folderEntries(const QString &folder) {
    const QString path = cleanFolder(folder);
    QList<FolderEntry> entries;
    entries.append({QStringLiteral("/"), QStringLiteral("/"), 0, true});
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked;
    for (const QString &part : parts) {
        walked += QLatin1Char('/') + part;
        entries.append({walked, part, int(entries.size()), true});
    }
    // The row count doubles as the depth: for "/usr/share" the rows "/", "usr" and "share" have
    // levels 0, 1 and 2, so the subfolders get 3.
    const int childLevel = int(entries.size());
    const QStringList children =
        sortedByName(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    for (const QString &child : children)
        entries.append({fullPath(path, child), child, childLevel, false});
    return entries;
}

bool bitmapCutShort(const QByteArray &bytes) {
    if (!bytes.startsWith("BM"))
        return false;
    const auto size = qint64(bytes.size());
    auto unsignedAt = [&bytes, size](qint64 at, int count) -> std::optional<quint32> {
        if (at + count > size)
            return std::nullopt;
        quint32 value = 0;
        // The fields are little-endian, so the last byte goes in first: 36 00 00 00 in hex gives
        // 54. The quint8 cast stops bytes from 0x80 up being sign-extended.
        for (int i = count - 1; i >= 0; --i)
            value = (value << 8) | quint8(bytes[at + i]);
        return value;
    };
    const std::optional<quint32> pixelsAt = unsignedAt(10, 4);
    const std::optional<quint32> headerSize = unsignedAt(14, 4);
    if (!pixelsAt || !headerSize)
        return true;
    // The OS/2 header has 16-bit sizes and no compression; the Windows ones 32-bit sizes.
    const bool core = *headerSize == 12;
    const std::optional<quint32> width = unsignedAt(18, core ? 2 : 4);
    const std::optional<quint32> height = unsignedAt(core ? 20 : 22, core ? 2 : 4);
    const std::optional<quint32> bitCount = unsignedAt(core ? 24 : 28, 2);
    const std::optional<quint32> compression = core ? std::optional<quint32>(0) : unsignedAt(30, 4);
    const std::optional<quint32> imageSize = core ? std::optional<quint32>(0) : unsignedAt(34, 4);
    if (!width || !height || !bitCount || !compression || !imageSize)
        return true;
    // A Windows height may be negative for rows stored top down; only its magnitude counts here.
    // Widening to 64 bits comes before abs, so even the lowest 32-bit value has a magnitude.
    const qint64 rows = core ? qint64(*height) : std::abs(qint64(qint32(*height)));
    qint64 pixelBytes = 0;
    constexpr quint32 rgb = 0, bitFields = 3, alphaBitFields = 6;
    if (*compression == rgb || *compression == bitFields || *compression == alphaBitFields) {
        // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, and (72 + 31) /
        // 32 * 4 gives 12 bytes.
        const qint64 rowBytes =
            (qint64(core ? *width : quint32(std::abs(qint32(*width)))) * *bitCount + 31) / 32 * 4;
        pixelBytes = rowBytes * rows;
    } else {
        // Run-length data: its size is given, or unknown (0) and left to the reader.
        pixelBytes = *imageSize;
    }
    // With pixels at 54 and two 12-byte rows, 78 bytes are needed: 77 are cut short, while extra
    // bytes at the end do no harm.
    return qint64(*pixelsAt) + pixelBytes > size;
}

} // namespace tools::texture
