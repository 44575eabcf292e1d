#pragma once

#include "platform/textcodec.h"
#include "shell/loadlimits.h"

#include <QString>
#include <QTextDocument>

#include <memory>
#include <optional>

// Loading a text file of any size without freezing the window.
namespace textload {

struct LoadedText {
    std::unique_ptr<QTextDocument> document; // lives in the calling thread, without a layout
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
};

struct LoadResult {
    std::optional<LoadedText> loaded;
    // Without a document: why it was refused, or empty when the name is not a readable regular
    // file.
    QString why;
};

// Reads, decodes and builds the document in a worker thread. Meanwhile the calling (GUI) thread
// keeps painting and answering the window manager, but takes no input, so no command reaches a
// document that is still loading. A file too large for the memory the program has, one with a
// line the text box cannot wrap in time, or one whose loading runs out of memory, is refused with
// the reason; nothing else changes.
LoadResult loadTextFile(const QString &fileName);
LoadResult loadTextFile(const QString &fileName, const loadlimits::MemoryFigures &memory);

inline const QString outOfMemory = QStringLiteral("There is not enough memory to hold it.");

} // namespace textload
