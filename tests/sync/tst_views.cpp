/*
 * Checks the colours, pens, numbering and coordinates that the views code hands out for drawing.
 * Absolute unit colours are pinned by the table test; createdLines() then only compares lines with
 * unitColors(), so it relies on that table being right. The numbering tests cover the same scheme
 * from two sides: which storage a number reaches, and which kind of line it names. The tests share
 * no state and can run in any order.
 */
#include "sync/views.h"

#include <QTest>

using namespace vertexsync;

class tst_Views : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The views and the caption have separate columns because units 1, 2 and 8 do not use the same
    // colours in all of them; the other seven repeat one front and one back colour throughout.
    void unitColorTable_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QColor>("frontViewFront");
        QTest::addColumn<QColor>("frontViewBack");
        QTest::addColumn<QColor>("sideViewFront");
        QTest::addColumn<QColor>("sideViewBack");
        QTest::addColumn<QColor>("captionFront");
        QTest::addColumn<QColor>("captionBack");
        using C = QColor;
        QTest::newRow("1") << 1 << C(255, 128, 0) << C(255, 0, 255) << C(255, 128, 0)
                           << C(255, 0, 255) << C(255, 192, 128) << C(255, 192, 255);
        QTest::newRow("2") << 2 << C(255, 128, 128) << C(128, 128, 255) << C(255, 192, 192)
                           << C(192, 192, 255) << C(255, 192, 192) << C(192, 192, 255);
        QTest::newRow("3") << 3 << C(192, 255, 192) << C(192, 255, 255) << C(192, 255, 192)
                           << C(192, 255, 255) << C(192, 255, 192) << C(192, 255, 255);
        QTest::newRow("4") << 4 << C(192, 0, 0) << C(128, 0, 0) << C(192, 0, 0) << C(128, 0, 0)
                           << C(192, 0, 0) << C(128, 0, 0);
        QTest::newRow("5") << 5 << C(192, 192, 0) << C(128, 128, 0) << C(192, 192, 0)
                           << C(128, 128, 0) << C(192, 192, 0) << C(128, 128, 0);
        QTest::newRow("6") << 6 << C(255, 224, 202) << C(238, 174, 196) << C(255, 224, 202)
                           << C(238, 174, 196) << C(255, 224, 202) << C(238, 174, 196);
        QTest::newRow("7") << 7 << C(14, 174, 196) << C(128, 128, 255) << C(14, 174, 196)
                           << C(128, 128, 255) << C(14, 174, 196) << C(128, 128, 255);
        // The back colour takes three values here: green 192 and blue 15 in the front view, 144
        // and 0 in the side view, 144 and 15 in the caption.
        QTest::newRow("8") << 8 << C(187, 224, 202) << C(27, 192, 15) << C(187, 224, 202)
                           << C(27, 144, 0) << C(187, 224, 202) << C(27, 144, 15);
        QTest::newRow("9") << 9 << C(255, 224, 138) << C(187, 160, 12) << C(255, 224, 138)
                           << C(187, 160, 12) << C(255, 224, 138) << C(187, 160, 12);
        QTest::newRow("10") << 10 << C(255, 204, 0) << C(159, 174, 12) << C(255, 204, 0)
                            << C(159, 174, 12) << C(255, 204, 0) << C(159, 174, 12);
    }

    void unitColorTable() {
        QFETCH(int, unit);
        QFETCH(QColor, frontViewFront);
        QFETCH(QColor, frontViewBack);
        QFETCH(QColor, sideViewFront);
        QFETCH(QColor, sideViewBack);
        QFETCH(QColor, captionFront);
        QFETCH(QColor, captionBack);
        const UnitColors &c = unitColors(unit);
        QCOMPARE(c.frontViewFront, frontViewFront);
        QCOMPARE(c.frontViewBack, frontViewBack);
        QCOMPARE(c.sideViewFront, sideViewFront);
        QCOMPARE(c.sideViewBack, sideViewBack);
        QCOMPARE(c.captionFront, captionFront);
        QCOMPARE(c.captionBack, captionBack);
    }

    void nearFarAndAxes() {
        QCOMPARE(nearColor(), QColor(128, 255, 128));
        QCOMPARE(farColor(), QColor(255, 128, 128));
        QCOMPARE(axisColor(), QColor(0, 0, 255));
    }

    void createdLines() {
        // The qualifier is needed: inside this method the bare name would find the method itself,
        // which returns nothing.
        const ViewLines lines = vertexsync::createdLines();
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int n : {1, 2, 3, 4})
                QCOMPARE(lines.line(u, n).color, unitColors(u).frontViewFront);
            for (int n : {7, 8, 9, 10})
                QCOMPARE(lines.line(u, n).color, unitColors(u).frontViewBack);
            for (int n : frontLineNumbers) {
                QCOMPARE(lines.line(u, n).style, Qt::SolidLine);
                QCOMPARE(lines.line(u, n).width, 1);
            }
            for (int n : sideLineNumbers) {
                QCOMPARE(lines.line(u, n).style, n >= 21 ? Qt::DotLine : Qt::SolidLine);
                QCOMPARE(lines.line(u, n).width, 1);
            }
        }
        // Axes are fetched without a unit number: one set of four serves all units.
        for (int n : {5, 6, 11, 12}) {
            QCOMPARE(lines.axis(n).style, Qt::DashDotDotLine);
            QCOMPARE(lines.axis(n).color, QColor(0, 0, 255));
            QCOMPARE(lines.axis(n).width, 1);
        }
    }

    // Writes through the line numbers, then reads through the arrays, so a wrong slot or two
    // numbers sharing one shows up as a wrong value.
    void linesByNumber() {
        ViewLines lines;
        // Every number reaches its own line.
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int n : frontLineNumbers)
                lines.line(u, n).x1 = float(u * 100 + n);
            for (int n : sideLineNumbers)
                lines.line(u, n).x1 = float(u * 100 + n);
        }
        QCOMPARE(lines.unit(3).front[4].x1, 307.0f);  // Line7
        QCOMPARE(lines.unit(3).front[7].x1, 310.0f);  // Line10
        QCOMPARE(lines.unit(10).side[0].x1, 1013.0f); // Line13
        QCOMPARE(lines.unit(10).side[11].x1, 1024.0f);
        // The ends of each range of numbers reach the ends of their arrays.
        QCOMPARE(&lines.line(1, 1), &lines.unit(1).front[0]);
        // Comparing addresses shows that both ways reach the same object; an equal copy would not
        // pass.
        QCOMPARE(&lines.line(1, 4), &lines.unit(1).front[3]);
        QCOMPARE(&lines.line(1, 7), &lines.unit(1).front[4]);
        QCOMPARE(&lines.line(10, 10), &lines.unit(10).front[7]);
        QCOMPARE(&lines.line(10, 13), &lines.unit(10).side[0]);
        QCOMPARE(&lines.line(10, 24), &lines.unit(10).side[11]);
        QCOMPARE(&lines.unit(1), &lines.units.front());
        QCOMPARE(&lines.unit(10), &lines.units.back());
        // The axis numbers 5, 6, 11 and 12 are packed into slots 0 to 3 in that order.
        QCOMPARE(&lines.axis(5), &lines.axes[0]);
        QCOMPARE(&lines.axis(6), &lines.axes[1]);
        QCOMPARE(&lines.axis(11), &lines.axes[2]);
        QCOMPARE(&lines.axis(12), &lines.axes[3]);
    }

    void kindOfEveryNumber() {
        // From 0 to 25: F a front-view line, S a side-view line, A an axis, - none. A unit line
        // or an axis is asked for only by these numbers.
        QString kinds;
        // Runs one past the used numbers 1 to 24 at both ends, so a range that is too wide is
        // caught.
        for (int n = 0; n <= 25; ++n) {
            // Counted separately because the chain below stops at its first match and would hide a
            // number that belongs to two kinds.
            const int count = int(isFrontLine(n)) + int(isSideLine(n)) + int(isAxisLine(n));
            QVERIFY2(count <= 1, qPrintable(QString::number(n)));
            kinds += isFrontLine(n) ? u'F' : isSideLine(n) ? u'S' : isAxisLine(n) ? u'A' : u'-';
        }
        // The position in the string is the line number: positions 5, 6, 11 and 12 hold A, and 13
        // to 24 hold S.
        QCOMPARE(kinds, QStringLiteral("-FFFFAAFFFFAASSSSSSSSSSSS-"));
        QCOMPARE(frontLineSlot(1), 0);
        QCOMPARE(frontLineSlot(10), 7);
        // Axes, side lines and unused numbers all give -1, so the result must be checked before it
        // is used as an index.
        for (int n : {0, 5, 6, 11, 12, 13, 25})
            QCOMPARE(frontLineSlot(n), -1);
    }

    // Input is in thousandths, so -5 is given as -5000. Zero lies at 5100 on both axes; x adds the
    // value and y subtracts it, which puts -5000 at x 100 and y 10100.
    void mapping_data() {
        QTest::addColumn<int>("thousandths");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::newRow("-5") << -5000 << 100.f << 10100.f;
        QTest::newRow("0") << 0 << 5100.f << 5100.f;
        QTest::newRow("5") << 5000 << 10100.f << 100.f;
        // The smallest step moves the point by one drawing unit, right in x and up in y.
        QTest::newRow("0.001") << 1 << 5101.f << 5099.f;
    }

    void mapping() {
        QFETCH(int, thousandths);
        QFETCH(float, x);
        QFETCH(float, y);
        QCOMPARE(drawX(thousandths), x);
        QCOMPARE(drawY(thousandths), y);
    }
};

// No widget or window is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Views)
#include "tst_views.moc"
