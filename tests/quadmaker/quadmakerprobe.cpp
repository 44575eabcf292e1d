/*
 * Finds the Quad Maker's controls by objectName and reads back what its window shows. One-off
 * controls are searched in the whole window through namedObject(), while bars, boxes and corner
 * captions go from SSTab1 to the unit's inner tab control and then to one page, searching just
 * that page's direct children. Both ways end the run with qFatal() unless exactly one object
 * matches, so callers use the result without a null check. The state readers build on these
 * lookups and read palettes and hidden flags, not pixels.
 */
#include "quadmakerprobe.h"

#include "options/optionsprobe.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"
#include "sync/viewlabels.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTest>

namespace probe {

namespace {

// The one control of that objectName directly on parent; the bars, boxes and captions are
// looked up often, so not through the whole window.
template <typename T> T *onPage(const QWidget *page, const QString &name) {
    const QList<T *> found = page->findChildren<T *>(name, Qt::FindDirectChildrenOnly);
    if (found.size() != 1)
        qFatal("%s is not on its page", qPrintable(name));
    return found.first();
}

} // namespace

QObject *namedObject(const QWidget &w, const QString &name) {
    const QList<QObject *> found = w.findChildren<QObject *>(name);
    if (found.size() != 1)
        qFatal("%lld objects named %s", qlonglong(found.size()), qPrintable(name));
    return found.first();
}

QAction *menuItem(const frmQuadMake &w, const char *name) {
    return named<QAction>(w, QLatin1String(name));
}

void click(const frmQuadMake &w, const QString &button) {
    // QPushButton::click() also works in a window that was never shown, which many tests rely on;
    // on a disabled button it does nothing.
    named<QPushButton>(w, button)->click();
}

platform::LinePicture *frontView(const frmQuadMake &w) {
    return named<platform::LinePicture>(w, QStringLiteral("Picture1"));
}

platform::LinePicture *sideView(const frmQuadMake &w) {
    return named<platform::LinePicture>(w, QStringLiteral("Picture3"));
}

platform::TextBox *codeView(const frmQuadMake &w) {
    return named<platform::TextBox>(w, QStringLiteral("cview"));
}

TabControl *unitTabs(const frmQuadMake &w) {
    return onPage<TabControl>(&w, QStringLiteral("SSTab1"));
}

TabControl *unitTabControl(const frmQuadMake &w, int unit) {
    // Units count from 1 and pages from 0. The null name matches a child of any name, because the
    // inner controls are not named in unit order (SSTab3 is unit 1); the page must therefore hold
    // exactly one TabControl.
    return onPage<TabControl>(unitTabs(w)->page(unit - 1), QString());
}

platform::ScrollBar *bar(const frmQuadMake &w, model::Axis axis, int k, int index) {
    // The axis value picks both the name and the page, so this order must follow model::Axis. Axis
    // z, bar 4, index 2 gives "ZScroll4(2)" on page 2 of unit 3.
    static const std::array<const char *, 3> names{"HScroll%1(%2)", "VScroll%1(%2)",
                                                   "ZScroll%1(%2)"};
    return onPage<platform::ScrollBar>(
        unitTabControl(w, index + 1)->page(int(axis)),
        QString::fromLatin1(names[std::size_t(axis)]).arg(k).arg(index));
}

QLineEdit *textBox(const frmQuadMake &w, int n, int index) {
    // Eight boxes stand on each axis page: Text13 gives 12 / 8 = 1, the Y page.
    return onPage<QLineEdit>(unitTabControl(w, index + 1)->page((n - 1) / 8),
                             QStringLiteral("Text%1(%2)").arg(n).arg(index));
}

QLabel *cornerCaption(const frmQuadMake &w, int k, int index) {
    // Index 3 is unit 4 on the X page (3 + 1), index 13 is unit 4 on the Y page (13 - 9).
    const bool yTab = index >= 10;
    return onPage<QLabel>(unitTabControl(w, yTab ? index - 9 : index + 1)->page(yTab ? 1 : 0),
                          QStringLiteral("Label%1(%2)").arg(k).arg(index));
}

// isHidden() tells an explicit hide and so works in a window not shown yet, where isVisible() is
// false for every control. The checks must run from the topmost view down.
QString seenView(const frmQuadMake &w) {
    // Picture1 covers Picture2; inside Picture2 cview covers Picture3.
    if (!frontView(w)->isHidden())
        return QStringLiteral("front");
    if (!codeView(w)->isHidden())
        return QStringLiteral("code");
    if (!sideView(w)->isHidden())
        return QStringLiteral("side");
    return QStringLiteral("none");
}

QColor background(const QWidget *w) {
    return w->palette().color(w->backgroundRole());
}

QColor textColor(const QWidget *w) {
    return w->palette().color(w->foregroundRole());
}

QString darkHolder(const frmQuadMake &w) {
    QStringList dark;
    for (const char *name : {"Picture5", "Picture6", "Picture7"}) {
        if (background(named<QFrame>(w, QLatin1String(name))) == QColor(128, 128, 128))
            dark << QLatin1String(name);
    }
    if (dark.size() > 1)
        return QStringLiteral("several");
    // On an empty list value(0) gives a null string instead of failing.
    return dark.value(0);
}

QString captionNaming(const frmQuadMake &w) {
    // One differing caption rules a view out, so a half-finished switch of the naming ends as
    // "mixed".
    auto matches = [&w](const vertexsync::ViewCaptions &looks) {
        for (int u = 1; u <= 10; ++u) {
            for (int k = 1; k <= 8; ++k) {
                const QLabel *label = cornerCaption(w, k, u + 9);
                const vertexsync::CaptionLook &look = looks[std::size_t(u - 1)][std::size_t(k - 1)];
                if (label->text() != look.text || background(label) != look.background)
                    return false;
            }
        }
        return true;
    };
    if (matches(vertexsync::labelFrontView()))
        return QStringLiteral("front");
    if (matches(vertexsync::labelSideView()))
        return QStringLiteral("side");
    return QStringLiteral("mixed");
}

void expectNoWindowLeft() {
    // The option dialogs are windows of their own that outlive the Quad Maker, so they must go
    // before the count.
    optionsprobe::destroyDialogs();
    QCOMPARE(testsupport::liveTopLevelWidgets().size(), 0);
}

void clickUnitTab(frmQuadMake &w, int unit) {
    QTabBar *bar = unitTabs(w)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(unit - 1).center());
}

QPoint barPart(platform::ScrollBar *bar, int styleSubControl) {
    return testsupport::scrollBarPart(bar, QStyle::SubControl(styleSubControl));
}

} // namespace probe
