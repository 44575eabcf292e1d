#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tools {

// The one window of its kind, created first if there is none. A window closed a moment ago may
// still wait for its deletion; it is hidden then and counts as gone.
template <typename Window, typename Make> Window *theOne(QPointer<Window> &window, Make make) {
    if (!window || window->isHidden()) {
        window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A tool window does not keep the program running once the main window has closed.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // ...and goes with the program when it ends.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window,
                         [w = window.data()] { delete w; });
    }
    return window;
}

} // namespace tools
