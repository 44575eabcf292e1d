/*
 * Keeps one lazily built face dialog per unit in a table that every function here goes through, so
 * that repeated calls reach the same widgets.
 */
#include "options/facedialogs.h"

#include "options/controls.h"
#include "options/frmchgbu.h"
#include "options/frmchgbu1.h"
#include "platform/formbuilder.h"
#include "settings/generatorsettings.h"

#include <QPointer>

#include <array>

namespace options {

namespace {

// Unit u sits at index u - 1. A QPointer turns null when its dialog is destroyed, which is what
// lets faceDialog() build a new one.
std::array<QPointer<FaceDialog>, settings::unitCount> s_faceDialogs;

bool validUnit(int unit) {
    return unit >= 1 && unit <= settings::unitCount;
}

} // namespace

FaceDialog *faceDialog(int unit) {
    if (!validUnit(unit))
        return nullptr;
    QPointer<FaceDialog> &dialog = s_faceDialogs[std::size_t(unit - 1)];
    if (!dialog) {
        if (unit == 1)
            dialog = new frmChgBU1;
        else
            dialog = new frmChgBU(unit);
        deleteAtQuit(dialog);
    }
    return dialog;
}

frmChgBU1 *unitOneFaceDialog() {
    return qobject_cast<frmChgBU1 *>(faceDialog(1));
}

// Unit 11 passes the test below but still gives nullptr, because faceDialog() rejects it and
// qobject_cast passes null through.
frmChgBU *boxFaceDialog(int unit) {
    // Unit 1 has a dialog of its own; other numbers have none.
    return unit >= 2 ? qobject_cast<frmChgBU *>(faceDialog(unit)) : nullptr;
}

void showFaceDialog(int unit) {
    if (FaceDialog *dialog = faceDialog(unit))
        platform::showOrRaise(dialog);
}

FaceDialog *existingFaceDialog(int unit) {
    return validUnit(unit) ? s_faceDialogs[std::size_t(unit - 1)].data() : nullptr;
}

} // namespace options
