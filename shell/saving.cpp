#include "shell/saving.h"

#include "platform/textcodec.h"
#include "shell/docnames.h"

namespace saving {

using platform::DecodedText;
using platform::LineEnd;
using platform::TextEncoding;

namespace {

// Whether a Latin-1 text has something that UTF-8 can write and Latin-1 cannot: only then is
// the question about UTF-8 worth asking.
bool wantsUtf8(const DecodedText &contents) {
    for (const LineEnd end : contents.lineEnds) {
        if (end != LineEnd::CrLf && end != LineEnd::Lf && end != LineEnd::Cr)
            return true;
    }
    // The stretches between the characters that no encoding can write.
    const QStringView text(contents.text);
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype at = platform::nextUnwritable(text, from);
        if (!platform::encodingHolds(text.sliced(from, at - from), TextEncoding::Latin1))
            return true;
        from = at + 1;
    }
    return false;
}

qsizetype countUnwritable(QStringView text, qsizetype from) {
    qsizetype n = 0;
    for (qsizetype i = platform::nextUnwritable(text, from); i < text.size();
         i = platform::nextUnwritable(text, i + 1))
        ++n;
    return n;
}

} // namespace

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
        if (const qsizetype at = platform::nextUnwritable(contents.text);
            at < contents.text.size()) {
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
