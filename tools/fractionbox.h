#pragma once

#include <QLineEdit>

namespace tools {

// A one-line text box that reports when the focus moves from it to another control. Losing the
// focus to a popup (its own context menu) or to another window is not leaving the box.
class FractionBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

Q_SIGNALS:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace tools
