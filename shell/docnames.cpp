/*
 * Composes the captions and questions of the document windows; the caption itself shows whether a
 * document has a file.
 */
#include "shell/docnames.h"

namespace docnames {

QString newDocumentCaption(int slot) {
    return untitled + QLatin1Char(':') + QString::number(slot);
}

bool isUntitled(const QString &caption) {
    // The comparison is case-sensitive, so a file named Untitled.txt is not mistaken for a new
    // document: fileCaption puts its name in capitals.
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
    return fileName +
           QStringLiteral("\n\nThis file is in Latin-1, which cannot hold some of the characters "
                          "added. Save it as UTF-8 instead?\n\nNo leaves the file unsaved.");
}

} // namespace docnames
