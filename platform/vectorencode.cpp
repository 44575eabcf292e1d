#include "platform/textcodecvector.h"

#include "platform/vectorblocks.h"

#include <QChar>

#include <cstring>
#include <limits>

namespace platform::vectorcodec {

#if defined(ZEMBRICK_VECTOR_CODEC)

namespace {

// Writes text back with its line ends. ASCII goes 32 characters at a time, packed to bytes: a
// block with one line end is finished with one blend (a CR in place of the LF, or a CR before
// it and the rest one place on); one with more is stored again from each line end on. While the
// record's line ends are all of one kind, they are not looked up. Other characters go one at a
// time.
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

std::optional<QByteArray> encode(const DecodedText &decoded) {
    QByteArray bytes;
    if (!Joiner(decoded).run(bytes))
        return std::nullopt;
    return bytes;
}

#else

std::optional<QByteArray> encode(const DecodedText &) {
    return std::nullopt;
}

#endif

} // namespace platform::vectorcodec
