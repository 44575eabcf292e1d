#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStyle>
#include <QTemporaryDir>

#include <memory>

class QScrollBar;
class QWidget;

namespace testsupport {

// The one object of type T and that objectName below root; a missing or doubled one ends the run.
template <typename T> T *named(const QObject *root, const QString &name) {
    const QList<T *> found = root->findChildren<T *>(name);
    if (found.size() != 1)
        qFatal("%lld of %s named %s", qlonglong(found.size()), T::staticMetaObject.className(),
               qPrintable(name));
    return found.first();
}

// Triggers the menu entry of that objectName, as choosing it does.
inline void trigger(const QObject *root, const QString &name) {
    named<QAction>(root, name)->trigger();
}

// Points QSettings and the XDG folders into a fresh temporary folder, so a test never touches the
// user's own settings. Keep the returned folder alive for the test's duration.
std::unique_ptr<QTemporaryDir> isolateSettings();

// Top-level widgets that are still alive (hidden ones included), for cleanup() leak checks.
QList<QWidget *> liveTopLevelWidgets();

// Saves a grab of the widget as PNG under $ZEMBRICK_SCREENSHOTS (if set); returns the path or "".
QString saveScreenshot(QWidget *widget, const QString &name);
// Whether $ZEMBRICK_SCREENSHOTS names a folder for the pictures; a test that only takes pictures
// skips without it.
bool screenshotsAsked();

// Centre of one part of a scroll bar (arrow, trough, thumb) as its style lays it out, for clicks.
QPoint scrollBarPart(const QScrollBar *bar, QStyle::SubControl part);

} // namespace testsupport
