#include "options/facedialog.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "tools/tools.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

void setTextBoxState(QLineEdit *box, bool on) {
    box->setEnabled(on);
    options::setBackColor(box, on ? options::white() : options::buttonFace());
}

} // namespace

FaceDialog::FaceDialog(int unit)
    : m_unit(unit) {
    setObjectName(QStringLiteral("frmChgBU%1").arg(unit));
    options::setPanelColor(this, options::lightGrey());
}

settings::FaceOpts FaceDialog::startFace(int f) const {
    return settings::defaultBUOpts(m_unit).faces.at(std::size_t(f));
}

void FaceDialog::createFaceControls(int f, QWidget *parent, const QString &colorCaption,
                                    const QString &textureCaption, Place face, Place color,
                                    Place texture, Place colorText, Place textureText) {
    using options::indexedName;
    const settings::FaceOpts start = startFace(f);
    Check1[f] = options::makeCheckBox(parent, indexedName(QStringLiteral("Check1"), f),
                                      settings::faceCaption(f), face.left, face.top, face.width,
                                      face.height);
    auto check = [&](Boxes &boxes, const QString &name, const QString &caption, Place p) {
        boxes[f] = options::makeCheckBox(parent, indexedName(name, f), caption, p.left, p.top,
                                         p.width, p.height);
    };
    auto text = [&](TextBoxes &boxes, const QString &name, const QString &value, Place p) {
        boxes[f] = options::makeTextBox(parent, indexedName(name, f), value, p.left, p.top, p.width,
                                        p.height);
        boxes[f]->setEnabled(false);
        options::setBackColor(boxes[f], options::lightGrey());
    };
    check(Check2, QStringLiteral("Check2"), colorCaption, color);
    text(NewColor, QStringLiteral("NewColor"), start.NewColor, colorText);
    check(Check3, QStringLiteral("Check3"), textureCaption, texture);
    text(NewTexture, QStringLiteral("NewTexture"), start.NewTexture, textureText);
    // Unit 1's color boxes start ticked while their text boxes start disabled.
    Check1[f]->setValue(start.UseFace);
    Check2[f]->setValue(start.UseColor);
    Check3[f]->setValue(start.UseTexture);
}

void FaceDialog::createButtons(QWidget *parent, int top, const std::array<int, 3> &lefts,
                               const std::array<int, 3> &widths) {
    Command2 = options::makeButton(parent, QStringLiteral("Command2"), QStringLiteral("Pick Color"),
                                   lefts[0], top, widths[0], 330);
    Command3 = options::makeButton(parent, QStringLiteral("Command3"),
                                   QStringLiteral("Pick Texture"), lefts[1], top, widths[1], 330);
    Command1 = options::makeButton(parent, QStringLiteral("Command1"),
                                   QStringLiteral("Close Unit%1 Options").arg(m_unit), lefts[2],
                                   top, widths[2], 330);
}

void FaceDialog::connectRules() {
    for (int f = 0; f < faceCount; ++f) {
        connect(Check1[f], &platform::CheckBox::clickReaction, this,
                [this, f] { Check1_Click(f); });
        connect(Check2[f], &platform::CheckBox::clickReaction, this,
                [this, f] { Check2_Click(f); });
        connect(Check3[f], &platform::CheckBox::clickReaction, this,
                [this, f] { Check3_Click(f); });
    }
    connect(Command1, &QPushButton::clicked, this, &FaceDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FaceDialog::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FaceDialog::Command3_Click);
}

// Setting a box from a rule runs that box's rule nested, before this one goes on. The rules only
// untick, and the color and texture boxes are never both ticked, so nesting stops one level deep.
void FaceDialog::Check1_Click(int /*index*/) {
    for (int f = 0; f < faceCount; ++f) {
        if (Check1[f]->value() == 1) {
            Check2[f]->setEnabled(true);
            Check3[f]->setEnabled(true);
        } else {
            Check2[f]->setEnabled(false);
            Check3[f]->setEnabled(false);
            Check2[f]->setValue(0);
            Check3[f]->setValue(0);
            setTextBoxState(NewColor[f], false);
            setTextBoxState(NewTexture[f], false);
        }
    }
}

// The color and the texture rule mirror each other: a ticked box unticks the other choice of its
// face and makes its own text editable; an unticked one disables its own text.
void FaceDialog::choiceRule(Boxes &chosen, Boxes &other, TextBoxes &chosenText,
                            TextBoxes &otherText, bool rotation) {
    for (int f = 0; f < faceCount; ++f) {
        if (chosen[f]->value() == 1) {
            other[f]->setValue(0);
            setTextBoxState(otherText[f], false);
            setTextBoxState(chosenText[f], true);
            setRotationEnabled(f, rotation);
        } else {
            setTextBoxState(chosenText[f], false);
        }
    }
}

void FaceDialog::Check2_Click(int /*index*/) {
    choiceRule(Check2, Check3, NewColor, NewTexture, false);
}

void FaceDialog::Check3_Click(int /*index*/) {
    choiceRule(Check3, Check2, NewTexture, NewColor, true);
}

void FaceDialog::Command1_Click() {
    hide();
}

// The pickers hand their result over through the clipboard only: the user pastes it here.
void FaceDialog::Command2_Click() {
    tools::showColorPicker();
}

void FaceDialog::Command3_Click() {
    tools::showTexturePicker();
}

settings::FaceOpts FaceDialog::face(int f) const {
    settings::FaceOpts o;
    o.UseFace = Check1[f]->value();
    o.UseColor = Check2[f]->value();
    o.NewColor = NewColor[f]->text();
    o.UseTexture = Check3[f]->value();
    o.NewTexture = NewTexture[f]->text();
    return o;
}
