#pragma once

#include "support/testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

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

// A small tmpfs of its own, filled to the last byte once the test has put its files there.
// Mounting needs root; reason() says why it could not be had.
class FullDisk {
public:
    explicit FullDisk(const char *size = "size=64k") {
        if (!m_dir.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
        } else if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0,
                           size) != 0) {
            m_reason = QStringLiteral("cannot mount a tmpfs (%1); run as root to test a full file "
                                      "system")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            m_mounted = true;
        }
    }
    ~FullDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString reason() const { return m_reason; }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QString write(const QString &name, const QByteArray &bytes) const {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }
    // Takes every block that is left; true once the file system refuses even one more byte.
    bool fill() const {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
        return filler.error() != QFileDevice::NoError;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_reason;
};

} // namespace shelltest
