#pragma once

#include "support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// What the shell's window tests share: settings redirected into a temporary folder, a folder for
// fixture files, and the check that no window outlives its test.
namespace shelltest {

class Env {
public:
    QString path(const QString &name) const { return m_files.filePath(name); }
    QString folder() const { return m_files.path(); }

    // Writes a fixture file and returns its full name.
    QString write(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }

private:
    std::unique_ptr<QTemporaryDir> m_settings = testsupport::isolateSettings();
    QTemporaryDir m_files;
};

inline QByteArray contents(const QString &fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Runs the deletions that closed windows left pending; true if no window of ours is left.
inline bool noWindowLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return testsupport::liveTopLevelWidgets().isEmpty();
}

} // namespace shelltest
