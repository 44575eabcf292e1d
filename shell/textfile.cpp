#include "shell/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace textfile {

bool tooLargeToOpen(const QString &fileName) {
    return QFileInfo(fileName).size() > openSizeLimit;
}

std::optional<QByteArray> readWholeFile(const QString &fileName) {
    // Folders and devices would open, but a folder has no text and a device may never end.
    if (!QFileInfo(fileName).isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString writeWholeFile(const QString &fileName, const QByteArray &bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace textfile
