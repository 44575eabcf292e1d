#include "shell/find/findnext.h"

#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "platform/messages.h"
#include "platform/textbox.h"
#include "shell/find/frmfind.h"
#include "shell/find/searchstate.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace find {

namespace {

QPointer<frmFind> &dialogPointer() {
    static QPointer<frmFind> dialog;
    return dialog;
}

QString targetText(QWidget *target) {
    if (auto *box = qobject_cast<platform::TextBox *>(target))
        return box->text();
    return static_cast<QLineEdit *>(target)->text();
}

int targetCaret(QWidget *target) {
    if (auto *box = qobject_cast<platform::TextBox *>(target))
        return box->selStart();
    auto *line = static_cast<QLineEdit *>(target);
    return line->hasSelectedText() ? int(line->selectionStart()) : line->cursorPosition();
}

void selectInTarget(QWidget *target, int start, int length) {
    if (auto *box = qobject_cast<platform::TextBox *>(target))
        box->setSelection(start, length);
    else
        static_cast<QLineEdit *>(target)->setSelection(start, length);
}

} // namespace

QMdiArea *mdiAreaOf(const QWidget *widget) {
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<const QMdiSubWindow *>(w))
            return sub->mdiArea();
    }
    return nullptr;
}

QWidget *searchTarget(const QMdiArea *area) {
    // currentSubWindow, not activeSubWindow: while the Find dialog is the active window no
    // child counts as active, yet its menu bar is still shown.
    QMdiSubWindow *child = area ? area->currentSubWindow() : nullptr;
    QWidget *focus = child ? child->focusWidget() : nullptr;
    if (qobject_cast<platform::TextBox *>(focus) || qobject_cast<QLineEdit *>(focus))
        return focus;
    return nullptr;
}

void findNext(const QMdiArea *area, QWidget *messageParent) {
    QPointer<QWidget> target = searchTarget(area);
    if (!target)
        return;
    SearchState &state = searchState();
    const SearchResult match = matchAt(targetText(target), targetCaret(target), state);
    if (match.found()) {
        selectInTarget(target, match.selStart(), match.length);
    } else {
        platform::messageBox(messageParent ? messageParent : target->window(),
                             QStringLiteral("Cannot find \"") + state.searchText +
                                 QLatin1Char('"'));
    }
    if (target)
        state.lastSearchPos = targetCaret(target);
    state.searchFromCaret = false;
}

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
    state.searchFromCaret = true;
    if (state.searchMatchCase != 0)
        dialog->matchCaseBox()->setValue(1);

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

void wireDocument(QAction *mnuFind, QAction *mnuFindNext, platform::TextBox *text1) {
    QObject::connect(mnuFind, &QAction::triggered, text1, [text1] { findCommand(text1); });
    QObject::connect(mnuFindNext, &QAction::triggered, text1, [text1] { findNextCommand(text1); });
    QObject::connect(text1, &platform::TextBox::gotFocus, text1, [] { textGotFocus(); });
}

} // namespace find
