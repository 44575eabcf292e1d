#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

namespace platform {

// How one line of a file ended. Besides CR LF, LF and CR, Qt's text document splits lines at three
// Unicode characters; recording them as line ends lets such a character survive a load and save.
enum class LineEnd : quint8 { CrLf, Lf, Cr, ParagraphSeparator, FrameStart, FrameEnd };

enum class TextEncoding : quint8 {
    // A byte that is not part of valid UTF-8 is kept as it was (see strayByteChar).
    Utf8,
    Utf8WithBom,
    // Files that are not UTF-8 at all are read one character per byte and written back the same
    // way; such a file holds only the characters up to U+00FF.
    Latin1,
};

// A file's text with every line end as '\n', plus what each of those line ends was in the file.
struct DecodedText {
    QString text;
    QList<LineEnd> lineEnds; // one per '\n' in text, in order
    TextEncoding encoding = TextEncoding::Utf8;

    friend bool operator==(const DecodedText &, const DecodedText &) = default;
};

QString lineEndText(LineEnd end);

// A byte of a UTF-8 file that is not part of valid UTF-8 stands in the text as a lone low
// surrogate, U+DC80 to U+DCFF. Valid UTF-8 never decodes to a lone surrogate, so such a character
// can only stand for the byte, and it is written back as that byte.
constexpr bool isStrayByteChar(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

DecodedText decodeText(QByteArrayView bytes);
// The same without the vector paths, as a processor without AVX2 runs it.
DecodedText decodeTextPortably(QByteArrayView bytes);

// The same split for a text that is already characters (the clipboard's): CR LF, LF, a lone CR
// and the three Unicode line ends each become '\n', and what each was is recorded.
DecodedText splitLineEnds(QStringView text);
// The reverse: each '\n' of text written as its recorded end; ends beyond the record are CR LF.
QString joinLineEnds(QStringView text, const QList<LineEnd> &ends);

// Whether every character of text can be written in the encoding.
bool encodingHolds(QStringView text, TextEncoding encoding);

// Writes text back with its recorded line ends in its own encoding; line ends beyond the record
// are CR LF. Characters the encoding cannot hold (encodingHolds) are written as '?'; callers ask
// first and write as UTF-8 instead.
QByteArray encodeText(const DecodedText &decoded);
QByteArray encodeTextPortably(const DecodedText &decoded);

} // namespace platform
