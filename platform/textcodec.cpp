#include "platform/textcodec.h"

namespace platform {

namespace {

constexpr char16_t frameStart = 0xFDD0; // QTextBeginningOfFrame
constexpr char16_t frameEnd = 0xFDD1;   // QTextEndOfFrame

const QByteArray utf8Bom("\xEF\xBB\xBF");

QString decodeCharacters(QByteArrayView bytes, TextEncoding *encoding) {
    QByteArrayView body = bytes;
    const bool bom = bytes.startsWith(utf8Bom);
    if (bom)
        body = bytes.sliced(utf8Bom.size());
    QString text = QString::fromUtf8(body);
    // Only a text that encodes back to the very same bytes is taken as UTF-8.
    if (text.toUtf8() == body) {
        *encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        return text;
    }
    *encoding = TextEncoding::Latin1;
    return QString::fromLatin1(bytes);
}

bool fitsLatin1(const QString &text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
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
    const QString chars = decodeCharacters(bytes, &result.encoding);
    result.text.reserve(chars.size());
    const qsizetype n = chars.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars.at(i).unicode();
        LineEnd end;
        if (c == u'\r') {
            if (i + 1 < n && chars.at(i + 1) == QLatin1Char('\n')) {
                end = LineEnd::CrLf;
                ++i;
            } else {
                end = LineEnd::Cr;
            }
        } else if (c == u'\n') {
            end = LineEnd::Lf;
        } else if (c == QChar::ParagraphSeparator) {
            end = LineEnd::ParagraphSeparator;
        } else if (c == frameStart) {
            end = LineEnd::FrameStart;
        } else if (c == frameEnd) {
            end = LineEnd::FrameEnd;
        } else {
            result.text.append(QChar(c));
            continue;
        }
        result.text.append(QLatin1Char('\n'));
        result.lineEnds.append(end);
    }
    return result;
}

QByteArray encodeText(const DecodedText &decoded) {
    QString chars;
    chars.reserve(decoded.text.size() + decoded.lineEnds.size());
    qsizetype line = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype nl = decoded.text.indexOf(QLatin1Char('\n'), from);
        if (nl < 0)
            break;
        chars.append(QStringView(decoded.text).sliced(from, nl - from));
        chars.append(line < decoded.lineEnds.size() ? lineEndText(decoded.lineEnds.at(line))
                                                    : QStringLiteral("\r\n"));
        ++line;
        from = nl + 1;
    }
    chars.append(QStringView(decoded.text).sliced(from));

    switch (decoded.encoding) {
    case TextEncoding::Latin1:
        if (fitsLatin1(chars))
            return chars.toLatin1();
        return chars.toUtf8();
    case TextEncoding::Utf8WithBom:
        return utf8Bom + chars.toUtf8();
    case TextEncoding::Utf8:
        break;
    }
    return chars.toUtf8();
}

} // namespace platform
