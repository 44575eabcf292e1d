#pragma once

#include "platform/checkbox.h"
#include "settings/generatorsettings.h"

#include <QWidget>

#include <array>

class QFrame;
class QLineEdit;
class QPushButton;

// The Generator Options dialog. Its controls are the settings: the generator and the Quad Maker
// read and write them directly, shown or hidden. One instance for the whole program run.
class frmGenOpts : public QWidget {
    Q_OBJECT
public:
    static constexpr int unitCount = settings::unitCount;

    // The dialog, created hidden with the settings' start values at the first call; never destroyed
    // before the program ends, so every setting lives as long as the program.
    static frmGenOpts *instance();
    // The dialog if it has been created, without creating it.
    static frmGenOpts *existing();
    // Destroys it, so that the next touch creates it afresh: for tests only.
    static void destroyForTest();

    platform::OptionButton *Option1 = nullptr; // "Generate RWX Script"
    platform::OptionButton *Option2 = nullptr; // "Generate Prototypes only"

    platform::CheckBox *BaseColorO = nullptr;
    platform::CheckBox *BaseTextureO = nullptr;
    platform::CheckBox *BaseColorI = nullptr;
    platform::CheckBox *BaseTextureI = nullptr;
    QLineEdit *BaseColorText1 = nullptr;
    QLineEdit *BaseTextureText1 = nullptr;
    QLineEdit *BaseColorText2 = nullptr;
    QLineEdit *BaseTextureText2 = nullptr;

    // Index i stands for building unit i + 1.
    std::array<platform::CheckBox *, unitCount> UseQuad{};
    std::array<QLineEdit *, unitCount> BUName{};
    std::array<QPushButton *, unitCount> FaceSet{};

    QPushButton *Command1 = nullptr; // "Close Generator Options"

    // The use-flag rule: every row's name and Define Faces button follow its box.
    void UseQuad_Click(int index);
    // The base-pair rules: each pair acts as two exclusive choices.
    void BaseColorO_Click();
    void BaseTextureO_Click();
    void BaseColorI_Click();
    void BaseTextureI_Click();
    void FaceSet_Click(int index);
    void Command1_Click();

private:
    frmGenOpts();

    // Each frame's controls start at their values in start.
    void createModeFrame(const settings::GenOpts &start);
    void createBaseFrame(const settings::GenOpts &start);
    void createUnitsFrame(const settings::GenOpts &start);
    void basePairRule(platform::CheckBox *box, platform::CheckBox *partner, QLineEdit *chosenText,
                      QLineEdit *otherText, bool enableChosen);
};
