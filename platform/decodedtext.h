#pragma once

#include <QList>
#include <QString>

// A text file's contents as the text codec gives them and takes them back.
namespace platform {

// How one line of a file ended. Besides CR LF, LF and CR, Qt's text document splits lines at three
// Unicode characters; recording them as line ends lets such a character survive a load and save.
enum class LineEnd : quint8 { CrLf, Lf, Cr, ParagraphSeparator, FrameStart, FrameEnd };

enum class TextEncoding : quint8 {
    // A byte that is not part of valid UTF-8 is kept as it was (see isStrayByteChar).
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

// A byte of a UTF-8 file that is not part of valid UTF-8 stands in the text as a lone low
// surrogate, U+DC80 to U+DCFF. Valid UTF-8 never decodes to a lone surrogate, so such a character
// can only stand for the byte, and it is written back as that byte.
constexpr bool isStrayByteChar(char16_t c) {
    return c >= 0xDC80 && c <= 0xDCFF;
}

} // namespace platform
