#pragma once

#include "settings/generatorsettings.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace platform {
class CheckBox;
} // namespace platform

// What every face options dialog has: per face (Front, Back, Left, Right, Top, Bottom) a face box,
// a color box with its text and a texture box with its text, the three rules that keep them
// consistent over all six faces, and Close, Pick Color and Pick Texture. The controls are the
// settings; the generator reads them through face(), shown or hidden. The controls carry the names
// the program knows them by as their objectNames ("Check1(0)", "NewColor(3)", "Command1").
class FaceDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int faceCount = settings::faceCount;

    int unit() const { return m_unit; }

    // Face f (0 Front to 5 Bottom) as its controls hold it now.
    virtual settings::FaceOpts face(int f) const;

protected:
    explicit FaceDialog(int unit);

    using Boxes = std::array<platform::CheckBox *, faceCount>;
    using TextBoxes = std::array<QLineEdit *, faceCount>;

    // Unit 1 switches its rotation options with the color and texture rules.
    virtual void setRotationEnabled(int /*f*/, bool /*on*/) {}

    // The start values of face f of this dialog's unit.
    settings::FaceOpts startFace(int f) const;

    // Builds one face's three boxes and two text boxes in the given places (left, top, width,
    // height in twips within parent), at their start values.
    struct Place {
        int left, top, width, height;
    };
    void createFaceControls(int f, QWidget *parent, const QString &colorCaption,
                            const QString &textureCaption, Place face, Place color, Place texture,
                            Place colorText, Place textureText);
    void createButtons(QWidget *parent, int top, const std::array<int, 3> &lefts,
                       const std::array<int, 3> &widths);
    // Connects the rules once every control holds its start value: creation runs no reaction.
    void connectRules();

    Boxes m_faceBoxes{};                        // Check1: face in use
    Boxes m_colorBoxes{};                       // Check2: own color
    Boxes m_textureBoxes{};                     // Check3: texture
    TextBoxes m_colorTexts{};                   // NewColor
    TextBoxes m_textureTexts{};                 // NewTexture
    QPushButton *m_closeButton = nullptr;       // Command1
    QPushButton *m_pickColorButton = nullptr;   // Command2
    QPushButton *m_pickTextureButton = nullptr; // Command3

private:
    // The rules; each applies to every face, Front first, whichever box raised it.
    void followFaceBoxes();
    void colorClicked();
    void textureClicked();
    void choiceRule(Boxes &chosen, Boxes &other, TextBoxes &chosenText, TextBoxes &otherText,
                    bool rotation);

    int m_unit = 0;
};
