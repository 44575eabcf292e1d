#pragma once

class FaceDialog;
class frmChgBU;
class frmChgBU1;

// The face options dialogs of units 1 to 10: each created hidden with its defaults at the first
// touch, and kept (hidden when closed) until the program quits and destroys it. A dialog that is
// gone is created afresh at the next touch.
namespace options {

// The face options dialog of unit 1 to 10, created at the first call; nullptr for other numbers.
FaceDialog *faceDialog(int unit);
// The same, typed: unit 1's own dialog, and the box dialog of unit 2 to 10 (nullptr for 1).
frmChgBU1 *unitOneFaceDialog();
frmChgBU *boxFaceDialog(int unit);
// Shows it modeless, creating it first if needed; an existing one is only brought to the front.
void showFaceDialog(int unit);

// The face dialog of a unit if it has been created, without creating it.
FaceDialog *existingFaceDialog(int unit);

} // namespace options
