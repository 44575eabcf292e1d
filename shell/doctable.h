#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// Per document slot: whether its window has been closed (the slot may be handed out again) and
// whether its text has changed since it was created, loaded or last saved.
struct DocState {
    bool closed = false;
    bool changed = false;

    friend bool operator==(const DocState &, const DocState &) = default;
};

// The document table: documents numbered by slot. Slot 0 exists and is never used; slot 1 is the
// start-up document. The table only ever grows, one slot at a time.
class DocTable {
public:
    // The window of each slot, whatever kind of window shows the document.
    QList<QPointer<QWidget>> docWindows{2};
    QList<DocState> docStates{2};

    // The lowest closed slot, reopened; else a new slot at the top.
    int allocateSlot();
    // Whether some slot from 1 up is in use.
    bool anyDocumentOpen() const;
    int topSlot() const { return int(docStates.size()) - 1; }
    bool inUse(int slot) const;
};
