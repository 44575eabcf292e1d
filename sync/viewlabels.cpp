/*
 * Builds the caption texts and backgrounds of both views as plain values, one per unit and bar.
 * The front view takes its colours from the unit's own pair, while the side view gives every unit
 * the same near and far colours. Both text tables are in bar order, so one index finds a corner in
 * either.
 */
#include "sync/viewlabels.h"

#include "sync/views.h"

namespace vertexsync {

namespace {

// Label1 .. Label8 stand beside VScroll1 .. VScroll8: fTl, fBl, fTr, fBr, bTl, bBl, bTr, bBr.
constexpr std::array<const char *, model::barCount> frontTexts{
    "LT-Front", "LB-Front", "RT-Front", "RB-Front", "LT-Back", "LB-Back", "RT-Back", "RB-Back"};
constexpr std::array<const char *, model::barCount> sideTexts{
    "RT-Near", "RB-Near", "RT-Far", "RB-Far", "LT-Near", "LB-Near", "LT-Far", "LB-Far"};

bool isLeftCaption(int index) {
    // These indices hold the "LT" and "LB" entries of frontTexts and the "Near" ones of sideTexts;
    // index 2, "RT-Far", gets the far colour.
    return index == 0 || index == 1 || index == 4 || index == 5;
}

} // namespace

QString frontCornerCaption(int k) {
    Q_ASSERT(k >= 1 && k <= model::barCount);
    return QString::fromLatin1(frontTexts[std::size_t(k - 1)]);
}

ViewCaptions labelFrontView() {
    ViewCaptions captions;
    for (int u = 1; u <= model::unitCount; ++u) {
        const UnitColors &c = unitColors(u);
        for (int i = 0; i < model::barCount; ++i) {
            captions[std::size_t(u - 1)][std::size_t(i)] = {frontCornerCaption(i + 1),
                                                            i < 4 ? c.captionFront : c.captionBack};
        }
    }
    return captions;
}

ViewCaptions labelSideView() {
    ViewCaptions captions;
    for (UnitCaptions &unit : captions) {
        for (int i = 0; i < model::barCount; ++i) {
            unit[std::size_t(i)] = {QString::fromLatin1(sideTexts[std::size_t(i)]),
                                    isLeftCaption(i) ? nearColor() : farColor()};
        }
    }
    return captions;
}

} // namespace vertexsync
