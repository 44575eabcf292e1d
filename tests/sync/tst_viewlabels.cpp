/*
 * Checks the captions that labelFrontView and labelSideView build for the units, both texts and
 * background colors. The texts come from a table with one row per label number, and each row is
 * tried on every unit, since the wording does not depend on the unit. Backgrounds are compared
 * with literal colors and, for the front view, with unitColors as well.
 */
#include "sync/viewlabels.h"

#include "sync/views.h"

#include <QTest>

using namespace vertexsync;

class tst_ViewLabels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_data() {
        QTest::addColumn<int>("label"); // Label1 .. Label8
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("side");
        // In the front view labels 1 to 4 read Front and 5 to 8 Back; in the side view 1, 2, 5 and
        // 6 read Near and the rest Far.
        QTest::newRow("Label1 fTl") << 1 << "LT-Front"
                                    << "RT-Near";
        QTest::newRow("Label2 fBl") << 2 << "LB-Front"
                                    << "RB-Near";
        QTest::newRow("Label3 fTr") << 3 << "RT-Front"
                                    << "RT-Far";
        QTest::newRow("Label4 fBr") << 4 << "RB-Front"
                                    << "RB-Far";
        QTest::newRow("Label5 bTl") << 5 << "LT-Back"
                                    << "LT-Near";
        QTest::newRow("Label6 bBl") << 6 << "LB-Back"
                                    << "LB-Near";
        QTest::newRow("Label7 bTr") << 7 << "RT-Back"
                                    << "LT-Far";
        QTest::newRow("Label8 bBr") << 8 << "RB-Back"
                                    << "LB-Far";
    }

    void texts() {
        QFETCH(int, label);
        QFETCH(QString, front);
        QFETCH(QString, side);
        const ViewCaptions f = labelFrontView();
        const ViewCaptions s = labelSideView();
        for (int u = 1; u <= model::unitCount; ++u) {
            // Units and labels count from 1 but both arrays from 0, so unit 1 with label 7 is
            // [0][6].
            QCOMPARE(f[std::size_t(u - 1)][std::size_t(label - 1)].text, front);
            QCOMPARE(s[std::size_t(u - 1)][std::size_t(label - 1)].text, side);
        }
    }

    void frontBackgroundsAreTheCaptionColors() {
        const ViewCaptions f = labelFrontView();
        QCOMPARE(f[0][6], (CaptionLook{QStringLiteral("RT-Back"), QColor(255, 192, 255)}));
        QCOMPARE(f[0][0].background, QColor(255, 192, 128));
        QCOMPARE(f[1][0].background, QColor(255, 192, 192));
        QCOMPARE(f[1][7].background, QColor(192, 192, 255));
        QCOMPARE(f[7][4].background, QColor(27, 144, 15));
        for (int u = 1; u <= model::unitCount; ++u) {
            for (int i = 0; i < 8; ++i) {
                // Indexes 0 to 3 are the labels whose text says Front; the other four say Back.
                const UnitColors &c = unitColors(u);
                QCOMPARE(f[std::size_t(u - 1)][std::size_t(i)].background,
                         i < 4 ? c.captionFront : c.captionBack);
            }
        }
        QCOMPARE(labelFrontView(), f); // the same every time
    }

    void sideBackgroundsAreNearAndFar() {
        const ViewCaptions s = labelSideView();
        for (const UnitCaptions &unit : s) {
            // These are labels 1, 2, 5 and 6, the Near ones; the color is the same for all units
            // here.
            for (int i : {0, 1, 4, 5})
                QCOMPARE(unit[std::size_t(i)].background, QColor(128, 255, 128));
            for (int i : {2, 3, 6, 7})
                QCOMPARE(unit[std::size_t(i)].background, QColor(255, 128, 128));
        }
    }

    void captionIndex() {
        // The index is the unit number plus 9: 1 gives 10 and 10 gives 19.
        QCOMPARE(yCaptionIndex(1), 10);
        QCOMPARE(yCaptionIndex(10), 19);
    }
};

QTEST_GUILESS_MAIN(tst_ViewLabels)
#include "tst_viewlabels.moc"
