/*
 * Runs the colour picker window, in which the three bars hold the colour and the swatch, fraction
 * boxes and statement line are derived from them by updateColor(). Scrolling a bar refreshes the
 * display directly. Typed fractions and step presses are first turned into bar values by the color
 * functions, then set on the bars and shown the same way. Index 0, 1 and 2 mean red, green and
 * blue in every array, so the arrays must keep the same order.
 */
#include "tools/frmcolorbars.h"

#include "platform/formbuilder.h"
#include "platform/scrollbar.h"
#include "tools/aboutbox.h"
#include "tools/appicon.h"
#include "tools/fractionbox.h"
#include "tools/stepbutton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace tools {

using platform::setBackColor;
using platform::setForeColor;

// The hints ask for minimize and close buttons but no maximize button.
frmColorBars::frmColorBars(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmColorBars"));
    setWindowTitle(QStringLiteral("   Tintory Picker"));
    setWindowIcon(appIcon());
    platform::setRoleColor(this, QPalette::Window, platform::lightGrey());

    QAction *about = menuBar()->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this, [] { showAboutTintory(); });

    auto *client = new QWidget(this);
    // Set on the common parent, the bold font reaches children that choose no font of their own;
    // those that need the plain one set it themselves.
    client->setFont(platform::designFont({.bold = true}));
    setCentralWidget(client);

    QFrame *frame1 = platform::makeFrame(client, QStringLiteral("Frame1"), 60, 45, 6825, 4620);

    m_swatch =
        platform::placed(new QLabel(frame1), QStringLiteral("txtColor"), 120, 225, 3930, 3315);
    m_swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_swatch->setAutoFillBackground(true);

    QFrame *frame2 = platform::makeFrame(frame1, QStringLiteral("Frame2"), 4155, 120, 1620, 3420);

    const char *barNames[3] = {"VSbRed", "VSbGreen", "VSbBlue"};
    const char *labelNames[3] = {"lblRed", "lblGreen", "lblBlue"};
    const char *labelTexts[3] = {"&R", "&G", "&B"};
    const int barLefts[3] = {150, 630, 1110};
    // Left, top, width and height within Frame1, while the bars are placed within Frame2. The red
    // bar starts at 4155 + 150 = 4305 in Frame1 and is 375 wide, so its letter at 4425 stands
    // below it.
    const int labelGeometry[3][4] = {
        {4425, 3585, 255, 255}, {4905, 3585, 240, 255}, {5385, 3585, 255, 210}};
    const QColor labelColors[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        auto *bar = platform::placed(new platform::ScrollBar(Qt::Vertical, frame2),
                                     QString::fromLatin1(barNames[i]), barLefts[i], 195, 375, 3135);
        // The top end is full intensity: pushing the thumb up brightens the channel.
        bar->setBarRange(color::barTop, 0);
        bar->setSmallChange(50);
        bar->setLargeChange(20);
        // The value is set before the signals are connected, because barScroll() uses the boxes
        // and the line, which do not exist yet at this point.
        bar->setBarValue(0);
        connect(bar, &platform::ScrollBar::scrolled, this, &frmColorBars::barScroll);
        connect(bar, &platform::ScrollBar::changed, this, &frmColorBars::barScroll);
        m_bars[i] = bar;

        const int *g = labelGeometry[i];
        auto *label = platform::placed(new QLabel(QString::fromLatin1(labelTexts[i]), frame1),
                                       QString::fromLatin1(labelNames[i]), g[0], g[1], g[2], g[3]);
        setForeColor(label, labelColors[i]);
        // The buddy makes the ampersand a shortcut: Alt+R moves the focus to the red bar. Without
        // one, QLabel would show the ampersand as text.
        label->setBuddy(bar);
        // The three boxes differ in height; letters drawn from the top stand level.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    struct StepSpec {
        const char *name;
        const char *caption;
        int left, top;
        color::Step step;
    };
    const StepSpec steps[4] = {{"Command3", "+10", 6060, 750, color::Step::Plus10},
                               {"Command1", "+1", 6060, 1170, color::Step::Plus1},
                               {"Command2", "-1", 6075, 2310, color::Step::Minus1},
                               {"Command4", "-10", 6075, 2700, color::Step::Minus10}};
    StepButton *stepButtons[4] = {};
    for (int i = 0; i < 4; ++i) {
        auto *button = platform::placed(
            new StepButton(QString::fromLatin1(steps[i].caption), frame1),
            QString::fromLatin1(steps[i].name), steps[i].left, steps[i].top, 480, 300);
        // Copied for the handler, since the steps array is gone once the constructor returns.
        const color::Step step = steps[i].step;
        connect(button, &StepButton::mouseDown, this, [this, step] { stepPress(step); });
        stepButtons[i] = button;
    }

    auto *label1 = platform::placed(new QLabel(QStringLiteral("RGB COLOR %"), frame1),
                                    QStringLiteral("Label1"), 270, 3780, 1200, 255);
    label1->setFont(platform::designFont());

    const int fractionLefts[3] = {1515, 2355, 3195};
    for (int i = 0; i < 3; ++i) {
        auto *box = platform::placed(new FractionBox(frame1), QStringLiteral("Text%1").arg(i + 1),
                                     fractionLefts[i], 3765, 570, 285);
        box->setFont(platform::designFont());
        setBackColor(box, QColor(224, 224, 224));
        // The boxes stay disabled until the first barScroll().
        box->setEnabled(false);
        // Must follow placed() and setFont(), as it measures the box and narrows the font set at
        // that moment. "1.0000" is the longest text a bar value can give.
        box->fitText(QStringLiteral("1.0000"));
        connect(box, &FractionBox::lostFocus, this, [this, i] { textLostFocus(i); });
        m_fractions[i] = box;
    }

    m_line = platform::placed(new QLineEdit(frame1), QStringLiteral("Text4"), 330, 4155, 3330, 315);
    setBackColor(m_line, QColor(192, 255, 255));

    auto *copy = platform::placed(new QPushButton(QStringLiteral("Copy to Clipboard"), frame1),
                                  QStringLiteral("Command5"), 3990, 4170, 1800, 300);
    connect(copy, &QPushButton::clicked, this, &frmColorBars::copyToClipboard);

    auto *closeButton = platform::placed(new QPushButton(QStringLiteral("&Close"), frame1),
                                         QStringLiteral("cmdClose"), 6000, 4170, 645, 300);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    // Bars first, then the steps, then the texts and the buttons below them.
    QWidget *tabOrder[] = {m_bars[0],      m_bars[1],      m_bars[2],      stepButtons[0],
                           stepButtons[1], stepButtons[2], stepButtons[3], m_fractions[0],
                           m_fractions[1], m_fractions[2], m_line,         copy,
                           closeButton};
    // Each call puts one widget right after the previous one, so the pairs have to be linked from
    // first to last.
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The window's size is that of its client area below the menu bar.
    const QRect clientArea = platform::twipsRect(2805, 1950, 6975, 4770);
    move(clientArea.topLeft());
    // The menu bar lies inside a QMainWindow's own size, so its height is added. Its size hint is
    // used because the bar has not been laid out before the window is shown.
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());

    // Called directly and not through barScroll(), so the window starts with black, ".0000" texts
    // and boxes that are still disabled.
    updateColor();
}

// Overwrites the boxes and the line without looking at them, so text that should count must be
// read into the bars beforehand.
void frmColorBars::updateColor() {
    const color::ColorView view =
        color::updateColor(m_bars[0]->barValue(), m_bars[1]->barValue(), m_bars[2]->barValue());
    setBackColor(m_swatch, view.swatch);
    for (int i = 0; i < 3; ++i)
        m_fractions[i]->setText(view.fractions[i]);
    m_line->setText(view.line);
}

void frmColorBars::barScroll() {
    for (FractionBox *box : m_fractions)
        box->setEnabled(true);
    updateColor();
}

// A usable entry moves its bar: ".5" gives 255 and is then shown as ".5000". An unusable one, such
// as "1" or a word, leaves the bar alone and is replaced by the bar's fraction.
void frmColorBars::textLostFocus(int channel) {
    if (const std::optional<int> value = color::typedFraction(m_fractions[channel]->text()))
        m_bars[channel]->setBarValue(*value);
    // Whatever was typed, the boxes show the bars again.
    barScroll();
}

// Works from the displayed texts, not from the bars, so a step starts from a fraction rounded to
// four decimals. With ".5000", ".2000" and ".1000", Plus1 sets the bars to 260, 107 and 56. doit
// is left at 0 after a refused press and at 1 after one that was carried out.
void frmColorBars::stepPress(color::Step step) {
    doit = 0;
    const std::optional<color::Bars> values = color::stepPress(
        step, {m_fractions[0]->text(), m_fractions[1]->text(), m_fractions[2]->text()});
    if (!values)
        return;
    doit = 1;
    // All three results were computed before the first bar moves, so a text rewritten during this
    // loop cannot affect them.
    for (int i = 0; i < 3; ++i)
        m_bars[i]->setBarValue((*values)[i]);
    updateColor();
}

// Takes the line as it stands, including anything the user typed into it; the next updateColor()
// replaces such edits.
void frmColorBars::copyToClipboard() {
    QGuiApplication::clipboard()->setText(m_line->text());
}

} // namespace tools
