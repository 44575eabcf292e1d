/*
 * Decides whether changed documents may close, asking through the Host and saving on a Yes.
 * Closing all is done in two phases: each agreement is only marked on its document, and nothing is
 * closed here.
 */
#include "shell/closing.h"

#include "shell/docnames.h"

namespace closing {

bool savePrompt(Document &document, Host &host) {
    if (!document.changed())
        return true;
    switch (host.askToSave(docnames::savePromptText(document.caption()))) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        return true;
    case Answer::Yes:
        break;
    }
    // An untitled document needs a name from the user; any other is saved to its own file without
    // asking for one.
    const QString name = docnames::isUntitled(document.caption())
                             ? host.askSaveFileName(docnames::savePromptProposal)
                             : document.fileName();
    // Nothing saved, so nothing may be lost: the close stops as with Cancel.
    return !name.isEmpty() && host.saveDocument(document, name);
}

bool closeAll(const QList<Document *> &documents, Host &host) {
    QList<Document *> agreed;
    for (Document *document : documents) {
        if (document->changed())
            host.bringForward(*document);
        if (!savePrompt(*document, host)) {
            // If the third document stays open, the first two lose their agreement.
            for (Document *d : std::as_const(agreed))
                d->setCloseAgreed(false);
            return false;
        }
        document->setCloseAgreed(true);
        agreed.append(document);
    }
    return true;
}

} // namespace closing
