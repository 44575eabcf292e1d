#pragma once

#include "quadmaker/frmquadmake.h"

#include <QColor>
#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TabControl;

namespace platform {
class LinePicture;
class ScrollBar;
class TextBox;
} // namespace platform

// The Quad Maker's controls as its tests reach them, by their objectNames, and what a user sees
// of its view state.
namespace probe {

// The one object of that objectName below w; a missing or doubled name ends the test run.
QObject *namedObject(const QWidget &w, const QString &name);
template <typename T = QWidget> T *named(const QWidget &w, const QString &name) {
    T *found = qobject_cast<T *>(namedObject(w, name));
    if (!found)
        qFatal("%s is no %s", qPrintable(name), T::staticMetaObject.className());
    return found;
}
template <typename T = QWidget> T *named(const QWidget &w, const char *name) {
    return named<T>(w, QLatin1String(name));
}
// "HScroll1", 4: element 4 of a control array, "HScroll1(4)".
template <typename T = QWidget> T *named(const QWidget &w, const char *array, int index) {
    return named<T>(w, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

QAction *menuItem(const frmQuadMake &w, const char *name);
// Clicks the command button of that objectName.
void click(const frmQuadMake &w, const QString &button);

platform::LinePicture *frontView(const frmQuadMake &w); // Picture1
platform::LinePicture *sideView(const frmQuadMake &w);  // Picture3
platform::TextBox *codeView(const frmQuadMake &w);      // cview

// SSTab1, and the inner tab control on the page of a unit (1 to 10).
TabControl *unitTabs(const frmQuadMake &w);
TabControl *unitTabControl(const frmQuadMake &w, int unit);

// Bar k (1 to 8) of an axis, element index (unit - 1).
platform::ScrollBar *bar(const frmQuadMake &w, model::Axis axis, int k, int index);
inline platform::ScrollBar *xBar(const frmQuadMake &w, int k, int index) {
    return bar(w, model::Axis::x, k, index);
}
inline platform::ScrollBar *yBar(const frmQuadMake &w, int k, int index) {
    return bar(w, model::Axis::y, k, index);
}
inline platform::ScrollBar *zBar(const frmQuadMake &w, int k, int index) {
    return bar(w, model::Axis::z, k, index);
}
// Coordinate box Text1 .. Text24 (n), element index.
QLineEdit *textBox(const frmQuadMake &w, int n, int index);
// Corner caption Label1 .. Label8 (k), element index (0-9 X tabs, 10-19 Y tabs).
QLabel *cornerCaption(const frmQuadMake &w, int k, int index);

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

// Centre of a part of a scroll bar (thumb, arrows, trough), in the bar's coordinates.
QPoint barPart(platform::ScrollBar *bar, int styleSubControl);

} // namespace probe
