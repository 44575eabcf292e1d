#pragma once

class QAction;
class QMdiArea;
class QWidget;
class frmFind;

namespace platform {
class TextBox;
}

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

// The Find dialog while it is open, else null.
frmFind *findDialog();

// The reactions of a document window whose text area is text1.
void findCommand(platform::TextBox *text1);     // "&Find"
void findNextCommand(platform::TextBox *text1); // "Find &Next" (F3)
void textGotFocus();                            // text1 got the focus

// Binds a document's two menu entries and its text area's focus to the reactions above.
void wireDocument(QAction *mnuFind, QAction *mnuFindNext, platform::TextBox *text1);

} // namespace find
