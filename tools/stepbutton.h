#pragma once

#include <QPushButton>

namespace tools {

// A button that reacts to a mouse button going down, whichever button it is, once per press; the
// keyboard (Space, Return) does nothing with it.
class StepButton : public QPushButton {
    Q_OBJECT
public:
    explicit StepButton(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace tools
