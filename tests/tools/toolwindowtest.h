#pragma once

#include "support/testsupport.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// Helpers for the tests of the free tool windows.
namespace toolwindowtest {

// Deletes what close() left for deferred deletion.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes every window, lets the closed ones go, and reports any that stayed.
inline bool closeAllWindows() {
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        w->close();
    flushDeletes();
    return testsupport::liveTopLevelWidgets().isEmpty();
}

// The shown top-level windows of that object name.
inline QList<QWidget *> visibleNamed(const QString &name) {
    QList<QWidget *> found;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->objectName() == name && w->isVisible())
            found.append(w);
    }
    return found;
}

// Runs show and returns the one window it shows under that name (null if not exactly one).
template <typename Show> QWidget *showOnly(Show show, const QString &name) {
    show();
    const QList<QWidget *> found = visibleNamed(name);
    return found.size() == 1 ? found.first() : nullptr;
}

} // namespace toolwindowtest
