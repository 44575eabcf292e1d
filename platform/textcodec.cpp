#include "platform/textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

// Files reach any size through the recent-file list. Their characters go through Qt's own
// converters; plain loops only split the line ends and find the stray bytes of a file that is
// not quite UTF-8.

namespace platform {

namespace {

constexpr char16_t frameStart = 0xFDD0; // QTextBeginningOfFrame
constexpr char16_t frameEnd = 0xFDD1;   // QTextEndOfFrame

const QByteArray utf8Bom("\xEF\xBB\xBF");

constexpr bool isContinuation(uchar b) {
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts a non-ASCII byte at p, or 0 if there is
// none: no overlong forms, no surrogates, nothing beyond U+10FFFF.
int sequenceLength(const uchar *p, const uchar *end) {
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

// The first byte from p on that is not ASCII, or end.
const uchar *skipAscii(const uchar *p, const uchar *end) {
    // Eight bytes at a time while none of them has its top bit set.
    for (quint64 word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if (word & 0x8080808080808080u)
            break;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// The valid UTF-8 sequences and the runs of stray bytes between them, which decide whether a
// file that is not UTF-8 throughout is UTF-8 with a few stray bytes or Latin-1.
bool mostlyUtf8(const uchar *p, const uchar *end) {
    qsizetype multiByte = 0;
    qsizetype strayRuns = 0;
    bool inStrayRun = false;
    while (p < end) {
        if (const uchar *const ascii = skipAscii(p, end); ascii != p) {
            p = ascii;
            inStrayRun = false;
            continue;
        }
        const int n = sequenceLength(p, end);
        if (n) {
            ++multiByte;
            p += n;
        } else {
            strayRuns += inStrayRun ? 0 : 1;
            ++p;
        }
        inStrayRun = n == 0;
    }
    return multiByte >= strayRuns;
}

// A BOM at the start of a stretch is a character there, not a mark: the file's own BOM is gone.
QStringDecoder utf8Decoder() {
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                    QStringDecoder::Flag::ConvertInitialBom);
}

// UTF-8 that holds stray bytes: valid stretches go through Qt's decoder, and each stray byte
// becomes its stand-in character.
QString decodeWithStrayBytes(const uchar *p, const uchar *end) {
    QStringDecoder decoder = utf8Decoder();
    QString text(end - p, Qt::Uninitialized); // never more characters than bytes
    QChar *out = text.data();
    const uchar *valid = p;
    while ((p = skipAscii(p, end)) < end) {
        if (const int n = sequenceLength(p, end)) {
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
    text.truncate(out - text.constData());
    return text;
}

bool isLineEndChar(char16_t c) {
    // Most characters of a file are past '\r' and short of the Unicode line ends.
    if (c > u'\r' && c < QChar::ParagraphSeparator)
        return false;
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == frameStart ||
           c == frameEnd;
}

LineEnd lineEndAt(const char16_t *p, const char16_t *end, qsizetype *width) {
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

// Turns every line end of text into '\n' in place and records what each was.
void splitInPlace(QString &text, QList<LineEnd> &ends) {
    if (text.isEmpty())
        return;
    auto *const begin = reinterpret_cast<char16_t *>(text.data());
    const char16_t *const end = begin + text.size();
    const char16_t *in = begin;
    char16_t *out = begin;
    while (in < end) {
        if (!isLineEndChar(*in)) {
            *out++ = *in++;
            continue;
        }
        qsizetype width = 1;
        ends.append(lineEndAt(in, end, &width));
        in += width;
        *out++ = u'\n';
    }
    text.truncate(out - begin);
}

// The first surrogate from i on that is not half of a pair, or the end of chars.
qsizetype nextLoneSurrogate(QStringView chars, qsizetype i) {
    for (; i < chars.size(); ++i) {
        if (!chars[i].isSurrogate())
            continue;
        if (chars[i].isHighSurrogate() && i + 1 < chars.size() && chars[i + 1].isLowSurrogate())
            ++i;
        else
            break;
    }
    return i;
}

// Writes chars as UTF-8 at out: each stray byte's character as its byte, any other lone
// surrogate as '?', as toUtf8 writes it.
char *writeKeepingStrayBytes(char *out, QStringView chars, QStringEncoder &encoder) {
    qsizetype from = 0;
    for (qsizetype i = nextLoneSurrogate(chars, 0); i < chars.size();
         i = nextLoneSurrogate(chars, from)) {
        out = encoder.appendToBuffer(out, chars.sliced(from, i - from));
        const char16_t c = chars[i].unicode();
        *out++ = isStrayByteChar(c) ? char(c & 0xFF) : '?';
        from = i + 1;
    }
    return encoder.appendToBuffer(out, chars.sliced(from));
}

QStringView lineEndChars(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf:
        return u"\r\n";
    case LineEnd::Lf:
        return u"\n";
    case LineEnd::Cr:
        return u"\r";
    case LineEnd::ParagraphSeparator:
        return u"\u2029";
    case LineEnd::FrameStart:
        return u"\uFDD0";
    case LineEnd::FrameEnd:
        return u"\uFDD1";
    }
    return u"\r\n";
}

// Hands each stretch of text between its '\n's to line, and in place of each '\n' its recorded
// line end to end; ends beyond the record are CR LF.
template <typename Line, typename End>
void forEachLine(QStringView text, const QList<LineEnd> &ends, Line line, End end) {
    qsizetype count = 0;
    qsizetype from = 0;
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', from)) {
        line(text.sliced(from, lf - from));
        end(lineEndChars(count < ends.size() ? ends.at(count) : LineEnd::CrLf));
        ++count;
        from = lf + 1;
    }
    line(text.sliced(from));
}

} // namespace

QString lineEndText(LineEnd end) {
    return lineEndChars(end).toString();
}

DecodedText decodeText(QByteArrayView bytes) {
    DecodedText result;
    const bool bom = bytes.startsWith(utf8Bom);
    const QByteArrayView body = bom ? bytes.sliced(utf8Bom.size()) : bytes;
    result.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    const auto *begin = reinterpret_cast<const uchar *>(body.data());
    const auto *end = begin + body.size();
    if (body.isValidUtf8()) {
        result.text = utf8Decoder().decode(body);
    } else if (bom || mostlyUtf8(begin, end)) {
        // A file that is mostly UTF-8 keeps its few stray bytes.
        result.text = decodeWithStrayBytes(begin, end);
    } else {
        // One with no more UTF-8 in it than stray bytes is Latin-1 (or a code page close to
        // it), read one character per byte.
        result.text = QString::fromLatin1(body);
        result.encoding = TextEncoding::Latin1;
    }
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
    QChar *out = joined.data();
    const auto append = [&out](QStringView chars) {
        out = std::copy(chars.begin(), chars.end(), out);
    };
    forEachLine(text, ends, append, append);
    joined.truncate(out - joined.constData());
    return joined;
}

bool encodingHolds(QStringView text, TextEncoding encoding) {
    if (encoding != TextEncoding::Latin1)
        return true;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0xFF; });
}

qsizetype nextUnwritable(QStringView text, qsizetype from) {
    qsizetype i = nextLoneSurrogate(text, from);
    while (i < text.size() && isStrayByteChar(text[i].unicode()))
        i = nextLoneSurrogate(text, i + 1);
    return i;
}

bool encodingHolds(const DecodedText &decoded) {
    if (decoded.encoding == TextEncoding::Latin1) {
        for (const LineEnd end : decoded.lineEnds) {
            if (end != LineEnd::CrLf && end != LineEnd::Lf && end != LineEnd::Cr)
                return false;
        }
        return encodingHolds(decoded.text, decoded.encoding);
    }
    return nextUnwritable(decoded.text) == decoded.text.size();
}

namespace {

// The bytes a line end is written as in the encoding; Latin-1 has none of the Unicode ones.
QByteArrayView lineEndBytes(LineEnd end, bool latin1) {
    switch (end) {
    case LineEnd::CrLf:
        return "\r\n";
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::ParagraphSeparator:
        return latin1 ? "?" : "\xE2\x80\xA9";
    case LineEnd::FrameStart:
        return latin1 ? "?" : "\xEF\xB7\x90";
    case LineEnd::FrameEnd:
        return latin1 ? "?" : "\xEF\xB7\x91";
    }
    return "\r\n";
}

} // namespace

QByteArray encodeText(const DecodedText &decoded, bool *heldAll) {
    const bool latin1 = decoded.encoding == TextEncoding::Latin1;
    QStringEncoder encoder(latin1 ? QStringEncoder::Latin1 : QStringEncoder::Utf8,
                           QStringEncoder::Flag::Stateless);
    const QByteArrayView bom =
        decoded.encoding == TextEncoding::Utf8WithBom ? QByteArrayView(utf8Bom) : QByteArrayView();
    const QStringView text(decoded.text);
    // The whole text goes through the encoder in one call, its '\n's as they are, at `start`; the
    // line ends then take their own bytes, front to back in the same buffer. Every '\n' byte of
    // either encoding is one of the text's '\n's: a stray byte's is 0x80 or more, a lone
    // surrogate is '?'. Room for what the line ends add comes first, so the bytes written never
    // reach those still to be read.
    QByteArrayView endBytesOf[int(LineEnd::FrameEnd) + 1];
    for (int end = 0; end <= int(LineEnd::FrameEnd); ++end)
        endBytesOf[end] = lineEndBytes(LineEnd(end), latin1);
    // Ends recorded past the last '\n' are not written; '\n's past the record are CR LF.
    const qsizetype lineFeeds = text.count(u'\n');
    const auto endAt = [&](qsizetype i) {
        return endBytesOf[int(i < decoded.lineEnds.size() ? decoded.lineEnds.at(i)
                                                          : LineEnd::CrLf)];
    };
    qsizetype added = 0;
    for (qsizetype i = 0; i < lineFeeds; ++i)
        added += endAt(i).size() - 1;
    // One byte a character in Latin-1; at most three in UTF-8.
    const qsizetype start = bom.size() + added;
    QByteArray bytes(start + text.size() * (latin1 ? 1 : 3), Qt::Uninitialized);
    char *const staged = bytes.data() + start;
    char *stagedEnd = encoder.appendToBuffer(staged, text);
    // Qt's Latin-1 encoder writes '?' without reporting it.
    bool held = !latin1 || QtPrivate::isLatin1(text);
    if (!latin1 && encoder.hasError()) {
        // Rare: a lone surrogate, which may be a stray byte's.
        encoder.resetState();
        stagedEnd = writeKeepingStrayBytes(staged, text, encoder);
        held = encodingHolds(DecodedText{decoded.text, {}, decoded.encoding});
    }
    char *out = std::copy(bom.begin(), bom.end(), bytes.data());
    const char *in = staged;
    for (qsizetype i = 0; i < lineFeeds; ++i) {
        const char *const lf =
            static_cast<const char *>(std::memchr(in, '\n', size_t(stagedEnd - in)));
        const QByteArrayView endBytes = endAt(i);
        held = held && endBytes != "?";
        if (out != in)
            std::memmove(out, in, size_t(lf - in));
        out += lf - in;
        out = std::copy(endBytes.begin(), endBytes.end(), out);
        in = lf + 1;
    }
    if (out != in)
        std::memmove(out, in, size_t(stagedEnd - in));
    out += stagedEnd - in;
    bytes.truncate(out - bytes.constData());
    if (heldAll)
        *heldAll = held;
    return bytes;
}

} // namespace platform
