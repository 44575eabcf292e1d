/*
 * Times the synchronisation functions without a window: a Y then Z pass, an X pass, and building
 * the start state. State and bars are set up before the timing and carried from round to round.
 */
#include "sync/startstate.h"
#include "sync/vertexsync.h"

#include <QTest>

using namespace vertexsync;

// One scroll event's pure work: a Y bar moves, then Y and Z of its unit are synchronised.
class bench_Sync : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void yThenZPass() {
        const QLocale locale;
        QuadState state = vertexsync::startState(locale);
        UnitBars bars = startBars(5);
        // Switches the bar between 4000 and 4010, so each round brings a value that differs from
        // the last.
        int i = 0;
        QBENCHMARK {
            bars.y[2] = 4000 + (i++ % 2) * 10;
            syncY(state, 5, bars.y, locale);
            syncZ(state, 5, bars.z, locale);
        }
    }

    void xPass() {
        const QLocale locale;
        QuadState state = vertexsync::startState(locale);
        UnitBars bars = startBars(5);
        int i = 0;
        QBENCHMARK {
            bars.x[2] = -4000 - (i++ % 2) * 10;
            syncX(state, 5, bars.x, locale);
        }
    }

    void startState() {
        QBENCHMARK {
            const QuadState state = vertexsync::startState(QLocale());
            Q_UNUSED(state);
        }
    }
};

// These calls create no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(bench_Sync)
#include "bench_sync.moc"
