#pragma once

#include "quadmaker/frmquadmake.h"

#include <QColor>
#include <QString>

class QWidget;

// What a user sees of the Quad Maker's view state, and small helpers shared by its tests.
namespace probe {

// Which view is seen: "front", "code", "side" or "none", by the visibilities and the stacking.
QString seenView(const frmQuadMake &w);
// The holder that is dark grey ("Picture5", "Picture6", "Picture7"), "" when none is, "several"
// when more than one is.
QString darkHolder(const frmQuadMake &w);
// "front" or "side" when all 80 Y-tab captions have that view's naming and colours, else "mixed".
QString captionNaming(const frmQuadMake &w);

QColor background(const QWidget *w);
QColor textColor(const QWidget *w);

// End of a test: the option dialogs the Quad Maker created are destroyed, and no window of ours
// may be left.
void expectNoWindowLeft();

// Selects unit tab "1".."10-NonSolid" by clicking it, as the user does.
void clickUnitTab(frmQuadMake &w, int unit);

} // namespace probe

namespace platform {
class ScrollBar;
}

namespace probe {
// Centre of a part of a scroll bar (thumb, arrows, trough), in the bar's coordinates.
QPoint barPart(platform::ScrollBar *bar, int styleSubControl);
} // namespace probe
