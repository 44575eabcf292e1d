// The program as it starts, ending after its first drawing: bench_firstpaint_zembrick.
#include "firstpaint.h"
#include "shell/app.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("zembrick"));
    QuitAfterFirstPaint quit;
    return shell::run();
}
