#pragma once

#include <QString>

namespace find {

// What the editor's search remembers between searches: one set for the whole program.
struct SearchState {
    QString searchText;           // as the user typed it
    int searchMatchCase = 0;      // 1: letter case counts
    int searchDirection = 1;      // 1: Down, 0: Up (the index of the ticked direction button)
    int lastSearchPos = 0;        // caret after the last search; any caret position fits
    bool searchFromCaret = false; // set by the Find command: the next search may match at the caret
};

// The program's search state.
SearchState &searchState();

// A match: its character position counted from 1 (0: none) and its length.
struct SearchResult {
    int pos = 0;
    int length = 0;

    bool found() const { return pos != 0; }
    int selStart() const { return pos - 1; }
    friend bool operator==(const SearchResult &, const SearchResult &) = default;
};

// Where the next search for state.searchText in text finds its match, from the caret position
// caret (characters before the caret). Reads the state and changes nothing.
SearchResult matchAt(const QString &text, int caret, const SearchState &state);

// Capital letters, character by character, so that positions in the result are those of s.
QString toCapitals(const QString &s);

} // namespace find
