/*
 * Holds one guarded pointer per picker; Qt clears it when the window is destroyed, so the next
 * call builds a new one instead of touching freed memory.
 */
#include "tools/tools.h"

#include "platform/formbuilder.h"
#include "tools/frmcolorbars.h"
#include "tools/frmtexture.h"
#include "tools/onewindow.h"

#include <QPointer>

namespace tools {

namespace {

QPointer<frmColorBars> colorPicker;
QPointer<frmtexture> texturePicker;

} // namespace

void showColorPicker() {
    platform::showOrRaise(theOne(colorPicker, [] { return new frmColorBars; }));
}

void showTexturePicker() {
    platform::showOrRaise(theOne(texturePicker, [] { return new frmtexture; }));
}

} // namespace tools
