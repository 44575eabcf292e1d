#pragma once

#include "options/facedialog.h"

class QLineEdit;

namespace platform {
class OptionButton;
}

namespace options {
FaceDialog *faceDialog(int unit);
}

// The face options dialog of unit 1 (options::unitOneFaceDialog() gives it): per face also a
// texture rotation and a U and V scale, which only this unit's block of the script uses.
class frmChgBU1 : public FaceDialog {
    Q_OBJECT
public:
    static constexpr int rotationCount = 4; // "0", "90", "180", "270"

    settings::FaceOpts face(int f) const override;

protected:
    void setRotationEnabled(int f, bool on) override;

private:
    friend FaceDialog *options::faceDialog(int unit);
    frmChgBU1();

    // Per face, Front to Bottom (U1Option1 to U1Option6): option k stands for k quarter turns.
    using RotationGroup = std::array<platform::OptionButton *, rotationCount>;
    std::array<RotationGroup, faceCount> m_rotations{};
    std::array<QLineEdit *, faceCount> m_uScales{}; // UVal
    std::array<QLineEdit *, faceCount> m_vScales{}; // VVal
};
