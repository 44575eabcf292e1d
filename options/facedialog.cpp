/*
 * Builds the rows of face, color and texture controls that the face dialogs share, and keeps each
 * row consistent as boxes are clicked. createFaceControls() has to run for all six faces, and
 * createButtons() once, before connectRules(). From then on a click runs followFaceBoxes() or
 * choiceRule(), and both walk all six rows, not just the clicked one. The widgets hold the only
 * copy of the settings, so face() reads them back and closing the dialog merely hides it.
 */
#include "options/facedialog.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "tools/tools.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Both text boxes of a face are created light grey; the button-face color appears only once a rule
// has disabled them.
void setTextBoxState(QLineEdit *box, bool on) {
    box->setEnabled(on);
    platform::setBackColor(box, on ? options::white() : options::buttonFace());
}

} // namespace

// No parent is passed on, so the dialog is a window of its own that no parent deletes;
// faceDialog() arranges its end through deleteAtQuit().
FaceDialog::FaceDialog(int unit)
    : m_unit(unit) {
    setObjectName(QStringLiteral("frmChgBU%1").arg(unit));
    platform::setBackColor(this, platform::lightGrey());
}

// The assert is gone in release builds, so callers must keep f within 0 to 5.
settings::FaceOpts FaceDialog::startFace(int f) const {
    Q_ASSERT(f >= 0 && f < faceCount);
    return settings::defaultBUOpts(m_unit).faces[std::size_t(f)];
}

void FaceDialog::createFaceControls(int f, QWidget *parent, const QString &colorCaption,
                                    const QString &textureCaption, Place face, Place color,
                                    Place texture, Place colorText, Place textureText) {
    using platform::indexedName;
    const settings::FaceOpts start = startFace(f);
    m_faceBoxes[f] = options::makeCheckBox(parent, indexedName(QStringLiteral("Check1"), f),
                                           settings::faceCaption(f), face.left, face.top,
                                           face.width, face.height);
    auto check = [&](Boxes &boxes, const QString &name, const QString &caption, Place p) {
        boxes[f] = options::makeCheckBox(parent, indexedName(name, f), caption, p.left, p.top,
                                         p.width, p.height);
    };
    auto text = [&](TextBoxes &boxes, const QString &name, const QString &value, Place p) {
        boxes[f] = options::makeTextBox(parent, indexedName(name, f), value, p.left, p.top, p.width,
                                        p.height);
        // Both texts start disabled even beside a ticked box. The first color click, on whichever
        // face, walks all rows and makes the text beside every ticked color box editable.
        boxes[f]->setEnabled(false);
        platform::setBackColor(boxes[f], platform::lightGrey());
    };
    check(m_colorBoxes, QStringLiteral("Check2"), colorCaption, color);
    text(m_colorTexts, QStringLiteral("NewColor"), start.NewColor, colorText);
    check(m_textureBoxes, QStringLiteral("Check3"), textureCaption, texture);
    text(m_textureTexts, QStringLiteral("NewTexture"), start.NewTexture, textureText);
    // Unit 1's color boxes start ticked while their text boxes start disabled.
    m_faceBoxes[f]->setValue(start.UseFace);
    m_colorBoxes[f]->setValue(start.UseColor);
    m_textureBoxes[f]->setValue(start.UseTexture);
}

// lefts and widths run in the order Pick Color, Pick Texture, Close, which is not the order of the
// Command numbers.
void FaceDialog::createButtons(QWidget *parent, int top, const std::array<int, 3> &lefts,
                               const std::array<int, 3> &widths) {
    m_pickColorButton =
        options::makeButton(parent, QStringLiteral("Command2"), QStringLiteral("Pick Color"),
                            lefts[0], top, widths[0], 330);
    m_pickTextureButton =
        options::makeButton(parent, QStringLiteral("Command3"), QStringLiteral("Pick Texture"),
                            lefts[1], top, widths[1], 330);
    m_closeButton = options::makeButton(parent, QStringLiteral("Command1"),
                                        QStringLiteral("Close Unit%1 Options").arg(m_unit),
                                        lefts[2], top, widths[2], 330);
}

// Call this once: a second call would connect every signal twice.
void FaceDialog::connectRules() {
    for (int f = 0; f < faceCount; ++f) {
        connect(m_faceBoxes[f], &platform::CheckBox::clickReaction, this,
                &FaceDialog::followFaceBoxes);
        connect(m_colorBoxes[f], &platform::CheckBox::clickReaction, this,
                &FaceDialog::colorClicked);
        connect(m_textureBoxes[f], &platform::CheckBox::clickReaction, this,
                &FaceDialog::textureClicked);
    }
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    // The pickers hand their result over through the clipboard only: the user pastes it here.
    connect(m_pickColorButton, &QPushButton::clicked, this, [] { tools::showColorPicker(); });
    connect(m_pickTextureButton, &QPushButton::clicked, this, [] { tools::showTexturePicker(); });
}

// Setting a box from a rule runs that box's rule nested, before this one goes on. The rules only
// untick, and the color and texture boxes are never both ticked, so nesting stops one level deep.
void FaceDialog::followFaceBoxes() {
    for (int f = 0; f < faceCount; ++f) {
        if (m_faceBoxes[f]->value() == 1) {
            // Ticking a face only opens its two choices; the text boxes wait for a color or
            // texture tick.
            m_colorBoxes[f]->setEnabled(true);
            m_textureBoxes[f]->setEnabled(true);
        } else {
            m_colorBoxes[f]->setEnabled(false);
            m_textureBoxes[f]->setEnabled(false);
            m_colorBoxes[f]->setValue(0);
            m_textureBoxes[f]->setValue(0);
            // Needed although setValue(0) can run the color or texture rule: a box that already
            // held 0 runs nothing, and its text box would keep its earlier state.
            setTextBoxState(m_colorTexts[f], false);
            setTextBoxState(m_textureTexts[f], false);
        }
    }
}

// The color and the texture rule mirror each other: a ticked box unticks the other choice of its
// face and makes its own text editable; an unticked one disables its own text.
void FaceDialog::choiceRule(Boxes &chosen, Boxes &other, TextBoxes &chosenText,
                            TextBoxes &otherText, bool rotation) {
    for (int f = 0; f < faceCount; ++f) {
        if (chosen[f]->value() == 1) {
            // Say face 2 has its texture ticked and the user ticks its color. This unticks the
            // texture, textureClicked() runs nested and disables NewTexture(2), and then the lines
            // below make NewColor(2) white and editable and switch rotation off for face 2.
            other[f]->setValue(0);
            setTextBoxState(otherText[f], false);
            setTextBoxState(chosenText[f], true);
            setRotationEnabled(f, rotation);
        } else {
            // Unticking leaves the other choice and the rotation alone, so a face may end with
            // neither color nor texture.
            setTextBoxState(chosenText[f], false);
        }
    }
}

void FaceDialog::colorClicked() {
    choiceRule(m_colorBoxes, m_textureBoxes, m_colorTexts, m_textureTexts, false);
}

void FaceDialog::textureClicked() {
    choiceRule(m_textureBoxes, m_colorBoxes, m_textureTexts, m_colorTexts, true);
}

// Texts are returned even while disabled, so UseColor 0 can come with a filled NewColor; a filled
// text does not show that its choice is on.
settings::FaceOpts FaceDialog::face(int f) const {
    Q_ASSERT(f >= 0 && f < faceCount);
    settings::FaceOpts o;
    o.UseFace = m_faceBoxes[f]->value();
    o.UseColor = m_colorBoxes[f]->value();
    o.NewColor = m_colorTexts[f]->text();
    o.UseTexture = m_textureBoxes[f]->value();
    o.NewTexture = m_textureTexts[f]->text();
    return o;
}
