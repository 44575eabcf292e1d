/*
 * Clicks the nudge buttons and checks that the whole unit moves by 1, 0.1 or 0.01 along one axis,
 * or that nothing changes at all. press() tells the two apart by comparing snapshots of bars,
 * model state and UseQuad boxes from before and after the click. The selected unit tab decides
 * which unit moves, not the page the button is on. A nudge sets bars 1 to 8 in turn, and each
 * change runs through to texts and model before the next; on X and Y it also ticks UseQuad, while
 * Z moves and unit 1 leave that alone.
 */
#include "quadmakerprobe.h"

#include "options/dialogs.h"
#include "options/frmgenopts.h"
#include "options/optionsprobe.h"
#include "platform/checkbox.h"
#include "platform/fonts.h"
#include "platform/scrollbar.h"
#include "quadmaker/commandbutton.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/tabcontrol.h"
#include "support/testsupport.h"

#include <QLineEdit>
#include <QTest>

using model::Axis;

namespace {

// Everything a nudge may change: every bar, and the model, texts and lines.
struct Snapshot {
    QList<int> bars;
    vertexsync::QuadState state;
    // Value and enabled flag of each UseQuad box in turn, empty while there is no options dialog;
    // the making of the dialog therefore counts as a change too.
    QList<int> useQuad;

    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

Snapshot snapshot(const frmQuadMake &w) {
    Snapshot s{{}, w.syncState(), {}};
    for (int i = 0; i < 10; ++i) {
        for (Axis a : {Axis::x, Axis::y, Axis::z}) {
            for (int k = 1; k <= 8; ++k)
                s.bars << probe::bar(w, a, k, i)->barValue();
        }
    }
    // existing() only looks: taking a snapshot must not bring the dialog into being.
    if (frmGenOpts *opts = frmGenOpts::existing()) {
        for (int i = 0; i < frmGenOpts::unitCount; ++i) {
            const platform::CheckBox *box = optionsprobe::box(opts, "UseQuad", i);
            s.useQuad << box->value() << int(box->isEnabled());
        }
    }
    return s;
}

// Clicks nudge button `name` of the selected unit; true when the nudge was carried out.
bool press(frmQuadMake &w, const QString &name) {
    // The button is taken from the selected unit's page: with tab index 1, Command2 becomes
    // Command2(1).
    const int index = probe::unitTabs(w)->currentIndex();
    auto *button = w.findChild<QPushButton *>(QStringLiteral("%1(%2)").arg(name).arg(index));
    if (!button) {
        qWarning("no button %s", qPrintable(name));
        return false;
    }
    const Snapshot before = snapshot(w);
    button->click();
    return !(snapshot(w) == before);
}

QStringList axisTexts(const frmQuadMake &w, Axis axis, int unit) {
    // Text1 to Text8 are X, Text9 to Text16 are Y, Text17 to Text24 are Z.
    const int first = axis == Axis::x ? 1 : axis == Axis::y ? 9 : 17;
    QStringList texts;
    for (int n = first; n < first + 8; ++n)
        texts << probe::textBox(w, n, unit - 1)->text();
    return texts;
}

} // namespace

// The Translate tab's nudges: the whole current unit along one axis, or nothing at all.
class tst_QuadMakerNudge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }

    void cleanup() { probe::expectNoWindowLeft(); }

    // The units used here start at 0 on their axis: four steps of 1.0 reach 4, nine of 0.1 reach
    // 4.9 and nine of 0.01 reach 4.99. At each stage one more step of the same size would land on
    // 5 and is refused.
    void nudgeToTheEdgeOfTheSpace_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QStringList>("buttons"); // 1.0, 0.1, 0.01
        QTest::addColumn<QString>("whole");       // after four steps of 1.0
        QTest::addColumn<QString>("edge");

        QTest::newRow("unit 2 X minus")
            << 2 << int(Axis::x) << QStringList{"Command2", "Command3", "Command6"} << "-4"
            << "-4.99";
        QTest::newRow("unit 3 X plus")
            << 3 << int(Axis::x) << QStringList{"Command5", "Command4", "Command7"} << "4"
            << "4.99";
        QTest::newRow("unit 10 Y plus")
            << 10 << int(Axis::y) << QStringList{"Command10", "Command9", "Command8"} << "4"
            << "4.99";
        QTest::newRow("unit 9 Z minus")
            << 9 << int(Axis::z) << QStringList{"Command18", "Command16", "Command14"} << "-4"
            << "-4.99";
        QTest::newRow("unit 5 Z plus")
            << 5 << int(Axis::z) << QStringList{"Command19", "Command17", "Command15"} << "4"
            << "4.99";
    }

    void nudgeToTheEdgeOfTheSpace() {
        QFETCH(int, unit);
        QFETCH(int, axis);
        QFETCH(QStringList, buttons);
        QFETCH(QString, whole);
        QFETCH(QString, edge);

        frmQuadMake w;
        probe::clickUnitTab(w, unit);
        // The axis numbers wrap at 3: for Z, which is 2, the others come out as 0 and 1.
        const QStringList otherAxesBefore =
            axisTexts(w, Axis((axis + 1) % 3), unit) + axisTexts(w, Axis((axis + 2) % 3), unit);
        for (int n = 0; n < 4; ++n)
            QVERIFY(press(w, buttons[0]));
        QCOMPARE(axisTexts(w, Axis(axis), unit), QStringList(8, whole));
        // A refusal must leave everything as it was, not shorten the step to what still fits.
        QVERIFY(!press(w, buttons[0]));
        for (int n = 0; n < 9; ++n)
            QVERIFY(press(w, buttons[1]));
        QVERIFY(!press(w, buttons[1]));
        for (int n = 0; n < 9; ++n)
            QVERIFY(press(w, buttons[2]));
        QCOMPARE(axisTexts(w, Axis(axis), unit), QStringList(8, edge));
        QVERIFY(!press(w, buttons[2]));
        QCOMPARE(axisTexts(w, Axis((axis + 1) % 3), unit) +
                     axisTexts(w, Axis((axis + 2) % 3), unit),
                 otherAxesBefore);
        // Unit 1 never moved.
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("-0.5"));
        QCOMPARE(probe::textBox(w, 19, 0)->text(), QStringLiteral("0.5"));
    }

    void unitCubeAtStart() {
        frmQuadMake w;
        // Unit 1 stands on the ground with its corners at heights 1 and 0, so no step down fits,
        // not even 0.01.
        for (const char *down : {"Command11", "Command12", "Command13"})
            QVERIFY(!press(w, QLatin1String(down)));
        QVERIFY(press(w, QStringLiteral("Command10"))); // "+1.0 "
        // Y bars run downwards, bar = 5000 - 1000 * y: the upper corners, with odd k, are now at 2
        // and give 3000, the lower ones at 1 give 4000.
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(probe::yBar(w, k, 0)->barValue(), k % 2 == 1 ? 3000 : 4000);
        QCOMPARE(axisTexts(w, Axis::y, 1), (QStringList{"2", "1", "2", "1", "2", "1", "2", "1"}));

        QVERIFY(press(w, QStringLiteral("Command2"))); // X "-1.0"
        QCOMPARE(axisTexts(w, Axis::x, 1),
                 (QStringList{"-1.5", "-1.5", "-0.5", "-0.5", "-1.5", "-1.5", "-0.5", "-0.5"}));
        QCOMPARE(w.prototype().unit(1).coord(model::Corner::fTr, Axis::x), -0.5f);
        // Two nudges of unit 1 on X and Y have not made the options dialog.
        QVERIFY(!frmGenOpts::existing());
    }

    // Bars 1, 2, 5 and 6 are left ones with x = -5 - bar / 1000, and 3, 4, 7 and 8 are right ones
    // with x = 5 + bar / 1000. So -2000 on the left is -3, and -9900 on the right is -4.9.
    void refusalTests_data() {
        QTest::addColumn<QList<int>>("xBars"); // HScroll1..8 of unit 2
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("carriedOut");
        QTest::addColumn<QString>("leftText");  // Text1 afterwards
        QTest::addColumn<QString>("rightText"); // Text3 afterwards

        // Left bars count from 0 (x = -5), right bars from -10000 (x = -5).
        QTest::newRow("a left corner 1001 from its end: refused")
            << QList<int>{-1001, -1002, -5000, -5000, -1002, -1002, -5000, -5000} << "Command2"
            << false << "-3.999"
            << "0";
        // Going left by 1.0 adds 1000 to a left bar: -1002 ends at -2, which is x = -4.998, and is
        // let through. In the row above, bar 1 alone would end at -1, and that refuses the whole
        // nudge.
        QTest::newRow("all left corners 1002 from their end: carried out")
            << QList<int>{-1002, -1002, -5000, -5000, -1002, -1002, -5000, -5000} << "Command2"
            << true << "-4.998"
            << "-1";
        // Going left, the right corners normally trail, but here they are already at -5 and 0.01
        // more would take them out of the space.
        QTest::newRow("trailing corner beyond the leading ones: minus refused")
            << QList<int>{-5000, -5000, -10000, -10000, -5000, -5000, -10000, -10000} << "Command6"
            << false << "0"
            << "-5";
        // The same bars may move the other way: 0 + 0.01 on the left, -5 + 0.01 on the right.
        QTest::newRow("trailing corner beyond the leading ones: plus carried out")
            << QList<int>{-5000, -5000, -10000, -10000, -5000, -5000, -10000, -10000} << "Command7"
            << true << "0.01"
            << "-4.99";
        // -4.9 - 0.1 is exactly -5: a right corner may stop on the edge that a left corner has to
        // stay short of.
        QTest::newRow("a trailing corner may end on the edge")
            << QList<int>{-2000, -2000, -9900, -9900, -2000, -2000, -9900, -9900} << "Command3"
            << true << "-3.1"
            << "-5";
    }

    void refusalTests() {
        QFETCH(QList<int>, xBars);
        QFETCH(QString, button);
        QFETCH(bool, carriedOut);
        QFETCH(QString, leftText);
        QFETCH(QString, rightText);

        frmQuadMake w;
        probe::unitTabs(w)->setCurrentIndex(1);
        // Setting an X bar runs the window's own reaction, which ticks UseQuad for unit 2; the box
        // can therefore be cleared only after this loop.
        for (int k = 1; k <= 8; ++k)
            probe::xBar(w, k, 1)->setBarValue(xBars[k - 1]);
        // The user switched unit 2 off again: only a nudge carried out switches it on.
        frmGenOpts *opts = frmGenOpts::instance();
        optionsprobe::box(opts, "UseQuad", 1)->setValue(0);
        QCOMPARE(press(w, button), carriedOut);
        QCOMPARE(probe::textBox(w, 1, 1)->text(), leftText);
        QCOMPARE(probe::textBox(w, 3, 1)->text(), rightText);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 1)->value(), carriedOut ? 1 : 0);
    }

    // switchesOn is false in the Z row and in the unit 1 row, the two kinds of move that leave the
    // options dialog alone.
    void eachBarIsSynchronisedInsideItsAssignment_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after"); // texts of bars 1 to 8 once the nudge is done
        QTest::addColumn<bool>("switchesOn");

        QTest::newRow("unit 2 X +1.0")
            << 2 << int(Axis::x) << "Command5" << QStringList(8, "1") << true;
        QTest::newRow("unit 3 Y +0.1")
            << 3 << int(Axis::y) << "Command9" << QStringList(8, "0.1") << true;
        QTest::newRow("unit 4 Z -.01")
            << 4 << int(Axis::z) << "Command14" << QStringList(8, "-0.01") << false;
        QTest::newRow("unit 1 X -1.0")
            << 1 << int(Axis::x) << "Command2"
            << QStringList{"-1.5", "-1.5", "-0.5", "-0.5", "-1.5", "-1.5", "-0.5", "-0.5"} << false;
    }

    // The bars change in the order 1 to 8, and each change has been synchronised, with the
    // unit switched on for X and Y, before the next bar changes.
    void eachBarIsSynchronisedInsideItsAssignment() {
        QFETCH(int, unit);
        QFETCH(int, axis);
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        QFETCH(bool, switchesOn);

        frmQuadMake w;
        probe::clickUnitTab(w, unit);
        const QStringList before = axisTexts(w, Axis(axis), unit);
        QStringList seen;
        for (int k = 1; k <= 8; ++k) {
            // Connected after the window's own reaction, so it sees what that left.
            connect(probe::bar(w, Axis(axis), k, unit - 1), &platform::ScrollBar::changed, this,
                    [&, k] {
                        const QStringList now = axisTexts(w, Axis(axis), unit);
                        // While bar k reports its change, the first k texts are new and the others
                        // still old: at k = 3, three new and five old.
                        QCOMPARE(now.mid(0, k), after.mid(0, k));
                        QCOMPARE(now.mid(k), before.mid(k));
                        frmGenOpts *opts = frmGenOpts::existing();
                        // With no dialog the left side is false, which is what the Z and unit 1
                        // rows expect.
                        QCOMPARE(opts && optionsprobe::box(opts, "UseQuad", std::size_t(unit - 1))
                                                 ->value() == 1,
                                 switchesOn);
                        seen << QString::number(k);
                    });
        }
        QVERIFY(press(w, button));
        // One signal for each bar, in order. A comparison that fails inside the handler returns
        // before the number is added, so it leaves a gap here as well.
        QCOMPARE(seen, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
        QCOMPARE(axisTexts(w, Axis(axis), unit), after);
    }

    // The expected text is the start value plus one step: 0 - 0.01 for Command6, 2 + 0.1 for
    // Command9. A button bound to the wrong axis, direction or size fails its row.
    void everyButtonRunsItsOwnNudge_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("axis");
        QTest::addColumn<QString>("after"); // every coordinate of the axis: from 0, Y from 2

        auto row = [](const char *button, Axis axis, const char *after) {
            QTest::newRow(button) << QString::fromLatin1(button) << int(axis)
                                  << QString::fromLatin1(after);
        };
        row("Command6", Axis::x, "-0.01");
        row("Command3", Axis::x, "-0.1");
        row("Command2", Axis::x, "-1");
        row("Command7", Axis::x, "0.01");
        row("Command4", Axis::x, "0.1");
        row("Command5", Axis::x, "1");
        row("Command8", Axis::y, "2.01");
        row("Command9", Axis::y, "2.1");
        row("Command10", Axis::y, "3");
        row("Command11", Axis::y, "1.99");
        row("Command12", Axis::y, "1.9");
        row("Command13", Axis::y, "1");
        row("Command14", Axis::z, "-0.01");
        row("Command16", Axis::z, "-0.1");
        row("Command18", Axis::z, "-1");
        row("Command15", Axis::z, "0.01");
        row("Command17", Axis::z, "0.1");
        row("Command19", Axis::z, "1");
    }

    void everyButtonRunsItsOwnNudge() {
        QFETCH(QString, button);
        QFETCH(int, axis);
        QFETCH(QString, after);

        frmQuadMake w;
        probe::clickUnitTab(w, 2);
        // Height 2 leaves room above the ground for the largest step down, 1.0.
        for (int k = 1; k <= 8; ++k)
            probe::yBar(w, k, 1)->setBarValue(3000); // y = 2
        const QStringList otherAxesBefore =
            axisTexts(w, Axis((axis + 1) % 3), 2) + axisTexts(w, Axis((axis + 2) % 3), 2);
        QVERIFY(press(w, button));
        QCOMPARE(axisTexts(w, Axis(axis), 2), QStringList(8, after));
        QCOMPARE(axisTexts(w, Axis((axis + 1) % 3), 2) + axisTexts(w, Axis((axis + 2) % 3), 2),
                 otherAxesBefore);
    }

    // Ten steps of 0.01 add up to 0.1, so a single page with a dead button would leave the sum
    // short. click() is given the full element name, because press() would take the selected
    // unit's button each time.
    void theButtonsOfEveryPageAreBound() {
        frmQuadMake w;
        probe::clickUnitTab(w, 3);
        // "+.01" on X of each unit's page in turn, all moving the selected unit 3.
        for (int i = 0; i < 10; ++i)
            probe::click(w, QStringLiteral("Command7(%1)").arg(i));
        QCOMPARE(axisTexts(w, Axis::x, 3), QStringList(8, QStringLiteral("0.1")));
    }

    void zNudgeSwitchesNothingOn() {
        frmQuadMake w;
        probe::unitTabs(w)->setCurrentIndex(5);
        QVERIFY(press(w, QStringLiteral("Command19")));
        // The Z nudge has moved unit 6 without making the dialog; the Y nudge below makes it and
        // ticks element 5.
        QVERIFY(!frmGenOpts::existing());
        QVERIFY(press(w, QStringLiteral("Command9"))); // Y "+0.1"
        QCOMPARE(optionsprobe::box(frmGenOpts::existing(), "UseQuad", 5)->value(), 1);
    }

    void linkedBarsStillMove() {
        frmQuadMake w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Link hides bar 5, but a hidden bar still has to take the nudge, or its corner would stay
        // behind the others.
        probe::named<platform::CheckBox>(w, "Link", 0)->setValue(1);
        QVERIFY(probe::xBar(w, 5, 0)->isHidden());
        QVERIFY(press(w, QStringLiteral("Command5"))); // X "+1.0"
        // One move to the right lowers the left bars and raises the right ones: x was -0.5 and
        // 0.5, both at bar value -4500, so they end at -5500 and -3500.
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(probe::xBar(w, k, 0)->barValue(),
                     k == 1 || k == 2 || k == 5 || k == 6 ? -5500 : -3500);
        QCOMPARE(axisTexts(w, Axis::x, 1),
                 (QStringList{"0.5", "0.5", "1.5", "1.5", "0.5", "0.5", "1.5", "1.5"}));
        QVERIFY(probe::xBar(w, 8, 0)->isHidden());
    }

    void nudgeActsOnTheSelectedUnitWhateverButton() {
        frmQuadMake w;
        const Snapshot before = snapshot(w);
        // A button of unit 4's page, clicked while unit 1 is selected, moves unit 1.
        probe::named<QPushButton>(w, "Command5", 3)->click();
        QCOMPARE(probe::textBox(w, 1, 0)->text(), QStringLiteral("0.5"));
        QCOMPARE(probe::textBox(w, 1, 3)->text(), QStringLiteral("0"));
        const Snapshot after = snapshot(w);
        // Unit 1 is the one that moved, so the comparison starts at 2; it takes in unit 4, whose
        // button was clicked.
        for (int u = 2; u <= 10; ++u)
            QVERIFY(after.state.model.unit(u) == before.state.model.unit(u));
    }
};

QTEST_MAIN(tst_QuadMakerNudge)
#include "tst_quadmakernudge.moc"
