#pragma once

#include <QList>
#include <QString>

// Closing documents: the save prompt of one, and the closing of all of them in turn, where one
// Cancel keeps every document open. Plain logic over what a document and its host offer.
namespace closing {

enum class Answer { Yes, No, Cancel };

// What closing asks of a document.
class Document {
public:
    virtual bool changed() const = 0;
    virtual QString caption() const = 0;
    // The file the document was loaded from or saved to; empty if none.
    virtual QString fileName() const = 0;
    // A close that has already been asked about goes ahead without asking again.
    virtual void setCloseAgreed(bool agreed) = 0;

protected:
    ~Document() = default;
};

// What closing asks of the user and of the window that hosts the documents.
class Host {
public:
    // The save prompt's question, with Yes, No and Cancel.
    virtual Answer askToSave(const QString &question) = 0;
    // The chosen full file name, or empty when the user cancelled.
    virtual QString askSaveFileName(const QString &proposal) = 0;
    // Writes the document to the file; false (after telling the user) if it failed.
    virtual bool saveDocument(Document &document, const QString &fileName) = 0;
    // Shows the user which document the next question is about.
    virtual void bringForward(Document &document) = 0;

protected:
    ~Host() = default;
};

// The save prompt of a document about to close: true lets it close. A Yes that saved nothing
// keeps it open, as Cancel does.
bool savePrompt(Document &document, Host &host);

// Asks every document in turn; false as soon as one stays open, and then the agreements of the
// documents asked before it are withdrawn, so that a later close asks them again.
bool closeAll(const QList<Document *> &documents, Host &host);

} // namespace closing
