/*
 * Makes the layout's captions and buttons, each created with its parent and then handed to
 * platform::placed with its name and rectangle.
 */
#include "quadmaker/formparts.h"

#include "platform/formbuilder.h"
#include "quadmaker/commandbutton.h"

#include <QLabel>

namespace quadmaker {

QFont designFont(bool bold) {
    // A font 8 % too wide comes out at 1.08 * 0.92 = 0.99 of the intended width.
    return platform::designFont({.bold = bold, .stretch = 92});
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                int h) {
    auto *label = platform::placed(new QLabel(text, parent), name, l, t, w, h);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

CommandButton *button(QWidget *parent, const QString &name, const QString &text, int l, int t,
                      int w, int h) {
    return platform::placed(new CommandButton(text, parent), name, l, t, w, h);
}

} // namespace quadmaker
