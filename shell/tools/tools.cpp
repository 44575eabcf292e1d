/*
 * Does nothing when a picker or about box is requested, and supplies a null icon.
 */
#include "shell/tools/tools.h"

namespace tools {

void showColorPicker() {}
void showTexturePicker() {}
void showAboutZembrick() {}
void showAboutHexmaven() {}
void showAboutTintory() {}
QIcon appIcon() { return {}; }

} // namespace tools
