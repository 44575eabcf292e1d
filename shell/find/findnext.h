#pragma once

class QMdiArea;
class QWidget;

namespace find {

// The control a search works on: the one that has the focus in the active child window of
// area, if it is a text box (a platform::TextBox or a single-line QLineEdit); otherwise null.
QWidget *searchTarget(const QMdiArea *area);

// The main window's child-window area that holds widget, or null.
QMdiArea *mdiAreaOf(const QWidget *widget);

// One search in the target of area with the program's search state: selects the match or
// shows "Cannot find" over messageParent (the target's window when null), then records the
// caret in lastSearchPos and clears searchFromCaret. Without a target it does nothing at all.
void findNext(const QMdiArea *area, QWidget *messageParent = nullptr);

} // namespace find
