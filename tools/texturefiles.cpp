#include "tools/texturefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace tools::texture {

namespace {

QString cleanFolder(const QString &folder) {
    return QDir::cleanPath(QDir(folder).absolutePath());
}

// Is path the folder root or inside it?
bool isWithin(const QString &path, const QString &root) {
    if (root == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    return path == root || path.startsWith(root + QLatin1Char('/'));
}

QStringList sortedByName(QStringList names) {
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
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
    const int childLevel = int(entries.size());
    const QStringList children =
        sortedByName(QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    for (const QString &child : children)
        entries.append({fullPath(path, child), child, childLevel, false});
    return entries;
}

} // namespace tools::texture
