/*
 * Measures ASCII runs and, using them to skip ahead, decodes UTF-8 in which some bytes belong to
 * no valid sequence.
 */
#include "platform/utf8.h"

#include <QByteArrayView>
#include <QStringDecoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::utf8 {

// Sixteen bytes at a time where it can.
qsizetype asciiRun(const uchar *p, const uchar *end) {
    const uchar *q = p;
#if defined(__SSE2__)
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
        const int mask = _mm_movemask_epi8(v);
        // A mask bit is set where a byte is 0x80 or more, so the lowest one gives the offset: mask
        // 0x0008 adds 3.
        if (mask)
            return q - p + __builtin_ctz(unsigned(mask));
        q += 16;
    }
#endif
    while (q < end && *q < 0x80)
        ++q;
    return q - p;
}

QChar *decodeWithStrayBytes(const uchar *p, const uchar *end, QChar *out) {
    // A stretch after a stray byte may start with U+FEFF, which is a character there, not a BOM.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const uchar *valid = p;
    while (p < end) {
        p += asciiRun(p, end);
        if (p == end)
            break;
        if (const int n = utf8::sequenceLength(p, end)) {
            p += n;
            continue;
        }
        // The valid stretch before the stray byte has to go out first to keep the order; a stray
        // 0xE9 then becomes U+DCE9.
        out = decoder.appendToBuffer(
            out, QByteArrayView(reinterpret_cast<const char *>(valid), p - valid));
        *out++ = QChar(char16_t(0xDC00 | *p));
        valid = ++p;
    }
    // Here p equals end, so this writes what follows the last stray byte, or everything if there
    // was none.
    out = decoder.appendToBuffer(out,
                                 QByteArrayView(reinterpret_cast<const char *>(valid), p - valid));
    return out;
}

} // namespace platform::utf8
