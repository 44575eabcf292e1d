/*
 * Both controls derive clickReaction() from Qt's toggled signal, which fires only on a real change
 * of state; the option button drops the half that reports deselection.
 */
#include "platform/checkbox.h"

namespace platform {

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this] { Q_EMIT clickReaction(); });
}

OptionButton::OptionButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Q_EMIT clickReaction();
    });
}

} // namespace platform
