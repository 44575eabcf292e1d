/*
 * Builds the window's menus, overlapping views, unit pages and button column, then carries data
 * between those controls and m_state. A bar notification goes to a syncCurrentUnit method, which
 * takes the unit from the selected tab, reads that unit's bars, lets vertexsync update m_state and
 * copies the results to the coordinate boxes and view lines. A nudge takes the same path by
 * setting bars. The generator reads m_state.model and not the controls, so a bar's movement counts
 * only once it has been synchronised. The controls must exist before they are connected and before
 * the start state is loaded.
 */
#include "quadmaker/frmquadmake.h"

#include "generator/rwxscript.h"
#include "options/dialogs.h"
#include "options/frmgenopts.h"
#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "platform/messages.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/formparts.h"
#include "quadmaker/linepictures.h"
#include "quadmaker/tabcontrol.h"
#include "sync/nudge.h"
#include "sync/startstate.h"
#include "sync/vertexsync.h"
#include "sync/viewlabels.h"
#include "tools/tools.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>

using platform::setBackColor;
using quadmaker::darkGrey;
using quadmaker::units;

namespace {

QFrame *pictureBox(QWidget *parent, const QString &name, int l, int t, int w, int h) {
    auto *box = platform::placed(new QFrame(parent), name, l, t, w, h);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A plain child frame does not paint its background, so without this the overlapping boxes
    // would let what lies beneath them show through.
    box->setAutoFillBackground(true);
    return box;
}

} // namespace

frmQuadMake::frmQuadMake(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmQuadMake"));
    setWindowTitle(QStringLiteral("   QUAD Maker  ** BETA Test Version**"));
    setWindowIcon(tools::appIcon());
    setFont(quadmaker::designFont());
    resize(sizeHint());

    createMenus();
    // Created bottom of the stack first: later siblings cover earlier ones.
    createViewArea();
    m_pages = quadmaker::createUnitPages(this);
    createButtonColumn();
    // The unit pages and the button column were created after the front view and would otherwise
    // cover it wherever they overlap.
    m_frontView->raise();
    connectControls();
    // Reads the bars and writes boxes, lines and corner captions, so it has to follow the creation
    // of the views and the pages.
    loadStartState();
}

frmQuadMake::~frmQuadMake() = default;

QSize frmQuadMake::sizeHint() const {
    return {platform::twipsToPixels(11880), platform::twipsToPixels(7920)};
}

void frmQuadMake::paintEvent(QPaintEvent *) {
    // Painted rather than set in the palette, which every control would inherit.
    QPainter(this).fillRect(rect(), darkGrey);
}

void frmQuadMake::createMenus() {
    // Makes one command: the window owns the action, the name becomes its objectName, and
    // triggering it runs the given member function.
    auto item = [this](const char *name, const QString &text, void (frmQuadMake::*slot)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction *exit = item("mnuexit", QStringLiteral("E&xit"), &frmQuadMake::closeWindow);
    QAction *generate = item("mnugener", QStringLiteral("&Generate"), &frmQuadMake::generate);
    QAction *viewCode = item("mnuView", QStringLiteral("&View Code"), &frmQuadMake::viewCode);
    // Hiding the code leads to the front view, even when the side view was the one shown before.
    QAction *hideCode = item("mnuHide", QStringLiteral("&Hide Code"), &frmQuadMake::showFrontView);
    m_windowMenu = new QMenu(QStringLiteral("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("mnuwindow"));
    QAction *options = item("mnuoptions", QStringLiteral("&Options"), &frmQuadMake::showOptions);
    QAction *about = item("mnuabout", QStringLiteral("&About"), &frmQuadMake::showAbout);
    m_menuBar = {exit, generate, viewCode, hideCode, m_windowMenu->menuAction(), options, about};
}

void frmQuadMake::createViewArea() {
    m_viewArea = pictureBox(this, QStringLiteral("Picture2"), 180, 15, 10530, 5445);

    // Inside the view area the side view lies beneath the code view.
    m_sideView = platform::placed(new platform::LinePicture(m_viewArea), QStringLiteral("Picture3"),
                                  60, 45, 10395, 5325);
    m_sideView->setTwipsSize(10395, 5325);
    // Only the side view starts hidden. The code view stays visible in the view area, but the
    // front view lies over it until it is hidden.
    m_sideView->hide();

    m_codeView = platform::placed(new platform::TextBox(m_viewArea), QStringLiteral("cview"), 45,
                                  45, 10425, 5325);
    m_codeView->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_codeView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_codeView->setText(QStringLiteral("text"));

    // A child of the window and not of the view area, so its position counts from the window's
    // corner: the side view's left edge is at 180 + 60 = 240 there, this one at 255. As a sibling
    // of the view area it can be raised over it and everything in it.
    m_frontView = platform::placed(new platform::LinePicture(this), QStringLiteral("Picture1"), 255,
                                   90, 10395, 5325);
    m_frontView->setTwipsSize(10395, 5325);
}

void frmQuadMake::createButtonColumn() {
    using quadmaker::button;
    QFrame *column = pictureBox(this, QStringLiteral("Picture4"), 10875, 900, 795, 5940);
    // Each holder covers the bottom edge of the one above it.
    m_showCodeHolder = pictureBox(column, QStringLiteral("Picture5"), 60, 60, 645, 1155);
    setBackColor(m_showCodeHolder, platform::lightGrey());
    CommandButton *showCode = button(m_showCodeHolder, QStringLiteral("Command21"),
                                     QStringLiteral("Show Code"), 15, 15, 555, 1065);
    // The holder above ends at 60 + 1155 = 1215 and this one starts at 1200, so 15 twips overlap.
    // Creating the holders from top to bottom puts the lower one in front.
    m_frontViewHolder = pictureBox(column, QStringLiteral("Picture6"), 60, 1200, 660, 1080);
    CommandButton *frontView = button(m_frontViewHolder, QStringLiteral("Command22"),
                                      QStringLiteral("Front View (X/Y)"), 30, 15, 540, 990);
    m_sideViewHolder = pictureBox(column, QStringLiteral("Picture7"), 60, 2265, 660, 1155);
    CommandButton *sideView = button(m_sideViewHolder, QStringLiteral("Command23"),
                                     QStringLiteral("Side View (Z/Y)"), 30, 15, 555, 1050);
    QFrame *copyHolder = pictureBox(column, QStringLiteral("Picture8"), 60, 3390, 660, 1230);
    CommandButton *copyCode = button(copyHolder, QStringLiteral("Command20"),
                                     QStringLiteral("Copy Code"), 30, 15, 555, 1125);
    QFrame *closeHolder = pictureBox(column, QStringLiteral("Picture9"), 60, 4605, 660, 1230);
    CommandButton *close =
        button(closeHolder, QStringLiteral("Command1"), QStringLiteral("Close"), 30, 0, 555, 1155);

    connect(showCode, &QPushButton::clicked, this, &frmQuadMake::showCode);
    connect(frontView, &QPushButton::clicked, this, &frmQuadMake::showFrontView);
    connect(sideView, &QPushButton::clicked, this, &frmQuadMake::showSideView);
    connect(copyCode, &QPushButton::clicked, this, &frmQuadMake::copyCode);
    connect(close, &QPushButton::clicked, this, &frmQuadMake::closeWindow);
}

// The bars of all units share one slot per axis. The slot does not ask which bar sent the
// notification but works on the unit of the selected tab.
void frmQuadMake::connectControls() {
    for (int u = 1; u <= units; ++u) {
        for (int k = 1; k <= model::barCount; ++k) {
            // Both notifications lead to the same slot, so the unit follows the thumb while it is
            // dragged as well as when the value changes.
            platform::ScrollBar *x = m_pages.bar(model::Axis::x, k, u);
            connect(x, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitX);
            connect(x, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitX);
            platform::ScrollBar *y = m_pages.bar(model::Axis::y, k, u);
            connect(y, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitY);
            connect(y, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitY);
            platform::ScrollBar *z = m_pages.bar(model::Axis::z, k, u);
            connect(z, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitZ);
            // The z of the front top left corner follows its thumb only when it is released.
            if (k != 3)
                connect(z, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitZ);
        }
    }
    for (int u = 1; u <= int(m_pages.links.size()); ++u) {
        // The unit number is captured by value, because the loop variable is gone by the time the
        // box is clicked.
        connect(m_pages.links[std::size_t(u - 1)], &platform::CheckBox::clickReaction, this,
                [this, u] { showLinkedBars(u); });
    }
    // Every button of a nudge runs it, on the unit of the selected tab.
    const auto &operations = vertexsync::nudgeOperations();
    // The buttons are matched to operations by position alone: nudgeButtons[n] must belong to
    // operation n, so a change in the order of one needs the same change in the other.
    for (std::size_t n = 0; n < operations.size(); ++n) {
        for (CommandButton *b : m_pages.nudgeButtons[n]) {
            // The connection keeps a pointer into the operation table, not a copy, so the table
            // must outlive this window.
            connect(b, &QPushButton::clicked, this, [this, op = &operations[n]] { nudge(*op); });
        }
    }
}

// The lines are added first because later pushes address them by their index in the pictures. The
// work goes to vertexsync directly and not through the syncCurrentUnit slots, so loading switches
// no unit on for generation.
void frmQuadMake::loadStartState() {
    vertexsync::addViewLines(*m_frontView, *m_sideView, m_state.lines);
    vertexsync::setStartPositions(m_state);
    vertexsync::syncAllUnits(m_state, allBars());
    for (int u = 1; u <= units; ++u)
        pushTexts(u, 1, 24);
    vertexsync::pushAllLines(*m_frontView, *m_sideView, m_state.lines);
    labelFrontView();
}

// Bars are numbered from 1 and the array from 0, so bar k lands in slot k - 1.
vertexsync::AxisBars frmQuadMake::axisBars(model::Axis axis, int unit) const {
    vertexsync::AxisBars values{};
    for (int k = 1; k <= model::barCount; ++k)
        values[std::size_t(k - 1)] = m_pages.bar(axis, k, unit)->barValue();
    return values;
}

vertexsync::AllBars frmQuadMake::allBars() const {
    vertexsync::AllBars all{};
    for (int u = 1; u <= units; ++u) {
        for (model::Axis a : {model::Axis::x, model::Axis::y, model::Axis::z})
            all[std::size_t(u - 1)].axis(a) = axisBars(a, u);
    }
    return all;
}

// Text numbers run through the axes in blocks of eight: 1 to 8 are X, 9 to 16 are Y and 17 to 24
// are Z. The comparison is with what the box shows now, not with the previous state, and a box
// that already agrees is left alone because setText would reset its cursor and undo history.
void frmQuadMake::pushTexts(int unit, int firstText, int lastText) {
    for (int n = firstText; n <= lastText; ++n) {
        QLineEdit *box = m_pages.coordBox(n, unit);
        const QString &text = m_state.text(unit, n);
        // Writing the same text again still replaces what the user typed, which differs.
        if (box->text() != text)
            box->setText(text);
    }
}

// The state is updated first, since both pushes read their texts and lines from it. The side view
// shows Z against Y, so an X change has no lines to push there.
void frmQuadMake::syncX(int unit) {
    vertexsync::syncX(m_state, unit, axisBars(model::Axis::x, unit));
    pushTexts(unit, 1, 8);
    vertexsync::pushFrontLines(*m_frontView, m_state.lines, unit);
}

// Refreshes the front view only. A caller that also wants the new heights in the side view has to
// run syncZ afterwards, as syncCurrentUnitY does.
void frmQuadMake::syncY(int unit) {
    vertexsync::syncY(m_state, unit, axisBars(model::Axis::y, unit));
    pushTexts(unit, 9, 16);
    vertexsync::pushFrontLines(*m_frontView, m_state.lines, unit);
}

void frmQuadMake::syncZ(int unit) {
    vertexsync::syncZ(m_state, unit, axisBars(model::Axis::z, unit));
    pushTexts(unit, 17, 24);
    vertexsync::pushSideLines(*m_sideView, m_state.lines, unit);
}

// Both views write to the same labels, so the captions belong to whichever view was labelled last.
void frmQuadMake::applyCornerCaptions(const vertexsync::ViewCaptions &captions) {
    for (int u = 1; u <= units; ++u) {
        for (int k = 1; k <= model::barCount; ++k) {
            QLabel *label = m_pages.cornerCaption(k, vertexsync::yCaptionIndex(u));
            const vertexsync::CaptionLook &look = captions[std::size_t(u - 1)][std::size_t(k - 1)];
            label->setText(look.text);
            setBackColor(label, look.background);
        }
    }
}

void frmQuadMake::labelFrontView() {
    applyCornerCaptions(vertexsync::labelFrontView());
}

void frmQuadMake::labelSideView() {
    applyCornerCaptions(vertexsync::labelSideView());
}

// Empty when the selected caption names no unit; the slots and the nudge then leave everything as
// it is.
std::optional<int> frmQuadMake::currentUnit() const {
    return model::tabCaptionToUnit(m_pages.unitTabs->selectedCaption());
}

void frmQuadMake::switchOnForGeneration(int unit) {
    // Touching the box creates the dialog hidden if it does not exist yet; the tick runs the
    // dialog's own reaction inside the assignment.
    frmGenOpts::instance()->switchOnForGeneration(unit);
}

void frmQuadMake::syncCurrentUnitX() {
    const std::optional<int> u = currentUnit();
    if (!u)
        return;
    syncX(*u);
    // Moving an X or Y bar of units 2 to 10 switches that unit on for generation; unit 1 is left
    // out here.
    if (*u >= 2)
        switchOnForGeneration(*u);
}

void frmQuadMake::syncCurrentUnitY() {
    const std::optional<int> u = currentUnit();
    if (!u)
        return;
    // The side view takes its heights from the front view just moved.
    syncY(*u);
    syncZ(*u);
    if (*u >= 2)
        switchOnForGeneration(*u);
}

// Unlike the X and Y slots, this one does not switch the unit on for generation.
void frmQuadMake::syncCurrentUnitZ() {
    if (const std::optional<int> u = currentUnit())
        syncZ(*u);
}

void frmQuadMake::nudge(const vertexsync::NudgeOperation &op) {
    const std::optional<int> u = currentUnit();
    if (!u)
        return;
    // All the new values are worked out from the old bars before the first bar moves, so one
    // assignment cannot distort the next.
    const std::optional<vertexsync::AxisBars> values = vertexsync::nudge(op, axisBars(op.axis, *u));
    if (!values)
        return; // refused: nothing changes
    // Each assignment runs the bar's Change reaction, and so a whole synchronisation, inside it.
    for (int k = 1; k <= model::barCount; ++k)
        m_pages.bar(op.axis, k, *u)->setBarValue((*values)[std::size_t(k - 1)]);
}

void frmQuadMake::setHolderColors(const QColor &showCode, const QColor &frontView,
                                  const QColor &sideView) {
    setBackColor(m_showCodeHolder, showCode);
    setBackColor(m_frontViewHolder, frontView);
    setBackColor(m_sideViewHolder, sideView);
}

// The front view has to go because it lies over the view area that holds the code. The corner
// captions keep the labelling they had.
void frmQuadMake::showCode() {
    m_frontView->hide();
    m_codeView->show();
    m_sideView->hide();
    setHolderColors(darkGrey, platform::lightGrey(), platform::lightGrey());
}

void frmQuadMake::showFrontView() {
    m_frontView->show();
    m_codeView->hide();
    m_sideView->hide();
    setHolderColors(platform::lightGrey(), darkGrey, platform::lightGrey());
    // The side view writes its own captions into the shared labels, so they are put back here.
    labelFrontView();
}

void frmQuadMake::showSideView() {
    m_frontView->hide();
    m_codeView->hide();
    m_sideView->show();
    setHolderColors(platform::lightGrey(), platform::lightGrey(), darkGrey);
    // Unit 1 whatever unit is current: its Z boxes are written again from its bars.
    syncZ(1);
    labelSideView();
}

// Unlike showCode, this leaves the holder colours and the side view as they are; the code view
// covers the side view because it was created after it.
void frmQuadMake::viewCode() {
    m_frontView->hide();
    m_codeView->show();
}

// Copies whatever the code view holds at the moment, which is the placeholder "text" until
// something replaces it.
void frmQuadMake::copyCode() {
    QGuiApplication::clipboard()->setText(m_codeView->text());
}

void frmQuadMake::generate() {
    // The options are read afresh on every run, while the geometry comes from the last
    // synchronised state.
    const generator::GenResult result =
        generator::genRwxScript(m_state.model, options::readGenOpts());
    if (!result.ok()) {
        // Nothing was written: the code view and the clipboard keep what they held.
        platform::messageBox(this, result.error, QMessageBox::Warning);
        return;
    }
    // The script must be in the code view before copyCode runs, because that is where copyCode
    // reads it. The view on show does not change.
    m_codeView->setText(result.script);
    copyCode();
}

void frmQuadMake::showOptions() {
    options::showGenOpts();
}

void frmQuadMake::showAbout() {
    tools::showAboutHexmaven();
}

void frmQuadMake::closeWindow() {
    // Inside the main window the child's frame is what closes; it takes this window with it.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

// Only visibility changes: hidden bars keep their values, and axisBars still reads them at the
// next synchronisation.
void frmQuadMake::showLinkedBars(int unit) {
    const bool shown = m_pages.links[std::size_t(unit - 1)]->value() == 0;
    for (int k = 5; k <= 8; ++k)
        m_pages.bar(model::Axis::x, k, unit)->setVisible(shown);
}
