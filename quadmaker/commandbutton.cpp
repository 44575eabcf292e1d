/*
 * Paints a push button in two passes: the style draws the button without a caption, then the
 * caption is drawn over it, centred and word-wrapped.
 */
#include "quadmaker/commandbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    // Cleared so that the style does not draw its own unwrapped caption beneath the wrapped one.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    p.drawItemText(textRect, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                   QPalette::ButtonText);
}
