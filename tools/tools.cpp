#include "tools/tools.h"

#include "platform/formbuilder.h"
#include "tools/aboutbox.h"
#include "tools/appicon.h"
#include "tools/frmcolorbars.h"
#include "tools/frmtexture.h"

#include <QCoreApplication>
#include <QPointer>

namespace tools {

namespace {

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

QPointer<frmColorBars> colorPicker;
QPointer<frmtexture> texturePicker;
QPointer<AboutBox> aboutZembrick;
QPointer<AboutBox> aboutHexmaven;
QPointer<AboutBox> aboutTintory;

} // namespace

void showColorPicker() {
    platform::showOrRaise(theOne(colorPicker, [] { return new frmColorBars; }));
}

void showTexturePicker() {
    platform::showOrRaise(theOne(texturePicker, [] { return new frmtexture; }));
}

void showAboutZembrick() {
    platform::showOrRaise(theOne(aboutZembrick, [] { return new AboutBox(aboutZembrickTexts()); }));
}

void showAboutHexmaven() {
    platform::showOrRaise(theOne(aboutHexmaven, [] { return new AboutBox(aboutHexmavenTexts()); }));
}

void showAboutTintory() {
    platform::showOrRaise(theOne(aboutTintory, [] { return new AboutBox(aboutTintoryTexts()); }));
}

QIcon appIcon() {
    static const QIcon icon = makeAppIcon();
    return icon;
}

} // namespace tools
