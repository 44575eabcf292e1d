#include "platform/textcodecvector.h"

#include "platform/utf8.h"
#include "platform/vectorblocks.h"

#include <QStringDecoder>

#include <cstring>

namespace platform::vectorcodec {

#if defined(ZEMBRICK_VECTOR_CODEC)

namespace {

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
    QList<qsizetype> m_strays; // where the stray bytes are in m_bytes, while they are few
    bool m_tooManyStrays = false;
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
        // A file with many stray bytes is most likely Latin-1, which needs no list; should it
        // be UTF-8 after all, its stray bytes are found again.
        if (m_strays.size() < qMax<qsizetype>(4096, (m_end - m_begin) / 64))
            m_strays.append(at);
        else
            m_tooManyStrays = true;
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
        auto *out = reinterpret_cast<QChar *>(m_out16);
        if (m_tooManyStrays) {
            m_out16 =
                reinterpret_cast<char16_t *>(utf8::decodeWithStrayBytes(bytes, bytes + size, out));
            return TextEncoding::Utf8;
        }
        // The stretches between stray bytes are valid UTF-8.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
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

} // namespace

std::optional<DecodedText> decode(QByteArrayView bytes, bool bom) {
    const auto *begin = reinterpret_cast<const uchar *>(bytes.data());
    Splitter splitter(begin, begin + bytes.size());
    DecodedText result;
    if (!splitter.run(bom, result))
        return std::nullopt;
    return result;
}

#else

std::optional<DecodedText> decode(QByteArrayView, bool) {
    return std::nullopt;
}

#endif

} // namespace platform::vectorcodec
