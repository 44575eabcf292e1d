#pragma once

#include <QScrollBar>

namespace platform {

// A scroll bar whose Min and Max may run either way round (Min is always the left or top end),
// with two notifications:
//  - scrolled(value) while the user drags the thumb, the value following the thumb;
//  - changed(value) once a change is complete: an arrow or trough click, a key, the release of a
//    dragged thumb, or setBarValue() from code with a value different from the one held, in which
//    case it is emitted synchronously inside the call.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setBarRange(int min, int max);
    int barMin() const { return m_min; }
    int barMax() const { return m_max; }

    void setSmallChange(int step) { setSingleStep(step); }
    void setLargeChange(int step) { setPageStep(step); }
    int smallChange() const { return singleStep(); }
    int largeChange() const { return pageStep(); }

    int barValue() const { return fromInternal(value()); }
    // Clamped to the bar's range.
    void setBarValue(int v);

Q_SIGNALS:
    void scrolled(int value);
    void changed(int value);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool reversed() const { return m_min > m_max; }
    int toInternal(int v) const { return reversed() ? -v : v; }
    int fromInternal(int i) const { return reversed() ? -i : i; }

    int m_min = 0;
    int m_max = 100;
    int m_valueAtPress = 0;
};

} // namespace platform
