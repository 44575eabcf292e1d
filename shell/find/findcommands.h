#pragma once

class QAction;
class frmFind;

namespace platform {
class TextBox;
}

// The Find dialog and a document's find commands, on top of the search itself (findnext.h).
namespace find {

// The Find dialog while it is open, else null.
frmFind *findDialog();

// The reactions of a document window whose text area is text1.
void findCommand(platform::TextBox *text1);     // "&Find"
void findNextCommand(platform::TextBox *text1); // "Find &Next" (F3)
void textGotFocus();                            // text1 got the focus

// Binds a document's two menu entries and its text area's focus to the reactions above.
void wireDocument(QAction *mnuFind, QAction *mnuFindNext, platform::TextBox *text1);

} // namespace find
