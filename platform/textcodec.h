#pragma once

#include "platform/decodedtext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

QString lineEndText(LineEnd end);

// A file's bytes as its text, line ends and encoding (see DecodedText).
DecodedText decodeText(QByteArrayView bytes);

// The same split for a text that is already characters (the clipboard's): CR LF, LF, a lone CR
// and the three Unicode line ends each become '\n', and what each was is recorded.
DecodedText splitLineEnds(QStringView text);
// The reverse: each '\n' of text written as its recorded end; ends beyond the record are CR LF.
QString joinLineEnds(QStringView text, const QList<LineEnd> &ends);

// Whether every character of text can be written in the encoding.
bool encodingHolds(QStringView text, TextEncoding encoding);
// The first character from `from` on that no encoding can write (a surrogate that is not half of
// a pair and stands for no stray byte), or text.size().
qsizetype nextUnwritable(QStringView text, qsizetype from = 0);
// Whether encodeText writes every character of the text and of its line ends as itself: Latin-1
// holds nothing above U+00FF, UTF-8 no lone surrogate but a stray byte's.
bool encodingHolds(const DecodedText &decoded);

// Writes text back with its recorded line ends in its own encoding; line ends beyond the record
// are CR LF. Characters the encoding cannot hold (encodingHolds) are written as '?'; callers ask
// first and write as UTF-8 instead. heldAll, when given, tells whether every character was written
// as itself, as encodingHolds would have told beforehand, without a pass of its own.
QByteArray encodeText(const DecodedText &decoded, bool *heldAll = nullptr);

} // namespace platform
