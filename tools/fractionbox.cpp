/*
 * Adds two things to a line edit: a font squeezed to fit a given text, and a signal for really
 * leaving the box.
 */
#include "tools/fractionbox.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tools {

void FractionBox::fitText(const QString &text) {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The line edit keeps two pixels free on either side of its text, inside its frame.
    constexpr int ownMargin = 2;
    const QMargins margins = textMargins();
    const int room = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).width() -
                     margins.left() - margins.right() - 2 * ownMargin;
    QFont narrowed = font();
    // Tries widths from 100 down to 71 percent and keeps the first that fits; if none does, 71
    // stays and the text may still be too wide.
    for (int stretch = 100; stretch > 70; --stretch) {
        narrowed.setStretch(stretch);
        if (QFontMetrics(narrowed).horizontalAdvance(text) <= room)
            break;
    }
    setFont(narrowed);
}

void FractionBox::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        Q_EMIT lostFocus();
}

} // namespace tools
