#include "platform/scrollbar.h"

#include <QKeyEvent>

namespace platform {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setBarRange(0, 32767);
    setSmallChange(1);
    setLargeChange(1);
    setTracking(true);

    // A reversed bar is held internally as the negated value, so that Qt's own left/top end
    // (its minimum) is always our Min and the arrows move towards Max as on any bar.
    // While the thumb is dragged the value follows it (tracking); Scroll is reported once the
    // value has moved, so that a reaction reading barValue() sees the thumb's place. sliderMoved
    // comes before the value is set and would show the previous one.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int internal) {
        if (isSliderDown())
            Q_EMIT scrolled(fromInternal(internal));
        else
            Q_EMIT changed(fromInternal(internal));
    });
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { m_valueAtPress = barValue(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (barValue() != m_valueAtPress)
            Q_EMIT changed(barValue());
    });
}

void ScrollBar::setBarRange(int min, int max) {
    m_min = min;
    m_max = max;
    const int a = toInternal(min);
    const int b = toInternal(max);
    setRange(qMin(a, b), qMax(a, b));
}

void ScrollBar::setBarValue(int v) {
    setValue(toInternal(v));
}

void ScrollBar::keyPressEvent(QKeyEvent *event) {
    // Keys move towards the end they point at, whichever way round Min and Max are.
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        break;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace platform
