#pragma once

#include <QPushButton>

// A command button whose caption wraps onto several lines when the button is too narrow for it,
// as the tall, narrow buttons of the button column need.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
