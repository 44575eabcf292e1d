#include "platform/textcodec.h"

#include "platform/textcodecvector.h"
#include "platform/utf8.h"

#include <QStringDecoder>
#include <QStringEncoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Files reach any size through the recent-file list, so every pass here runs over whole blocks of
// characters at a time where it can and leaves the characters themselves to Qt's converters.

namespace platform {

namespace {

constexpr char16_t frameStart = 0xFDD0; // QTextBeginningOfFrame
constexpr char16_t frameEnd = 0xFDD1;   // QTextEndOfFrame

const QByteArray utf8Bom("\xEF\xBB\xBF");

struct Utf8Census {
    qsizetype multiByte = 0; // valid sequences of two to four bytes
    qsizetype stray = 0;     // runs of bytes that belong to no valid sequence
};

Utf8Census utf8Census(const uchar *p, const uchar *end) {
    Utf8Census census;
    bool inStrayRun = false;
    while (p < end) {
        if (const qsizetype ascii = utf8::asciiRun(p, end)) {
            p += ascii;
            inStrayRun = false;
            continue;
        }
        const int n = utf8::sequenceLength(p, end);
        if (n) {
            ++census.multiByte;
            p += n;
        } else {
            census.stray += inStrayRun ? 0 : 1;
            ++p;
        }
        inStrayRun = n == 0;
    }
    return census;
}

// QString::fromUtf8 drops a BOM at the start, but after the file's own one a second is text.
QString utf8Text(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeWithStrayBytes(const uchar *p, const uchar *end) {
    QString text(end - p, Qt::Uninitialized); // never more characters than bytes
    text.resize(utf8::decodeWithStrayBytes(p, end, text.data()) - text.constData());
    return text;
}

// Decodes a file that is not valid UTF-8.
QString decodeInvalidUtf8(QByteArrayView bytes, bool bom, TextEncoding *encoding) {
    const QByteArrayView body = bom ? bytes.sliced(utf8Bom.size()) : bytes;
    const auto *begin = reinterpret_cast<const uchar *>(body.data());
    const auto *end = begin + body.size();
    // A file that is mostly UTF-8 keeps its few stray bytes; one with no more UTF-8 in it than
    // stray bytes is Latin-1 (or a code page close to it), read one character per byte.
    const Utf8Census census = utf8Census(begin, end);
    if (bom || (census.multiByte > 0 && census.multiByte >= census.stray))
        return decodeWithStrayBytes(begin, end);
    *encoding = TextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

LineEnd lineEndAt(const char16_t *p, const char16_t *end, int *width) {
    *width = 1;
    switch (*p) {
    case u'\r':
        if (p + 1 < end && p[1] == u'\n') {
            *width = 2;
            return LineEnd::CrLf;
        }
        return LineEnd::Cr;
    case u'\n':
        return LineEnd::Lf;
    case QChar::ParagraphSeparator:
        return LineEnd::ParagraphSeparator;
    case frameStart:
        return LineEnd::FrameStart;
    default:
        return LineEnd::FrameEnd;
    }
}

bool isLineEndChar(char16_t c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == frameStart ||
           c == frameEnd;
}

#if defined(__SSE2__)
// A mask with a bit for each of the eight characters at p that could be a line end or is the
// replacement character.
int lineEndMask(const char16_t *p) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\n')),
                               _mm_cmpeq_epi16(v, _mm_set1_epi16('\r')));
    hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, _mm_set1_epi16(short(QChar::ParagraphSeparator))));
    hit = _mm_or_si128(
        hit, _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)), _mm_set1_epi16(short(frameEnd))));
    const __m128i replacement = _mm_set1_epi16(short(QChar::ReplacementCharacter));
    hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, replacement));
    return _mm_movemask_epi8(hit);
}
#endif

// Turns every line end of text into '\n' in place and records what each was. With
// stopAtReplacement, gives up at the first replacement character (how a decoder marks bytes it
// could not read), leaving the text half done, and returns false.
bool splitInPlace(QString &text, QList<LineEnd> &ends, bool stopAtReplacement = false) {
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    const char16_t *const end = begin + text.size();
    const char16_t *in = begin;
    char16_t *out = begin;
    while (in < end) {
#if defined(__SSE2__)
        if (end - in >= 8) {
            // Eight characters without a line end go over at once (out never passes in, and
            // they are loaded first); otherwise the ones before the first line end.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const int mask = lineEndMask(in);
            if (!mask) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
                in += 8;
                out += 8;
                continue;
            }
            const char16_t *const lineEnd = in + __builtin_ctz(unsigned(mask)) / 2;
            if (out == in)
                out += lineEnd - in;
            else
                while (in < lineEnd)
                    *out++ = *in++;
            in = lineEnd;
        }
#endif
        if (!isLineEndChar(*in)) {
            if (stopAtReplacement && *in == QChar::ReplacementCharacter)
                return false;
            *out++ = *in++;
            continue;
        }
        int width = 1;
        ends.append(lineEndAt(in, end, &width));
        in += width;
        *out++ = u'\n';
    }
    text.resize(out - begin);
    return true;
}

// What a scan of a file's bytes found: whether they are all ASCII, and if so whether all their
// line ends are of one kind. A scan that meets a non-ASCII byte or finds the line ends mixed
// stops there and reports the bytes as not (known to be) ASCII, for the general path.
struct ByteCensus {
    qsizetype lineEndBytes = 0; // '\n' and '\r' bytes together
    bool ascii = true;
    bool anyLf = false;
    bool anyCr = false;
    bool crLfPaired = true; // every '\r' directly before a '\n' and every '\n' directly after one
};

// One branch-free pass sixteen bytes at a time; in UTF-8 a '\r' or '\n' byte is always that
// character, so this runs before decoding at half the width of the characters.
ByteCensus byteCensus(const uchar *p, const uchar *end) {
    ByteCensus census;
    bool lastWasCr = false;
#if defined(__SSE2__)
    __m128i lfs = _mm_setzero_si128();
    __m128i crs = _mm_setzero_si128();
    __m128i unpaired = _mm_setzero_si128();
    __m128i previousCr = _mm_setzero_si128();
    __m128i counts = _mm_setzero_si128(); // per byte lane, at most 255 blocks before a flush
    int blocks = 0;
    auto flush = [&] {
        alignas(16) quint64 sums[2];
        _mm_store_si128(reinterpret_cast<__m128i *>(sums),
                        _mm_sad_epu8(counts, _mm_setzero_si128()));
        census.lineEndBytes += qsizetype(sums[0] + sums[1]);
        counts = _mm_setzero_si128();
        blocks = 0;
    };
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i lf = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
        const __m128i cr = _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'));
        // Past a non-ASCII byte nothing else here is needed.
        if (_mm_movemask_epi8(v)) {
            census.ascii = false;
            return census;
        }
        lfs = _mm_or_si128(lfs, lf);
        crs = _mm_or_si128(crs, cr);
        // A '\n' must sit one byte after each '\r', across blocks too.
        const __m128i crBefore =
            _mm_or_si128(_mm_slli_si128(cr, 1), _mm_srli_si128(previousCr, 15));
        unpaired = _mm_or_si128(unpaired, _mm_xor_si128(lf, crBefore));
        previousCr = cr;
        counts = _mm_sub_epi8(counts, _mm_or_si128(lf, cr));
        if (++blocks == 255) {
            flush();
            // Ends both paired and not, or LF and CR alone: mixed, the general case.
            if (_mm_movemask_epi8(unpaired) && _mm_movemask_epi8(lfs) && _mm_movemask_epi8(crs)) {
                census.ascii = false;
                return census;
            }
        }
    }
    flush();
    census.anyLf = _mm_movemask_epi8(lfs) != 0;
    census.anyCr = _mm_movemask_epi8(crs) != 0;
    census.crLfPaired = _mm_movemask_epi8(unpaired) == 0;
    lastWasCr = _mm_movemask_epi8(previousCr) & 0x8000;
#endif
    for (; p < end; ++p) {
        const uchar b = *p;
        if (b >= 0x80) {
            census.ascii = false;
            return census;
        }
        census.anyLf |= b == '\n';
        census.anyCr |= b == '\r';
        census.lineEndBytes += b == '\n' || b == '\r';
        census.crLfPaired &= (b == '\n') == lastWasCr;
        lastWasCr = b == '\r';
    }
    census.crLfPaired &= !lastWasCr;
    return census;
}

// ASCII bytes as characters, each '\r' turned into '\n'.
QString widenCrAsLf(const uchar *in, const uchar *end) {
    QString text(end - in, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(text.data());
#if defined(__SSE2__)
    for (; end - in >= 16; in += 16, out += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        // '\r' ^ '\n' flips the CR bytes into LF ones.
        const __m128i cr = _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'));
        const __m128i lf = _mm_xor_si128(v, _mm_and_si128(cr, _mm_set1_epi8('\r' ^ '\n')));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
                         _mm_unpacklo_epi8(lf, _mm_setzero_si128()));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8),
                         _mm_unpackhi_epi8(lf, _mm_setzero_si128()));
    }
#endif
    for (; in < end; ++in)
        *out++ = *in == '\r' ? u'\n' : char16_t(*in);
    return text;
}

#if defined(__SSE2__)
void storeWidened(char16_t *out, __m128i bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out),
                     _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8),
                     _mm_unpackhi_epi8(bytes, _mm_setzero_si128()));
}
#endif

// ASCII bytes in which each '\r' comes right before a '\n', as characters without the CRs.
QString widenDroppingCr(const uchar *in, const uchar *end) {
    // Never more characters than bytes; the stores below reach at most 31 characters past out,
    // which stays short of what the bytes still to come would fill.
    QString text(end - in, Qt::Uninitialized);
    auto *const begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *out = begin;
#if defined(__SSE2__)
    // A block of sixteen with at most one CR, at k, is written whole and then again from the byte
    // after the CR, one place earlier, without a branch; what lands past the kept characters is
    // written over by the next block. Blocks with more CRs go one byte at a time.
    for (; end - in >= 33; in += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        const unsigned cr = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))));
        if (cr & (cr - 1)) {
            for (int i = 0; i < 16; ++i) {
                *out = in[i];
                out += in[i] != '\r';
            }
            continue;
        }
        const int k = __builtin_ctz(cr | 0x10000);
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + k + 1));
        storeWidened(out, v);
        storeWidened(out + k, after);
        out += 16 - (cr != 0);
    }
#endif
    for (; in < end; ++in) {
        *out = *in;
        out += *in != '\r';
    }
    text.resize(out - begin);
    return text;
}

// Decodes and splits a file of ASCII bytes with a single kind of line end in bulk; false (with
// nothing done) if its line ends are mixed.
bool decodeUniformAscii(QByteArrayView body, const ByteCensus &census, DecodedText &result) {
    const auto *begin = reinterpret_cast<const uchar *>(body.data());
    const auto *end = begin + body.size();
    if (!census.anyCr) {
        result.text = QString::fromLatin1(body);
        result.lineEnds.fill(LineEnd::Lf, census.lineEndBytes);
    } else if (!census.anyLf) {
        result.text = widenCrAsLf(begin, end);
        result.lineEnds.fill(LineEnd::Cr, census.lineEndBytes);
    } else if (census.crLfPaired) {
        result.text = widenDroppingCr(begin, end);
        result.lineEnds.fill(LineEnd::CrLf, census.lineEndBytes / 2);
    } else {
        return false;
    }
    return true;
}

#if defined(__SSE2__)
// Whether the sixteen characters at p hold a surrogate.
bool anySurrogate(const char16_t *p) {
    // A surrogate is the only character whose top five bits are 11011.
    const __m128i top = _mm_set1_epi16(short(0xF800));
    const __m128i surrogate = _mm_set1_epi16(short(0xD800));
    const __m128i a = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), top);
    const __m128i b = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8)), top);
    const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(a, surrogate), _mm_cmpeq_epi16(b, surrogate));
    return _mm_movemask_epi8(hit) != 0;
}
#endif

bool isStrayAt(const char16_t *begin, const char16_t *p) {
    return isStrayByteChar(*p) && (p == begin || !QChar::isHighSurrogate(p[-1]));
}

const char16_t *findStrayByte(const char16_t *begin, const char16_t *p, const char16_t *end) {
    while (p < end) {
#if defined(__SSE2__)
        if (end - p >= 16 && !anySurrogate(p)) {
            p += 16;
            continue;
        }
#endif
        if (isStrayAt(begin, p))
            return p;
        ++p;
    }
    return end;
}

QByteArray toUtf8KeepingStrayBytes(QStringView chars) {
    const auto *begin = reinterpret_cast<const char16_t *>(chars.data());
    const char16_t *end = begin + chars.size();
    const char16_t *stray = findStrayByte(begin, begin, end);
    if (stray == end)
        return chars.toUtf8();
    QByteArray bytes(chars.size() * 3, Qt::Uninitialized);
    char *out = bytes.data();
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const char16_t *from = begin;
    while (stray < end) {
        out = encoder.appendToBuffer(out, QStringView(from, stray));
        *out++ = char(*stray & 0xFF);
        from = stray + 1;
        stray = findStrayByte(begin, from, end);
    }
    out = encoder.appendToBuffer(out, QStringView(from, end));
    bytes.resize(out - bytes.constData());
    return bytes;
}

} // namespace

QString lineEndText(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf:
        return QStringLiteral("\r\n");
    case LineEnd::Lf:
        return QStringLiteral("\n");
    case LineEnd::Cr:
        return QStringLiteral("\r");
    case LineEnd::ParagraphSeparator:
        return QString(QChar(QChar::ParagraphSeparator));
    case LineEnd::FrameStart:
        return QString(QChar(frameStart));
    case LineEnd::FrameEnd:
        return QString(QChar(frameEnd));
    }
    return QStringLiteral("\r\n");
}

DecodedText decodeText(QByteArrayView bytes) {
    if (vectorcodec::available()) {
        const bool bom = bytes.startsWith(utf8Bom);
        if (std::optional<DecodedText> decoded =
                vectorcodec::decode(bom ? bytes.sliced(utf8Bom.size()) : bytes, bom)) {
            if (bom)
                decoded->encoding = TextEncoding::Utf8WithBom;
            return *std::move(decoded);
        }
    }
    return decodeTextPortably(bytes);
}

DecodedText decodeTextPortably(QByteArrayView bytes) {
    DecodedText result;
    const bool bom = bytes.startsWith(utf8Bom);
    const QByteArrayView body = bom ? bytes.sliced(utf8Bom.size()) : bytes;
    result.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    const ByteCensus census =
        byteCensus(reinterpret_cast<const uchar *>(body.data()),
                   reinterpret_cast<const uchar *>(body.data()) + body.size());
    if (census.ascii) {
        // ASCII holds no replacement character and no Unicode line end.
        if (!decodeUniformAscii(body, census, result)) {
            result.text = QString::fromLatin1(body);
            splitInPlace(result.text, result.lineEnds);
        }
        return result;
    }
    // Valid UTF-8 decodes without a replacement character; only a text that has one (which a
    // valid file may hold too) needs the check.
    result.text = utf8Text(body);
    if (splitInPlace(result.text, result.lineEnds, true))
        return result;
    result.lineEnds.clear();
    if (body.isValidUtf8())
        result.text = utf8Text(body);
    else
        result.text = decodeInvalidUtf8(bytes, bom, &result.encoding);
    splitInPlace(result.text, result.lineEnds);
    return result;
}

DecodedText splitLineEnds(QStringView text) {
    DecodedText result;
    result.text = text.toString();
    splitInPlace(result.text, result.lineEnds);
    return result;
}

QString joinLineEnds(QStringView text, const QList<LineEnd> &ends) {
    // No line end is longer than two characters.
    QString joined(text.size() * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<char16_t *>(joined.data());
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *const end = in + text.size();
    qsizetype line = 0;
    while (in < end) {
#if defined(__SSE2__)
        if (end - in >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16('\n')));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
            const int plain = mask ? __builtin_ctz(unsigned(mask)) / 2 : 8;
            in += plain;
            out += plain;
            if (!mask)
                continue;
        }
#endif
        if (*in != u'\n') {
            *out++ = *in++;
            continue;
        }
        ++in;
        switch (line < ends.size() ? ends.at(line) : LineEnd::CrLf) {
        case LineEnd::CrLf:
            *out++ = u'\r';
            *out++ = u'\n';
            break;
        case LineEnd::Lf:
            *out++ = u'\n';
            break;
        case LineEnd::Cr:
            *out++ = u'\r';
            break;
        case LineEnd::ParagraphSeparator:
            *out++ = QChar::ParagraphSeparator;
            break;
        case LineEnd::FrameStart:
            *out++ = frameStart;
            break;
        case LineEnd::FrameEnd:
            *out++ = frameEnd;
            break;
        }
        ++line;
    }
    joined.resize(out - reinterpret_cast<const char16_t *>(joined.constData()));
    return joined;
}

bool encodingHolds(QStringView text, TextEncoding encoding) {
    if (encoding != TextEncoding::Latin1)
        return true;
    const auto *p = reinterpret_cast<const char16_t *>(text.data());
    const char16_t *const end = p + text.size();
#if defined(__SSE2__)
    __m128i high = _mm_setzero_si128();
    for (; end - p >= 8; p += 8)
        high = _mm_or_si128(high, _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
    high = _mm_and_si128(high, _mm_set1_epi16(short(0xFF00)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(high, _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    for (; p < end; ++p) {
        if (*p > 0xFF)
            return false;
    }
    return true;
}

bool encodingHolds(const DecodedText &decoded) {
    if (decoded.encoding == TextEncoding::Latin1) {
        for (const LineEnd end : decoded.lineEnds) {
            if (end != LineEnd::CrLf && end != LineEnd::Lf && end != LineEnd::Cr)
                return false;
        }
        return encodingHolds(decoded.text, decoded.encoding);
    }
    const QStringView text(decoded.text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() && !isStrayByteChar(c.unicode()))
            return false;
    }
    return true;
}

QByteArray encodeText(const DecodedText &decoded) {
    if (vectorcodec::available()) {
        if (std::optional<QByteArray> bytes = vectorcodec::encode(decoded))
            return *std::move(bytes);
    }
    return encodeTextPortably(decoded);
}

QByteArray encodeTextPortably(const DecodedText &decoded) {
    const QString chars = joinLineEnds(decoded.text, decoded.lineEnds);
    switch (decoded.encoding) {
    case TextEncoding::Latin1:
        return chars.toLatin1();
    case TextEncoding::Utf8WithBom:
        return utf8Bom + toUtf8KeepingStrayBytes(chars);
    case TextEncoding::Utf8:
        break;
    }
    return toUtf8KeepingStrayBytes(chars);
}

} // namespace platform
