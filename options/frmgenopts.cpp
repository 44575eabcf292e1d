#include "options/frmgenopts.h"

#include "options/backcolor.h"
#include "options/controls.h"
#include "options/dialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<frmGenOpts> s_instance;

// Tops of the ten name boxes within the units frame; each row's box and button stand level.
constexpr std::array<int, frmGenOpts::unitCount> nameTops{210,  585,  945,  1290, 1635,
                                                          1995, 2355, 2700, 3045, 3405};

} // namespace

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

void frmGenOpts::destroyForTest() {
    delete s_instance;
}

frmGenOpts::frmGenOpts() {
    setObjectName(QStringLiteral("frmGenOpts"));
    options::makeToolWindow(this,
                            QString(30, QLatin1Char(' ')) + QStringLiteral("Generator Options"),
                            3045, 855, 6390, 6975);
    options::setPanelColor(this, options::buttonFace());
    setFont(options::dialogFont(true));

    const settings::GenOpts start = settings::defaultGenOpts();
    createModeFrame(start);
    createBaseFrame(start);
    createUnitsFrame(start);
    Command1 =
        options::makeButton(this, QStringLiteral("Command1"),
                            QStringLiteral("Close Generator Options"), 2580, 6525, 2490, 345);
    connect(Command1, &QPushButton::clicked, this, &frmGenOpts::Command1_Click);
}

void frmGenOpts::createModeFrame(const settings::GenOpts &start) {
    QFrame *frame = options::makeFrame(this, QStringLiteral("FrameMode"), 120, 45, 6105, 840);
    Option1 = options::makeOptionButton(frame, QStringLiteral("Option1"),
                                        QStringLiteral("Generate RWX Script"), 495, 315, 2400, 255);
    Option2 =
        options::makeOptionButton(frame, QStringLiteral("Option2"),
                                  QStringLiteral("Generate Prototypes only"), 3030, 285, 2940, 255);
    (start.GenMode == 1 ? Option2 : Option1)->setValue(true);
}

void frmGenOpts::createBaseFrame(const settings::GenOpts &start) {
    QFrame *frame = options::makeFrame(this, QStringLiteral("FrameBase"), 120, 1050, 6120, 1350);
    auto row = [frame](const QString &check, const QString &caption, int checkTop,
                       const QString &text, const QString &value, int textTop,
                       platform::CheckBox *&box, QLineEdit *&textBox) {
        box = options::makeCheckBox(frame, check, caption, 195, checkTop, 2175, 240);
        textBox = options::makeTextBox(frame, text, value, 2460, textTop, 3540, 285);
    };
    row(QStringLiteral("BaseColorO"), QStringLiteral("Outer Base Color"), 195,
        QStringLiteral("BaseColorText1"), start.BaseColorText1, 165, BaseColorO, BaseColorText1);
    row(QStringLiteral("BaseTextureO"), QStringLiteral("Outer Base Texture"), 480,
        QStringLiteral("BaseTextureText1"), start.BaseTextureText1, 450, BaseTextureO,
        BaseTextureText1);
    row(QStringLiteral("BaseColorI"), QStringLiteral("Inner Base Color"), 765,
        QStringLiteral("BaseColorText2"), start.BaseColorText2, 735, BaseColorI, BaseColorText2);
    row(QStringLiteral("BaseTextureI"), QStringLiteral("Inner Base Texture"), 1035,
        QStringLiteral("BaseTextureText2"), start.BaseTextureText2, 1020, BaseTextureI,
        BaseTextureText2);

    BaseColorO->setValue(start.BaseColorO);
    BaseTextureO->setValue(start.BaseTextureO);
    BaseColorI->setValue(start.BaseColorI);
    BaseTextureI->setValue(start.BaseTextureI);
    // The looks below belong to these start values: color chosen, texture not.
    options::setPanelColor(BaseTextureO, options::lightGrey());
    options::setBackColor(BaseColorText1, options::white());
    options::setBackColor(BaseTextureText1, options::lightGrey());
    BaseTextureText1->setEnabled(false);
    options::setBackColor(BaseColorText2, options::systemWindow());
    options::setBackColor(BaseTextureText2, options::lightGrey());
    BaseTextureText2->setEnabled(false);

    // Connected after the start values are in: creating the dialog runs no reaction.
    connect(BaseColorO, &platform::CheckBox::clickReaction, this, &frmGenOpts::BaseColorO_Click);
    connect(BaseTextureO, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::BaseTextureO_Click);
    connect(BaseColorI, &platform::CheckBox::clickReaction, this, &frmGenOpts::BaseColorI_Click);
    connect(BaseTextureI, &platform::CheckBox::clickReaction, this,
            &frmGenOpts::BaseTextureI_Click);
}

void frmGenOpts::createUnitsFrame(const settings::GenOpts &start) {
    QFrame *frame = options::makeFrame(this, QStringLiteral("FrameUnits"), 120, 2550, 6120, 3855);
    for (int i = 0; i < unitCount; ++i) {
        const int top = nameTops[std::size_t(i)];
        const settings::BUOpts &unit = start.unit(i + 1);
        const bool first = i == 0;
        UseQuad[i] =
            options::makeCheckBox(frame, options::indexedName(QStringLiteral("UseQuad"), i),
                                  QStringLiteral("Object %1").arg(i + 1), 165, top + 22, 1170, 240);
        BUName[i] = options::makeTextBox(frame, options::indexedName(QStringLiteral("BUName"), i),
                                         unit.BUName, 1590, top, 2775, 285);
        FaceSet[i] = options::makeButton(frame, options::indexedName(QStringLiteral("FaceSet"), i),
                                         QStringLiteral("Define Faces"), 4605, top, 1365, 285);

        UseQuad[i]->setValue(unit.UseQuad);
        UseQuad[i]->setEnabled(first);
        BUName[i]->setEnabled(first);
        options::setBackColor(BUName[i], first ? options::systemWindow() : options::lightGrey());
        FaceSet[i]->setEnabled(first);

        connect(UseQuad[i], &platform::CheckBox::clickReaction, this,
                [this, i] { UseQuad_Click(i); });
        connect(FaceSet[i], &QPushButton::clicked, this, [this, i] { FaceSet_Click(i); });
    }
}

void frmGenOpts::UseQuad_Click(int /*index*/) {
    for (int i = 0; i < unitCount; ++i) {
        const bool on = UseQuad[i]->value() == 1;
        FaceSet[i]->setEnabled(on);
        BUName[i]->setEnabled(on);
        options::setBackColor(BUName[i], on ? options::white() : options::lightGrey());
    }
}

// Setting the partner runs its reaction nested; that one sets this box to the value it already
// holds, which runs nothing, so each pair ends with exactly one box ticked. No rule disables a
// base text box: the chosen one turns white, the other light grey and stays as editable as it was.
void frmGenOpts::basePairRule(platform::CheckBox *box, platform::CheckBox *partner,
                              QLineEdit *chosenText, QLineEdit *otherText, bool enableChosen) {
    if (box->value() == 1) {
        partner->setValue(0);
        options::setBackColor(otherText, options::lightGrey());
        if (enableChosen)
            chosenText->setEnabled(true);
        options::setBackColor(chosenText, options::white());
    } else {
        partner->setValue(1);
    }
}

void frmGenOpts::BaseColorO_Click() {
    basePairRule(BaseColorO, BaseTextureO, BaseColorText1, BaseTextureText1, false);
}

// Once chosen, the outer texture name stays editable for the rest of the program.
void frmGenOpts::BaseTextureO_Click() {
    basePairRule(BaseTextureO, BaseColorO, BaseTextureText1, BaseColorText1, true);
}

void frmGenOpts::BaseColorI_Click() {
    basePairRule(BaseColorI, BaseTextureI, BaseColorText2, BaseTextureText2, false);
}

// The inner texture box turns white but is never made editable.
void frmGenOpts::BaseTextureI_Click() {
    basePairRule(BaseTextureI, BaseColorI, BaseTextureText2, BaseColorText2, false);
}

void frmGenOpts::FaceSet_Click(int index) {
    options::showFaceDialog(index + 1);
}

void frmGenOpts::Command1_Click() {
    hide();
}
