#pragma once

#include <QPoint>
#include <QString>
#include <QStyle>
#include <QTemporaryDir>

#include <memory>

class QScrollBar;
class QWidget;

namespace testsupport {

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
