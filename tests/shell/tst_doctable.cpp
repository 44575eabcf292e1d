/*
 * Checks how a DocTable hands out, reuses and reports document slots. Data-driven tests replay a
 * list of steps or a list of closed flags on a fresh table and compare the slots returned, the top
 * slot and the flags left behind. A slot is closed here by setting its flag directly, and the next
 * allocation is expected to take the lowest such slot before the table grows. No application
 * window is needed.
 */
#include "shell/doctable.h"

#include <QTest>

class tst_DocTable : public QObject {
    Q_OBJECT

private:
    // Zero can stand for an allocation because no row ever closes slot 0.
    enum Step { Allocate = 0 };

private Q_SLOTS:
    void startsWithSlotsZeroAndOne() {
        const DocTable table;
        QCOMPARE(table.topSlot(), 1);
        QCOMPARE(table.docWindows.size(), table.docStates.size());
        QCOMPARE(table.docStates[0], DocState{});
        QCOMPARE(table.docStates[1], DocState{});
        QVERIFY(table.anyDocumentOpen());
    }

    // Each step is a slot to close (a positive number) or 0 to allocate a slot.
    void allocatesLowestClosedSlot_data() {
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("allocated");
        QTest::addColumn<int>("topSlot");

        QTest::newRow("new slots at the top") << QList<int>{0, 0} << QList<int>{2, 3} << 3;
        QTest::newRow("closed slot 2 is reused")
            << QList<int>{0, 0, 2, 0} << QList<int>{2, 3, 2} << 3;
        QTest::newRow("closed slot 1 is reused")
            << QList<int>{0, 0, 1, 0} << QList<int>{2, 3, 1} << 3;
        QTest::newRow("lowest closed first")
            << QList<int>{0, 0, 3, 2, 0, 0} << QList<int>{2, 3, 2, 3} << 3;
        // Slot 2 is added, closed and taken again; with slots 1 and 2 both in use the last
        // allocation has to add slot 3.
        QTest::newRow("grows once every slot is in use again")
            << QList<int>{0, 2, 0, 0} << QList<int>{2, 2, 3} << 3;
    }

    void allocatesLowestClosedSlot() {
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, allocated);
        QFETCH(int, topSlot);

        DocTable table;
        QList<int> got;
        for (int step : steps) {
            if (step == Allocate) {
                const int s = table.allocateSlot();
                QVERIFY(table.inUse(s));
                QCOMPARE(table.docStates[s].closed, false);
                got.append(s);
            } else {
                table.docStates[step].closed = true;
            }
        }
        QCOMPARE(got, allocated);
        QCOMPARE(table.topSlot(), topSlot);
        QCOMPARE(table.docWindows.size(), table.docStates.size());
    }

    void reusedSlotKeepsItsChangedFlag() {
        // Closing does not touch "changed"; the caller clears it for the new document.
        DocTable table;
        // The two flags are closed and changed, in that order: {true, true} must come back as
        // {false, true}.
        table.docStates[1] = DocState{true, true};
        QCOMPARE(table.allocateSlot(), 1);
        QCOMPARE(table.docStates[1], (DocState{false, true}));
    }

    void anyDocumentOpen_data() {
        QTest::addColumn<QList<bool>>("closed");
        QTest::addColumn<bool>("open");

        QTest::newRow("slot 1 open") << QList<bool>{false} << true;
        QTest::newRow("slot 1 closed") << QList<bool>{true} << false;
        QTest::newRow("only the top slot open") << QList<bool>{true, true, false} << true;
        QTest::newRow("all closed") << QList<bool>{true, true, true} << false;
    }

    void anyDocumentOpen() {
        QFETCH(QList<bool>, closed);
        QFETCH(bool, open);

        DocTable table;
        // Growing first matters: with nothing closed yet, each allocation adds a slot, so the loop
        // reaches the wanted top. Three flags take it from 1 to 3.
        while (table.topSlot() < closed.size())
            table.allocateSlot();
        for (int i = 0; i < closed.size(); ++i)
            table.docStates[i + 1].closed = closed[i];
        // Slot 0 never counts, whatever its flags say.
        table.docStates[0].closed = false;
        QCOMPARE(table.anyDocumentOpen(), open);
    }
};

QTEST_GUILESS_MAIN(tst_DocTable)
#include "tst_doctable.moc"
