#include "platform/fonts.h"
#include "platform/linepicture.h"
#include "platform/scrollbar.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"

#include <QPushButton>

#include <QTest>

namespace {

// A control of the window by its objectName.
template <typename T> T *control(const frmQuadMake &w, const char *name) {
    return w.findChild<T *>(QLatin1String(name));
}

} // namespace

// Opening the Quad Maker, one scroll event's synchronisation, repainting a drawing, one nudge.
class bench_QuadMaker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }

    // All controls created, the start state synchronised and the window painted once.
    void openWindow() {
        QBENCHMARK {
            frmQuadMake w;
            w.grab();
        }
    }

    // A Change of a Y bar: Y then Z of unit 1, texts and line ends pushed to the controls.
    void scrollEventY() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        platform::ScrollBar *bar = control<platform::ScrollBar>(w, "VScroll1(0)");
        int value = bar->barValue();
        QBENCHMARK {
            value = value == 4000 ? 3990 : 4000;
            bar->setBarValue(value);
        }
    }

    // A Scroll of an X bar of unit 1 while its thumb is dragged: the X synchronisation.
    void scrollEventX() {
        frmQuadMake w;
        platform::ScrollBar *bar = control<platform::ScrollBar>(w, "HScroll1(0)");
        int value = bar->barValue();
        QBENCHMARK {
            value = value == -4500 ? -4510 : -4500;
            bar->setBarValue(value);
        }
    }

    void repaintFrontView() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            control<QWidget>(w, "Picture1")->repaint();
        }
    }

    void repaintSideView() {
        frmQuadMake w;
        control<QPushButton>(w, "Command23")->click();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QBENCHMARK {
            control<QWidget>(w, "Picture3")->repaint();
        }
    }

    // "+1.0 " and "-1.0 " on Y in turn: one nudge per round, eight bar changes each.
    void nudgeY() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton *up = control<QPushButton>(w, "Command10(0)");
        QPushButton *down = control<QPushButton>(w, "Command13(0)");
        bool goingUp = true;
        QBENCHMARK {
            (goingUp ? up : down)->click();
            goingUp = !goingUp;
        }
    }
};

QTEST_MAIN(bench_QuadMaker)
#include "bench_quadmaker.moc"
