#pragma once

#include "options/facedialog.h"

class QLabel;

namespace options {
FaceDialog *faceDialog(int unit);
}

// The face options dialog of unit 1: per face also a texture rotation and a U and V scale, which
// only this unit's block of the script uses.
class frmChgBU1 : public FaceDialog {
    Q_OBJECT
public:
    static constexpr int rotationCount = 4; // "0", "90", "180", "270"
    using RotationGroup = std::array<platform::OptionButton *, rotationCount>;

    // The dialog, created hidden with its defaults at the first call.
    static frmChgBU1 *instance();

    // Rotation groups of Front to Bottom; button k stands for k quarter turns.
    RotationGroup U1Option1{};
    RotationGroup U1Option2{};
    RotationGroup U1Option3{};
    RotationGroup U1Option4{};
    RotationGroup U1Option5{};
    RotationGroup U1Option6{};
    std::array<QLineEdit *, faceCount> UVal{};
    std::array<QLineEdit *, faceCount> VVal{};
    std::array<QLabel *, faceCount> Label1{};     // "Rotate Texture"
    std::array<QLabel *, 2 * faceCount> Label2{}; // "U x" at 2f, "V x" at 2f + 1

    // The rotation group of face f.
    RotationGroup &rotationGroup(int f);
    const RotationGroup &rotationGroup(int f) const;

    settings::FaceOpts face(int f) const override;

protected:
    void setRotationEnabled(int f, bool on) override;

private:
    friend FaceDialog *options::faceDialog(int unit);
    frmChgBU1();
};
