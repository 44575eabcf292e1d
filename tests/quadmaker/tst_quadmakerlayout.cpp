/*
 * Shows a Quad Maker window and saves a picture of it with each of the tabs 0 to 3 of SSTab3 in
 * front, for a person to look at; no assertion is made about the layout.
 */
#include "platform/fonts.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"

#include <QTest>

class tst_QuadMakerLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }

    void screenshots()
    {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        testsupport::saveScreenshot(&w, QStringLiteral("quadmaker-x"));
        // Tab 0 is in front on opening and has been saved already.
        for (int t = 1; t < 4; ++t) {
            w.SSTab3->setCurrentIndex(t);
            testsupport::saveScreenshot(&w, QStringLiteral("quadmaker-tab%1").arg(t));
        }
    }
};

QTEST_MAIN(tst_QuadMakerLayout)
#include "tst_quadmakerlayout.moc"
