#include "shell/find/frmfind.h"

#include "platform/checkbox.h"
#include "platform/geometry.h"
#include "shell/find/findnext.h"
#include "shell/find/searchstate.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <limits>

frmFind::frmFind(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmFind"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Find"));
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPointSizeF(8.25);
    dialogFont.setBold(true);
    setFont(dialogFont);
    platform::placeTwips(this, 2655, 3585, 4950, 1395);
    setFixedSize(size());

    m_Label1 = new QLabel(QStringLiteral("Fi&nd What:"), this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    platform::placeTwips(m_Label1, 120, 240, 975, 255);

    m_Text1 = new QLineEdit(this);
    m_Text1->setObjectName(QStringLiteral("Text1"));
    // A document's selection of any length goes into the box whole.
    m_Text1->setMaxLength(std::numeric_limits<int>::max());
    platform::placeTwips(m_Text1, 1200, 120, 2415, 500);
    m_Label1->setBuddy(m_Text1);

    m_chkCase = new platform::CheckBox(QStringLiteral("Match &Case"), this);
    m_chkCase->setObjectName(QStringLiteral("chkCase"));
    platform::placeTwips(m_chkCase, 120, 720, 1335, 495);

    m_Frame1 = new QGroupBox(QStringLiteral("Direction"), this);
    m_Frame1->setObjectName(QStringLiteral("Frame1"));
    platform::placeTwips(m_Frame1, 1560, 720, 2052, 612);

    m_optDirection[0] = new platform::OptionButton(QStringLiteral("&Up"), m_Frame1);
    platform::placeTwips(m_optDirection[0], 240, 240, 612, 252);
    m_optDirection[1] = new platform::OptionButton(QStringLiteral("&Down"), m_Frame1);
    platform::placeTwips(m_optDirection[1], 960, 240, 852, 252);
    m_optDirection[1]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        m_optDirection[i]->setObjectName(QStringLiteral("optDirection(%1)").arg(i));
        connect(m_optDirection[i], &platform::OptionButton::clickReaction, this,
                [this, i] { optDirection_Click(i); });
    }

    m_cmdFind = new QPushButton(QStringLiteral("&Find"), this);
    m_cmdFind->setObjectName(QStringLiteral("cmdFind"));
    platform::placeTwips(m_cmdFind, 3720, 120, 1092, 372);
    m_cmdFind->setDefault(true);

    m_cmdcancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    platform::placeTwips(m_cmdcancel, 3720, 600, 1092, 372);

    // Labels and frames take no focus; the rest follow in this order.
    setTabOrder(m_Text1, m_chkCase);
    setTabOrder(m_chkCase, m_optDirection[0]);
    setTabOrder(m_optDirection[0], m_optDirection[1]);
    setTabOrder(m_optDirection[1], m_cmdFind);
    setTabOrder(m_cmdFind, m_cmdcancel);

    connect(m_Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(m_chkCase, &platform::CheckBox::clickReaction, this, [this] { chkCase_Click(); });
    connect(m_cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(m_cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });

    Form_Load();
}

void frmFind::setSearchArea(QMdiArea *area) {
    m_area = area;
}

void frmFind::Form_Load() {
    m_cmdFind->setEnabled(false);
    const int direction = find::searchState().searchDirection;
    if (direction == 0 || direction == 1)
        m_optDirection[direction]->setValue(true);
    m_Text1->setFocus();
}

void frmFind::Text1_Change() {
    m_cmdFind->setEnabled(!m_Text1->text().isEmpty());
}

void frmFind::optDirection_Click(int index) {
    find::searchState().searchDirection = index;
}

void frmFind::chkCase_Click() {
    find::searchState().searchMatchCase = m_chkCase->value();
}

void frmFind::cmdFind_Click() {
    // With no text box to search, Find changes no state at all.
    if (!find::searchTarget(m_area))
        return;
    find::searchState().searchText = m_Text1->text();
    find::findNext(m_area, this);
}

void frmFind::cmdcancel_Click() {
    find::SearchState &state = find::searchState();
    state.searchText = m_Text1->text();
    state.searchMatchCase = m_chkCase->value();
    close();
}

void frmFind::keyPressEvent(QKeyEvent *event) {
    // Esc is "Cancel", which stores the text; the close box does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cmdcancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
