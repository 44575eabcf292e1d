#pragma once

#include "platform/decodedtext.h"
#include "shell/textfile.h"

#include <QString>

#include <functional>

// What a save decides, apart from any window: the encoding the text goes out in, what the user
// is asked before anything is written, the bytes with their final CR LF, and what the user is
// told afterwards.
namespace saving {

// A question with Yes and No; true for Yes.
using Ask = std::function<bool(const QString &question)>;

struct Outcome {
    // The file holds the text now, in this encoding.
    bool written = false;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    // What the user is to be told; empty when there is nothing to tell.
    QString message;
};

// Writes contents and one CR LF to fileName. Nothing goes out in another encoding than the
// file's own, nor as '?', unless the user said Yes to it; a No writes nothing and tells nothing.
Outcome saveText(platform::DecodedText contents, const QString &fileName, const Ask &ask,
                 const textfile::Writer &write);

} // namespace saving
