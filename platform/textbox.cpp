#include "platform/textbox.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

namespace {

QString normalisedLineEnds(const QString &text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::trackLineEnds);
}

void TextBox::trackLineEnds(int position, int charsRemoved, int charsAdded) {
    Q_UNUSED(charsRemoved);
    // Each block keeps the end that follows it in its user state. Qt keeps a block's state on the
    // part before a new line end and gives the blocks it creates none; the end that followed the
    // split block belongs after the last new block, and every new line end is CR LF.
    QTextBlock block = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + charsAdded);
    if (!block.isValid())
        return;
    if (block.userState() < 0)
        block.setUserState(int(LineEnd::CrLf));
    while (block != last && block.isValid()) {
        QTextBlock next = block.next();
        if (!next.isValid())
            break;
        if (next.userState() < 0) {
            next.setUserState(block.userState());
            block.setUserState(int(LineEnd::CrLf));
        }
        block = next;
    }
}

QList<LineEnd> TextBox::lineEnds() const {
    QList<LineEnd> ends;
    ends.reserve(document()->blockCount() - 1);
    for (QTextBlock b = document()->begin(); b.isValid() && b.next().isValid(); b = b.next())
        ends.append(b.userState() < 0 ? LineEnd::CrLf : LineEnd(b.userState()));
    return ends;
}

QString TextBox::plain() const {
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

QString TextBox::text() const {
    QString t = plain();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString &text) {
    setPlainText(normalisedLineEnds(text));
}

void TextBox::setFileBytes(const QByteArray &bytes) {
    const DecodedText decoded = decodeText(bytes);
    setPlainText(decoded.text);
    int i = 0;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next(), ++i)
        b.setUserState(int(decoded.lineEnds.value(i, LineEnd::CrLf)));
    m_encoding = decoded.encoding;
}

QByteArray TextBox::fileBytes() const {
    return encodeText(DecodedText{plain(), lineEnds(), m_encoding});
}

int TextBox::toCrLf(const QString &plain, int plainPos) {
    plainPos = qBound(0, plainPos, int(plain.size()));
    return plainPos + int(QStringView(plain).left(plainPos).count(QLatin1Char('\n')));
}

int TextBox::fromCrLf(const QString &plain, int crlfPos) {
    int counted = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const int width = plain.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (counted + width > crlfPos)
            return i; // a position inside a CR LF falls before the line end
        counted += width;
    }
    return int(plain.size());
}

int TextBox::selStart() const {
    return toCrLf(plain(), textCursor().selectionStart());
}

int TextBox::selLength() const {
    const QString p = plain();
    const QTextCursor c = textCursor();
    return toCrLf(p, c.selectionEnd()) - toCrLf(p, c.selectionStart());
}

QString TextBox::selText() const {
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return s;
}

void TextBox::setSelection(int start, int length) {
    const QString p = plain();
    const int total = toCrLf(p, int(p.size()));
    start = qBound(0, start, total);
    const int end = qBound(start, start + qMax(0, length), total);
    QTextCursor c = textCursor();
    c.setPosition(fromCrLf(p, start));
    c.setPosition(fromCrLf(p, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextBox::setSelText(const QString &text) {
    // Replacing an empty selection by nothing is no change of the text.
    if (text.isEmpty() && !textCursor().hasSelection())
        return;
    textCursor().insertText(normalisedLineEnds(text));
}

void TextBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

void TextBox::keyPressEvent(QKeyEvent *event) {
    // Shift+Enter would put a soft line break (U+2028) into the text; here every Enter is a line
    // end.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plainEnter(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                             event->text(), event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plainEnter);
        event->setAccepted(plainEnter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace platform
