#include "tools/fractionbox.h"

#include <QFocusEvent>

namespace tools {

void FractionBox::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT lostFocus();
}

} // namespace tools
