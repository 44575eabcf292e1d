/*
 * Builds the single Generator Options window and keeps its dependent controls in step. The
 * constructor fills three frames from one set of default settings, and reactions are connected
 * only after the values they watch are in place. After that, clicks in the base frame go through
 * basePairRule(), which keeps color and texture exclusive, and clicks on a unit's use box go
 * through followUseBoxes(), which refreshes all ten rows. values() collects the state of the
 * controls into a fresh settings object, while switchOnForGeneration() lets other code tick a unit
 * as a click would.
 */
#include "options/frmgenopts.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "options/facedialogs.h"
#include "platform/checkbox.h"
#include "platform/formbuilder.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Turns null by itself when the dialog is destroyed, so existing() then reports none and
// instance() builds another.
QPointer<frmGenOpts> s_instance;

// Tops of the ten name boxes within the units frame; each row's box and button stand level.
constexpr std::array<int, frmGenOpts::unitCount> nameTops{210,  585,  945,  1290, 1635,
                                                          1995, 2355, 2700, 3045, 3405};

} // namespace

// The pointer is set only after the constructor has returned. Nothing the constructor runs may
// call instance(), or it would start building a second dialog.
frmGenOpts *frmGenOpts::instance() {
    if (!s_instance) {
        s_instance = new frmGenOpts;
        options::deleteAtQuit(s_instance);
    }
    return s_instance;
}

frmGenOpts *frmGenOpts::existing() {
    return s_instance;
}

frmGenOpts::frmGenOpts() {
    setObjectName(QStringLiteral("frmGenOpts"));
    options::makeToolWindow(this,
                            QString(30, QLatin1Char(' ')) + QStringLiteral("Generator Options"),
                            3045, 855, 6390, 6975);
    platform::setBackColor(this, options::buttonFace());
    setFont(platform::designFont({.bold = true}));

    // All three frames draw on this one object, so they start from the same defaults.
    const settings::GenOpts start = settings::defaultGenOpts();
    createModeFrame(start);
    createBaseFrame(start);
    createUnitsFrame(start);
    QPushButton *close =
        options::makeButton(this, QStringLiteral("Command1"),
                            QStringLiteral("Close Generator Options"), 2580, 6525, 2490, 345);
    // Closing only hides the window; the controls keep their contents, and values() reads them as
    // before.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
}

// Any GenMode other than 1 selects the script option. No reaction is attached to the two buttons:
// the choice matters only when values() asks the prototypes button.
void frmGenOpts::createModeFrame(const settings::GenOpts &start) {
    QFrame *frame = platform::makeFrame(this, QStringLiteral("FrameMode"), 120, 45, 6105, 840);
    m_scriptMode =
        options::makeOptionButton(frame, QStringLiteral("Option1"),
                                  QStringLiteral("Generate RWX Script"), 495, 315, 2400, 255);
    m_prototypesMode =
        options::makeOptionButton(frame, QStringLiteral("Option2"),
                                  QStringLiteral("Generate Prototypes only"), 3030, 285, 2940, 255);
    (start.GenMode == 1 ? m_prototypesMode : m_scriptMode)->setValue(true);
}

void frmGenOpts::createBaseFrame(const settings::GenOpts &start) {
    QFrame *frame = platform::makeFrame(this, QStringLiteral("FrameBase"), 120, 1050, 6120, 1350);
    // box and textBox are references to the member pointers, so each call of row fills two members
    // directly. The calls run from top to bottom because the keyboard follows the order of
    // creation.
    auto row = [frame](const QString &check, const QString &caption, int checkTop,
                       const QString &text, const QString &value, int textTop,
                       platform::CheckBox *&box, QLineEdit *&textBox) {
        box = options::makeCheckBox(frame, check, caption, 195, checkTop, 2175, 240);
        textBox = options::makeTextBox(frame, text, value, 2460, textTop, 3540, 285);
    };
    row(QStringLiteral("BaseColorO"), QStringLiteral("Outer Base Color"), 195,
        QStringLiteral("BaseColorText1"), start.BaseColorText1, 165, m_outerColorBox,
        m_outerColorText);
    row(QStringLiteral("BaseTextureO"), QStringLiteral("Outer Base Texture"), 480,
        QStringLiteral("BaseTextureText1"), start.BaseTextureText1, 450, m_outerTextureBox,
        m_outerTextureText);
    row(QStringLiteral("BaseColorI"), QStringLiteral("Inner Base Color"), 765,
        QStringLiteral("BaseColorText2"), start.BaseColorText2, 735, m_innerColorBox,
        m_innerColorText);
    row(QStringLiteral("BaseTextureI"), QStringLiteral("Inner Base Texture"), 1035,
        QStringLiteral("BaseTextureText2"), start.BaseTextureText2, 1020, m_innerTextureBox,
        m_innerTextureText);

    // No rule is connected yet, so nothing corrects these values: the defaults themselves must
    // tick exactly one box of each pair.
    m_outerColorBox->setValue(start.BaseColorO);
    m_outerTextureBox->setValue(start.BaseTextureO);
    m_innerColorBox->setValue(start.BaseColorI);
    m_innerTextureBox->setValue(start.BaseTextureI);
    // The looks below belong to these start values: color chosen, texture not.
    platform::setBackColor(m_outerTextureBox, platform::lightGrey());
    platform::setBackColor(m_outerColorText, options::white());
    platform::setBackColor(m_outerTextureText, platform::lightGrey());
    m_outerTextureText->setEnabled(false);
    platform::setBackColor(m_innerColorText, options::systemWindow());
    platform::setBackColor(m_innerTextureText, platform::lightGrey());
    m_innerTextureText->setEnabled(false);

    // Connected after the start values are in: creating the dialog runs no reaction.
    connect(m_outerColorBox, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::outerColorClicked);
    connect(m_outerTextureBox, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::outerTextureClicked);
    connect(m_innerColorBox, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::innerColorClicked);
    connect(m_innerTextureBox, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::innerTextureClicked);
}

// Row i serves unit i + 1. For i = 3 the box is UseQuad(3) with the caption "Object 4"; its name
// box sits at 1290 and the box itself at 1290 + 22 = 1312 twips, which centers the lower box on
// its row.
void frmGenOpts::createUnitsFrame(const settings::GenOpts &start) {
    QFrame *frame = platform::makeFrame(this, QStringLiteral("FrameUnits"), 120, 2550, 6120, 3855);
    for (int i = 0; i < unitCount; ++i) {
        const int top = nameTops[std::size_t(i)];
        const settings::BUOpts &unit = start.unit(i + 1);
        const bool first = i == 0;
        m_useBoxes[i] =
            options::makeCheckBox(frame, platform::indexedName(QStringLiteral("UseQuad"), i),
                                  QStringLiteral("Object %1").arg(i + 1), 165, top + 22, 1170, 240);
        m_nameBoxes[i] =
            options::makeTextBox(frame, platform::indexedName(QStringLiteral("BUName"), i),
                                 unit.BUName, 1590, top, 2775, 285);
        m_defineFacesButtons[i] =
            options::makeButton(frame, platform::indexedName(QStringLiteral("FaceSet"), i),
                                QStringLiteral("Define Faces"), 4605, top, 1365, 285);

        m_useBoxes[i]->setValue(unit.UseQuad);
        // Only unit 1 can be ticked by hand at first. The boxes of units 2 to 10 stay disabled
        // until switchOnForGeneration() opens them, since followUseBoxes() never enables a use
        // box.
        m_useBoxes[i]->setEnabled(first);
        m_nameBoxes[i]->setEnabled(first);
        platform::setBackColor(m_nameBoxes[i],
                               first ? options::systemWindow() : platform::lightGrey());
        m_defineFacesButtons[i]->setEnabled(first);

        connect(m_useBoxes[i], &platform::CheckBox::clickReaction, this,
                [this] { followUseBoxes(); });
        // i is captured by value because the loop variable is gone by the time of a click. The
        // unit's face dialog need not exist yet; showFaceDialog() creates it.
        connect(m_defineFacesButtons[i], &QPushButton::clicked, this,
                [i] { options::showFaceDialog(i + 1); });
    }
}

// The use boxes themselves stay enabled, so a unit that was switched off can be ticked again. A
// disabled name box keeps its text, and values() still returns it.
void frmGenOpts::followUseBoxes() {
    for (int i = 0; i < unitCount; ++i) {
        const bool on = m_useBoxes[i]->value() == 1;
        m_defineFacesButtons[i]->setEnabled(on);
        m_nameBoxes[i]->setEnabled(on);
        platform::setBackColor(m_nameBoxes[i], on ? options::white() : platform::lightGrey());
    }
}

// Setting the partner runs its reaction nested; that one sets this box to the value it already
// holds, which runs nothing, so each pair ends with exactly one box ticked. No rule disables a
// base text box: the chosen one turns white, the other light grey and stays as editable as it was.
void frmGenOpts::basePairRule(platform::CheckBox *box, platform::CheckBox *partner,
                              QLineEdit *chosenText, QLineEdit *otherText, bool enableChosen) {
    // Say the user ticks the outer texture. The outer color is set to 0 and its rule runs nested,
    // finds 0 and sets the texture to the 1 it already holds, which ends the nesting. Back here
    // the color text turns light grey and the texture text becomes editable and white.
    if (box->value() == 1) {
        partner->setValue(0);
        platform::setBackColor(otherText, platform::lightGrey());
        if (enableChosen)
            chosenText->setEnabled(true);
        platform::setBackColor(chosenText, options::white());
    } else {
        // No colors are set here: ticking the partner runs its rule nested, and that one takes the
        // branch above and recolors both texts.
        partner->setValue(1);
    }
}

// enableChosen can be false because the outer color text starts enabled and no rule disables it.
void frmGenOpts::outerColorClicked() {
    basePairRule(m_outerColorBox, m_outerTextureBox, m_outerColorText, m_outerTextureText, false);
}

// Once chosen, the outer texture name stays editable for the rest of the program.
void frmGenOpts::outerTextureClicked() {
    basePairRule(m_outerTextureBox, m_outerColorBox, m_outerTextureText, m_outerColorText, true);
}

void frmGenOpts::innerColorClicked() {
    basePairRule(m_innerColorBox, m_innerTextureBox, m_innerColorText, m_innerTextureText, false);
}

// The inner texture box turns white but is never made editable.
void frmGenOpts::innerTextureClicked() {
    basePairRule(m_innerTextureBox, m_innerColorBox, m_innerTextureText, m_innerColorText, false);
}

// Starts from the defaults because the faces have no controls here; readGenOpts() lays the faces
// from the face dialogs over them. Each text is returned whether or not its box is ticked, so
// BaseTextureText1 may be filled while BaseTextureO is 0.
settings::GenOpts frmGenOpts::values() const {
    settings::GenOpts g = settings::defaultGenOpts();
    g.GenMode = m_prototypesMode->value() ? 1 : 0;
    g.BaseColorO = m_outerColorBox->value();
    g.BaseColorText1 = m_outerColorText->text();
    g.BaseTextureO = m_outerTextureBox->value();
    g.BaseTextureText1 = m_outerTextureText->text();
    g.BaseColorI = m_innerColorBox->value();
    g.BaseColorText2 = m_innerColorText->text();
    g.BaseTextureI = m_innerTextureBox->value();
    g.BaseTextureText2 = m_innerTextureText->text();
    for (int u = 1; u <= unitCount; ++u) {
        // unit() counts from 1 and the control arrays from 0, hence u - 1 below. b must be a
        // reference, or the values would not reach g.
        settings::BUOpts &b = g.unit(u);
        b.UseQuad = m_useBoxes[std::size_t(u - 1)]->value();
        b.BUName = m_nameBoxes[std::size_t(u - 1)]->text();
    }
    return g;
}

// The assert is gone in release builds, and unit - 1 indexes the array unchecked, so callers must
// pass 1 to 10.
void frmGenOpts::switchOnForGeneration(int unit) {
    Q_ASSERT(unit >= 1 && unit <= unitCount);
    platform::CheckBox *box = m_useBoxes[std::size_t(unit - 1)];
    // Without this the user could not untick a unit from 2 to 10 that other code has switched on.
    box->setEnabled(true);
    // If the box was unticked, this runs followUseBoxes(), which opens the row's name box and
    // Define Faces button; if it was ticked already, nothing runs.
    box->setValue(1);
}
