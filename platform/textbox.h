#pragma once

#include <QPlainTextEdit>

namespace platform {

// A multi-line text box that speaks CR LF: text() ends its lines in CR LF, and every position
// (selStart, selLength) counts a line end as two characters, as callers count them.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

    QString text() const;
    // Accepts CR LF, LF or a lone CR as line ends.
    void setText(const QString &text);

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

private:
    QString plain() const;
};

} // namespace platform
