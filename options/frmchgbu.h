#pragma once

#include "options/facedialog.h"

namespace options {
FaceDialog *faceDialog(int unit);
}

// The face options dialog of one of the units 2 to 10 (frmChgBU2 to frmChgBU10): six face rows
// with "Change Color" and "Change Texture". options::boxFaceDialog(unit) gives it.
class frmChgBU : public FaceDialog {
    Q_OBJECT
private:
    friend FaceDialog *options::faceDialog(int unit);
    explicit frmChgBU(int unit);
};
