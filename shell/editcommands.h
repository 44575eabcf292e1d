#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {
class TextBox;
}

// The Edit menu's commands on a document's text box; the clipboard is used as text only.
namespace editcommands {

void copySelection(platform::TextBox &box);
void cutSelection(platform::TextBox &box);
// With no text on the clipboard the selection is deleted.
void pasteClipboard(platform::TextBox &box);
// Del: the character after the caret, a CR LF as a whole; a selection exactly as selected.
void deleteForward(platform::TextBox &box);
void selectAll(platform::TextBox &box);
void replaceAll(platform::TextBox &box);

// The short date, a blank and the long time, in the given regional settings.
QString timeDateText(const QDateTime &when, const QLocale &locale);
void insertTimeDate(platform::TextBox &box);

} // namespace editcommands
