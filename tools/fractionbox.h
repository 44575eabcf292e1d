#pragma once

#include <QLineEdit>

namespace tools {

// A one-line text box that reports when the focus moves from it to another control. Losing the
// focus to a popup (its own context menu) or to another window is not leaving the box.
class FractionBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Narrows the font, where needed, until text fits between the box's inner margins: the
    // stand-in for the design font is wider than the font the box was drawn for.
    void fitText(const QString &text);

Q_SIGNALS:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace tools
