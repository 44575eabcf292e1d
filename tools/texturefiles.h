#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The file-system side of the texture picker: drives (the mounted file-system roots), folders and
// the BMP files in them.
namespace tools::texture {

// The folder, one "/" unless the folder already ends with one (a root does), and the name.
QString fullPath(const QString &folder, const QString &name);

// The roots of the mounted file systems, "/" first, the others in name order.
QStringList driveRoots();
// The root of the file system that holds the folder.
QString driveOf(const QString &folder);
// The folder a drive opens at: the current directory when it lies on that drive, else its root.
QString currentFolderOf(const QString &drive);

// The names in the folder that match "*.bmp" in any letter case, in name order; none when the
// folder cannot be read.
QStringList bmpNames(const QString &folder);

// True for a BMP file that ends before its pixels do (a cut-off download or copy): the reader
// would fill the missing rows with whatever memory held. Other picture formats answer false.
bool bitmapCutShort(const QByteArray &bytes);

struct FolderEntry {
    QString path;
    QString text;
    int level = 0;
    bool open = false; // the folder itself and its ancestors
};

// The folder list's rows: the root, each ancestor down to the folder itself, then its subfolders.
QList<FolderEntry> folderEntries(const QString &folder);

} // namespace tools::texture
