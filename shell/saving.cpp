#include "shell/saving.h"

#include "platform/textcodec.h"
#include "shell/docnames.h"

namespace saving {

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

namespace {

bool unwritableAt(QStringView text, qsizetype i) {
    const QChar c = text.at(i);
    if (!c.isSurrogate() || platform::isStrayByteChar(c.unicode()))
        return false;
    if (c.isHighSurrogate())
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    return i == 0 || !text.at(i - 1).isHighSurrogate();
}

// Whether a Latin-1 text has something that UTF-8 can write and Latin-1 cannot: only then is
// the question about UTF-8 worth asking.
bool wantsUtf8(const DecodedText &contents) {
    for (const LineEnd end : contents.lineEnds) {
        if (end != LineEnd::CrLf && end != LineEnd::Lf && end != LineEnd::Cr)
            return true;
    }
    const QStringView text(contents.text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() > 0xFF && !unwritableAt(text, i))
            return true;
    }
    return false;
}

qsizetype countUnwritable(QStringView text, qsizetype from) {
    qsizetype n = 0;
    for (qsizetype i = from; i < text.size(); ++i)
        n += unwritableAt(text, i) ? 1 : 0;
    return n;
}

} // namespace

qsizetype firstUnwritable(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (unwritableAt(text, i))
            return i;
    }
    return -1;
}

Outcome saveText(DecodedText contents, const QString &fileName, const Ask &ask,
                 const textfile::Writer &write) {
    const TextEncoding own = contents.encoding;
    // The usual save: the encoder says it wrote every character as itself, and nothing is asked.
    bool held = true;
    QByteArray bytes = platform::encodeText(contents, &held);
    if (!held) {
        if (contents.encoding == TextEncoding::Latin1 && wantsUtf8(contents)) {
            if (!ask(docnames::writeAsUtf8Text(fileName)))
                return {false, own, {}};
            contents.encoding = TextEncoding::Utf8;
        }
        if (const qsizetype at = firstUnwritable(contents.text); at >= 0) {
            const QString question = docnames::writeAsQuestionMarkText(
                fileName, contents.text.at(at), countUnwritable(contents.text, at));
            if (!ask(question))
                return {false, own, {}};
        }
        bytes = platform::encodeText(contents);
    }
    bytes.append("\r\n");
    const QString error = write(fileName, bytes);
    if (!error.isEmpty())
        return {false, own, docnames::cantSaveText(fileName, error)};
    return {true, contents.encoding, {}};
}

} // namespace saving
