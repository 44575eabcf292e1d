#include "shell/textload.h"

#include "platform/textbox.h"
#include "shell/textread.h"

#include <QEventLoop>
#include <QTextDocument>
#include <QThread>

#include <new>

namespace textload {

namespace {

// Runs in the worker thread.
LoadResult load(const QString &fileName, const loadlimits::MemoryFigures &memory, QThread *caller) {
    LoadResult result;
    try {
        const std::optional<textfile::OpenedFile> file = textfile::OpenedFile::open(fileName);
        if (!file)
            return result;
        result.why = loadlimits::memoryRefusal(file->size(), 0, memory);
        if (!result.why.isEmpty())
            return result;
        std::optional<QByteArray> bytes = file->readAll();
        if (!bytes)
            return result;
        const platform::DecodedText decoded = platform::decodeText(*bytes);
        bytes.reset(); // room for the document
        // Now that the lines are known: the longest of them is laid out whole once on screen.
        result.why =
            loadlimits::memoryRefusal(file->size(), loadlimits::longestLine(decoded.text), memory);
        if (result.why.isEmpty())
            result.why = loadlimits::longLineRefusal(decoded.text);
        if (!result.why.isEmpty())
            return result;
        // A document without a layout can be filled here and handed over once whole.
        auto document = std::make_unique<QTextDocument>();
        platform::fillDocument(*document, decoded);
        document->moveToThread(caller);
        result.loaded = LoadedText{std::move(document), decoded.encoding};
    } catch (const std::bad_alloc &) {
        result = LoadResult{std::nullopt, outOfMemory};
    }
    return result;
}

} // namespace

LoadResult loadTextFile(const QString &fileName) {
    return loadTextFile(fileName, loadlimits::currentMemory());
}

LoadResult loadTextFile(const QString &fileName, const loadlimits::MemoryFigures &memory) {
    QThread *const caller = QThread::currentThread();
    LoadResult result;
    QEventLoop loop;
    QThread *worker = QThread::create(
        [&result, fileName, memory, caller] { result = load(fileName, memory, caller); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // A thread that could not be made (no address space left for its stack) never finishes.
    if (!worker->isRunning() && !worker->isFinished()) {
        delete worker;
        return LoadResult{std::nullopt, outOfMemory};
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return result;
}

} // namespace textload
