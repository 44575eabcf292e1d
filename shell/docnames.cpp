#include "shell/docnames.h"

namespace docnames {

QString newDocumentCaption(int slot) {
    return untitled + QLatin1Char(':') + QString::number(slot);
}

bool isUntitled(const QString &caption) {
    return caption.startsWith(untitled);
}

QString fileCaption(const QString &fileName) {
    return fileName.toUpper();
}

QString savePromptText(const QString &caption) {
    return QStringLiteral("The text in [") + caption +
           QStringLiteral("] has changed.\nDo you want to save the changes?");
}

QString writeAsUtf8Text(const QString &fileName) {
    return QStringLiteral("The text now holds characters that the encoding of %1 (Latin-1) cannot "
                          "hold.\nWrite the file as UTF-8? The file's other characters then change "
                          "their bytes too; No leaves the file unsaved.")
        .arg(fileName);
}

} // namespace docnames
