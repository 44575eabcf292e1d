#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace platform {

// How one line of a file ended. Besides CR LF, LF and CR, Qt's text document splits lines at three
// Unicode characters; recording them as line ends lets such a character survive a load and save.
enum class LineEnd : quint8 { CrLf, Lf, Cr, ParagraphSeparator, FrameStart, FrameEnd };

enum class TextEncoding : quint8 {
    Utf8,
    Utf8WithBom,
    // Bytes that are not valid UTF-8 are read one character per byte and written back the same way.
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

DecodedText decodeText(QByteArrayView bytes);

// Writes text back with its recorded line ends; line ends beyond the record are CR LF. A Latin-1
// text that has gained characters Latin-1 cannot hold is written as UTF-8.
QByteArray encodeText(const DecodedText &decoded);

} // namespace platform
