#include "quadmaker/formparts.h"

#include "platform/geometry.h"
#include "quadmaker/commandbutton.h"

#include <QLabel>

namespace quadmaker {

QFont designFont(bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setStretch(92);
    f.setBold(bold);
    return f;
}

QString nameAt(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void setBackground(QWidget *w, const QColor &color) {
    QPalette pal = w->palette();
    pal.setColor(w->backgroundRole(), color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setTextColor(QWidget *w, const QColor &color) {
    QPalette pal = w->palette();
    pal.setColor(w->foregroundRole(), color);
    w->setPalette(pal);
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                int h) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    platform::placeTwips(label, l, t, w, h);
    return label;
}

CommandButton *button(QWidget *parent, const QString &name, const QString &text, int l, int t,
                      int w, int h) {
    auto *b = new CommandButton(text, parent);
    b->setObjectName(name);
    platform::placeTwips(b, l, t, w, h);
    return b;
}

} // namespace quadmaker
