#pragma once

#include "platform/textcodec.h"

#include <QString>

#include <memory>
#include <optional>

class QTextDocument;

// Loading a text file of any size without freezing the window.
namespace textload {

struct LoadedText {
    std::unique_ptr<QTextDocument> document; // lives in the calling thread, without a layout
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
};

// Reads, decodes and builds the document in a worker thread. Meanwhile the calling (GUI) thread
// keeps painting and answering the window manager, but takes no input, so no command reaches a
// document that is still loading. Nothing when the name is not a readable regular file.
std::optional<LoadedText> loadTextFile(const QString &fileName);

} // namespace textload
