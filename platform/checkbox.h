#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace platform {

// A check box whose clickReaction() runs on every change of its value, by the user or by
// setValue() from code (inside the call), also while disabled; setting the value it already holds
// runs nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString &text = {}, QWidget *parent = nullptr);

    int value() const { return isChecked() ? 1 : 0; }
    void setValue(int v) { setChecked(v != 0); }

Q_SIGNALS:
    void clickReaction();
};

// An option button: clickReaction() runs when it becomes the selected one of its group, by the
// user or by setValue(true) from code, inside the call.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString &text = {}, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool v) { setChecked(v); }

Q_SIGNALS:
    void clickReaction();
};

} // namespace platform
