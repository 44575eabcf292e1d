/*
 * Lays out unit 1's face dialog, with one frame per face, and adds a texture rotation and two
 * scales to what FaceDialog offers. The constructor builds the faces in order, gathers the tab
 * order on the way and connects the rules once everything holds its start value. After that the
 * shared rules switch the rotation options through setRotationEnabled, and face() adds rotation
 * and scales to the values the base class reads.
 */
#include "options/frmchgbu1.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "platform/checkbox.h"
#include "platform/formbuilder.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The frames overlap their neighbours a little; in the two lower ones the controls sit a few twips
// higher, so that the next frame does not cover the color text box.
struct FaceFrame {
    const char *name;
    // In twips within the outer frame; shift is added to the top of every control in the frame.
    int top, height, shift;
};

// Frame7 starts at 3420 and the next frame at 4470, so 1050 twips of it stay visible. Its color
// text ends at 795 - 45 + 285 = 1035; without the shift it would end at 1080 and be partly
// covered.
constexpr std::array<FaceFrame, FaceDialog::faceCount> faceFrames{{
    {"Frame2", 120, 1155, 0},
    {"Frame4", 1215, 1170, 0},
    {"Frame5", 2325, 1155, 0},
    {"Frame7", 3420, 1110, -45},
    {"Frame6", 4470, 1110, -45},
    {"Frame3", 5520, 1125, 0},
}};

// Each option ends before or exactly where the next begins: 2415 + 525 = 2940.
constexpr std::array<int, frmChgBU1::rotationCount> rotationLefts{2415, 2940, 3540, 4245};
constexpr std::array<int, frmChgBU1::rotationCount> rotationWidths{525, 540, 675, 675};
const std::array<QString, frmChgBU1::rotationCount> rotationCaptions{
    QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")};

} // namespace

frmChgBU1::frmChgBU1()
    : FaceDialog(1) {
    using platform::indexedName;
    options::makeToolWindow(
        this, QString(27, QLatin1Char(' ')) + QStringLiteral("Change Building Unit1 Face Options"),
        3120, 750, 6690, 7170);
    setFont(platform::designFont({.bold = true}));

    QFrame *outer = platform::makeFrame(this, QStringLiteral("Frame1"), 0, -60, 6660, 7200);
    platform::setBackColor(outer, platform::lightGrey());

    // The order is gathered by hand because createFaceControls makes the color controls before the
    // texture ones, while in these frames the texture row stands above the color row.
    QList<QWidget *> tabChain;
    for (int f = 0; f < faceCount; ++f) {
        const FaceFrame &ff = faceFrames[std::size_t(f)];
        QFrame *frame =
            platform::makeFrame(outer, QString::fromLatin1(ff.name), 195, ff.top, 6200, ff.height);
        platform::setBackColor(frame, options::buttonFace());

        const int dy = ff.shift;
        const settings::FaceOpts start = startFace(f);
        createFaceControls(f, frame, QStringLiteral("Use Color"), QStringLiteral("Use Texture"),
                           {150, 135 + dy, f == 5 ? 1635 : 1500, 240}, {645, 885 + dy, 1215, 195},
                           {645, 360 + dy, 1455, 210}, {2340, 795 + dy, 3500, 285},
                           {2340, 270 + dy, 1905, 285});
        // Two labels per face share one name, so face f takes indexes 2f and 2f + 1: face 3 has
        // Label2(6) and Label2(7).
        options::makeLabel(frame, indexedName(QStringLiteral("Label2"), 2 * f),
                           QStringLiteral("U x"), 4320, 300 + dy, 375, 180);
        m_uScales[f] = options::makeTextBox(frame, indexedName(QStringLiteral("UVal"), f),
                                            start.UVal, 4650, 255 + dy, 500, 285);
        options::makeLabel(frame, indexedName(QStringLiteral("Label2"), 2 * f + 1),
                           QStringLiteral("V x"), 5205, 300 + dy, 375, 180);
        m_vScales[f] = options::makeTextBox(frame, indexedName(QStringLiteral("VVal"), f),
                                            start.VVal, 5520, 255 + dy, 500, 285);
        // The scales stay editable throughout, as the color and texture rules switch only the
        // rotation options.
        platform::setBackColor(m_uScales[f], options::systemWindow());
        platform::setBackColor(m_vScales[f], options::systemWindow());
        options::makeLabel(frame, indexedName(QStringLiteral("Label1"), f),
                           QStringLiteral("Rotate Texture"), 930, 600 + dy, 1350, 165);

        // Each face's four options are a group of their own.
        auto *group = new QButtonGroup(frame);
        RotationGroup &rotation = m_rotations[std::size_t(f)];
        const QString groupName = QStringLiteral("U1Option%1").arg(f + 1);
        for (int k = 0; k < rotationCount; ++k) {
            rotation[k] = options::makeOptionButton(
                frame, indexedName(groupName, k), rotationCaptions[std::size_t(k)],
                rotationLefts[std::size_t(k)], 600 + dy, rotationWidths[std::size_t(k)], 200);
            // The id, the index in the array and the stored TexRotation are all the same k.
            group->addButton(rotation[k], k);
            // The options start disabled even if the face starts with a texture; the texture rule
            // enables them when it next runs.
            rotation[k]->setEnabled(false);
        }
        // TexRotation is used as an index without a check and must be 0 to 3; 2 ticks "180".
        rotation[std::size_t(start.TexRotation)]->setValue(true);

        tabChain << m_faceBoxes[f] << m_textureBoxes[f] << m_textureTexts[f] << m_uScales[f]
                 << m_vScales[f];
        for (platform::OptionButton *b : rotation)
            tabChain << b;
        tabChain << m_colorBoxes[f] << m_colorTexts[f];
    }
    createButtons(outer, 6810, {195, 2355, 4455}, {2115, 2070, 2025});
    tabChain << m_pickColorButton << m_pickTextureButton << m_closeButton;
    // Needs every control to exist, the three buttons included, so it comes after the loop and
    // createButtons.
    options::setTabOrderChain(tabChain);
    connectRules();
}

// Called from the color and texture rules for each face whose choice is ticked. Only the enabled
// state changes, so a disabled group keeps its ticked option and face() still reports it.
void frmChgBU1::setRotationEnabled(int f, bool on) {
    for (platform::OptionButton *b : m_rotations[std::size_t(f)])
        b->setEnabled(on);
}

settings::FaceOpts frmChgBU1::face(int f) const {
    settings::FaceOpts o = FaceDialog::face(f);
    const RotationGroup &rotation = m_rotations[std::size_t(f)];
    // If no option were ticked, TexRotation would keep the value the base class returned.
    for (int k = 0; k < rotationCount; ++k) {
        if (rotation[k]->value())
            o.TexRotation = k;
    }
    o.UVal = m_uScales[f]->text();
    o.VVal = m_vScales[f]->text();
    return o;
}
