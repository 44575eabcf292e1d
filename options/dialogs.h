#pragma once

#include "settings/generatorsettings.h"

class FaceDialog;

namespace options {

// Shows the Generator Options dialog modeless; an existing one is only brought to the front.
void showGenOpts();

// The face options dialog of unit 1 to 10, created hidden with its defaults at the first call.
FaceDialog *faceDialog(int unit);
// Shows it modeless, creating it first if needed; an existing one is only brought to the front.
void showFaceDialog(int unit);

// The face dialog of a unit if it has been created, without creating it.
FaceDialog *existingFaceDialog(int unit);

// Every setting as the dialogs' controls hold it now. Reads the Generator Options dialog and the
// face dialog of every unit that is ticked for generation, creating them hidden where needed;
// faces of other units are read from their dialogs if those exist and are defaults otherwise.
settings::GenOpts readGenOpts();

// Destroys every option dialog, so that the next touch creates them afresh. For tests only: in the
// program the dialogs live until it ends.
void resetDialogsForTest();

} // namespace options
