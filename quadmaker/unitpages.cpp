/*
 * Builds the tab control with a page for each building unit and fills it from layout tables. For
 * each unit, createUnitPages adds an inner tab control whose four pages go to the Builder's create
 * methods. These make the controls, name them by array and unit, and store those the window needs
 * in the UnitPages being built. Units and corners count from 1 in the parameters, while table
 * rows, array slots and control names use the number less one. The model supplies the ranges and
 * start values of the bars, and vertexsync supplies captions, colours and the nudge operations.
 */
#include "quadmaker/unitpages.h"

#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/formparts.h"
#include "quadmaker/tabcontrol.h"
#include "sync/nudge.h"
#include "sync/startstate.h"
#include "sync/viewlabels.h"
#include "sync/views.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace quadmaker {

namespace {

using platform::indexedName;
using platform::placeTwips;
using platform::setBackColor;
using platform::setForeColor;

// Placement of one corner's controls on a tab: caption, bar and coordinate box.
struct Place {
    int l;
    int t;
};
// Heights are not in the row because they are the same for a whole tab; each create method passes
// its own. On the Y tab barWidth is the thin side of an upright bar.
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

// Z-tab captions in Z bar order, with their label numbers; near captions first in each side.
const std::array<const char *, 8> zCaptions{"TBack Near",  "BBack Near", "TFront Near",
                                            "BFront Near", "TBack Far",  "BBack-Far",
                                            "TFront Far",  "BFront Far"};
// The numbers follow the bar order and not the count: the caption beside Z bar 3 is Label16.
// Label1 to Label8 are already used by the X and Y tabs.
constexpr std::array<int, 8> zLabelNumbers{9, 11, 16, 18, 10, 12, 17, 19};
const QColor zNearColor(128, 255, 128);
const QColor zFarColor(255, 0, 1);

// Indexed by unit - 1. The first two names do not follow the unit order (unit 1 has SSTab3, unit 2
// has SSTab2), so the name cannot be worked out from the unit number.
const std::array<const char *, units> innerNames{"SSTab3",  "SSTab2", "SSTab4", "SSTab5",
                                                 "SSTab6",  "SSTab7", "SSTab8", "SSTab9",
                                                 "SSTab10", "SSTab11"};

// The Translate tab: three nudge frames, each with an arrow, two arrow captions and six nudge
// buttons 330 high, in the order they are created.
struct Box {
    int l, t, w, h;
};
struct ArrowLine {
    const char *name;
    int x1, y1, x2, y2;
};
struct ArrowCaption {
    const char *name;
    const char *text;
    Box place;
};
struct NudgePlace {
    const char *button;
    int l, t, w;
};
// The frame's place is measured on the tab page, but its arrow, captions and buttons are measured
// inside the frame, as they are its children. Command7 at left 915 in Frame1 at left 465 therefore
// stands at 1380 on the page.
struct NudgeFrame {
    const char *name;
    Box place;
    bool lightGrey;
    // Frame1 and Frame3 both use Line25, Label20 and Label21, and the offset keeps their elements
    // apart. For unit 4, Frame1 has Line25(3) and Frame3 has Line25(13).
    int arrowIndexOffset; // the Z frame's arrow and captions are elements unit + 9
    ArrowLine arrow;
    std::array<ArrowCaption, 2> captions;
    std::array<NudgePlace, 6> nudges;
};
// clang-format off
const std::array<NudgeFrame, 3> nudgeFrames{{
    {"Frame1", {465, 390, 1785, 1560}, true, 0, {"Line25", 480, 255, 1305, 270},
     {{{"Label20", "L<", {240, 150, 195, 225}}, {"Label21", ">R", {1335, 150, 345, 225}}}},
     {{{"Command6", 240, 450, 660}, {"Command3", 240, 795, 660}, {"Command2", 240, 1125, 660},
       {"Command7", 915, 450, 660}, {"Command4", 915, 795, 660}, {"Command5", 915, 1125, 660}}}},
    {"Frame2", {2760, 390, 2520, 1560}, false, 0, {"Line26", 195, 435, 195, 1230},
     {{{"Label22", "U ^", {135, 150, 210, 285}}, {"Label23", "D", {135, 1260, 255, 225}}}},
     {{{"Command8", 375, 495, 660}, {"Command9", 1035, 495, 645}, {"Command10", 1680, 495, 630},
       {"Command11", 375, 840, 660}, {"Command12", 1035, 840, 645},
       {"Command13", 1680, 840, 630}}}},
    {"Frame3", {5820, 390, 1785, 1560}, false, 10, {"Line25", 480, 255, 1305, 270},
     {{{"Label20", "B<", {240, 150, 195, 225}}, {"Label21", ">F", {1335, 150, 345, 225}}}},
     {{{"Command14", 255, 420, 660}, {"Command16", 255, 765, 660}, {"Command18", 255, 1110, 660},
       {"Command15", 930, 420, 660}, {"Command17", 930, 765, 660}, {"Command19", 930, 1110, 660}}}},
}};
// clang-format on

// Caption text colours: white on unit 4's corner captions, dark blue on unit 7's back captions
// of its X tab, black elsewhere.
QColor captionTextColor(int unit, int k, bool xTab) {
    if (unit == 4)
        return Qt::white;
    // In the X tab's order, corners 5 to 8 are the back ones. The Y tab passes false for xTab, so
    // unit 7 has black text there.
    if (unit == 7 && xTab && k >= 5)
        return QColor(0, 0, 128);
    return Qt::black;
}

QLineEdit *coordBox(QWidget *parent, const QString &name, int l, int t) {
    auto *box = platform::placed(new QLineEdit(parent), name, l, t, 560, 285);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

// Makes the bar of one corner with its name, range, steps and start value. The name joins the
// corner to the array name and the unit to the element: corner 3 of unit 5 with "VScroll%1" gives
// VScroll3(4).
platform::ScrollBar *cornerBar(QWidget *parent, model::Axis axis, int k, int unit, int l, int t,
                               int w, int h) {
    // Indexed by the numeric value of the axis, so the order here must match the enumerators of
    // model::Axis, as must the first index of UnitPages::bars.
    static const std::array<const char *, 3> names{"HScroll%1", "VScroll%1", "ZScroll%1"};
    auto *bar = platform::placed(
        new platform::ScrollBar(axis == model::Axis::y ? Qt::Vertical : Qt::Horizontal, parent),
        indexedName(QString::fromLatin1(names[std::size_t(axis)]).arg(k), unit - 1), l, t, w, h);
    const model::BarRange range = model::barRange(model::barKind(axis, k));
    // The range goes in before the value, so that the start value is set on a bar that already has
    // its own limits.
    bar->setBarRange(range.min, range.max);
    bar->setSmallChange(range.smallChange);
    bar->setLargeChange(range.largeChange);
    bar->setBarValue(model::startBarValue(unit, axis, k));
    return bar;
}

// An arrow line drawn over its frame.
platform::LinePicture *arrow(QGroupBox *frame, const QString &name, int x1, int y1, int x2,
                             int y2) {
    auto *pic = new platform::LinePicture(frame);
    pic->setObjectName(name);
    // The picture covers the whole frame, so it has to let the frame's own background and border
    // show through.
    pic->setTransparent(true);
    // The frame must be placed before this call, because the picture takes its size from it. The
    // pixels are turned back into twips so that the line's coordinates, which are twips inside the
    // frame, keep their scale.
    const QSize twips(frame->width() * platform::twipsPerPixel,
                      frame->height() * platform::twipsPerPixel);
    pic->setTwipsSize(twips.width(), twips.height());
    pic->setGeometry(frame->rect());
    shapes::Line line;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.width = 2;
    pic->addLine(line);
    return pic;
}

// Finds the place of a button's operation by comparing names. Every button name in nudgeFrames
// must occur in vertexsync::nudgeOperations(): the end of the function is declared unreachable, so
// a name without a match is undefined behaviour and not an error result.
std::size_t nudgeIndex(const char *button) {
    const auto &ops = vertexsync::nudgeOperations();
    for (std::size_t n = 0; n < ops.size(); ++n) {
        if (ops[n].button == QLatin1String(button))
            return n;
    }
    Q_UNREACHABLE();
}

QString labelName(int number, int index) {
    return indexedName(QStringLiteral("Label%1").arg(number), index);
}

QString textName(int n, int index) {
    return indexedName(QStringLiteral("Text%1").arg(n), index);
}

// Writes into the UnitPages it was given and keeps only a reference, so that object must outlive
// the builder.
class Builder {
public:
    explicit Builder(UnitPages &pages)
        : m_pages(pages) {}

    void createXTab(int unit, QWidget *page);
    void createYTab(int unit, QWidget *page);
    void createZTab(int unit, QWidget *page);
    void createTranslateTab(int unit, QWidget *page);

private:
    // Returns a reference to the stored pointer, so that the create methods can assign a new bar
    // to it. Both k and unit count from 1: corner 3 of unit 5 is slot [2][4] of its axis.
    platform::ScrollBar *&bar(model::Axis axis, int k, int unit) {
        return m_pages.bars[std::size_t(axis)][std::size_t(k - 1)][std::size_t(unit - 1)];
    }
    // The number n runs through all three axes: 1 to 8 for X, 9 to 16 for Y and 17 to 24 for Z.
    QLineEdit *&box(int n, int unit) {
        return m_pages.coordBoxes[std::size_t(n - 1)][std::size_t(unit - 1)];
    }

    UnitPages &m_pages;
};

void Builder::createXTab(int unit, QWidget *page) {
    const int i = unit - 1;
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = xRows[std::size_t(k - 1)];
        QLabel *label = caption(page, labelName(k, i), vertexsync::frontCornerCaption(k),
                                r.caption.l, r.caption.t, r.captionWidth, 210);
        m_pages.cornerCaptions[std::size_t(k - 1)][std::size_t(i)] = label;
        const vertexsync::UnitColors &colors = vertexsync::unitColors(unit);
        // Front corners come first in this tab's order, so k up to 4 takes the unit's front colour
        // and the others its back colour.
        setBackColor(label, k <= 4 ? colors.captionFront : colors.captionBack);
        setForeColor(label, captionTextColor(unit, k, true));
        bar(model::Axis::x, k, unit) =
            cornerBar(page, model::Axis::x, k, unit, r.bar.l, r.bar.t, r.barWidth, 210);
        box(k, unit) = coordBox(page, textName(k, i), r.box.l, r.box.t);
    }
    // UnitPages::links has just two slots, so the limit here and the size of that array must
    // change together.
    if (unit <= 2) {
        auto *link = new platform::CheckBox(QStringLiteral("Link"), page);
        link->setObjectName(indexedName("Link", i));
        link->setFont(designFont(true));
        if (unit == 1)
            placeTwips(link, 5175, 1680, 720, 270);
        else
            placeTwips(link, 5220, 1725, 720, 270);
        m_pages.links[std::size_t(i)] = link;
    }
}

void Builder::createYTab(int unit, QWidget *page) {
    const int i = unit - 1;
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = yRows[std::size_t(k - 1)];
        bar(model::Axis::y, k, unit) =
            cornerBar(page, model::Axis::y, k, unit, r.bar.l, r.bar.t, r.barWidth, 1150);
        // The caption starts without text. Its element is i + 10 because the X tab has the
        // elements up to 9 of the same label arrays: corner 1 of unit 3 is Label1(2) there and
        // Label1(12) here.
        QLabel *label = caption(page, labelName(k, i + 10), QString(), r.caption.l, r.caption.t,
                                r.captionWidth, 240);
        // Text and background follow the view shown; the window sets them with the front view's.
        setForeColor(label, captionTextColor(unit, k, false));
        m_pages.cornerCaptions[std::size_t(k - 1)][std::size_t(i + 10)] = label;
        box(8 + k, unit) = coordBox(page, textName(8 + k, i), r.box.l, r.box.t);
    }
}

void Builder::createZTab(int unit, QWidget *page) {
    const int i = unit - 1;
    for (int k = 1; k <= 8; ++k) {
        const CornerRow &r = zRows[std::size_t(k - 1)];
        // These labels are not stored in UnitPages, unlike the corner captions of the X and Y
        // tabs, so their text and colours are settled here.
        QLabel *label = caption(page, labelName(zLabelNumbers[std::size_t(k - 1)], i),
                                QLatin1String(zCaptions[std::size_t(k - 1)]), r.caption.l,
                                r.caption.t, r.captionWidth, 225);
        setBackColor(label, k <= 4 ? zNearColor : zFarColor);
        setForeColor(label, Qt::black);
        bar(model::Axis::z, k, unit) =
            cornerBar(page, model::Axis::z, k, unit, r.bar.l, r.bar.t, r.barWidth, 235);
        // The third group of eight boxes: Z bar 3 belongs to Text19, stored in slot 18. The corner
        // behind k differs from the X tab's, because the Z tab has its own bar order.
        box(16 + k, unit) = coordBox(page, textName(16 + k, i), r.box.l, r.box.t);
    }
}

void Builder::createTranslateTab(int unit, QWidget *page) {
    const int i = unit - 1;
    const QFont bold = designFont(true);
    for (const NudgeFrame &f : nudgeFrames) {
        auto *frame = platform::placed(new QGroupBox(page), indexedName(f.name, i), f.place.l,
                                       f.place.t, f.place.w, f.place.h);
        if (f.lightGrey)
            setBackColor(frame, platform::lightGrey());
        const int arrowIndex = i + f.arrowIndexOffset;
        const ArrowLine &a = f.arrow;
        // The arrow picture is created before the captions and buttons. Later siblings are stacked
        // above it, so although it fills the frame it neither hides the buttons nor takes their
        // clicks.
        arrow(frame, indexedName(a.name, arrowIndex), a.x1, a.y1, a.x2, a.y2);
        for (const ArrowCaption &c : f.captions) {
            caption(frame, indexedName(c.name, arrowIndex), QLatin1String(c.text), c.place.l,
                    c.place.t, c.place.w, c.place.h)
                ->setFont(bold);
        }
        for (const NudgePlace &n : f.nudges) {
            // One index gives both the button's caption and its slot in nudgeButtons. The slot
            // thus follows the order of the operations, and the buttons can be rearranged in the
            // layout table without changing which operation they stand for.
            const std::size_t op = nudgeIndex(n.button);
            CommandButton *b =
                button(frame, indexedName(n.button, i), vertexsync::nudgeOperations()[op].caption,
                       n.l, n.t, n.w, 330);
            b->setFont(bold);
            m_pages.nudgeButtons[op][std::size_t(i)] = b;
        }
    }
}

} // namespace

UnitPages createUnitPages(QWidget *parent) {
    UnitPages pages;
    Builder builder(pages);
    auto *unitTabs = new TabControl(TabControl::Edge::Bottom, 225, parent);
    unitTabs->setObjectName(QStringLiteral("SSTab1"));
    // Set before any page is added, so that addPage gives each new page this colour.
    unitTabs->setPageColor(platform::lightGrey());
    placeTwips(unitTabs, 180, 5505, 10560, 2370);
    pages.unitTabs = unitTabs;

    for (int u = 1; u <= units; ++u) {
        QWidget *unitPage = unitTabs->addPage(model::unitTabCaption(u));
        auto *inner = new TabControl(TabControl::Edge::Top, 295, unitPage);
        inner->setObjectName(QLatin1String(innerNames[std::size_t(u - 1)]));
        inner->setPageColor(platform::lightGrey());
        // The inner control is wider than its page and starts left of it: from -105 it reaches
        // 10605, while the page ends at 10560, so both of its sides are cut off. Its lower edge at
        // 2115 stays above the outer strip, which begins at 2370 - 225 = 2145.
        placeTwips(inner, -105, 15, 10710, 2100);
        // The order of the addPage calls fixes the tab indexes, with X at 0, and index 0 is the
        // one selected below.
        builder.createXTab(u, inner->addPage(QStringLiteral("X-Plane Movement (L/R)")));
        builder.createYTab(u, inner->addPage(QStringLiteral("Y-Plane Movement (U/D)")));
        builder.createZTab(u, inner->addPage(QStringLiteral("Z-Plane Movement (I/O)")));
        builder.createTranslateTab(u,
                                   inner->addPage(u == 1 ? QStringLiteral("Translate (Move Object)")
                                                         : QStringLiteral("Translate")));
        inner->setCurrentIndex(0);
    }
    unitTabs->setCurrentIndex(0);
    // The result holds plain pointers. The widgets belong to their Qt parents, so the pointers are
    // good only as long as the parent widget lives.
    return pages;
}

} // namespace quadmaker
