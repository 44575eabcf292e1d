/*
 * Connects a document's menu entries and focus changes to one shared Find dialog. The Find command
 * creates the dialog when there is none, points it at the document's window area and fills it from
 * the selection or the remembered search. Find Next searches straight away once a search text is
 * known, and otherwise falls back to opening the dialog.
 */
#include "shell/find/findcommands.h"

#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "platform/textbox.h"
#include "shell/find/findnext.h"
#include "shell/find/frmfind.h"
#include "shell/find/searchstate.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>

namespace find {

namespace {

QPointer<frmFind> &dialogPointer() {
    static QPointer<frmFind> dialog;
    return dialog;
}

} // namespace

frmFind *findDialog() {
    return dialogPointer();
}

void findCommand(platform::TextBox *text1) {
    SearchState &state = searchState();
    QMdiArea *area = mdiAreaOf(text1);
    frmFind *dialog = findDialog();
    if (!dialog) {
        dialog = new frmFind(area ? area->window() : nullptr);
        dialogPointer() = dialog;
        // A closed dialog is gone for every purpose even before its deferred deletion.
        QObject::connect(dialog, &QDialog::finished, dialog, [] { dialogPointer() = nullptr; });
    }
    dialog->setSearchArea(area);

    const QString selected = text1->selText();
    dialog->findWhatBox()->setText(selected.isEmpty() ? state.searchText : selected);
    // Lets the next search match right at the caret, where the selected text itself begins.
    state.searchFromCaret = true;
    if (state.searchMatchCase != 0)
        dialog->matchCaseBox()->setValue(1);

    // Must be read before the dialog is shown; one already open keeps its focus.
    const bool opening = !dialog->isVisible();
    platform::showOrRaise(dialog);
    if (opening)
        dialog->findWhatBox()->setFocus();
}

void findNextCommand(platform::TextBox *text1) {
    if (searchState().searchText.isEmpty())
        findCommand(text1);
    else
        findNext(mdiAreaOf(text1), text1->window());
}

void textGotFocus() {
    // Only the window order changes; the focus stays in the text the user clicked into.
    frmFind *dialog = findDialog();
    if (dialog && dialog->isVisible())
        dialog->raise();
}

// text1 is the context of each connection, so all three end when the text box is destroyed.
void wireDocument(QAction *mnuFind, QAction *mnuFindNext, platform::TextBox *text1) {
    QObject::connect(mnuFind, &QAction::triggered, text1, [text1] { findCommand(text1); });
    QObject::connect(mnuFindNext, &QAction::triggered, text1, [text1] { findNextCommand(text1); });
    QObject::connect(text1, &platform::TextBox::gotFocus, text1, [] { textGotFocus(); });
}

} // namespace find
