#include "platform/formbuilder.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace platform {

void showOrRaise(QWidget *window) {
    if (!window)
        return;
    window->show();
    // Raising and activating alone leave a minimised window where it is, on every desktop.
    if (window->windowState() & Qt::WindowMinimized)
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    if (auto *child = qobject_cast<QMdiSubWindow *>(window)) {
        if (QMdiArea *area = child->mdiArea())
            area->setActiveSubWindow(child);
    }
    window->raise();
    window->activateWindow();
}

} // namespace platform
