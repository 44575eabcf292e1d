#include "shell/app.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    // Ties the windows to the installed desktop entry (Wayland's app id): its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("zembrick"));
    return shell::run();
}
