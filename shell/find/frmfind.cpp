/*
 * Builds the Find dialog and keeps it in step with the search state shared by the whole program.
 * Direction and case choices are written to that state as soon as they are clicked, while the text
 * is stored only when a search starts or the dialog is cancelled. The search itself runs
 * elsewhere, on the window area given through setSearchArea(), so that must be set before Find can
 * do anything.
 */
#include "shell/find/frmfind.h"

#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "shell/find/findnext.h"
#include "shell/find/searchstate.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <limits>

using platform::placed;

frmFind::frmFind(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmFind"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Find"));
    setFont(platform::designFont({.bold = true}));
    platform::placeTwips(this, 2655, 3585, 4950, 1395);
    // Fixes the size that placeTwips() has just given, so it has to come second.
    setFixedSize(size());

    auto *findWhatLabel = placed(new QLabel(QStringLiteral("Fi&nd What:"), this),
                                 QStringLiteral("Label1"), 120, 240, 975, 255);

    m_findWhat = placed(new QLineEdit(this), QStringLiteral("Text1"), 1200, 120, 2415, 500);
    // A document's selection of any length goes into the box whole.
    m_findWhat->setMaxLength(std::numeric_limits<int>::max());
    findWhatLabel->setBuddy(m_findWhat);

    m_matchCase = placed(new platform::CheckBox(QStringLiteral("Match &Case"), this),
                         QStringLiteral("chkCase"), 120, 720, 1335, 495);

    auto *directionFrame = placed(new QGroupBox(QStringLiteral("Direction"), this),
                                  QStringLiteral("Frame1"), 1560, 720, 2052, 612);
    m_direction[0] = placed(new platform::OptionButton(QStringLiteral("&Up"), directionFrame),
                            platform::indexedName("optDirection", 0), 240, 240, 612, 252);
    m_direction[1] = placed(new platform::OptionButton(QStringLiteral("&Down"), directionFrame),
                            platform::indexedName("optDirection", 1), 960, 240, 852, 252);
    // Set before the reactions are connected, so this default cannot overwrite the remembered
    // direction; loadSearchState() applies that one at the end.
    m_direction[1]->setValue(true);
    for (int i = 0; i < 2; ++i) {
        connect(m_direction[i], &platform::OptionButton::clickReaction, this,
                [i] { find::searchState().searchDirection = i; });
    }

    m_findButton = placed(new QPushButton(QStringLiteral("&Find"), this), QStringLiteral("cmdFind"),
                          3720, 120, 1092, 372);
    m_findButton->setDefault(true);

    m_cancelButton = placed(new QPushButton(QStringLiteral("Cancel"), this),
                            QStringLiteral("cmdcancel"), 3720, 600, 1092, 372);

    // Labels and frames take no focus; the rest follow in this order.
    setTabOrder(m_findWhat, m_matchCase);
    setTabOrder(m_matchCase, m_direction[0]);
    setTabOrder(m_direction[0], m_direction[1]);
    setTabOrder(m_direction[1], m_findButton);
    setTabOrder(m_findButton, m_cancelButton);

    connect(m_findWhat, &QLineEdit::textChanged, this, [this] { enableFind(); });
    connect(m_matchCase, &platform::CheckBox::clickReaction, this,
            [this] { find::searchState().searchMatchCase = m_matchCase->value(); });
    connect(m_findButton, &QPushButton::clicked, this, [this] { findNext(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { cancel(); });

    // Runs last because it uses the button, the options and the text box created above.
    loadSearchState();
}

void frmFind::setSearchArea(QMdiArea *area) {
    m_area = area;
}

void frmFind::loadSearchState() {
    // The text box is still empty here. When the Find command fills it in, textChanged leads to
    // enableFind(), which turns the button on.
    m_findButton->setEnabled(false);
    // A value other than 0 or 1 has no button in m_direction, so Down stays ticked.
    const int direction = find::searchState().searchDirection;
    if (direction == 0 || direction == 1)
        m_direction[direction]->setValue(true);
    m_findWhat->setFocus();
}

void frmFind::enableFind() {
    m_findButton->setEnabled(!m_findWhat->text().isEmpty());
}

void frmFind::findNext() {
    // With no text box to search, Find changes no state at all.
    if (!find::searchTarget(m_area))
        return;
    // Stored before the search, which reads its text from the shared state and not from the box.
    find::searchState().searchText = m_findWhat->text();
    find::findNext(m_area, this);
}

void frmFind::cancel() {
    find::SearchState &state = find::searchState();
    // Find Next can use this text after the dialog is gone; if it is empty, Find Next opens the
    // dialog again.
    state.searchText = m_findWhat->text();
    state.searchMatchCase = m_matchCase->value();
    close();
}

void frmFind::keyPressEvent(QKeyEvent *event) {
    // Esc is "Cancel", which stores the text; the close box does not.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Goes through the button to reach cancel(). QDialog's own handling of Esc would reject
        // the dialog without storing anything.
        m_cancelButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
