#include "platform/textcodecvector.h"

#include "platform/utf8.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define ZEMBRICK_VECTOR_CODEC 1
#define ZEMBRICK_AVX2 __attribute__((target("avx2,popcnt,bmi,bmi2")))
#endif

namespace platform::vectorcodec {

#if defined(ZEMBRICK_VECTOR_CODEC)

namespace {

static_assert(int(LineEnd::CrLf) == 0 && int(LineEnd::Lf) == 1 && int(LineEnd::Cr) == 2,
              "the kind bytes below are the line ends' values");

// Shuffles that squeeze the kept bytes of a 16-byte block together, eight bytes at a time.
struct Tables {
    // For each set of kept bytes among eight, their places in order; 0x80 (a zero) after them.
    alignas(16) std::array<std::array<uchar, 16>, 256> keep{};
    // Moves all sixteen bytes up by n places, zeros in front.
    alignas(16) std::array<std::array<uchar, 16>, 17> shiftUp{};
    // Drops byte k, moving the ones after it down; row 16 drops none.
    alignas(16) std::array<std::array<uchar, 16>, 17> dropOne{};
    // 32 zeros, then 32 ones: the 32 bytes from 32 - k on mark the bytes from k up.
    alignas(32) std::array<uchar, 64> fromK{};
};

constexpr Tables makeTables() {
    Tables t;
    for (int mask = 0; mask < 256; ++mask) {
        int j = 0;
        for (int i = 0; i < 8; ++i) {
            if (mask & (1 << i))
                t.keep[mask][j++] = uchar(i);
        }
        for (; j < 16; ++j)
            t.keep[mask][j] = 0x80;
    }
    for (int n = 0; n <= 16; ++n) {
        for (int i = 0; i < 16; ++i)
            t.shiftUp[n][i] = i >= n ? uchar(i - n) : uchar(0x80);
    }
    for (int k = 0; k <= 16; ++k) {
        for (int i = 0; i < 16; ++i)
            t.dropOne[k][i] = i < k ? uchar(i) : i + 1 < 16 ? uchar(i + 1) : uchar(0x80);
    }
    for (int i = 32; i < 64; ++i)
        t.fromK[i] = 0xFF;
    return t;
}

constexpr Tables tables = makeTables();

ZEMBRICK_AVX2 inline __m128i tableRow(const std::array<uchar, 16> &row) {
    return _mm_load_si128(reinterpret_cast<const __m128i *>(row.data()));
}

// The bytes of x whose bit is set in keep, moved to the front in order (zeros behind them).
ZEMBRICK_AVX2 inline __m128i squeeze(__m128i x, unsigned keep, unsigned *count) {
    const unsigned low = keep & 0xFF;
    const unsigned high = (keep >> 8) & 0xFF;
    const __m128i a = _mm_shuffle_epi8(x, tableRow(tables.keep[low]));
    __m128i b = _mm_shuffle_epi8(x, _mm_add_epi8(tableRow(tables.keep[high]), _mm_set1_epi8(8)));
    const unsigned lowCount = unsigned(_mm_popcnt_u32(low));
    b = _mm_shuffle_epi8(b, tableRow(tables.shiftUp[lowCount]));
    *count = lowCount + unsigned(_mm_popcnt_u32(high));
    return _mm_or_si128(a, b);
}

// Splits a file's bytes into text and line ends in one pass. ASCII goes straight to characters;
// from the first other byte on the bytes are squeezed in place of that and decoded afterwards,
// once it is known whether the file is UTF-8 (and where its stray bytes are) or Latin-1.
class Splitter {
public:
    Splitter(const uchar *begin, const uchar *end)
        : m_begin(begin)
        , m_end(end)
        , m_p(begin)
        , m_validUpTo(begin) {
        // Never more characters than bytes (a stateless UTF-8 decoder included).
        m_text = QString(end - begin, Qt::Uninitialized);
        m_out16 = reinterpret_cast<char16_t *>(m_text.data());
        m_ends.resize((end - begin) / 32 + 64);
        m_e = m_ends.data();
        m_uniform = firstLineEnd(begin, end);
    }

    // False if the bytes hold a Unicode line end, which the portable path handles.
    ZEMBRICK_AVX2 bool run(bool bom, DecodedText &result) {
        if (!asciiPass()) {
            m_bytes = QByteArray(m_end - m_p, Qt::Uninitialized);
            m_out8 = reinterpret_cast<uchar *>(m_bytes.data());
            if (!bytePass())
                return false;
            m_bytes.truncate(reinterpret_cast<char *>(m_out8) - m_bytes.constData());
            result.encoding = decodeBytes(bom);
        }
        m_text.truncate(m_out16 - reinterpret_cast<const char16_t *>(m_text.constData()));
        m_ends.resize(m_e - m_ends.constData());
        if (m_ends.isEmpty())
            m_ends = {}; // as the portable path leaves it: no storage, which QList's == expects
        result.text = std::move(m_text);
        result.lineEnds = std::move(m_ends);
        return true;
    }

private:
    const uchar *const m_begin;
    const uchar *const m_end;
    const uchar *m_p;
    QString m_text;
    char16_t *m_out16 = nullptr;
    QByteArray m_bytes; // the squeezed bytes from the first non-ASCII block on
    uchar *m_out8 = nullptr;
    QList<LineEnd> m_ends;
    LineEnd *m_e = nullptr;

    // What decides between UTF-8 and Latin-1, counted as the portable path counts it.
    qsizetype m_multiByte = 0; // valid sequences of two to four bytes
    qsizetype m_strayRuns = 0; // runs of bytes that belong to no valid sequence
    const uchar *m_validUpTo;  // the end of the last valid sequence
    const uchar *m_strayRunEnd = nullptr;
    QList<qsizetype> m_strays; // where the stray bytes are in m_bytes
    bool m_unicodeLineEnd = false;

    void roomForEnds(qsizetype n) {
        if (m_ends.constData() + m_ends.size() - m_e >= n)
            return;
        const qsizetype used = m_e - m_ends.constData();
        m_ends.resize(qMax(m_ends.size() * 2, used + n));
        m_e = m_ends.data() + used;
    }

    // One byte's line end, if it starts one: a CR (before an LF or not) or an LF after no CR.
    // Returns the character the byte stands for, or -1 if it is dropped (the CR of a CR LF).
    int lineEndByte(uchar b) {
        if (b == '\r') {
            if (m_p + 1 < m_end && m_p[1] == '\n') {
                *m_e++ = LineEnd::CrLf;
                return -1;
            }
            *m_e++ = LineEnd::Cr;
            return '\n';
        }
        if (b == '\n' && !(m_p > m_begin && m_p[-1] == '\r'))
            *m_e++ = LineEnd::Lf;
        return b;
    }

    // A non-ASCII byte at q, which lands at place at of m_bytes.
    void countNonAscii(const uchar *q, qsizetype at) {
        if (q < m_validUpTo)
            return;
        const int n = utf8::sequenceLength(q, m_end);
        if (n) {
            ++m_multiByte;
            m_validUpTo = q + n;
            if (n == 3) {
                const char16_t c = utf8::threeByteChar(q);
                m_unicodeLineEnd |= c == 0x2029 || c == 0xFDD0 || c == 0xFDD1;
            }
            return;
        }
        if (q != m_strayRunEnd)
            ++m_strayRuns;
        m_strayRunEnd = q + 1;
        m_strays.append(at);
    }

    // What a block of 64 bytes becomes: the bytes with every CR turned into LF, and as bits
    // (bit i for byte i) the CRs of CR LF pairs, which are dropped, and where each kind of line
    // end starts. The CR before an LF may lie in the block before, and the LF after a CR in the
    // one after, so the scan carries one bit over and looks at the 65th byte.
    static constexpr qsizetype blockSize = 64;

    struct Block {
        __m256i chars[2];
        quint64 dropped;
        quint64 starts;
        quint64 loneCr;
        quint64 loneLf;
    };

    ZEMBRICK_AVX2 static quint64 bits(__m256i low, __m256i high) {
        return quint32(_mm256_movemask_epi8(low)) | quint64(quint32(_mm256_movemask_epi8(high)))
                                                        << 32;
    }

    ZEMBRICK_AVX2 static Block block(const uchar *p, __m256i v0, __m256i v1, quint64 *crCarry) {
        const __m256i crs = _mm256_set1_epi8('\r');
        const __m256i lfs = _mm256_set1_epi8('\n');
        const __m256i isCr0 = _mm256_cmpeq_epi8(v0, crs);
        const __m256i isCr1 = _mm256_cmpeq_epi8(v1, crs);
        const quint64 cr = bits(isCr0, isCr1);
        const quint64 lf = bits(_mm256_cmpeq_epi8(v0, lfs), _mm256_cmpeq_epi8(v1, lfs));
        const quint64 lfNext = (lf >> 1) | (quint64(p[blockSize] == '\n') << 63);
        const quint64 crBefore = (cr << 1) | *crCarry;
        *crCarry = cr >> 63;
        const __m256i flip = _mm256_set1_epi8('\r' ^ '\n');
        Block b;
        b.chars[0] = _mm256_xor_si256(v0, _mm256_and_si256(isCr0, flip));
        b.chars[1] = _mm256_xor_si256(v1, _mm256_and_si256(isCr1, flip));
        b.dropped = cr & lfNext;
        b.loneCr = cr & ~lfNext;
        b.loneLf = lf & ~crBefore;
        b.starts = cr | b.loneLf;
        return b;
    }

    // Sixteen bytes without the ones whose bit is set in dropped; most blocks drop one at most.
    ZEMBRICK_AVX2 static __m128i withoutDropped(__m128i x, unsigned dropped, unsigned *count) {
        if (Q_LIKELY(!(dropped & (dropped - 1)))) {
            *count = 16 - (dropped != 0);
            return _mm_shuffle_epi8(x, tableRow(tables.dropOne[_tzcnt_u32(dropped | 0x10000)]));
        }
        return squeeze(x, ~dropped & 0xFFFF, count);
    }

    // Stores 32 bytes (as characters or as bytes) and moves the output on by count.
    template <bool intoChars>
    ZEMBRICK_AVX2 static void store32(__m256i x, unsigned count, char16_t *&out16, uchar *&out8) {
        if constexpr (intoChars) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out16),
                                _mm256_cvtepu8_epi16(_mm256_castsi256_si128(x)));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out16 + 16),
                                _mm256_cvtepu8_epi16(_mm256_extracti128_si256(x, 1)));
            out16 += count;
        } else {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out8), x);
            out8 += count;
        }
    }

    template <bool intoChars>
    ZEMBRICK_AVX2 static void store16(__m128i x, unsigned count, char16_t *&out16, uchar *&out8) {
        if constexpr (intoChars) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(out16), _mm256_cvtepu8_epi16(x));
            out16 += count;
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out8), x);
            out8 += count;
        }
    }

    // 32 bytes without those whose bit is set in dropped. One dropped byte at k is a blend of
    // the bytes with themselves one place on, from k up; more go sixteen at a time.
    template <bool intoChars>
    ZEMBRICK_AVX2 static void storeWithoutDropped(__m256i x, quint32 dropped, char16_t *&out16,
                                                  uchar *&out8) {
        if (Q_LIKELY(!(dropped & (dropped - 1)))) {
            const unsigned k = _tzcnt_u32(dropped);
            const __m256i next = _mm256_alignr_epi8(_mm256_permute2x128_si256(x, x, 0x81), x, 1);
            const __m256i from =
                _mm256_loadu_si256(reinterpret_cast<const __m256i *>(tables.fromK.data() + 32 - k));
            store32<intoChars>(_mm256_blendv_epi8(x, next, from), 32 - (dropped != 0), out16, out8);
            return;
        }
        unsigned count = 0;
        const __m128i low = withoutDropped(_mm256_castsi256_si128(x), dropped & 0xFFFF, &count);
        store16<intoChars>(low, count, out16, out8);
        const __m128i high = withoutDropped(_mm256_extracti128_si256(x, 1), dropped >> 16, &count);
        store16<intoChars>(high, count, out16, out8);
    }

    ZEMBRICK_AVX2 static LineEnd *storeEnds(const Block &b, LineEnd *e) {
        const auto kindAt = [&b](unsigned i) {
            return LineEnd(((b.loneCr >> i) & 1) * 2 + ((b.loneLf >> i) & 1));
        };
        // Lines of 32 bytes or more leave two line ends in a block at most; the third and on
        // cost a branch.
        const unsigned n = unsigned(_mm_popcnt_u64(b.starts));
        quint64 starts = b.starts;
        e[0] = kindAt(unsigned(_tzcnt_u64(starts)) & 63);
        starts = _blsr_u64(starts);
        e[1] = kindAt(unsigned(_tzcnt_u64(starts)) & 63);
        if (Q_UNLIKELY(n > 2)) {
            for (starts = _blsr_u64(starts), e += 2; starts; starts = _blsr_u64(starts))
                *e++ = kindAt(unsigned(_tzcnt_u64(starts)));
            return e;
        }
        return e + n;
    }

    // While a file's line ends are all of one kind they are only counted, and written at once.
    static constexpr int mixedEnds = -1;
    int m_uniform = mixedEnds;
    qsizetype m_pending = 0;

    // The kind of the file's first line end, which the blocks take for the kind of them all
    // until one proves otherwise.
    static int firstLineEnd(const uchar *p, const uchar *end) {
        for (const uchar *stop = qMin(end, p + 4096); p < stop; ++p) {
            if (*p == '\n')
                return int(LineEnd::Lf);
            if (*p == '\r')
                return int(p + 1 < end && p[1] == '\n' ? LineEnd::CrLf : LineEnd::Cr);
        }
        return mixedEnds;
    }

    void writePending() {
        if (!m_pending)
            return;
        roomForEnds(m_pending);
        std::memset(m_e, m_uniform, size_t(m_pending));
        m_e += m_pending;
        m_pending = 0;
    }

    enum class Stop { AtEnd, AtByte, MixedEnds };

    // The 64-byte blocks from m_p on, each squeezed into characters (ASCII only: stops at the
    // first block with another byte) or into bytes (counting what decides the encoding: stops
    // at a Unicode line end). With uniform set, all line ends must be of that kind. Kept in
    // locals, which the stores through char types would otherwise make the compiler read back
    // from this object after each one.
    template <bool intoChars, int uniform> ZEMBRICK_AVX2 Stop blocks() {
        const uchar *const end = m_end;
        const uchar *p = m_p;
        char16_t *out16 = m_out16;
        uchar *out8 = m_out8;
        LineEnd *e = m_e;
        LineEnd *eLimit = m_ends.data() + m_ends.size();
        qsizetype pending = m_pending;
        quint64 crCarry = p > m_begin && p[-1] == '\r';
        Stop stop = Stop::AtEnd;
        for (; end - p > blockSize; p += blockSize) {
            if (uniform == mixedEnds && eLimit - e < blockSize) {
                m_e = e;
                roomForEnds(blockSize);
                e = m_e;
                eLimit = m_ends.data() + m_ends.size();
            }
            const __m256i v0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
            const __m256i v1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
            if constexpr (intoChars) {
                if (!_mm256_testz_si256(_mm256_or_si256(v0, v1), _mm256_set1_epi8(char(0x80)))) {
                    stop = Stop::AtByte;
                    break;
                }
            }
            quint64 carry = crCarry;
            const Block b = block(p, v0, v1, &carry);
            if constexpr (uniform != mixedEnds) {
                const quint64 others = uniform == int(LineEnd::Lf)   ? b.dropped | b.loneCr
                                       : uniform == int(LineEnd::Cr) ? b.dropped | b.loneLf
                                                                     : b.loneCr | b.loneLf;
                if (others) {
                    stop = Stop::MixedEnds;
                    break;
                }
            }
            crCarry = carry;
            if constexpr (!intoChars) {
                if (quint64 nonAscii = bits(v0, v1)) {
                    const qsizetype at =
                        out8 - reinterpret_cast<const uchar *>(m_bytes.constData());
                    do {
                        const unsigned i = unsigned(_tzcnt_u64(nonAscii));
                        nonAscii = _blsr_u64(nonAscii);
                        const quint64 before = (quint64(1) << i) - 1;
                        countNonAscii(p + i, at + i - _mm_popcnt_u64(b.dropped & before));
                    } while (nonAscii);
                    if (m_unicodeLineEnd) {
                        stop = Stop::AtByte;
                        break;
                    }
                }
            }
            if constexpr (uniform == int(LineEnd::Lf) || uniform == int(LineEnd::Cr)) {
                store32<intoChars>(b.chars[0], 32, out16, out8);
                store32<intoChars>(b.chars[1], 32, out16, out8);
            } else {
                storeWithoutDropped<intoChars>(b.chars[0], quint32(b.dropped), out16, out8);
                storeWithoutDropped<intoChars>(b.chars[1], quint32(b.dropped >> 32), out16, out8);
            }
            if constexpr (uniform == mixedEnds)
                e = storeEnds(b, e);
            else
                pending += qsizetype(_mm_popcnt_u64(b.starts));
        }
        m_p = p;
        m_out16 = out16;
        m_out8 = out8;
        m_e = e;
        m_pending = pending;
        return stop;
    }

    // The blocks, taking the file's first kind of line end for all of them until a block
    // holds another; true if they ran to the end.
    template <bool intoChars> ZEMBRICK_AVX2 bool allBlocks() {
        if (m_uniform != mixedEnds) {
            Stop stop = Stop::MixedEnds;
            switch (m_uniform) {
            case int(LineEnd::CrLf):
                stop = blocks<intoChars, int(LineEnd::CrLf)>();
                break;
            case int(LineEnd::Lf):
                stop = blocks<intoChars, int(LineEnd::Lf)>();
                break;
            case int(LineEnd::Cr):
                stop = blocks<intoChars, int(LineEnd::Cr)>();
                break;
            }
            writePending();
            if (stop != Stop::MixedEnds)
                return stop == Stop::AtEnd;
            m_uniform = mixedEnds;
        }
        return blocks<intoChars, mixedEnds>() == Stop::AtEnd;
    }

    // ASCII bytes into characters; false at the first other byte (m_p left at its block).
    ZEMBRICK_AVX2 bool asciiPass() {
        // The vector blocks look one byte back and one past their 32.
        if (m_p == m_begin && m_p < m_end) {
            if (*m_p >= 0x80)
                return false;
            asciiByte();
        }
        if (!allBlocks<true>())
            return false;
        while (m_p < m_end) {
            if (*m_p >= 0x80)
                return false;
            asciiByte();
        }
        return true;
    }

    void asciiByte() {
        roomForEnds(1);
        const int c = lineEndByte(*m_p);
        if (c >= 0)
            *m_out16++ = char16_t(c);
        ++m_p;
    }

    qsizetype bytesOut() const {
        return m_out8 - reinterpret_cast<const uchar *>(m_bytes.constData());
    }

    ZEMBRICK_AVX2 void scalarByte() {
        roomForEnds(1);
        const uchar b = *m_p;
        if (b >= 0x80)
            countNonAscii(m_p, bytesOut());
        const int c = lineEndByte(b);
        if (c >= 0)
            *m_out8++ = uchar(c);
        ++m_p;
    }

    // The rest of the bytes, squeezed, with the count of what decides their encoding.
    ZEMBRICK_AVX2 bool bytePass() {
        if (m_p == m_begin && m_p < m_end)
            scalarByte();
        if (!allBlocks<false>())
            return false;
        while (m_p < m_end)
            scalarByte();
        return !m_unicodeLineEnd;
    }

    // The squeezed bytes into characters after the ASCII ones.
    ZEMBRICK_AVX2 TextEncoding decodeBytes(bool bom) {
        const auto *bytes = reinterpret_cast<const uchar *>(m_bytes.constData());
        const qsizetype size = m_bytes.size();
        if (!bom && m_strayRuns > 0 && !(m_multiByte > 0 && m_multiByte >= m_strayRuns)) {
            // Latin-1, one character per byte.
            qsizetype i = 0;
            for (; size - i >= 16; i += 16, m_out16 += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(m_out16), _mm256_cvtepu8_epi16(v));
            }
            for (; i < size; ++i)
                *m_out16++ = bytes[i];
            return TextEncoding::Latin1;
        }
        // The stretches between stray bytes are valid UTF-8.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        auto *out = reinterpret_cast<QChar *>(m_out16);
        qsizetype from = 0;
        for (const qsizetype stray : std::as_const(m_strays)) {
            out = decoder.appendToBuffer(
                out, QByteArrayView(reinterpret_cast<const char *>(bytes + from), stray - from));
            *out++ = QChar(char16_t(0xDC00 | bytes[stray]));
            from = stray + 1;
        }
        out = decoder.appendToBuffer(
            out, QByteArrayView(reinterpret_cast<const char *>(bytes + from), size - from));
        m_out16 = reinterpret_cast<char16_t *>(out);
        return TextEncoding::Utf8;
    }
};

// Writes text back with its line ends. ASCII goes 32 characters at a time: packed to bytes and
// stored whole, then for each line end (two per block cost no branch) the rest of the block is
// stored again one place further on where a CR goes in front of the LF. Blocks with other
// characters go one character at a time.
class Joiner {
public:
    explicit Joiner(const DecodedText &decoded)
        : m_begin(reinterpret_cast<const char16_t *>(decoded.text.constData()))
        , m_end(m_begin + decoded.text.size())
        , m_in(m_begin)
        , m_ends(decoded.lineEnds.constData())
        , m_endCount(decoded.lineEnds.size())
        , m_latin1(decoded.encoding == TextEncoding::Latin1) {
        // Enough for ASCII with every line end a CR LF; other characters make room as they come.
        m_bytes =
            QByteArray(decoded.text.size() + decoded.lineEnds.size() + 256, Qt::Uninitialized);
        m_o = reinterpret_cast<uchar *>(m_bytes.data());
        if (decoded.encoding == TextEncoding::Utf8WithBom) {
            std::memcpy(m_o, "\xEF\xBB\xBF", 3);
            m_o += 3;
        }
    }

    // False where the text holds a surrogate that is neither half of a pair nor a stray byte,
    // which the portable path writes.
    ZEMBRICK_AVX2 bool run(QByteArray &result) {
        // While the line ends are all of one kind the blocks need not look them up.
        auto [uniform, upTo] = firstRun();
        while (m_in < m_end) {
            bool withinRun = true;
            switch (uniform) {
            case int(LineEnd::CrLf):
                withinRun = blocks<int(LineEnd::CrLf)>(upTo);
                break;
            case int(LineEnd::Lf):
                withinRun = blocks<int(LineEnd::Lf)>(upTo);
                break;
            case int(LineEnd::Cr):
                withinRun = blocks<int(LineEnd::Cr)>(upTo);
                break;
            default:
                blocks<mixedEnds>(0);
                break;
            }
            if (!withinRun) {
                uniform = mixedEnds;
                continue;
            }
            const bool rest = m_end - m_in < 64;
            if (!slowly(rest ? m_end : qMin(m_in + 32, m_end), !rest))
                return false;
        }
        m_bytes.truncate(m_o - reinterpret_cast<const uchar *>(m_bytes.constData()));
        result = std::move(m_bytes);
        return true;
    }

private:
    const char16_t *const m_begin;
    const char16_t *const m_end;
    const char16_t *m_in;
    const LineEnd *const m_ends;
    const qsizetype m_endCount;
    qsizetype m_line = 0;
    const bool m_latin1;
    QByteArray m_bytes;
    uchar *m_o;

    void room(qsizetype n) {
        const qsizetype used = m_o - reinterpret_cast<const uchar *>(m_bytes.constData());
        if (m_bytes.size() - used >= n)
            return;
        m_bytes.resize(qMax(m_bytes.size() * 2, used + n));
        m_o = reinterpret_cast<uchar *>(m_bytes.data()) + used;
    }

    LineEnd endAt(qsizetype line) const { return line < m_endCount ? m_ends[line] : LineEnd::CrLf; }

    // 32 characters at p as bytes; all must be ASCII.
    ZEMBRICK_AVX2 static __m256i packed(const char16_t *p) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 16));
        return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
    }

    // One line end at place k of the block at in, of the given kind, after s inserted CRs:
    // the rest of the block again one place on for a CR LF, and the CR or LF at k.
    ZEMBRICK_AVX2 static unsigned lineEnd(const char16_t *in, uchar *o, unsigned k, unsigned s,
                                          LineEnd kind, bool real) {
        const unsigned crLf = real && kind == LineEnd::CrLf;
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + k + s + crLf), packed(in + k));
        o[k + s] = kind == LineEnd::Lf ? '\n' : '\r';
        return crLf;
    }

    // A block's bytes with its one line end, at k (32: none), written as kind: the CR or LF in
    // place, or for a CR LF a CR there and the rest one place on, the last byte beyond the 32.
    ZEMBRICK_AVX2 static unsigned oneLineEnd(uchar *o, __m256i bytes, __m256i isLf, unsigned k,
                                             LineEnd kind) {
        const unsigned crLf = k < 32 && kind == LineEnd::CrLf;
        const __m256i flip = _mm256_set1_epi8(kind == LineEnd::Lf ? 0 : '\r' ^ '\n');
        const __m256i here = _mm256_xor_si256(bytes, _mm256_and_si256(isLf, flip));
        const __m256i later =
            _mm256_alignr_epi8(bytes, _mm256_permute2x128_si256(bytes, bytes, 0x08), 15);
        const __m256i from = _mm256_loadu_si256(
            reinterpret_cast<const __m256i *>(tables.fromK.data() + 32 - (crLf ? k + 1 : 32)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + 1), bytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o), _mm256_blendv_epi8(here, later, from));
        return crLf;
    }

    // Stops before a block it cannot take and before the last 64 characters. With uniform set,
    // every line end up to line upTo is of that kind, and a block that reaches past it stops
    // the run (false).
    template <int uniform> ZEMBRICK_AVX2 bool blocks(qsizetype upTo) {
        const char16_t *const end = m_end;
        const char16_t *in = m_in;
        uchar *o = m_o;
        qsizetype line = m_line;
        uchar *limit = reinterpret_cast<uchar *>(m_bytes.data()) + m_bytes.size();
        const __m256i high = _mm256_set1_epi16(short(0xFF80));
        bool withinRun = true;
        // A block reads up to 64 characters: its own and the 32 from a line end on.
        for (; end - in >= 64; in += 32) {
            if (limit - o < 128) {
                m_o = o;
                room(128);
                o = m_o;
                limit = reinterpret_cast<uchar *>(m_bytes.data()) + m_bytes.size();
            }
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + 16));
            // The ASCII characters before the first other one, if any, are taken as a block of
            // their own; what is written past them is written over later.
            unsigned taken = 32;
            if (!_mm256_testz_si256(_mm256_or_si256(a, b), high)) {
                const __m256i zero = _mm256_setzero_si256();
                const __m256i ascii =
                    _mm256_packs_epi16(_mm256_cmpeq_epi16(_mm256_and_si256(a, high), zero),
                                       _mm256_cmpeq_epi16(_mm256_and_si256(b, high), zero));
                taken = _tzcnt_u32(
                    ~quint32(_mm256_movemask_epi8(_mm256_permute4x64_epi64(ascii, 0xD8))));
                if (!taken)
                    break;
            }
            __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
            const __m256i isLf = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n'));
            quint32 lfs = _bzhi_u32(quint32(_mm256_movemask_epi8(isLf)), taken);
            const unsigned n = unsigned(_mm_popcnt_u32(lfs));
            unsigned s = 0;
            if constexpr (uniform != mixedEnds) {
                if (line + n > upTo) {
                    withinRun = false;
                    break;
                }
            }
            if constexpr (uniform == int(LineEnd::Lf)) {
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(o), bytes);
            } else if constexpr (uniform == int(LineEnd::Cr)) {
                bytes =
                    _mm256_xor_si256(bytes, _mm256_and_si256(isLf, _mm256_set1_epi8('\r' ^ '\n')));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(o), bytes);
            } else {
                // Lines of 32 characters or more leave one line end in a block at most.
                const LineEnd kind = uniform == mixedEnds ? endAt(line) : LineEnd::CrLf;
                if (Q_LIKELY(n <= 1)) {
                    if (uniform == mixedEnds && n && kind > LineEnd::Cr)
                        break;
                    s = oneLineEnd(o, bytes, isLf, _tzcnt_u32(lfs), kind);
                } else {
                    _mm256_storeu_si256(reinterpret_cast<__m256i *>(o), bytes);
                    bool unicode = false;
                    for (qsizetype l = line; lfs; lfs = _blsr_u32(lfs), ++l)
                        unicode |= endAt(l) > LineEnd::Cr;
                    if (unicode)
                        break;
                    lfs = _bzhi_u32(quint32(_mm256_movemask_epi8(isLf)), taken);
                    for (qsizetype l = line; lfs; lfs = _blsr_u32(lfs), ++l)
                        s += lineEnd(in, o, _tzcnt_u32(lfs), s, endAt(l), true);
                }
            }
            o += taken + s;
            line += n;
            if (taken < 32) {
                in += taken;
                break;
            }
        }
        m_in = in;
        m_o = o;
        m_line = line;
        return withinRun;
    }

    // The line ends of the record's first run of one kind, and where that run ends; a run of
    // CR LF to the end of the record goes on past it.
    static constexpr int mixedEnds = -1;

    ZEMBRICK_AVX2 std::pair<int, qsizetype> firstRun() const {
        if (!m_endCount || m_ends[0] > LineEnd::Cr)
            return {mixedEnds, 0};
        const __m256i first = _mm256_set1_epi8(char(m_ends[0]));
        qsizetype i = 0;
        for (; m_endCount - i >= 32; i += 32) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(m_ends + i));
            if (const quint32 other = ~quint32(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, first))))
                return {int(m_ends[0]), i + _tzcnt_u32(other)};
        }
        while (i < m_endCount && m_ends[i] == m_ends[0])
            ++i;
        if (i == m_endCount && m_ends[0] == LineEnd::CrLf)
            return {int(LineEnd::CrLf), std::numeric_limits<qsizetype>::max() / 2};
        return {int(m_ends[0]), i};
    }

    void put(uchar b) { *m_o++ = b; }

    void putUtf8(char32_t c) {
        if (c < 0x80) {
            put(uchar(c));
        } else if (c < 0x800) {
            put(uchar(0xC0 | (c >> 6)));
            put(uchar(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            put(uchar(0xE0 | (c >> 12)));
            put(uchar(0x80 | ((c >> 6) & 0x3F)));
            put(uchar(0x80 | (c & 0x3F)));
        } else {
            put(uchar(0xF0 | (c >> 18)));
            put(uchar(0x80 | ((c >> 12) & 0x3F)));
            put(uchar(0x80 | ((c >> 6) & 0x3F)));
            put(uchar(0x80 | (c & 0x3F)));
        }
    }

    void putChar(char16_t c) {
        if (m_latin1)
            put(c <= 0xFF ? uchar(c) : uchar('?'));
        else
            putUtf8(c);
    }

    // The characters up to end (one more if that would split a pair) one at a time; with
    // untilAscii only those before the next ASCII character after the first.
    bool slowly(const char16_t *end, bool untilAscii) {
        if (end < m_end && QChar::isHighSurrogate(end[-1]))
            ++end;
        // A line end is at most three bytes, and so is any other character.
        room((end - m_in) * 3 + 64);
        const char16_t *const first = m_in;
        for (; m_in < end; ++m_in) {
            const char16_t c = *m_in;
            if (untilAscii && c < 0x80 && m_in > first)
                break;
            if (c == u'\n') {
                switch (endAt(m_line++)) {
                case LineEnd::CrLf:
                    put('\r');
                    put('\n');
                    break;
                case LineEnd::Lf:
                    put('\n');
                    break;
                case LineEnd::Cr:
                    put('\r');
                    break;
                case LineEnd::ParagraphSeparator:
                    putChar(QChar::ParagraphSeparator);
                    break;
                case LineEnd::FrameStart:
                    putChar(0xFDD0);
                    break;
                case LineEnd::FrameEnd:
                    putChar(0xFDD1);
                    break;
                }
            } else if (m_latin1 || !QChar::isSurrogate(c)) {
                putChar(c);
            } else if (QChar::isHighSurrogate(c) && m_in + 1 < m_end &&
                       QChar::isLowSurrogate(m_in[1])) {
                putUtf8(QChar::surrogateToUcs4(c, m_in[1]));
                ++m_in;
            } else if (isStrayByteChar(c)) {
                // Not after a high surrogate: that would have made a pair above.
                put(uchar(c & 0xFF));
            } else {
                return false;
            }
        }
        return true;
    }
};

} // namespace

bool available() {
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
                             __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
    return avx2;
}

std::optional<DecodedText> decode(QByteArrayView bytes, bool bom) {
    const auto *begin = reinterpret_cast<const uchar *>(bytes.data());
    Splitter splitter(begin, begin + bytes.size());
    DecodedText result;
    if (!splitter.run(bom, result))
        return std::nullopt;
    return result;
}

std::optional<QByteArray> encode(const DecodedText &decoded) {
    QByteArray bytes;
    if (!Joiner(decoded).run(bytes))
        return std::nullopt;
    return bytes;
}

#else

bool available() {
    return false;
}

std::optional<DecodedText> decode(QByteArrayView, bool) {
    return std::nullopt;
}

std::optional<QByteArray> encode(const DecodedText &) {
    return std::nullopt;
}

#endif

} // namespace platform::vectorcodec
