#include "platform/textbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

QString TextBox::plain() const
{
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString t = document()->toRawText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    t.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return t;
}

QString TextBox::text() const
{
    QString t = plain();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(t);
}

int TextBox::toCrLf(const QString &plain, int plainPos)
{
    plainPos = qBound(0, plainPos, int(plain.size()));
    return plainPos + int(QStringView(plain).left(plainPos).count(QLatin1Char('\n')));
}

int TextBox::fromCrLf(const QString &plain, int crlfPos)
{
    int counted = 0;
    for (int i = 0; i < plain.size(); ++i) {
        const int width = plain.at(i) == QLatin1Char('\n') ? 2 : 1;
        if (counted + width > crlfPos)
            return i; // a position inside a CR LF falls before the line end
        counted += width;
    }
    return int(plain.size());
}

int TextBox::selStart() const
{
    return toCrLf(plain(), textCursor().selectionStart());
}

int TextBox::selLength() const
{
    const QString p = plain();
    const QTextCursor c = textCursor();
    return toCrLf(p, c.selectionEnd()) - toCrLf(p, c.selectionStart());
}

QString TextBox::selText() const
{
    QString s = textCursor().selectedText();
    s.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    s.replace(QChar::LineSeparator, QLatin1String("\r\n"));
    return s;
}

void TextBox::setSelection(int start, int length)
{
    const QString p = plain();
    const int total = toCrLf(p, int(p.size()));
    start = qBound(0, start, total);
    const int end = qBound(start, start + qMax(0, length), total);
    QTextCursor c = textCursor();
    c.setPosition(fromCrLf(p, start));
    c.setPosition(fromCrLf(p, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TextBox::setSelText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    textCursor().insertText(t);
}

} // namespace platform
