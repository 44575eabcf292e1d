#pragma once

#include "model/prototypemodel.h"

#include <QColor>
#include <QString>

#include <array>

// The corner captions beside the Y bars (Label1-Label8 with index unit + 9) for the view shown.
// The window applies all 80 captions: text and background of each; the text colour stays as it
// was created. Call labelSideView() after showing the side view, labelFrontView() after showing the
// front view.
namespace vertexsync {

struct CaptionLook {
    QString text;
    QColor background;

    friend bool operator==(const CaptionLook &, const CaptionLook &) = default;
};

// Per unit (index unit - 1) the looks of Label1 .. Label8 (index 0 .. 7).
using UnitCaptions = std::array<CaptionLook, model::barCount>;
using ViewCaptions = std::array<UnitCaptions, model::unitCount>;

// The front-view caption of corner bar k (1 .. 8, fTl .. bBr): "LT-Front" .. "RB-Back"; the X tab
// shows the same captions.
QString frontCornerCaption(int k);

// "LT-Front" .. "RB-Back" on the unit's caption colours.
ViewCaptions labelFrontView();
// "RT-Near" .. "LB-Far" on the near and far colours.
ViewCaptions labelSideView();

// The control index of a unit's Y-tab captions.
inline int yCaptionIndex(int unit) {
    return unit + 9;
}

} // namespace vertexsync
