/*
 * Sets fonts and icon before the main window exists; the window is a local that outlives the event
 * loop.
 */
#include "shell/app.h"

#include "platform/fonts.h"
#include "shell/frmmdi.h"
#include "tools/tools.h"

#include <QApplication>

namespace shell {

int run() {
    platform::installFontSubstitutions();
    QApplication::setWindowIcon(tools::appIcon());
    frmMDI mainWindow;
    mainWindow.startUp();
    return QApplication::exec();
}

} // namespace shell
