#pragma once

#include "tools/colorarithmetic.h"

#include <QMainWindow>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ScrollBar;
}

namespace tools {

class FractionBox;
class StepButton;

// The color picker: three bars make an RWX color statement, shown in a swatch and copied to the
// clipboard on request.
class frmColorBars : public QMainWindow {
    Q_OBJECT
public:
    explicit frmColorBars(QWidget *parent = nullptr);

    // The verdict of the last step press: 1 passed, 0 refused; unset before the first press.
    std::optional<int> doit;

private:
    void updateColor();
    void barScroll();
    void textLostFocus(int channel);
    void stepPress(color::Step step);
    void copyToClipboard();

    platform::ScrollBar *m_bars[3] = {};
    FractionBox *m_fractions[3] = {};
    QLineEdit *m_line = nullptr;
    QLabel *m_swatch = nullptr;
};

} // namespace tools
