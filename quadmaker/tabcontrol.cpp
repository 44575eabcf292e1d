/*
 * Shows one page at a time beneath a strip of equally wide tabs. The tab bar holds the selection:
 * its change signal makes the control show the matching page and then pass the signal on, so
 * listeners find the new page already visible. Pages and tabs are added together, which keeps a
 * page's place in m_pages equal to its tab index. Each resize gives every page the whole area and
 * puts the strip back on top.
 */
#include "quadmaker/tabcontrol.h"

#include "platform/formbuilder.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <qdrawutil.h>

namespace {

// Tabs share the strip equally, the way the layout was drawn, whatever their captions.
class EvenTabBar : public QTabBar {
public:
    EvenTabBar(int tabHeight, QWidget *parent)
        : QTabBar(parent)
        , m_tabHeight(tabHeight) {
        setExpanding(true);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
        setDrawBase(false);
    }

protected:
    QSize tabSizeHint(int index) const override {
        const int n = qMax(1, count());
        // The pixels left over by the division go to the first tabs, one each, so the strip is
        // filled exactly. With a width of 704 and 10 tabs, tabs 0 to 3 are 71 wide and the rest
        // 70.
        const int w = width() / n + (index < width() % n ? 1 : 0);
        return QSize(w, m_tabHeight);
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    // The style's tab shapes with the caption centred on the whole tab: the style's own text
    // margins would cut captions such as "10-NonSolid" off in a narrow tab.
    void paintEvent(QPaintEvent *) override {
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab opt;
            initStyleOption(&opt, i);
            const QString caption = opt.text;
            // The text is taken out before the style draws the shape, so that the caption appears
            // just once, from drawItemText below.
            opt.text.clear();
            p.drawControl(QStyle::CE_TabBarTabShape, opt);
            p.drawItemText(opt.rect, Qt::AlignCenter, opt.palette, isEnabled(), caption,
                           QPalette::WindowText);
        }
    }

private:
    int m_tabHeight;
};

// A page: the control's background with a raised panel around the part below (or above) the strip.
class Page : public QWidget {
public:
    Page(int stripHeight, bool stripAtTop, QWidget *parent)
        : QWidget(parent)
        , m_strip(stripHeight)
        , m_top(stripAtTop) {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        // The panel reaches one pixel into the strip, so its edge line runs under the tabs without
        // a gap. At the top with a strip of 20, the body starts at y 19.
        const QRect body =
            m_top ? rect().adjusted(0, m_strip - 1, 0, 0) : rect().adjusted(0, 0, 0, -m_strip + 1);
        qDrawShadePanel(&p, body, palette(), false, 1);
    }

private:
    int m_strip;
    bool m_top;
};

} // namespace

TabControl::TabControl(Edge edge, int tabHeightTwips, QWidget *parent)
    : QWidget(parent)
    , m_edge(edge)
    , m_tabHeight(platform::twipsToPixels(tabHeightTwips))
    , m_bar(new EvenTabBar(m_tabHeight, this)) {
    m_bar->setShape(edge == Edge::Top ? QTabBar::RoundedNorth : QTabBar::RoundedSouth);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        Q_EMIT currentChanged(index);
    });
}

QWidget *TabControl::addPage(const QString &caption) {
    auto *page = new Page(m_tabHeight, m_edge == Edge::Top, this);
    if (m_pageColor.isValid())
        platform::setBackColor(page, m_pageColor);
    page->setGeometry(rect());
    // The page goes into the list before its tab exists: adding the first tab makes it current and
    // emits currentChanged at once, and showPage must find the page there.
    m_pages.push_back(page);
    m_bar->addTab(caption);
    // A later tab leaves the selection alone and sends no signal, so this call is what hides the
    // new page.
    showPage(m_bar->currentIndex());
    layoutStrip();
    return page;
}

void TabControl::setPageColor(const QColor &color) {
    m_pageColor = color;
    for (QWidget *page : m_pages)
        platform::setBackColor(page, color);
}

int TabControl::currentIndex() const {
    return m_bar->currentIndex();
}

void TabControl::setCurrentIndex(int index) {
    m_bar->setCurrentIndex(index);
}

QString TabControl::tabCaption(int index) const {
    return m_bar->tabText(index);
}

QString TabControl::selectedCaption() const {
    return m_bar->tabText(m_bar->currentIndex());
}

void TabControl::resizeEvent(QResizeEvent *) {
    for (QWidget *page : m_pages)
        page->setGeometry(rect());
    layoutStrip();
}

void TabControl::layoutStrip() {
    const int y = m_edge == Edge::Top ? 0 : height() - m_tabHeight;
    m_bar->setGeometry(0, y, width(), m_tabHeight);
    // A new page is stacked above its older siblings and would cover the strip.
    m_bar->raise();
}

void TabControl::showPage(int index) {
    for (int i = 0; i < count(); ++i)
        m_pages[std::size_t(i)]->setVisible(i == index);
}
