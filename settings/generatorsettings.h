#pragma once

#include <QString>

#include <array>

namespace settings {

inline constexpr int unitCount = 10;
inline constexpr int faceCount = 6; // Front, Back, Left, Right, Top, Bottom

// The caption of face f (0 Front to 5 Bottom), "Face1 (Front)" to "Face6 (Bottom)".
QString faceCaption(int f);

// One face of one unit, as its face dialog's controls hold it. Check boxes are 0 or 1.
struct FaceOpts {
    int UseFace = 1;
    int UseColor = 0;
    QString NewColor;
    int UseTexture = 0;
    QString NewTexture;
    int TexRotation = 0;                   // quarter turns; unit 1 only
    QString UVal = QStringLiteral("1.00"); // unit 1 only
    QString VVal = QStringLiteral("1.00"); // unit 1 only
};

struct BUOpts {
    int UseQuad = 0;
    QString BUName;
    std::array<FaceOpts, faceCount> faces;
};

struct GenOpts {
    int GenMode = 0; // 0: "Generate RWX Script", 1: "Generate Prototypes only"
    int BaseColorO = 1;
    QString BaseColorText1 = QStringLiteral("Color 1.0000 1.0000 0.0000");
    int BaseTextureO = 0;
    QString BaseTextureText1 = QStringLiteral("stone3");
    int BaseColorI = 1;
    QString BaseColorText2 = QStringLiteral("Color 1.0000 1.0000 0.0000");
    int BaseTextureI = 0;
    QString BaseTextureText2;
    std::array<BUOpts, unitCount> units; // unit u at index u - 1

    BUOpts &unit(int u) {
        Q_ASSERT(u >= 1 && u <= unitCount);
        return units[std::size_t(u - 1)];
    }
    const BUOpts &unit(int u) const { return const_cast<GenOpts *>(this)->unit(u); }
};

// Every setting at its start value; the option dialogs create their controls with these values.
GenOpts defaultGenOpts();
// The start values of unit 1 to 10 alone.
BUOpts defaultBUOpts(int unit);

} // namespace settings
