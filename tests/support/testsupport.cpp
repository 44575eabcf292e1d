#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSettings>
#include <QWidget>

namespace testsupport {

std::unique_ptr<QTemporaryDir> isolateSettings() {
    auto dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dir->path().toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir->path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir->path());
    return dir;
}

QList<QWidget *> liveTopLevelWidgets() {
    QList<QWidget *> result;
    const QList<QWidget *> all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        // Qt keeps a few internal top-levels (menus, tooltips); count only windows of ours.
        if (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog ||
            w->windowType() == Qt::Tool)
            result.append(w);
    }
    return result;
}

QString saveScreenshot(QWidget *widget, const QString &name) {
    const QString dir = qEnvironmentVariable("ZEMBRICK_SCREENSHOTS");
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

} // namespace testsupport
