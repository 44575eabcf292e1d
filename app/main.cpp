#include "platform/fonts.h"
#include "shell/frmmdi.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::installFontSubstitutions();
    frmMDI mainWindow;
    mainWindow.showMaximized();
    return app.exec();
}
