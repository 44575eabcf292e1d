/*
 * Runs one search in the focused text control of the current child window and shows its outcome.
 * The control's text and caret go to matchAt() with the shared search state, and the match is then
 * selected or a message shown. The caret left behind is recorded, which is how a repeated search
 * knows to step past the match it stands on.
 */
#include "shell/find/findnext.h"

#include "platform/messages.h"
#include "platform/textbox.h"
#include "shell/find/searchstate.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace find {

namespace {

QString targetText(QWidget *target) {
    if (auto *box = qobject_cast<platform::TextBox *>(target))
        return box->text();
    return static_cast<QLineEdit *>(target)->text();
}

int targetCaret(QWidget *target) {
    if (auto *box = qobject_cast<platform::TextBox *>(target))
        return box->selStart();
    auto *line = static_cast<QLineEdit *>(target);
    // A selection leaves the cursor at its end when set forwards, so its start is taken instead.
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
    // The message box below runs its own event loop, in which the target may be destroyed; the
    // guarded pointer then turns null.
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
    // Searching down for "ab" in "xxabab" selects at 2 and records 2; the next search starts at 3
    // and finds 4.
    if (target)
        state.lastSearchPos = targetCaret(target);
    state.searchFromCaret = false;
}

} // namespace find
