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

QString writeAsQuestionMarkText(const QString &fileName, QChar character, qsizetype count) {
    const QString code = QStringLiteral("U+") +
                         QString::number(character.unicode(), 16).toUpper().rightJustified(4, u'0');
    const QString what =
        count > 1 ? QStringLiteral("%1 and %2 more halves of character pairs that no encoding can "
                                   "write. Write '?' in their places?")
                        .arg(code)
                        .arg(count - 1)
                  : QStringLiteral("%1, half of a character pair that no encoding can write. "
                                   "Write '?' in its place?")
                        .arg(code);
    return fileName + QStringLiteral("\n\nThe text holds ") + what +
           QStringLiteral("\n\nNo leaves the file unsaved.");
}

QString cantSaveText(const QString &fileName, const QString &error) {
    return QStringLiteral("Can't save file: %1\n%2").arg(fileName, error);
}

} // namespace docnames
