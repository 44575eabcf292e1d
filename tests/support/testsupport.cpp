/*
 * Gives tests a private settings folder, a list of windows still alive, pictures on request and
 * click points in scroll bars. The functions keep no state of their own, but isolateSettings
 * changes the environment and the QSettings paths for the whole process. Both picture functions
 * read the same environment variable on each call.
 */
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionSlider>
#include <QWidget>

namespace testsupport {

std::unique_ptr<QTemporaryDir> isolateSettings() {
    auto dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dir->path().toLocal8Bit());
    // QSettings objects that already exist keep their old path, so this has to run before the code
    // under test creates one.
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

bool screenshotsAsked() {
    return !qEnvironmentVariableIsEmpty("ZEMBRICK_SCREENSHOTS");
}

QString saveScreenshot(QWidget *widget, const QString &name) {
    const QString dir = qEnvironmentVariable("ZEMBRICK_SCREENSHOTS");
    // Without a folder the widget is not rendered at all.
    if (dir.isEmpty())
        return {};
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    widget->grab().save(path);
    return path;
}

QPoint scrollBarPart(const QScrollBar *bar, QStyle::SubControl part) {
    // QScrollBar's own initStyleOption is protected, so the option is filled by hand. The thumb's
    // rectangle depends on the range, page step and slider position.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        opt.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar).center();
}

} // namespace testsupport
