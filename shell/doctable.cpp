/*
 * Hands out and checks document slots, with closed ones reused from the lowest up.
 */
#include "shell/doctable.h"

int DocTable::allocateSlot() {
    const int top = topSlot();
    for (int s = 1; s <= top; ++s) {
        if (docStates[s].closed) {
            docStates[s].closed = false;
            return s;
        }
    }
    // Both lists grow together: topSlot() measures docStates only, yet its slots index docWindows
    // too.
    docWindows.append(nullptr);
    docStates.append(DocState{});
    return top + 1;
}

bool DocTable::anyDocumentOpen() const {
    for (int s = 1; s <= topSlot(); ++s) {
        if (inUse(s))
            return true;
    }
    return false;
}

bool DocTable::inUse(int slot) const {
    return slot >= 1 && slot <= topSlot() && !docStates[slot].closed;
}
