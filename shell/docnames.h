#pragma once

#include <QChar>
#include <QString>

// Captions, proposals and messages of the document windows, kept apart so they are plain to test.
namespace docnames {

inline const QString untitled = QStringLiteral("Untitled");
inline const QString tooLargeMessage = QStringLiteral("The file is too large to open.");
inline const QString cantOpenMessage = QStringLiteral("Can't open file: ");
inline const QString saveAsProposal = QStringLiteral("Untitled.txt");
inline const QString savePromptProposal = QStringLiteral("untitled.txt");

// "Untitled:" and the slot number; document 1 at start-up keeps the plain "Untitled".
QString newDocumentCaption(int slot);
// A caption that begins with "Untitled" belongs to a document without a file.
bool isUntitled(const QString &caption);
// A document's caption shows its file's full name in capitals.
QString fileCaption(const QString &fileName);
// The question asked when a changed document closes.
QString savePromptText(const QString &caption);
// The question asked before a file whose encoding cannot hold the text is written as UTF-8.
QString writeAsUtf8Text(const QString &fileName);
// The question asked before a character that no encoding can write goes out as '?'; count is how
// many such characters the text has from that one on.
QString writeAsQuestionMarkText(const QString &fileName, QChar character, qsizetype count);
// What a failed save tells the user.
QString cantSaveText(const QString &fileName, const QString &error);

} // namespace docnames
