#pragma once

#include "platform/textcodec.h"

#include <QByteArray>
#include <QList>
#include <QPlainTextEdit>

#include <optional>

class QTextBlock;
class QTextDocument;

namespace platform {

// The line end that comes before a block, kept in the format of the paragraph separator that
// stands for it, so that it goes and comes back (undo, redo) with that separator alone; a block
// after a separator without one follows a CR LF.
LineEnd lineEndBefore(const QTextBlock &block);

// Fills an empty document with a decoded file, each line with its own end, as one step that undo
// does not reach. The document needs no layout for this, so a worker thread may fill one.
void fillDocument(QTextDocument &document, const DecodedText &decoded);

// A multi-line text box that speaks CR LF: text() ends its lines in CR LF, and every position
// (selStart, selLength) counts a line end as two characters, as callers count them.
//
// Apart from that view, the box remembers how each line of a loaded file ended (CR LF, LF or a lone
// CR) and in which encoding the file came, so that fileBytes() gives back the file's own bytes for
// the lines the user has not touched. Undo and redo bring back the very line ends they removed;
// text cut, copied or pasted carries its own line ends; a line end the user types is CR LF.
//
// Keys edit the text as every text box's do, the same on every desktop: Delete, Backspace, Enter
// (also with Shift), Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z, Ctrl+X or Shift+Del, Ctrl+V or Shift+Ins, and
// typing. Whatever else the desktop's key bindings would edit with (Ctrl+D and Ctrl+K on X11, word
// deletes, Alt+Backspace) does nothing.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const;
    // Accepts CR LF, LF or a lone CR as line ends.
    void setText(const QString &text);

    // The contents of a file, and the contents to write back: the text with each line's own end.
    void setFileBytes(const QByteArray &bytes);
    void setDecodedText(const DecodedText &decoded);
    // Takes over a document filled by fillDocument (in any thread, moved to this one since).
    void adoptDocument(QTextDocument *document, TextEncoding encoding);
    // The text with each line's own end and the file's encoding: what a save writes.
    DecodedText contents() const { return DecodedText{plain(), lineEnds(), m_encoding}; }
    // The text in the file's own encoding; see encodingHoldsText().
    QByteArray fileBytes() const { return fileBytes(m_encoding); }
    QByteArray fileBytes(TextEncoding encoding) const;
    // Whether the file's own encoding can hold every character the text has now.
    bool encodingHoldsText() const;
    // How each line but the last ends.
    QList<LineEnd> lineEnds() const;
    TextEncoding encoding() const { return m_encoding; }
    // After the text was written in another encoding, the file is in that one.
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

    // The selection with its own line ends, as it goes to the clipboard.
    QString selectedTextWithLineEnds() const;

    int selStart() const;
    int selLength() const;
    QString selText() const;
    // Selects length characters from start (both counted with CR LF as two, clamped to the text).
    void setSelection(int start, int length);
    void setSelStart(int start) { setSelection(start, 0); }
    void setSelLength(int length) { setSelection(selStart(), length); }
    // Replaces the selection (an insertion at the caret when nothing is selected); the text's line
    // ends (CR LF, LF or a lone CR) stay as they are.
    void setSelText(const QString &text);

    // Position mapping between the editor's text (one character a line end) and CR LF counting.
    static int toCrLf(const QString &plain, int plainPos);
    static int fromCrLf(const QString &plain, int crlfPos);

Q_SIGNALS:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString plain() const;
    // Follows the document's changes to know whether all its line ends are still of one kind.
    void watchDocument();
    void noteChange(int from, int added);

    TextEncoding m_encoding = TextEncoding::Utf8;
    // The one kind every line end of the document has, while that is known; a save then need not
    // look each one up.
    std::optional<LineEnd> m_onlyEnd = LineEnd::CrLf;
    bool m_filling = false;
};

} // namespace platform
