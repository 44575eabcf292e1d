#pragma once

#include "settings/generatorsettings.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;

namespace platform {
class CheckBox;
class OptionButton;
} // namespace platform

// The Generator Options dialog. Its controls are the settings, shown or hidden: the generator reads
// them through values(), the Quad Maker ticks a unit it has touched. The controls carry the names
// the program knows them by as their objectNames ("UseQuad(3)", "BaseColorText1"). One instance
// for the whole program run.
class frmGenOpts : public QWidget {
    Q_OBJECT
public:
    static constexpr int unitCount = settings::unitCount;

    // The dialog, created hidden with the settings' start values at the first call; the program
    // destroys it only when it quits, so every setting lives as long as the program. Once gone, it
    // is created afresh at the next call.
    static frmGenOpts *instance();
    // The dialog if it exists, without creating it.
    static frmGenOpts *existing();

    // The settings as the controls hold them now; the faces stay at their start values.
    settings::GenOpts values() const;

    // Enables the use box of unit 1 to 10 and ticks it, which runs the use rule.
    void switchOnForGeneration(int unit);

private:
    frmGenOpts();

    // Each frame's controls start at their values in start.
    void createModeFrame(const settings::GenOpts &start);
    void createBaseFrame(const settings::GenOpts &start);
    void createUnitsFrame(const settings::GenOpts &start);

    // The use rule: every row's name and Define Faces button follow its box.
    void followUseBoxes();
    // The base-pair rules: each pair acts as two exclusive choices.
    void outerColorClicked();
    void outerTextureClicked();
    void innerColorClicked();
    void innerTextureClicked();
    void basePairRule(platform::CheckBox *box, platform::CheckBox *partner, QLineEdit *chosenText,
                      QLineEdit *otherText, bool enableChosen);

    platform::OptionButton *m_scriptMode = nullptr;     // Option1
    platform::OptionButton *m_prototypesMode = nullptr; // Option2

    platform::CheckBox *m_outerColorBox = nullptr;   // BaseColorO
    platform::CheckBox *m_outerTextureBox = nullptr; // BaseTextureO
    platform::CheckBox *m_innerColorBox = nullptr;   // BaseColorI
    platform::CheckBox *m_innerTextureBox = nullptr; // BaseTextureI
    QLineEdit *m_outerColorText = nullptr;           // BaseColorText1
    QLineEdit *m_outerTextureText = nullptr;         // BaseTextureText1
    QLineEdit *m_innerColorText = nullptr;           // BaseColorText2
    QLineEdit *m_innerTextureText = nullptr;         // BaseTextureText2

    // Index i stands for building unit i + 1.
    std::array<platform::CheckBox *, unitCount> m_useBoxes{};    // UseQuad
    std::array<QLineEdit *, unitCount> m_nameBoxes{};            // BUName
    std::array<QPushButton *, unitCount> m_defineFacesButtons{}; // FaceSet
};
