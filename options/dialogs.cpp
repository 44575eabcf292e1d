#include "options/dialogs.h"

#include "options/controls.h"
#include "options/frmchgbu.h"
#include "options/frmchgbu1.h"
#include "options/frmgenopts.h"
#include "platform/formbuilder.h"

#include <QCoreApplication>
#include <QPointer>

namespace options {

namespace {

constexpr int unitCount = frmGenOpts::unitCount;

std::array<QPointer<FaceDialog>, unitCount> s_faceDialogs;

bool validUnit(int unit) {
    return unit >= 1 && unit <= unitCount;
}

} // namespace

void showGenOpts() {
    platform::showOrRaise(frmGenOpts::instance());
}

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

void showFaceDialog(int unit) {
    if (FaceDialog *dialog = faceDialog(unit))
        platform::showOrRaise(dialog);
}

FaceDialog *existingFaceDialog(int unit) {
    return validUnit(unit) ? s_faceDialogs[std::size_t(unit - 1)].data() : nullptr;
}

settings::GenOpts readGenOpts() {
    settings::GenOpts g = frmGenOpts::instance()->values();
    for (int u = 1; u <= unitCount; ++u) {
        settings::BUOpts &b = g.unit(u);
        // A unit that is generated has its faces read, which creates its dialog; the faces of
        // the others are only taken from a dialog that exists.
        const FaceDialog *faces = b.UseQuad == 1 ? faceDialog(u) : existingFaceDialog(u);
        if (!faces)
            continue;
        for (int f = 0; f < settings::faceCount; ++f)
            b.faces[std::size_t(f)] = faces->face(f);
    }
    return g;
}

void resetDialogsForTest() {
    for (QPointer<FaceDialog> &dialog : s_faceDialogs)
        delete dialog.data();
    frmGenOpts::destroyForTest();
}

} // namespace options
