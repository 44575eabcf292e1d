#pragma once

#include "options/facedialog.h"

namespace options {
FaceDialog *faceDialog(int unit);
}

// The face options dialog of one of the units 2 to 10 (frmChgBU2 to frmChgBU10): six face rows
// with "Change Color" and "Change Texture".
class frmChgBU : public FaceDialog {
    Q_OBJECT
public:
    // The dialog of unit 2 to 10, created hidden with its defaults at the first call; nullptr for
    // any other number.
    static frmChgBU *instance(int unit);

private:
    friend FaceDialog *options::faceDialog(int unit);
    explicit frmChgBU(int unit);
};
