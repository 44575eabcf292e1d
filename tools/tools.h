#pragma once

#include "tools/aboutbox.h"
#include "tools/appicon.h"

// The free-standing tool windows of the program: the two pickers here, the About boxes and the
// icon beside them. Each show* opens its window modeless, or brings the one already open to the
// front; every window destroys itself when closed.
namespace tools {

void showColorPicker();
void showTexturePicker();

} // namespace tools
