#include "options/dialogs.h"

#include "options/facedialog.h"
#include "options/frmgenopts.h"
#include "platform/formbuilder.h"

namespace options {

void showGenOpts() {
    platform::showOrRaise(frmGenOpts::instance());
}

settings::GenOpts readGenOpts() {
    settings::GenOpts g = frmGenOpts::instance()->values();
    for (int u = 1; u <= frmGenOpts::unitCount; ++u) {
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

} // namespace options
