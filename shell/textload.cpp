/*
 * Builds a text document on a worker thread while a nested event loop keeps the caller responsive.
 * The worker fills the shared result, and the caller reads it only after joining the worker. A
 * failed read leaves it empty.
 */
#include "shell/textload.h"

#include "platform/textbox.h"
#include "shell/textfile.h"

#include <QEventLoop>
#include <QTextDocument>
#include <QThread>

namespace textload {

std::optional<LoadedText> loadTextFile(const QString &fileName) {
    QThread *const caller = QThread::currentThread();
    std::optional<LoadedText> result;
    QEventLoop loop;
    QThread *worker = QThread::create([&result, fileName, caller] {
        const std::optional<QByteArray> bytes = textfile::readWholeFile(fileName);
        if (!bytes)
            return;
        const platform::DecodedText decoded = platform::decodeText(*bytes);
        // A document without a layout can be filled here and handed over once whole.
        auto document = std::make_unique<QTextDocument>();
        platform::fillDocument(*document, decoded);
        // Qt lets only the thread that owns an object push it to another, so this runs in the
        // worker.
        document->moveToThread(caller);
        result = LoadedText{std::move(document), decoded.encoding};
    });
    // The quit call is queued to the caller's thread, so a worker that finishes before exec still
    // ends the loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    return result;
}

} // namespace textload
