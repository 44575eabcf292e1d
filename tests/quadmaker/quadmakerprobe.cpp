#include "quadmakerprobe.h"

#include "options/dialogs.h"
#include "platform/linepicture.h"
#include "platform/textbox.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"
#include "sync/viewlabels.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTest>

namespace probe {

QString seenView(const frmQuadMake &w) {
    // Picture1 covers Picture2; inside Picture2 cview covers Picture3.
    if (!w.Picture1->isHidden())
        return QStringLiteral("front");
    if (!w.cview->isHidden())
        return QStringLiteral("code");
    if (!w.Picture3->isHidden())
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
    for (const QFrame *holder : {w.Picture5, w.Picture6, w.Picture7}) {
        if (background(holder) == QColor(128, 128, 128))
            dark << holder->objectName();
    }
    if (dark.size() > 1)
        return QStringLiteral("several");
    return dark.value(0);
}

QString captionNaming(const frmQuadMake &w) {
    auto matches = [&w](const vertexsync::ViewCaptions &looks) {
        for (int u = 1; u <= 10; ++u) {
            for (int k = 1; k <= 8; ++k) {
                const QLabel *label = w.cornerCaption(k, u + 9);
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
    options::resetDialogsForTest();
    QCOMPARE(testsupport::liveTopLevelWidgets().size(), 0);
}

void clickUnitTab(frmQuadMake &w, int unit) {
    QTabBar *bar = w.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(unit - 1).center());
}

} // namespace probe

#include "platform/scrollbar.h"

#include <QStyle>

namespace probe {

QPoint barPart(platform::ScrollBar *bar, int styleSubControl) {
    return testsupport::scrollBarPart(bar, QStyle::SubControl(styleSubControl));
}

} // namespace probe
