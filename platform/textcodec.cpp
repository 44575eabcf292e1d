#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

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

bool isContinuation(uchar b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts a non-ASCII byte at p, or 0 if there is
// none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
int utf8SequenceLength(const uchar *p, const uchar *end) {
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

// The number of ASCII bytes from p on, checked sixteen at a time.
qsizetype asciiRun(const uchar *p, const uchar *end) {
    const uchar *q = p;
#if defined(__SSE2__)
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(q));
        const int mask = _mm_movemask_epi8(v);
        if (mask)
            return q - p + __builtin_ctz(unsigned(mask));
        q += 16;
    }
#endif
    while (q < end && *q < 0x80)
        ++q;
    return q - p;
}

struct Utf8Census {
    qsizetype multiByte = 0; // valid sequences of two to four bytes
    qsizetype stray = 0;     // runs of bytes that belong to no valid sequence
};

Utf8Census utf8Census(const uchar *p, const uchar *end) {
    Utf8Census census;
    bool inStrayRun = false;
    while (p < end) {
        if (const qsizetype ascii = asciiRun(p, end)) {
            p += ascii;
            inStrayRun = false;
            continue;
        }
        const int n = utf8SequenceLength(p, end);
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

// Decodes UTF-8 that holds stray bytes: valid stretches go through Qt's decoder, and each stray
// byte becomes its stand-in character.
QString decodeWithStrayBytes(const uchar *p, const uchar *end) {
    QString text(end - p, Qt::Uninitialized); // never more characters than bytes
    QChar *out = text.data();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const uchar *valid = p;
    while (p < end) {
        p += asciiRun(p, end);
        if (p == end)
            break;
        if (const int n = utf8SequenceLength(p, end)) {
            p += n;
            continue;
        }
        out = decoder.appendToBuffer(
            out, QByteArrayView(reinterpret_cast<const char *>(valid), p - valid));
        *out++ = QChar(char16_t(0xDC00 | *p));
        valid = ++p;
    }
    out = decoder.appendToBuffer(out,
                                 QByteArrayView(reinterpret_cast<const char *>(valid), p - valid));
    text.resize(out - text.constData());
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

#if defined(__SSE2__)
// Counts the lanes of many comparison results (all ones where a character matched). The lanes
// are added up sixteen bits wide and moved to the total before they can overflow; a popcount
// instruction is not there to rely on with SSE2.
class LaneCounter {
public:
    void add(__m128i hit) {
        m_lanes = _mm_sub_epi16(m_lanes, hit);
        if (++m_blocks == 0x7FFF)
            flush();
    }
    qsizetype total() {
        flush();
        return m_total;
    }

private:
    void flush() {
        const __m128i sums = _mm_madd_epi16(m_lanes, _mm_set1_epi16(1));
        alignas(16) qint32 parts[4];
        _mm_store_si128(reinterpret_cast<__m128i *>(parts), sums);
        m_total += qsizetype(parts[0]) + parts[1] + parts[2] + parts[3];
        m_lanes = _mm_setzero_si128();
        m_blocks = 0;
    }

    __m128i m_lanes = _mm_setzero_si128();
    int m_blocks = 0;
    qsizetype m_total = 0;
};
#endif

// What a scan of a whole text found about its line ends.
struct LineEndCensus {
    qsizetype lf = 0;
    qsizetype cr = 0;
    bool other = false;     // a Unicode line end or a replacement character
    bool crLfPaired = true; // every '\r' directly before a '\n' and every '\n' directly after one
};

// One branch-free pass over the text: the common files have a single kind of line end, which
// then needs no character-by-character split at all.
LineEndCensus lineEndCensus(const char16_t *p, const char16_t *end) {
    LineEndCensus census;
    bool lastWasCr = false;
#if defined(__SSE2__)
    __m128i other = _mm_setzero_si128();
    LaneCounter lfs;
    LaneCounter crs;
    unsigned carry = 0; // the CR bits of the last character of the block before
    unsigned unpaired = 0;
    for (; end - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i lfHit = _mm_cmpeq_epi16(v, _mm_set1_epi16('\n'));
        const __m128i crHit = _mm_cmpeq_epi16(v, _mm_set1_epi16('\r'));
        other = _mm_or_si128(other,
                             _mm_cmpeq_epi16(v, _mm_set1_epi16(short(QChar::ParagraphSeparator))));
        other = _mm_or_si128(other, _mm_cmpeq_epi16(_mm_or_si128(v, _mm_set1_epi16(1)),
                                                    _mm_set1_epi16(short(frameEnd))));
        other = _mm_or_si128(
            other, _mm_cmpeq_epi16(v, _mm_set1_epi16(short(QChar::ReplacementCharacter))));
        // Such a text takes the general split; a branch taken at most once.
        if (_mm_movemask_epi8(other)) {
            census.other = true;
            return census;
        }
        lfs.add(lfHit);
        crs.add(crHit);
        // Each character has two mask bits; a '\n' must sit one character after each '\r'.
        const unsigned lf = unsigned(_mm_movemask_epi8(lfHit));
        const unsigned cr = unsigned(_mm_movemask_epi8(crHit));
        unpaired |= lf ^ (((cr << 2) | carry) & 0xFFFF);
        carry = cr >> 14;
    }
    census.lf = lfs.total();
    census.cr = crs.total();
    census.other = _mm_movemask_epi8(other) != 0;
    census.crLfPaired = unpaired == 0;
    lastWasCr = carry != 0;
#endif
    for (; p < end; ++p) {
        const char16_t c = *p;
        if (c == u'\n') {
            ++census.lf;
            census.crLfPaired &= lastWasCr;
        } else {
            census.crLfPaired &= !lastWasCr;
        }
        if (c == u'\r')
            ++census.cr;
        else if (c == QChar::ParagraphSeparator || c == frameStart || c == frameEnd ||
                 c == QChar::ReplacementCharacter)
            census.other = true;
        lastWasCr = c == u'\r';
    }
    census.crLfPaired &= !lastWasCr;
    return census;
}

// Drops every '\r' of a text in which each one is directly followed by '\n'.
qsizetype dropCarriageReturns(char16_t *begin, char16_t *end) {
    const char16_t *in = begin;
    char16_t *out = begin;
#if defined(__SSE2__)
    // A block of eight with at most one CR, at k, is written as the whole block and then the
    // characters after the CR one place earlier, all without a branch. The stores reach up to
    // eight characters past out, so they may only run once eight CRs are behind (in - out >= 8)
    // and cannot overwrite characters not yet read; until then, and for blocks with more than
    // one CR, the characters go one at a time.
    while (end - in >= 17) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        const unsigned cr = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r'))));
        const unsigned firstPair = cr & (3u << __builtin_ctz(cr | 0x10000));
        if (in - out < 8 || cr != firstPair) {
            for (int i = 0; i < 8; ++i) {
                const char16_t c = in[i];
                *out = c;
                out += c != u'\r';
            }
            in += 8;
            continue;
        }
        const int k = __builtin_ctz(cr | 0x10000) / 2;
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + k + 1));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k), after);
        out += 8 - (cr != 0);
        in += 8;
    }
#endif
    for (; in < end; ++in) {
        const char16_t c = *in;
        *out = c;
        out += c != u'\r';
    }
    return out - begin;
}

// Turns every character from of a text into to.
void replaceChar(char16_t *p, char16_t *end, char16_t from, char16_t to) {
#if defined(__SSE2__)
    // Flip the bits that differ, in the lanes that hold from only.
    const __m128i flip = _mm_set1_epi16(short(from ^ to));
    for (; end - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hit = _mm_cmpeq_epi16(v, _mm_set1_epi16(short(from)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p),
                         _mm_xor_si128(v, _mm_and_si128(hit, flip)));
    }
#endif
    for (; p < end; ++p) {
        if (*p == from)
            *p = to;
    }
}

// The split for a text with a single kind of line end, done in bulk; false (with nothing
// changed) if the text needs the general split.
bool splitUniform(QString &text, QList<LineEnd> &ends) {
    auto *begin = reinterpret_cast<char16_t *>(text.data());
    char16_t *const end = begin + text.size();
    const LineEndCensus census = lineEndCensus(begin, end);
    if (census.other)
        return false;
    if (census.cr == 0) {
        ends.fill(LineEnd::Lf, census.lf);
    } else if (census.lf == 0) {
        replaceChar(begin, end, u'\r', u'\n');
        ends.fill(LineEnd::Cr, census.cr);
    } else if (census.crLfPaired) {
        text.resize(dropCarriageReturns(begin, end));
        ends.fill(LineEnd::CrLf, census.lf);
    } else {
        return false;
    }
    return true;
}

// What a scan of a file's bytes found: whether they are all ASCII, and if so whether all their
// line ends are of one kind (the rest is left unset for bytes that are not).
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
        if (++blocks == 255)
            flush();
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
    // Room for the stores that reach past the last character kept.
    constexpr qsizetype slack = 16;
    QString text(end - in + slack, Qt::Uninitialized);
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

// Writes chars as UTF-8 at out, each stray-byte stand-in as its byte; returns the end.
char *appendUtf8KeepingStrayBytes(char *out, QStringView chars, QStringEncoder &encoder) {
    const auto *begin = reinterpret_cast<const char16_t *>(chars.data());
    const char16_t *end = begin + chars.size();
    const char16_t *from = begin;
    for (const char16_t *stray = findStrayByte(begin, begin, end); stray < end;
         stray = findStrayByte(begin, from, end)) {
        out = encoder.appendToBuffer(out, QStringView(from, stray));
        *out++ = char(*stray & 0xFF);
        from = stray + 1;
    }
    return encoder.appendToBuffer(out, QStringView(from, end));
}

// Writes the characters from in to end at out with each '\n' as its recorded end, the first one
// being ends[line]; ends beyond the record are CR LF. Returns the end of what was written, which
// is never more than twice the characters.
char16_t *joinInto(const char16_t *in, const char16_t *const end, char16_t *out,
                   const QList<LineEnd> &ends, qsizetype line) {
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
    return out;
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
    DecodedText result;
    const bool bom = bytes.startsWith(utf8Bom);
    const QByteArrayView body = bom ? bytes.sliced(utf8Bom.size()) : bytes;
    result.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    // Valid UTF-8 decodes without a replacement character; only a text that has one (which a
    // valid file may hold too) needs the check.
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
    result.text = QString::fromUtf8(body);
    if (splitUniform(result.text, result.lineEnds) ||
        splitInPlace(result.text, result.lineEnds, true))
        return result;
    result.lineEnds.clear();
    if (body.isValidUtf8())
        result.text = QString::fromUtf8(body);
    else
        result.text = decodeInvalidUtf8(bytes, bom, &result.encoding);
    if (!splitUniform(result.text, result.lineEnds))
        splitInPlace(result.text, result.lineEnds);
    return result;
}

DecodedText splitLineEnds(QStringView text) {
    DecodedText result;
    result.text = text.toString();
    if (!splitUniform(result.text, result.lineEnds))
        splitInPlace(result.text, result.lineEnds);
    return result;
}

QString joinLineEnds(QStringView text, const QList<LineEnd> &ends) {
    // No line end is longer than two characters.
    QString joined(text.size() * 2, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const char16_t *>(text.data());
    auto *out = reinterpret_cast<char16_t *>(joined.data());
    out = joinInto(in, in + text.size(), out, ends, 0);
    joined.resize(out - reinterpret_cast<const char16_t *>(joined.constData()));
    return joined;
}

namespace {

// The number of '\n' in a text.
qsizetype countLf(const char16_t *p, const char16_t *end) {
    qsizetype count = 0;
#if defined(__SSE2__)
    LaneCounter lfs;
    for (; end - p >= 8; p += 8)
        lfs.add(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)),
                                _mm_set1_epi16('\n')));
    count = lfs.total();
#endif
    for (; p < end; ++p)
        count += *p == u'\n';
    return count;
}

// The kind of the lfCount line ends from ends[line] on when they are all alike (ends beyond the
// record being CR LF), or nothing.
std::optional<LineEnd> uniformLineEnd(const QList<LineEnd> &ends, qsizetype line,
                                      qsizetype lfCount) {
    const qsizetype recorded = qBound(qsizetype(0), ends.size() - line, lfCount);
    const LineEnd first = recorded > 0 ? ends.at(line) : LineEnd::CrLf;
    if (recorded < lfCount && first != LineEnd::CrLf)
        return std::nullopt;
    const LineEnd *p = ends.constData() + line;
    if (std::find_if(p, p + recorded, [first](LineEnd e) { return e != first; }) != p + recorded)
        return std::nullopt;
    return first;
}

// Writes the characters from in to end at out with every '\n' as "\r\n"; returns the end of
// what was written. Stores reach up to sixteen characters past it.
char16_t *expandToCrLf(const char16_t *in, const char16_t *const end, char16_t *out) {
#if defined(__SSE2__)
    // A block of eight with at most one LF, at k, is written as the whole block, a CR at k and
    // the block from k on one place later, all without a branch; what lands past the block is
    // written over by the next one. Blocks with more LFs go one character at a time.
    for (; end - in >= 16; in += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
        const unsigned lf = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, _mm_set1_epi16('\n'))));
        const int first = __builtin_ctz(lf | 0x10000);
        if (lf != (lf & (3u << first))) {
            for (int i = 0; i < 8; ++i) {
                if (in[i] == u'\n')
                    *out++ = u'\r';
                *out++ = in[i];
            }
            continue;
        }
        const int k = first / 2;
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + k));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        out[k] = u'\r';
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + k + 1), from);
        out += 8 + (lf != 0);
    }
#endif
    for (; in < end; ++in) {
        if (*in == u'\n')
            *out++ = u'\r';
        *out++ = *in;
    }
    return out;
}

// Encodes text as UTF-8 with its line ends written out. It goes a stretch at a time through a
// small buffer, which stays in the cache, rather than through a second copy of the whole text;
// stretches of a single kind of line end are written out in bulk.
QByteArray encodeUtf8(const DecodedText &decoded, QByteArrayView prefix) {
    const QString &text = decoded.text;
    const auto *in = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = in + text.size();
    // A text with a stray byte in it goes through the encoder throughout, which writes a lone
    // surrogate differently from toUtf8; both stay as they were.
    const bool strayBytes = findStrayByte(in, in, end) != end;
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // No character takes more than three bytes, and no line end more than three.
    QByteArray bytes(prefix.size() + text.size() * 3, Qt::Uninitialized);
    char *out = bytes.data();
    if (!prefix.isEmpty()) {
        memcpy(out, prefix.data(), prefix.size());
        out += prefix.size();
    }
    constexpr qsizetype stretch = 8192;
    const auto buffer = std::make_unique<char16_t[]>(2 * stretch + 16);
    qsizetype line = 0;
    while (in < end) {
        qsizetype n = qMin(stretch, end - in);
        // A surrogate pair stays in one stretch.
        if (in + n < end && QChar::isHighSurrogate(in[n - 1]))
            --n;
        const char16_t *const stop = in + n;
        const qsizetype lfCount = countLf(in, stop);
        const char16_t *joined = buffer.get();
        const char16_t *joinedEnd = nullptr;
        // The rare kinds, and mixed ends, take the general join.
        switch (uniformLineEnd(decoded.lineEnds, line, lfCount).value_or(LineEnd::FrameEnd)) {
        case LineEnd::Lf:
            joined = in;
            joinedEnd = stop;
            break;
        case LineEnd::Cr:
            memcpy(buffer.get(), in, n * sizeof(char16_t));
            joinedEnd = buffer.get() + n;
            replaceChar(buffer.get(), buffer.get() + n, u'\n', u'\r');
            break;
        case LineEnd::CrLf:
            joinedEnd = expandToCrLf(in, stop, buffer.get());
            break;
        default:
            joinedEnd = joinInto(in, stop, buffer.get(), decoded.lineEnds, line);
            break;
        }
        const QStringView chars(joined, joinedEnd);
        if (strayBytes) {
            out = appendUtf8KeepingStrayBytes(out, chars, encoder);
        } else {
            const QByteArray utf8 = chars.toUtf8();
            memcpy(out, utf8.constData(), utf8.size());
            out += utf8.size();
        }
        line += lfCount;
        in = stop;
    }
    bytes.resize(out - bytes.constData());
    return bytes;
}

} // namespace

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

QByteArray encodeText(const DecodedText &decoded) {
    switch (decoded.encoding) {
    case TextEncoding::Latin1:
        return joinLineEnds(decoded.text, decoded.lineEnds).toLatin1();
    case TextEncoding::Utf8WithBom:
        return encodeUtf8(decoded, utf8Bom);
    case TextEncoding::Utf8:
        break;
    }
    return encodeUtf8(decoded, {});
}

} // namespace platform
