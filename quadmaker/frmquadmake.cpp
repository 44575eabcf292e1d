#include "quadmaker/frmquadmake.h"

#include "generator/rwxscript.h"
#include "options/dialogs.h"
#include "options/frmgenopts.h"
#include "platform/checkbox.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "platform/messages.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/tabcontrol.h"
#include "shell/tools/tools.h"
#include "sync/linepictures.h"
#include "sync/nudge.h"
#include "sync/startstate.h"
#include "sync/vertexsync.h"
#include "sync/viewlabels.h"
#include "sync/views.h"

#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>

using platform::placeTwips;

namespace {

const QColor darkGrey(128, 128, 128);
const QColor lightGrey(192, 192, 192);

QString nameAt(const char *name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void setBackground(QWidget *w, const QColor &color) {
    QPalette pal = w->palette();
    pal.setColor(w->backgroundRole(), color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void setTextColor(QWidget *w, const QColor &color) {
    QPalette pal = w->palette();
    pal.setColor(w->foregroundRole(), color);
    w->setPalette(pal);
}

// The layout was drawn for "MS Sans Serif" 8.25 pt; its stand-in is about 8 % wider, so it is
// narrowed to keep every caption inside its fixed box.
QFont designFont(bool bold = false) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setStretch(92);
    f.setBold(bold);
    return f;
}

QFrame *pictureBox(QWidget *parent, const QString &name, int l, int t, int w, int h) {
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    box->setAutoFillBackground(true);
    placeTwips(box, l, t, w, h);
    return box;
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text, int l, int t, int w,
                int h) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    placeTwips(label, l, t, w, h);
    return label;
}

QLineEdit *coordBox(QWidget *parent, const QString &name, int l, int t) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setTextMargins(0, 0, 0, 0);
    placeTwips(box, l, t, 560, 285);
    return box;
}

platform::ScrollBar *cornerBar(QWidget *parent, model::Axis axis, int k, int unit, int l, int t,
                               int w, int h) {
    static const std::array<const char *, 3> names{"HScroll%1", "VScroll%1", "ZScroll%1"};
    auto *bar =
        new platform::ScrollBar(axis == model::Axis::y ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setObjectName(
        nameAt(qPrintable(QString::fromLatin1(names[std::size_t(axis)]).arg(k)), unit - 1));
    const model::BarRange range = model::barRange(model::barKind(axis, k));
    bar->setBarRange(range.min, range.max);
    bar->setSmallChange(range.smallChange);
    bar->setLargeChange(range.largeChange);
    bar->setBarValue(model::startBarValue(unit, axis, k));
    placeTwips(bar, l, t, w, h);
    return bar;
}

CommandButton *button(QWidget *parent, const QString &name, const QString &text, int l, int t,
                      int w, int h) {
    auto *b = new CommandButton(text, parent);
    b->setObjectName(name);
    placeTwips(b, l, t, w, h);
    return b;
}

// An arrow line drawn over its frame.
platform::LinePicture *arrow(QGroupBox *frame, const QString &name, int x1, int y1, int x2,
                             int y2) {
    auto *pic = new platform::LinePicture(frame);
    pic->setObjectName(name);
    pic->setTransparent(true);
    const QSize twips(frame->width() * platform::twipsPerPixel,
                      frame->height() * platform::twipsPerPixel);
    pic->setTwipsSize(twips.width(), twips.height());
    pic->setGeometry(frame->rect());
    platform::LineShape line;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.width = 2;
    pic->addLine(line);
    return pic;
}

// Placement of one corner's controls on a tab: caption, bar and coordinate box.
struct Place {
    int l;
    int t;
};
struct CornerRow {
    Place caption;
    int captionWidth;
    Place bar;
    int barWidth;
    Place box;
};

// X tab, bar order k = 1 to 8 (fTl, fBl, fTr, fBr, bTl, bBl, bTr, bBr).
constexpr std::array<CornerRow, 8> xRows{{
    {{1815, 855}, 615, {2430, 855}, 1575, {4080, 840}},
    {{1815, 1575}, 615, {2430, 1575}, 1590, {4095, 1545}},
    {{6150, 900}, 630, {6795, 900}, 1545, {8430, 915}},
    {{6210, 1605}, 630, {6855, 1590}, 1515, {8445, 1560}},
    {{660, 585}, 705, {1350, 555}, 2040, {3435, 555}},
    {{630, 1260}, 705, {1305, 1230}, 2100, {3465, 1230}},
    {{5340, 630}, 705, {6060, 615}, 2040, {8115, 615}},
    {{5370, 1290}, 705, {6000, 1275}, 2010, {8070, 1275}},
}};

// Y tab, bar order; the bars are 1150 high, the captions 240.
constexpr std::array<CornerRow, 8> yRows{{
    {{3420, 510}, 765, {3090, 510}, 235, {4245, 510}},
    {{3810, 1680}, 765, {3495, 855}, 235, {4620, 1680}},
    {{8580, 510}, 765, {8250, 510}, 235, {9420, 510}},
    {{8970, 1680}, 765, {8655, 855}, 235, {9780, 1680}},
    {{810, 510}, 765, {480, 510}, 235, {1665, 510}},
    {{1200, 1680}, 765, {885, 855}, 240, {2070, 1680}},
    {{5940, 510}, 765, {5610, 510}, 235, {6765, 510}},
    {{6390, 1680}, 765, {6030, 855}, 235, {7215, 1680}},
}};

// Z tab, Z bar order k = 1 to 8 (bTl, bBl, fTl, fBl, bTr, bBr, fTr, fBr).
constexpr std::array<CornerRow, 8> zRows{{
    {{1365, 930}, 885, {2265, 930}, 2040, {4425, 930}},
    {{1380, 1695}, 870, {2265, 1700}, 2040, {4425, 1695}},
    {{6615, 930}, 870, {7485, 930}, 2040, {9615, 915}},
    {{6675, 1695}, 885, {7560, 1700}, 2040, {9690, 1695}},
    {{540, 560}, 765, {1380, 560}, 2040, {3555, 540}},
    {{540, 1300}, 765, {1380, 1300}, 2040, {3570, 1290}},
    {{5775, 560}, 765, {6600, 560}, 2040, {8730, 540}},
    {{5760, 1300}, 765, {6600, 1300}, 2040, {8775, 1290}},
}};

const std::array<const char *, 8> xCaptions{"LT-Front", "LB-Front", "RT-Front", "RB-Front",
                                            "LT-Back",  "LB-Back",  "RT-Back",  "RB-Back"};
// Z-tab captions in Z bar order, with their label numbers; near captions first in each side.
const std::array<const char *, 8> zCaptions{"TBack Near",  "BBack Near", "TFront Near",
                                            "BFront Near", "TBack Far",  "BBack-Far",
                                            "TFront Far",  "BFront Far"};
const QColor zNearColor(128, 255, 128);
const QColor zFarColor(255, 0, 1);

// Caption text colours: white on unit 4's corner captions, dark blue on unit 7's back captions
// of its X tab, black elsewhere.
QColor captionTextColor(int unit, int k, bool xTab) {
    if (unit == 4)
        return Qt::white;
    if (unit == 7 && xTab && k >= 5)
        return QColor(0, 0, 128);
    return Qt::black;
}

// A nudge button's caption, exactly as its operation is captioned.
QString nudgeCaption(const char *button) {
    for (const vertexsync::NudgeOperation &op : vertexsync::nudgeOperations()) {
        if (op.button == QLatin1String(button))
            return op.caption;
    }
    return {};
}

} // namespace

frmQuadMake::frmQuadMake(QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("frmQuadMake"));
    setWindowTitle(QStringLiteral("   QUAD Maker  ** BETA Test Version**"));
    setWindowIcon(tools::appIcon());
    setFont(designFont());
    resize(sizeHint());

    createMenus();
    // Created bottom of the stack first: later siblings cover earlier ones.
    createViewArea();
    createUnitTabs();
    createButtonColumn();
    Picture1->raise();
    connectBars();
    Form_Load();
}

frmQuadMake::~frmQuadMake() = default;

QSize frmQuadMake::sizeHint() const {
    return {platform::twipsToPixels(11880), platform::twipsToPixels(7920)};
}

void frmQuadMake::paintEvent(QPaintEvent *) {
    // Painted rather than set in the palette, which every control would inherit.
    QPainter(this).fillRect(rect(), darkGrey);
}

platform::ScrollBar *frmQuadMake::xBar(int k, int index) const {
    return (*m_xBars.at(std::size_t(k - 1))).at(std::size_t(index));
}

platform::ScrollBar *frmQuadMake::yBar(int k, int index) const {
    return (*m_yBars.at(std::size_t(k - 1))).at(std::size_t(index));
}

platform::ScrollBar *frmQuadMake::zBar(int k, int index) const {
    return (*m_zBars.at(std::size_t(k - 1))).at(std::size_t(index));
}

platform::ScrollBar *frmQuadMake::bar(model::Axis axis, int k, int index) const {
    switch (axis) {
    case model::Axis::x:
        return xBar(k, index);
    case model::Axis::y:
        return yBar(k, index);
    case model::Axis::z:
        break;
    }
    return zBar(k, index);
}

QLabel *frmQuadMake::cornerCaption(int k, int index) const {
    return (*m_cornerLabels.at(std::size_t(k - 1))).at(std::size_t(index));
}

QLineEdit *frmQuadMake::textBox(int n, int index) const {
    return (*m_boxes.at(std::size_t(n - 1))).at(std::size_t(index));
}

void frmQuadMake::createMenus() {
    auto item = [this](const char *name, const QString &text, void (frmQuadMake::*slot)()) {
        auto *a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuexit = item("mnuexit", QStringLiteral("E&xit"), &frmQuadMake::Command1_Click);
    mnugener = item("mnugener", QStringLiteral("&Generate"), &frmQuadMake::mnugener_Click);
    mnuView = item("mnuView", QStringLiteral("&View Code"), &frmQuadMake::mnuView_Click);
    mnuHide = item("mnuHide", QStringLiteral("&Hide Code"), &frmQuadMake::Command22_Click);
    mnuwindow = new QMenu(QStringLiteral("&Window"), this);
    mnuwindow->setObjectName(QStringLiteral("mnuwindow"));
    mnuoptions = item("mnuoptions", QStringLiteral("&Options"), &frmQuadMake::mnuoptions_Click);
    mnuabout = item("mnuabout", QStringLiteral("&About"), &frmQuadMake::mnuabout_Click);
    m_menuBar = {mnuexit,    mnugener, mnuView, mnuHide, mnuwindow->menuAction(),
                 mnuoptions, mnuabout};
}

void frmQuadMake::createViewArea() {
    Picture2 = pictureBox(this, QStringLiteral("Picture2"), 180, 15, 10530, 5445);

    // Inside Picture2 the side view lies beneath the code view.
    Picture3 = new platform::LinePicture(Picture2);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    placeTwips(Picture3, 60, 45, 10395, 5325);
    Picture3->setTwipsSize(10395, 5325);
    Picture3->hide();

    cview = new platform::TextBox(Picture2);
    cview->setObjectName(QStringLiteral("cview"));
    cview->setLineWrapMode(QPlainTextEdit::NoWrap);
    cview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cview->setText(QStringLiteral("text"));
    placeTwips(cview, 45, 45, 10425, 5325);

    Picture1 = new platform::LinePicture(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    placeTwips(Picture1, 255, 90, 10395, 5325);
    Picture1->setTwipsSize(10395, 5325);
}

void frmQuadMake::createButtonColumn() {
    Picture4 = pictureBox(this, QStringLiteral("Picture4"), 10875, 900, 795, 5940);
    // Each holder covers the bottom edge of the one above it.
    Picture5 = pictureBox(Picture4, QStringLiteral("Picture5"), 60, 60, 645, 1155);
    setBackground(Picture5, lightGrey);
    Command21 = button(Picture5, QStringLiteral("Command21"), QStringLiteral("Show Code"), 15, 15,
                       555, 1065);
    Picture6 = pictureBox(Picture4, QStringLiteral("Picture6"), 60, 1200, 660, 1080);
    Command22 = button(Picture6, QStringLiteral("Command22"), QStringLiteral("Front View (X/Y)"),
                       30, 15, 540, 990);
    Picture7 = pictureBox(Picture4, QStringLiteral("Picture7"), 60, 2265, 660, 1155);
    Command23 = button(Picture7, QStringLiteral("Command23"), QStringLiteral("Side View (Z/Y)"), 30,
                       15, 555, 1050);
    Picture8 = pictureBox(Picture4, QStringLiteral("Picture8"), 60, 3390, 660, 1230);
    Command20 = button(Picture8, QStringLiteral("Command20"), QStringLiteral("Copy Code"), 30, 15,
                       555, 1125);
    Picture9 = pictureBox(Picture4, QStringLiteral("Picture9"), 60, 4605, 660, 1230);
    Command1 =
        button(Picture9, QStringLiteral("Command1"), QStringLiteral("Close"), 30, 0, 555, 1155);

    connect(Command21, &QPushButton::clicked, this, &frmQuadMake::Command21_Click);
    connect(Command22, &QPushButton::clicked, this, &frmQuadMake::Command22_Click);
    connect(Command23, &QPushButton::clicked, this, &frmQuadMake::Command23_Click);
    connect(Command20, &QPushButton::clicked, this, &frmQuadMake::Command20_Click);
    connect(Command1, &QPushButton::clicked, this, &frmQuadMake::Command1_Click);
}

void frmQuadMake::createUnitTabs() {
    SSTab1 = new TabControl(TabControl::Edge::bottom, 225, this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setPageColor(lightGrey);
    placeTwips(SSTab1, 180, 5505, 10560, 2370);

    static const std::array<const char *, units> captions{
        "1", "2", "3", "4", "5", "6", "7", "8", "9-NonSolid", "10-NonSolid"};
    std::array<TabControl **, units> named{&SSTab3, &SSTab2, &SSTab4, &SSTab5,  &SSTab6,
                                           &SSTab7, &SSTab8, &SSTab9, &SSTab10, &SSTab11};
    static const std::array<const char *, units> innerNames{"SSTab3",  "SSTab2", "SSTab4", "SSTab5",
                                                            "SSTab6",  "SSTab7", "SSTab8", "SSTab9",
                                                            "SSTab10", "SSTab11"};
    for (int u = 1; u <= units; ++u) {
        QWidget *page = SSTab1->addPage(QLatin1String(captions[std::size_t(u - 1)]));
        auto *inner = new TabControl(TabControl::Edge::top, 295, page);
        inner->setObjectName(QLatin1String(innerNames[std::size_t(u - 1)]));
        inner->setPageColor(lightGrey);
        placeTwips(inner, -105, 15, 10710, 2100);
        *named[std::size_t(u - 1)] = inner;
        m_unitTabs[std::size_t(u - 1)] = inner;
        createUnitPages(u, inner);
    }
    SSTab1->setCurrentIndex(0);
}

void frmQuadMake::createUnitPages(int unit, TabControl *inner) {
    createXTab(unit, inner->addPage(QStringLiteral("X-Plane Movement (L/R)")));
    createYTab(unit, inner->addPage(QStringLiteral("Y-Plane Movement (U/D)")));
    createZTab(unit, inner->addPage(QStringLiteral("Z-Plane Movement (I/O)")));
    createTranslateTab(unit, inner->addPage(unit == 1 ? QStringLiteral("Translate (Move Object)")
                                                      : QStringLiteral("Translate")));
    inner->setCurrentIndex(0);
}

void frmQuadMake::createXTab(int unit, QWidget *page) {
    const int i = unit - 1;
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = xRows[std::size_t(k - 1)];
        QLabel *label = caption(page, nameAt(qPrintable(QStringLiteral("Label%1").arg(k)), i),
                                QLatin1String(xCaptions[std::size_t(k - 1)]), r.caption.l,
                                r.caption.t, r.captionWidth, 210);
        (*m_cornerLabels[std::size_t(k - 1)])[std::size_t(i)] = label;
        const vertexsync::UnitColours &colours = vertexsync::unitColours(unit);
        setBackground(label, k <= 4 ? colours.captionFront : colours.captionBack);
        setTextColor(label, captionTextColor(unit, k, true));
        (*m_xBars[std::size_t(k - 1)])[std::size_t(i)] =
            cornerBar(page, model::Axis::x, k, unit, r.bar.l, r.bar.t, r.barWidth, 210);
        (*m_boxes[std::size_t(k - 1)])[std::size_t(i)] = coordBox(
            page, nameAt(qPrintable(QStringLiteral("Text%1").arg(k)), i), r.box.l, r.box.t);
    }
    if (unit <= 2) {
        auto *link = new platform::CheckBox(QStringLiteral("Link"), page);
        link->setObjectName(nameAt("Link", i));
        link->setFont(designFont(true));
        if (unit == 1)
            placeTwips(link, 5175, 1680, 720, 270);
        else
            placeTwips(link, 5220, 1725, 720, 270);
        Link[std::size_t(i)] = link;
        connect(link, &platform::CheckBox::clickReaction, this, [this, i] { Link_Click(i); });
    }
}

void frmQuadMake::createYTab(int unit, QWidget *page) {
    const int i = unit - 1;
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = yRows[std::size_t(k - 1)];
        (*m_yBars[std::size_t(k - 1)])[std::size_t(i)] =
            cornerBar(page, model::Axis::y, k, unit, r.bar.l, r.bar.t, r.barWidth, 1150);
        QLabel *label = caption(page, nameAt(qPrintable(QStringLiteral("Label%1").arg(k)), i + 10),
                                QString(), r.caption.l, r.caption.t, r.captionWidth, 240);
        // Text and background follow the view shown; they are set with the front view's below.
        setTextColor(label, captionTextColor(unit, k, false));
        (*m_cornerLabels[std::size_t(k - 1)])[std::size_t(i + 10)] = label;
        (*m_boxes[std::size_t(8 + k - 1)])[std::size_t(i)] = coordBox(
            page, nameAt(qPrintable(QStringLiteral("Text%1").arg(8 + k)), i), r.box.l, r.box.t);
    }
}

void frmQuadMake::createZTab(int unit, QWidget *page) {
    const int i = unit - 1;
    // Label numbers in Z bar order.
    std::array<Labels *, 8> labels{&Label9,  &Label11, &Label16, &Label18,
                                   &Label10, &Label12, &Label17, &Label19};
    static const std::array<int, 8> labelNumbers{9, 11, 16, 18, 10, 12, 17, 19};
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = zRows[std::size_t(k - 1)];
        QLabel *label = caption(
            page,
            nameAt(qPrintable(QStringLiteral("Label%1").arg(labelNumbers[std::size_t(k - 1)])), i),
            QLatin1String(zCaptions[std::size_t(k - 1)]), r.caption.l, r.caption.t, r.captionWidth,
            225);
        setBackground(label, k <= 4 ? zNearColor : zFarColor);
        setTextColor(label, Qt::black);
        (*labels[std::size_t(k - 1)])[std::size_t(i)] = label;
        (*m_zBars[std::size_t(k - 1)])[std::size_t(i)] =
            cornerBar(page, model::Axis::z, k, unit, r.bar.l, r.bar.t, r.barWidth, 235);
        (*m_boxes[std::size_t(16 + k - 1)])[std::size_t(i)] = coordBox(
            page, nameAt(qPrintable(QStringLiteral("Text%1").arg(16 + k)), i), r.box.l, r.box.t);
    }
}

void frmQuadMake::createTranslateTab(int unit, QWidget *page) {
    const int i = unit - 1;
    const QFont bold = designFont(true);
    auto frame = [page](const char *name, int index, int l, int t, int w, int h) {
        auto *f = new QGroupBox(page);
        f->setObjectName(nameAt(name, index));
        placeTwips(f, l, t, w, h);
        return f;
    };
    auto arrowCaption = [&bold](QGroupBox *f, const char *name, int index, const char *text, int l,
                                int t, int w, int h) {
        QLabel *label = caption(f, nameAt(name, index), QLatin1String(text), l, t, w, h);
        label->setFont(bold);
        return label;
    };
    struct Nudge {
        Buttons *array;
        const char *name;
        int l;
        int t;
        int w;
        void (frmQuadMake::*op)();
    };
    auto nudges = [this, &bold, i](QGroupBox *f, std::initializer_list<Nudge> list) {
        for (const Nudge &n : list) {
            CommandButton *b =
                button(f, nameAt(n.name, i), nudgeCaption(n.name), n.l, n.t, n.w, 330);
            b->setFont(bold);
            (*n.array)[std::size_t(i)] = b;
            connect(b, &QPushButton::clicked, this, n.op);
        }
    };

    QGroupBox *x = frame("Frame1", i, 465, 390, 1785, 1560);
    setBackground(x, lightGrey);
    Frame1[std::size_t(i)] = x;
    Line25[std::size_t(i)] = arrow(x, nameAt("Line25", i), 480, 255, 1305, 270);
    Label20[std::size_t(i)] = arrowCaption(x, "Label20", i, "L<", 240, 150, 195, 225);
    Label21[std::size_t(i)] = arrowCaption(x, "Label21", i, ">R", 1335, 150, 345, 225);
    nudges(x, {{&Command6, "Command6", 240, 450, 660, &frmQuadMake::xlate10min},
               {&Command3, "Command3", 240, 795, 660, &frmQuadMake::xlate100min},
               {&Command2, "Command2", 240, 1125, 660, &frmQuadMake::xlate1000min},
               {&Command7, "Command7", 915, 450, 660, &frmQuadMake::xlate10plu},
               {&Command4, "Command4", 915, 795, 660, &frmQuadMake::xlate100plu},
               {&Command5, "Command5", 915, 1125, 660, &frmQuadMake::xlate1000plu}});

    QGroupBox *y = frame("Frame2", i, 2760, 390, 2520, 1560);
    Frame2[std::size_t(i)] = y;
    Line26[std::size_t(i)] = arrow(y, nameAt("Line26", i), 195, 435, 195, 1230);
    Label22[std::size_t(i)] = arrowCaption(y, "Label22", i, "U ^", 135, 150, 210, 285);
    Label23[std::size_t(i)] = arrowCaption(y, "Label23", i, "D", 135, 1260, 255, 225);
    nudges(y, {{&Command8, "Command8", 375, 495, 660, &frmQuadMake::Vlate10plu},
               {&Command9, "Command9", 1035, 495, 645, &frmQuadMake::Vlate100plu},
               {&Command10, "Command10", 1680, 495, 630, &frmQuadMake::Vlate1000plu},
               {&Command11, "Command11", 375, 840, 660, &frmQuadMake::vlate10min},
               {&Command12, "Command12", 1035, 840, 645, &frmQuadMake::Vlate100min},
               {&Command13, "Command13", 1680, 840, 630, &frmQuadMake::Vlate1000min}});

    QGroupBox *z = frame("Frame3", i, 5820, 390, 1785, 1560);
    Frame3[std::size_t(i)] = z;
    Line25[std::size_t(i + 10)] = arrow(z, nameAt("Line25", i + 10), 480, 255, 1305, 270);
    Label20[std::size_t(i + 10)] = arrowCaption(z, "Label20", i + 10, "B<", 240, 150, 195, 225);
    Label21[std::size_t(i + 10)] = arrowCaption(z, "Label21", i + 10, ">F", 1335, 150, 345, 225);
    nudges(z, {{&Command14, "Command14", 255, 420, 660, &frmQuadMake::zlate10min},
               {&Command16, "Command16", 255, 765, 660, &frmQuadMake::zlate100min},
               {&Command18, "Command18", 255, 1110, 660, &frmQuadMake::zlate1000min},
               {&Command15, "Command15", 930, 420, 660, &frmQuadMake::zlate10plu},
               {&Command17, "Command17", 930, 765, 660, &frmQuadMake::zlate100plu},
               {&Command19, "Command19", 930, 1110, 660, &frmQuadMake::zlate1000plu}});
}

void frmQuadMake::connectBars() {
    for (int k = 1; k <= 8; ++k) {
        for (int i = 0; i < units; ++i) {
            platform::ScrollBar *x = xBar(k, i);
            connect(x, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitX);
            connect(x, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitX);
            platform::ScrollBar *y = yBar(k, i);
            connect(y, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitY);
            connect(y, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitY);
            platform::ScrollBar *z = zBar(k, i);
            connect(z, &platform::ScrollBar::changed, this, &frmQuadMake::syncCurrentUnitZ);
            // The z of the front top left corner follows its thumb only when it is released.
            if (k != 3)
                connect(z, &platform::ScrollBar::scrolled, this, &frmQuadMake::syncCurrentUnitZ);
        }
    }
}

void frmQuadMake::Form_Load() {
    vertexsync::addViewLines(*Picture1, *Picture3, m_state.lines);
    vertexsync::setStartPositions(m_state);
    vertexsync::syncAllUnits(m_state, allBars());
    for (int u = 1; u <= units; ++u)
        pushTexts(u, 1, 24);
    vertexsync::pushAllLines(*Picture1, *Picture3, m_state.lines);
    labelFrontView();
}

vertexsync::AxisBars frmQuadMake::axisBars(model::Axis axis, int unit) const {
    vertexsync::AxisBars values{};
    for (int k = 1; k <= model::barCount; ++k)
        values[std::size_t(k - 1)] = bar(axis, k, unit - 1)->barValue();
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

void frmQuadMake::pushTexts(int unit, int firstText, int lastText) {
    for (int n = firstText; n <= lastText; ++n) {
        QLineEdit *box = textBox(n, unit - 1);
        const QString &text = m_state.text(unit, n);
        // Writing the same text again still replaces what the user typed, which differs.
        if (box->text() != text)
            box->setText(text);
    }
}

void frmQuadMake::syncX(int unit) {
    vertexsync::syncX(m_state, unit, axisBars(model::Axis::x, unit));
    pushTexts(unit, 1, 8);
    vertexsync::pushFrontLines(*Picture1, m_state.lines, unit);
}

void frmQuadMake::syncY(int unit) {
    vertexsync::syncY(m_state, unit, axisBars(model::Axis::y, unit));
    pushTexts(unit, 9, 16);
    vertexsync::pushFrontLines(*Picture1, m_state.lines, unit);
}

void frmQuadMake::syncZ(int unit) {
    vertexsync::syncZ(m_state, unit, axisBars(model::Axis::z, unit));
    pushTexts(unit, 17, 24);
    vertexsync::pushSideLines(*Picture3, m_state.lines, unit);
}

void frmQuadMake::applyCornerCaptions(const vertexsync::ViewCaptions &captions) {
    for (int u = 1; u <= units; ++u) {
        for (int k = 1; k <= model::barCount; ++k) {
            QLabel *label = cornerCaption(k, vertexsync::yCaptionIndex(u));
            const vertexsync::CaptionLook &look = captions[std::size_t(u - 1)][std::size_t(k - 1)];
            label->setText(look.text);
            setBackground(label, look.background);
        }
    }
}

void frmQuadMake::labelFrontView() {
    applyCornerCaptions(vertexsync::labelFrontView());
}

std::optional<int> frmQuadMake::currentUnit() const {
    return model::tabCaptionToUnit(SSTab1->selectedCaption());
}

void frmQuadMake::switchOnForGeneration(int unit) {
    // Touching the box creates the dialog hidden if it does not exist yet; the tick runs the
    // dialog's own reaction inside the assignment.
    platform::CheckBox *box = frmGenOpts::instance()->UseQuad.at(std::size_t(unit - 1));
    box->setEnabled(true);
    box->setValue(1);
}

void frmQuadMake::syncCurrentUnitX() {
    const std::optional<int> u = currentUnit();
    if (!u)
        return;
    syncX(*u);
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

void frmQuadMake::syncCurrentUnitZ() {
    if (const std::optional<int> u = currentUnit())
        syncZ(*u);
}

void frmQuadMake::nudge(QLatin1String operation) {
    const std::optional<int> u = currentUnit();
    const vertexsync::NudgeOperation *op = vertexsync::findNudge(operation);
    if (!u || !op)
        return;
    const std::optional<vertexsync::AxisBars> values =
        vertexsync::nudge(*op, axisBars(op->axis, *u));
    if (!values)
        return; // refused: nothing changes
    // Each assignment runs the bar's Change reaction, and so a whole synchronisation, inside it.
    for (int k = 1; k <= model::barCount; ++k)
        bar(op->axis, k, *u - 1)->setBarValue((*values)[std::size_t(k - 1)]);
}

void frmQuadMake::setHolderColors(const QColor &p5, const QColor &p6, const QColor &p7) {
    setBackground(Picture5, p5);
    setBackground(Picture6, p6);
    setBackground(Picture7, p7);
}

void frmQuadMake::Command21_Click() {
    Picture1->hide();
    cview->show();
    Picture3->hide();
    setHolderColors(darkGrey, lightGrey, lightGrey);
}

void frmQuadMake::Command22_Click() {
    Picture1->show();
    cview->hide();
    Picture3->hide();
    setHolderColors(lightGrey, darkGrey, lightGrey);
    labelFrontView();
}

void frmQuadMake::Command23_Click() {
    Picture1->hide();
    cview->hide();
    Picture3->show();
    setHolderColors(lightGrey, lightGrey, darkGrey);
    // Unit 1 whatever unit is current: its Z boxes are written again from its bars.
    syncZ(1);
    labelSideView();
}

void frmQuadMake::labelSideView() {
    applyCornerCaptions(vertexsync::labelSideView());
}

void frmQuadMake::mnuView_Click() {
    Picture1->hide();
    cview->show();
}

void frmQuadMake::Command20_Click() {
    QGuiApplication::clipboard()->setText(cview->text());
}

void frmQuadMake::mnugener_Click() {
    const generator::GenResult result =
        generator::genRwxScript(m_state.model, options::readGenOpts());
    if (!result.ok()) {
        // Nothing was written: the code view and the clipboard keep what they held.
        platform::messageBox(this, result.error, QMessageBox::Warning);
        return;
    }
    cview->setText(result.script);
    Command20_Click();
}

void frmQuadMake::mnuoptions_Click() {
    options::showGenOpts();
}

void frmQuadMake::mnuabout_Click() {
    tools::showAboutHexmaven();
}

void frmQuadMake::Command1_Click() {
    // Inside the main window the child's frame is what closes; it takes this window with it.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

void frmQuadMake::Link_Click(int index) {
    const bool shown = Link[std::size_t(index)]->value() == 0;
    for (int k = 5; k <= 8; ++k)
        xBar(k, index)->setVisible(shown);
}

void frmQuadMake::xlate10min() {
    nudge(QLatin1String("xlate10min"));
}

void frmQuadMake::xlate100min() {
    nudge(QLatin1String("xlate100min"));
}

void frmQuadMake::xlate1000min() {
    nudge(QLatin1String("xlate1000min"));
}

void frmQuadMake::xlate10plu() {
    nudge(QLatin1String("xlate10plu"));
}

void frmQuadMake::xlate100plu() {
    nudge(QLatin1String("xlate100plu"));
}

void frmQuadMake::xlate1000plu() {
    nudge(QLatin1String("xlate1000plu"));
}

void frmQuadMake::vlate10min() {
    nudge(QLatin1String("vlate10min"));
}

void frmQuadMake::Vlate100min() {
    nudge(QLatin1String("Vlate100min"));
}

void frmQuadMake::Vlate1000min() {
    nudge(QLatin1String("Vlate1000min"));
}

void frmQuadMake::Vlate10plu() {
    nudge(QLatin1String("Vlate10plu"));
}

void frmQuadMake::Vlate100plu() {
    nudge(QLatin1String("Vlate100plu"));
}

void frmQuadMake::Vlate1000plu() {
    nudge(QLatin1String("Vlate1000plu"));
}

void frmQuadMake::zlate10min() {
    nudge(QLatin1String("zlate10min"));
}

void frmQuadMake::zlate100min() {
    nudge(QLatin1String("zlate100min"));
}

void frmQuadMake::zlate1000min() {
    nudge(QLatin1String("zlate1000min"));
}

void frmQuadMake::zlate10plu() {
    nudge(QLatin1String("zlate10plu"));
}

void frmQuadMake::zlate100plu() {
    nudge(QLatin1String("zlate100plu"));
}

void frmQuadMake::zlate1000plu() {
    nudge(QLatin1String("zlate1000plu"));
}
