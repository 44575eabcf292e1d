/*
 * Lays out the face dialog of units 2 to 10 from two tables, one with the window and frame
 * measures of each unit and one with the row positions they share. The constructor makes the
 * window and its two frames, fills the upper one with six face rows and the lower one with the
 * buttons, and connects the rules last. All later behaviour comes from FaceDialog.
 */
#include "options/frmchgbu.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "platform/formbuilder.h"

#include <QFrame>
#include <QLineEdit>

namespace {

// The few twips in which the nine dialogs differ.
struct UnitGeometry {
    // All in twips: the window's place and size, then the vertical place of the two frames inside
    // it.
    int left, top, width, height, upperTop, upperHeight, lowerTop;
};

constexpr std::array<UnitGeometry, 9> unitGeometry{{
    {2775, 1305, 6690, 5955, 45, 5175, 5280}, // unit 2
    {2775, 1305, 6690, 5940, 45, 5175, 5265},
    {2775, 1305, 6690, 5955, 45, 5190, 5280},
    {2775, 1305, 6690, 5940, 45, 5175, 5280},
    {2775, 1305, 6690, 5970, 30, 5175, 5280},
    {2775, 1305, 6690, 5925, 30, 5175, 5265},
    {2775, 1305, 6690, 5940, 30, 5175, 5250},
    {2775, 1305, 6690, 5940, 30, 5175, 5265},
    {2790, 1335, 6690, 5970, 30, 5175, 5280}, // unit 10
}};

// Tops of each face row's controls within the upper frame.
struct RowTops {
    int face, color, texture, colorText, textureText;
};

// One row per face in face index order, Front first.
constexpr std::array<RowTops, FaceDialog::faceCount> rowTops{{
    {225, 525, 780, 450, 750},
    {1035, 1260, 1515, 1140, 1485},
    {1770, 2010, 2280, 1980, 2280},
    {2550, 2820, 3090, 2760, 3060},
    {3375, 3615, 3885, 3570, 3870},
    {4140, 4425, 4725, 4395, 4695},
}};

} // namespace

frmChgBU::frmChgBU(int unit)
    : FaceDialog(unit) {
    // The table starts at unit 2, so unit 10 reads entry 8. Unit 1 would give a negative index;
    // faceDialog sends it to the other class.
    const UnitGeometry &g = unitGeometry[std::size_t(unit - 2)];
    options::makeToolWindow(this,
                            QString(27, QLatin1Char(' ')) +
                                QStringLiteral("Change Building Unit%1 Face Options").arg(unit),
                            g.left, g.top, g.width, g.height);

    // For unit 2 the upper frame ends at 45 + 5175 = 5220, which leaves 60 twips before the lower
    // one at 5280.
    QFrame *upper =
        platform::makeFrame(this, QStringLiteral("Frame1"), 120, g.upperTop, 6480, g.upperHeight);
    platform::setBackColor(upper, platform::lightGrey());
    QFrame *lower = platform::makeFrame(this, QStringLiteral("Frame3"), 120, g.lowerTop, 6480, 525);

    // Boxes and buttons are bold, the text boxes not.
    setFont(platform::designFont({.bold = true}));
    for (int f = 0; f < faceCount; ++f) {
        const RowTops &t = rowTops[std::size_t(f)];
        createFaceControls(
            f, upper, QStringLiteral("Change Color"), QStringLiteral("Change Texture"),
            {210, t.face, f == 5 ? 1635 : 1500, 240}, {705, t.color, 1530, 195},
            {705, t.texture, 1725, 210}, {2490, t.colorText, 3500, f == 1 ? 330 : 285},
            {2490, t.textureText, 3500, 285});
        // Set on each text box because it would otherwise inherit the window's bold font.
        m_colorTexts[f]->setFont(platform::designFont());
        m_textureTexts[f]->setFont(platform::designFont());
    }
    // The buttons stand side by side: the first ends at 105 + 2115 = 2220, just before the second
    // at 2265.
    createButtons(lower, 150, {105, 2265, 4365}, {2115, 2070, 2025});
    connectRules();
}
