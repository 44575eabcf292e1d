#pragma once

#include "platform/textcodec.h"

#include <QByteArray>
#include <QList>
#include <QPlainTextEdit>

namespace platform {

// A multi-line text box that speaks CR LF: text() ends its lines in CR LF, and every position
// (selStart, selLength) counts a line end as two characters, as callers count them.
//
// Apart from that view, the box remembers how each line of a loaded file ended (CR LF, LF or a lone
// CR) and in which encoding the file came, so that fileBytes() gives back the file's own bytes for
// the lines the user has not touched. A line end typed or pasted in is CR LF.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const;
    // Accepts CR LF, LF or a lone CR as line ends.
    void setText(const QString &text);

    // The contents of a file, and the contents to write back: the text with each line's own end.
    void setFileBytes(const QByteArray &bytes);
    QByteArray fileBytes() const;
    // How each line but the last ends.
    QList<LineEnd> lineEnds() const;
    TextEncoding encoding() const { return m_encoding; }

    int selStart() const;
    int selLength() const;
    QString selText() const;
    // Selects length characters from start (both counted with CR LF as two, clamped to the text).
    void setSelection(int start, int length);
    void setSelStart(int start) { setSelection(start, 0); }
    void setSelLength(int length) { setSelection(selStart(), length); }
    // Replaces the selection (an insertion at the caret when nothing is selected).
    void setSelText(const QString &text);

    // Position mapping between the editor's text (one character a line end) and CR LF counting.
    static int toCrLf(const QString &plain, int plainPos);
    static int fromCrLf(const QString &plain, int crlfPos);

Q_SIGNALS:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString plain() const;
    void trackLineEnds(int position, int charsRemoved, int charsAdded);

    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace platform
