#pragma once

#include <QWidget>

#include <vector>

class QTabBar;

// A tab control with one row of equally wide tabs along its top or bottom edge and one page per
// tab. Every page covers the whole control, so the controls on a page are placed in the tab
// control's own coordinates, tab strip included; the strip is drawn over the page.
class TabControl : public QWidget {
    Q_OBJECT
public:
    enum class Edge { Top, Bottom };

    TabControl(Edge edge, int tabHeightTwips, QWidget *parent = nullptr);

    // Adds a page with its tab; the page's background is the control's.
    QWidget *addPage(const QString &caption);
    void setPageColor(const QColor &color);

    int count() const { return int(m_pages.size()); }
    // Pages are numbered 0 to count() - 1, in the order they were added.
    QWidget *page(int index) const {
        Q_ASSERT(index >= 0 && index < count());
        return m_pages[std::size_t(index)];
    }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabCaption(int index) const;
    // The caption of the selected tab, read at the moment of the call.
    QString selectedCaption() const;
    QTabBar *tabBar() const { return m_bar; }

Q_SIGNALS:
    void currentChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutStrip();
    void showPage(int index);

    Edge m_edge;
    int m_tabHeight = 0; // pixels
    QTabBar *m_bar = nullptr;
    std::vector<QWidget *> m_pages;
    QColor m_pageColor;
};
