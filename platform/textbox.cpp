#include "platform/textbox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace platform {

namespace {

constexpr int lineEndProperty = QTextFormat::UserProperty + 1;

QString normalisedLineEnds(const QString &text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// The format of the paragraph separator that stands for a line end. The kind of line end is kept
// on the separator itself, not on a block: the line that a removal joins gets the block format of
// its first line, or of its last where the removal starts at a line start, while a separator and
// its format go and come back as one. So every line end outside a removal stays as it was,
// whatever the shape of the removal.
QTextCharFormat lineEndFormat(LineEnd end) {
    QTextCharFormat format;
    if (end != LineEnd::CrLf)
        format.setProperty(lineEndProperty, int(end));
    return format;
}

// Set by fillDocument on a document whose line ends are all of one kind, for the box that adopts
// it.
const char onlyEndProperty[] = "zembrickOnlyLineEnd";

std::optional<LineEnd> onlyEndOf(const QList<LineEnd> &ends) {
    const LineEnd first = ends.isEmpty() ? LineEnd::CrLf : ends.first();
    for (const LineEnd end : ends) {
        if (end != first)
            return std::nullopt;
    }
    return first;
}

LineEnd lineEndOf(const QTextFormat &separator) {
    const QVariant end = separator.property(lineEndProperty);
    return end.isValid() ? LineEnd(end.toInt()) : LineEnd::CrLf;
}

// Inserts lines at the cursor, each line end a separator that records it. A run of lines with the
// same end goes in as one piece, its separators (and its text) in that line end's format.
void insertLines(QTextCursor &cursor, const DecodedText &lines) {
    const QStringView text(lines.text);
    qsizetype from = 0;
    qsizetype line = 0;
    const qsizetype endCount = lines.lineEnds.size();
    const qsizetype firstEnd = endCount ? text.indexOf(QLatin1Char('\n')) : text.size();
    cursor.insertText(text.sliced(0, firstEnd).toString());
    from = firstEnd;
    while (line < endCount) {
        const LineEnd end = lines.lineEnds.at(line);
        qsizetype runEnd = line + 1;
        while (runEnd < endCount && lines.lineEnds.at(runEnd) == end)
            ++runEnd;
        // Text from after line end number `line` up to the line end after the run.
        qsizetype to = from + 1;
        for (qsizetype i = line + 1; i < runEnd; ++i)
            to = text.indexOf(QLatin1Char('\n'), to) + 1;
        const qsizetype stop =
            runEnd < endCount ? text.indexOf(QLatin1Char('\n'), to) : text.size();
        const QTextCharFormat format = lineEndFormat(end);
        cursor.insertBlock(QTextBlockFormat(), format);
        if (stop > from + 1)
            cursor.insertText(text.sliced(from + 1, stop - from - 1).toString(), format);
        from = stop;
        line = runEnd;
    }
}

// The plain-text layout of a document that comes filled. Qt's layout rescans every block when its
// widest block gets narrower, as a line does when it wraps; a fresh layout learns the real widest
// line on its first paint, so the line being typed soon becomes the widest and its wrap costs a
// walk through the whole document. A layout that has seen the text come in by an edit instead
// keeps the full text width as the widest, held by a block far down, and typing rescans nothing.
// This one takes in the blocks when the view first sets the text width (which clears every block
// and makes the text width the widest), before anything is laid out again: that moves the widest
// block past the end of the document.
class FilledDocumentLayout : public QPlainTextDocumentLayout {
public:
    explicit FilledDocumentLayout(QTextDocument *document)
        : QPlainTextDocumentLayout(document) {
        m_widthSet =
            connect(this, &QAbstractTextDocumentLayout::update, this, [this] { takeInBlocks(); });
    }

    void takeInBlocks() {
        if (!m_waiting)
            return;
        m_waiting = false;
        disconnect(m_widthSet);
        // A single block is what the layout starts out knowing; the notice would only lay it out
        // twice more (its old and its new height), and a block that is one long line is the
        // costliest to lay out. The view lays it out once when it paints.
        if (document()->blockCount() > 1)
            QPlainTextDocumentLayout::documentChanged(0, 0, 0);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override {
        // Until then, the notice of the whole document that setting the layout gives is not needed:
        // setting the text width lays every block out afresh.
        if (!m_waiting)
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    bool m_waiting = true;
    QMetaObject::Connection m_widthSet;
};

} // namespace

LineEnd lineEndBefore(const QTextBlock &block) {
    // A block's char format is that of the separator before it.
    return lineEndOf(block.charFormat());
}

void fillDocument(QTextDocument &document, const DecodedText &decoded) {
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    insertLines(cursor, decoded);
    cursor.endEditBlock();
    document.setUndoRedoEnabled(undo);
    const std::optional<LineEnd> only = onlyEndOf(decoded.lineEnds);
    document.setProperty(onlyEndProperty, only ? QVariant(int(*only)) : QVariant());
}

TextBox::TextBox(QWidget *parent)
    : QPlainTextEdit(parent) {
    watchDocument();
}

void TextBox::watchDocument() {
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { noteChange(from, added); });
}

void TextBox::noteChange(int from, int added) {
    if (m_filling || !m_onlyEnd || added == 0)
        return;
    // A removal leaves the other line ends as they were; only separators that came in (typed,
    // pasted, brought back by undo) or were given another format can be of another kind.
    const int to = from + added;
    for (QTextBlock b = document()->findBlock(from).next(); b.isValid() && b.position() <= to;
         b = b.next()) {
        if (lineEndBefore(b) != *m_onlyEnd) {
            m_onlyEnd.reset();
            return;
        }
    }
}

QList<LineEnd> TextBox::lineEnds() const {
    QList<LineEnd> ends;
    // Looking each separator up is a search of the document's fragments per line.
    if (m_onlyEnd) {
        ends.fill(*m_onlyEnd, document()->blockCount() - 1);
        return ends;
    }
    // A document has few formats: each is looked at once, and each block's only by its index.
    const QList<QTextFormat> formats = document()->allFormats();
    QList<LineEnd> endOfFormat;
    endOfFormat.reserve(formats.size());
    for (const QTextFormat &f : formats)
        endOfFormat.append(lineEndOf(f));
    ends.reserve(document()->blockCount() - 1);
    for (QTextBlock b = document()->begin().next(); b.isValid(); b = b.next())
        ends.append(endOfFormat.value(b.charFormatIndex()));
    return ends;
}

QString TextBox::plain() const {
    // toRawText keeps non-breaking spaces, which toPlainText would turn into blanks.
    QString t = document()->toRawText();
    // Blocks of a fixed length, every character written: the compiler does each block many
    // characters at a time, where a replace or a search per separator looks at each on its own.
    auto *const chars = reinterpret_cast<char16_t *>(t.data());
    const qsizetype size = t.size();
    constexpr qsizetype block = 32;
    qsizetype i = 0;
    const auto mend = [chars](qsizetype at) {
        const char16_t c = chars[at];
        chars[at] = c == QChar::ParagraphSeparator ? u'\n' : c;
    };
    for (; i + block <= size; i += block) {
        for (qsizetype k = 0; k < block; ++k)
            mend(i + k);
    }
    for (; i < size; ++i)
        mend(i);
    return t;
}

QString TextBox::text() const {
    QString t = plain();
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t;
}

void TextBox::setText(const QString &text) {
    m_filling = true;
    setPlainText(normalisedLineEnds(text));
    m_filling = false;
    // Plain text's separators have no line end of their own: each is a CR LF.
    m_onlyEnd = LineEnd::CrLf;
    m_encoding = TextEncoding::Utf8;
}

void TextBox::setFileBytes(const QByteArray &bytes) {
    setDecodedText(decodeText(bytes));
}

void TextBox::setDecodedText(const DecodedText &decoded) {
    // Starts over as setPlainText does (no undo, caret at the start), then puts the lines in.
    m_filling = true;
    setPlainText(QString());
    fillDocument(*document(), decoded);
    m_filling = false;
    m_onlyEnd = onlyEndOf(decoded.lineEnds);
    setTextCursor(QTextCursor(document()));
    m_encoding = decoded.encoding;
}

void TextBox::adoptDocument(QTextDocument *filled, TextEncoding encoding) {
    const QPointer<QTextDocument> old = document();
    filled->setParent(this);
    filled->setDefaultFont(font());
    auto *layout = new FilledDocumentLayout(filled);
    filled->setDocumentLayout(layout);
    // The view asks where the caret is before it sets the text width, which lays the first block
    // out without wrapping, only to drop that when the width comes. For a document that is one
    // long line that is the costliest block there is, so one character stands in for it until
    // then. (Where more blocks follow, the layout must see the first one laid out: typing then
    // rescans nothing.)
    if (filled->blockCount() == 1) {
        QTextLayout *first = filled->firstBlock().layout();
        first->beginLayout();
        if (QTextLine line = first->createLine(); line.isValid())
            line.setNumColumns(1);
        first->endLayout();
    }
    setDocument(filled);
    const QVariant only = filled->property(onlyEndProperty);
    m_onlyEnd = only.isValid() ? std::optional(LineEnd(only.toInt())) : std::nullopt;
    watchDocument();
    layout->takeInBlocks(); // in case the view set no text width
    if (old && old != filled)
        delete old;
    setTextCursor(QTextCursor(filled));
    m_encoding = encoding;
}

QByteArray TextBox::fileBytes(TextEncoding encoding) const {
    return encodeText(DecodedText{plain(), lineEnds(), encoding});
}

bool TextBox::encodingHoldsText() const {
    return encodingHolds(contents());
}

QString TextBox::selectedTextWithLineEnds() const {
    const QTextCursor c = textCursor();
    QString s = c.selectedText();
    // Each paragraph separator of the selection is the start of the next block.
    QTextBlock block = document()->findBlock(c.selectionStart());
    QList<LineEnd> ends;
    for (qsizetype i = s.indexOf(QChar::ParagraphSeparator); i >= 0;
         i = s.indexOf(QChar::ParagraphSeparator, i + 1)) {
        block = block.next();
        ends.append(lineEndBefore(block));
        s[i] = QLatin1Char('\n');
    }
    return joinLineEnds(s, ends);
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
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    insertLines(c, splitLineEnds(text));
    c.endEditBlock();
    setTextCursor(c);
}

void TextBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    Q_EMIT gotFocus();
}

namespace {

// What a key press does to the text.
enum class KeyEdit { Other, Nothing, NewLine, Undo, Redo, Cut, Paste };

KeyEdit keyEdit(const QKeyEvent &event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int key = event.key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
        return KeyEdit::NewLine;

    // The editing keys of every text box, the same on every desktop.
    struct Kept {
        QKeyCombination key;
        KeyEdit edit;
    };
    static constexpr Kept kept[] = {
        {Qt::Key_Delete, KeyEdit::Other},
        {Qt::Key_Backspace, KeyEdit::Other},
        {Qt::SHIFT | Qt::Key_Backspace, KeyEdit::Other},
        {Qt::CTRL | Qt::Key_Z, KeyEdit::Undo},
        {Qt::CTRL | Qt::Key_Y, KeyEdit::Redo},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, KeyEdit::Redo},
        {Qt::CTRL | Qt::Key_X, KeyEdit::Cut},
        {Qt::SHIFT | Qt::Key_Delete, KeyEdit::Cut},
        {Qt::CTRL | Qt::Key_V, KeyEdit::Paste},
        {Qt::SHIFT | Qt::Key_Insert, KeyEdit::Paste},
    };
    const QKeyCombination pressed(modifiers, Qt::Key(key));
    for (const Kept &k : kept) {
        if (k.key == pressed)
            return k.edit;
    }

    // Whatever else Qt's key bindings of the desktop would edit with does nothing.
    static constexpr QKeySequence::StandardKey editing[] = {
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
    };
    for (const QKeySequence::StandardKey standard : editing) {
        if (event.matches(standard))
            return KeyEdit::Nothing;
    }
    // Qt types the letter of an Alt or Meta chord that no menu takes, and turns the text
    // direction keys into a change of the line's format.
    if (key == Qt::Key_Direction_L || key == Qt::Key_Direction_R)
        return KeyEdit::Nothing;
    if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) && !event.text().isEmpty())
        return KeyEdit::Nothing;
    return KeyEdit::Other;
}

} // namespace

void TextBox::keyPressEvent(QKeyEvent *event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    switch (keyEdit(*event)) {
    case KeyEdit::Other:
        QPlainTextEdit::keyPressEvent(event);
        return;
    case KeyEdit::Nothing:
        event->accept();
        return;
    case KeyEdit::NewLine: {
        // Every Enter is a new CR LF line end: Shift+Enter would put a soft line break (U+2028)
        // into the text, and the editor's own line end would take the format of the text beside
        // it.
        QTextCursor c = textCursor();
        c.insertBlock(QTextBlockFormat(), lineEndFormat(LineEnd::CrLf));
        setTextCursor(c);
        break;
    }
    case KeyEdit::Undo:
        undo();
        break;
    case KeyEdit::Redo:
        redo();
        break;
    case KeyEdit::Cut:
        cut();
        break;
    case KeyEdit::Paste:
        paste();
        break;
    }
    ensureCursorVisible();
    event->accept();
}

QMimeData *TextBox::createMimeDataFromSelection() const {
    auto *data = new QMimeData;
    data->setText(selectedTextWithLineEnds());
    return data;
}

void TextBox::insertFromMimeData(const QMimeData *source) {
    if (!source || !source->hasText())
        return;
    setSelText(source->text());
    ensureCursorVisible();
}

} // namespace platform
