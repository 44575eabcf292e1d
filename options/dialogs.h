#pragma once

#include "options/facedialogs.h"
#include "settings/generatorsettings.h"

namespace options {

// Shows the Generator Options dialog modeless; an existing one is only brought to the front.
void showGenOpts();

// Every setting as the dialogs' controls hold it now. Reads the Generator Options dialog and the
// face dialog of every unit that is ticked for generation, creating them hidden where needed;
// faces of other units are read from their dialogs if those exist and are defaults otherwise.
settings::GenOpts readGenOpts();

} // namespace options
