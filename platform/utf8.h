#pragma once

#include <QChar>
#include <QtGlobal>

// What the text codec's paths agree on about UTF-8.
namespace platform::utf8 {

constexpr bool isContinuation(uchar b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts a non-ASCII byte at p, or 0 if there is
// none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
inline int sequenceLength(const uchar *p, const uchar *end) {
    const uchar b = p[0];
    const qsizetype left = end - p;
    if (b >= 0xC2 && b <= 0xDF)
        return left >= 2 && isContinuation(p[1]) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2]))
            return 0;
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] > 0x9F))
            return 0;
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3]))
            return 0;
        if ((b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// The character of a valid three-byte sequence.
constexpr char16_t threeByteChar(const uchar *p) {
    return char16_t(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
}

// The number of ASCII bytes from p on.
qsizetype asciiRun(const uchar *p, const uchar *end);

// Decodes UTF-8 that holds stray bytes into out, which has room for a character per byte: valid
// stretches go through Qt's decoder, and each stray byte becomes its stand-in character. Returns
// the end of what it wrote.
QChar *decodeWithStrayBytes(const uchar *p, const uchar *end, QChar *out);

} // namespace platform::utf8
