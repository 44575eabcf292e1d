/*
 * Tests the Generator Options window as two separate rule sets, the unit rows and the base pairs,
 * each summed up in strings by rows() and basePairs(). frmGenOpts::instance() creates the dialog
 * hidden on first use and returns the same one afterwards, existing() tells whether there is one,
 * and showGenOpts() brings it up. Changing a box by click or by code runs its rule at once, even
 * while the dialog is hidden. cleanup() destroys the dialog, so the next test or data row starts
 * from the defaults.
 */
#include "optionsprobe.h"

#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmgenopts.h"
#include "support/testsupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using optionsprobe::boxCode;
using optionsprobe::textCode;

// The Generator Options dialog: its state at creation, the use-flag rule, the base pairs, Define
// Faces, Close, and the Quad Maker's write into a dialog that was never opened.
class tst_GenOpts : public QObject {
    Q_OBJECT

private:
    // Per row: "<UseQuad> <BUName> <FaceSet enabled>", e.g. "1+ W+ +".
    static QStringList rows(const frmGenOpts *d) {
        QStringList r;
        // Rows are indexed from 0, so unit 5 is row 4. The last sign stands alone and tells
        // whether Define Faces can be clicked.
        for (int i = 0; i < frmGenOpts::unitCount; ++i)
            r << boxCode(optionsprobe::box(d, "UseQuad", i)) + u' ' +
                     textCode(optionsprobe::textBox(d, "BUName", i)) + u' ' +
                     (optionsprobe::button(d, "FaceSet", i)->isEnabled() ? u'+' : u'-');
        return r;
    }

    // "<BaseColorO> <BaseTextureO> <BaseColorText1> <BaseTextureText1>" and the same inner.
    static QString basePairs(const frmGenOpts *d) {
        // The "|" is joined like the other elements, so it has a space on both sides, and expected
        // strings need the same spacing.
        return QStringList{boxCode(optionsprobe::box(d, "BaseColorO")),
                           boxCode(optionsprobe::box(d, "BaseTextureO")),
                           textCode(optionsprobe::textBox(d, "BaseColorText1")),
                           textCode(optionsprobe::textBox(d, "BaseTextureText1")),
                           u"|"_qs,
                           boxCode(optionsprobe::box(d, "BaseColorI")),
                           boxCode(optionsprobe::box(d, "BaseTextureI")),
                           textCode(optionsprobe::textBox(d, "BaseColorText2")),
                           textCode(optionsprobe::textBox(d, "BaseTextureText2"))}
            .join(u' ');
    }

    static QStringList rowsWith(const QString &first, const QString &rest,
                                QMap<int, QString> exceptions = {}) {
        // Row 0 takes the first state unless the caller gave an exception for it, which wins. The
        // map is passed by value, so the insert does not reach the caller.
        if (!exceptions.contains(0))
            exceptions.insert(0, first);
        return optionsprobe::statesWith(frmGenOpts::unitCount, rest, exceptions);
    }

private Q_SLOTS:
    void initTestCase() { optionsprobe::installDistinctPalette(); }

    void cleanup() { optionsprobe::resetDialogs(); }

    void createdHiddenAtItsDefaults() {
        // No dialog may exist until instance() first asks for one.
        QVERIFY(!frmGenOpts::existing());
        frmGenOpts *d = frmGenOpts::instance();
        QCOMPARE(frmGenOpts::instance(), d);
        QVERIFY(!d->isVisible());

        // Only row 0 starts in use, and its name has the window colour S because no rule has run
        // yet. The rule would make it white.
        QCOMPARE(rows(d), rowsWith(u"1+ S+ +"_qs, u"0- G- -"_qs));
        // The outer color text starts white but the inner one in the window colour; the inner one
        // turns white once its color is chosen again.
        QCOMPARE(basePairs(d), u"1+ 0+ W+ G- | 1+ 0+ S+ G-"_qs);
        QVERIFY(optionsprobe::option(d, "Option1")->isChecked());
        QVERIFY(!optionsprobe::option(d, "Option2")->isChecked());
        QVERIFY(optionsprobe::option(d, "Option1")->isEnabled() &&
                optionsprobe::option(d, "Option2")->isEnabled());
        QCOMPARE(optionsprobe::textBox(d, "BaseColorText1")->text(),
                 u"Color 1.0000 1.0000 0.0000"_qs);
        QCOMPARE(optionsprobe::textBox(d, "BaseTextureText1")->text(), u"stone3"_qs);
        QCOMPARE(optionsprobe::textBox(d, "BaseColorText2")->text(),
                 u"Color 1.0000 1.0000 0.0000"_qs);
        QCOMPARE(optionsprobe::textBox(d, "BaseTextureText2")->text(), QString());
        for (int i = 0; i < frmGenOpts::unitCount; ++i) {
            QCOMPARE(optionsprobe::box(d, "UseQuad", i)->text(),
                     QStringLiteral("Object %1").arg(i + 1));
            QCOMPARE(optionsprobe::textBox(d, "BUName", i)->text(),
                     QStringLiteral("Buildingunit%1").arg(i + 1));
            QCOMPARE(optionsprobe::button(d, "FaceSet", i)->text(), u"Define Faces"_qs);
        }
        QCOMPARE(d->windowTitle(), QString(30, u' ') + u"Generator Options"_qs);
        QCOMPARE(optionsprobe::button(d, "Command1")->text(), u"Close Generator Options"_qs);
    }

    void useFlagRuleRederivesEveryRow_data() {
        QTest::addColumn<QStringList>("enable"); // UseQuad boxes the Quad Maker enables first
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");

        // The rule changes the name box and the button but not the enabled state of the tick box
        // itself; otherwise Object 1 could not be ticked again.
        QTest::newRow("unticking Object 1 leaves its box enabled")
            << QStringList{} << QStringList{u"UseQuad(0)"_qs}
            << rowsWith(u"0+ G- -"_qs, u"0- G- -"_qs);
        // The start colour S does not come back: the rule gives a ticked row white and an unticked
        // one grey.
        QTest::newRow("ticking Object 1 again gives a white name")
            << QStringList{} << QStringList{u"UseQuad(0)"_qs, u"UseQuad(0)"_qs}
            << rowsWith(u"1+ W+ +"_qs, u"0- G- -"_qs);
        // One click on row 5 rederives row 1 too, which turns from the window colour to white.
        QTest::newRow("a click on another row brings all rows in line")
            << QStringList{u"UseQuad(4)"_qs} << QStringList{u"UseQuad(4)"_qs}
            << rowsWith(u"1+ W+ +"_qs, u"0- G- -"_qs, {{4, u"1+ W+ +"_qs}});
        // Rows 4 and 9 are ticked, then row 4 is unticked. Its box stays enabled, unlike those of
        // rows nobody enabled: "0+" against "0-".
        QTest::newRow("unticking a ticked unit disables its row only")
            << QStringList{u"UseQuad(4)"_qs, u"UseQuad(9)"_qs}
            << QStringList{u"UseQuad(4)"_qs, u"UseQuad(9)"_qs, u"UseQuad(4)"_qs}
            << rowsWith(u"1+ W+ +"_qs, u"0- G- -"_qs, {{4, u"0+ G- -"_qs}, {9, u"1+ W+ +"_qs}});
        // The click does not get through, so no rule runs and row 0 keeps S instead of turning
        // white.
        QTest::newRow("a disabled box cannot be clicked")
            << QStringList{} << QStringList{u"UseQuad(3)"_qs}
            << rowsWith(u"1+ S+ +"_qs, u"0- G- -"_qs);
    }

    void useFlagRuleRederivesEveryRow() {
        QFETCH(QStringList, enable);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);

        frmGenOpts *d = frmGenOpts::instance();
        // Boxes other than the first start disabled and would ignore a click, so the ones listed
        // in the row are enabled beforehand.
        for (const QString &name : enable)
            d->findChild<QWidget *>(name)->setEnabled(true);
        optionsprobe::clickAll(d, clicks);
        QCOMPARE(rows(d), expected);
    }

    void rowStateFollowsEveryBoxEvenWhenSetFromCode() {
        // A value set from code runs the rule inside the assignment, on a hidden dialog.
        frmGenOpts *d = frmGenOpts::instance();
        optionsprobe::box(d, "UseQuad", 6)->setValue(1); // still disabled: code may tick it anyway
        // The rule looks at the value, not at whether the box is enabled: the name turns white and
        // editable and Define Faces is enabled beside a disabled box.
        QCOMPARE(rows(d)[6], u"1- W+ +"_qs);
        optionsprobe::box(d, "UseQuad", 6)->setValue(1); // the value it holds: nothing runs
        // Disabling the name box from code leaves its white colour and the Define Faces button as
        // they were, since no tick box changes its value.
        optionsprobe::textBox(d, "BUName", 6)->setEnabled(false);
        QCOMPARE(rows(d)[6], u"1- W- +"_qs);
        optionsprobe::box(d, "UseQuad", 6)->setValue(0);
        QCOMPARE(rows(d)[6], u"0- G- -"_qs);
        QVERIFY(!d->isVisible());
    }

    void quadMakerWriteCreatesTheDialogHidden_data() {
        QTest::addColumn<int>("unit");
        QTest::newRow("unit 2") << 2;
        QTest::newRow("unit 5") << 5;
        QTest::newRow("unit 10") << 10;
    }

    void quadMakerWriteCreatesTheDialogHidden() {
        QFETCH(int, unit);
        QVERIFY(!frmGenOpts::existing());

        // What the Quad Maker does on every X or Y scroll of units 2 to 10.
        auto *g = frmGenOpts::instance();
        // Unit numbers start at 1 and rows at 0. Enabling matters for the click further down: code
        // can tick a disabled box, but a user could not untick it.
        optionsprobe::box(g, "UseQuad", unit - 1)->setEnabled(true);
        optionsprobe::box(g, "UseQuad", unit - 1)->setValue(1);

        QVERIFY(!g->isVisible());
        // The write also turns row 0 from S to W, because the rule rederives the other rows as
        // well.
        QStringList expected = rowsWith(u"1+ W+ +"_qs, u"0- G- -"_qs, {{unit - 1, u"1+ W+ +"_qs}});
        QCOMPARE(rows(g), expected);

        // The user unticks it; the next scroll ticks it again.
        optionsprobe::box(g, "UseQuad", unit - 1)->click();
        expected[unit - 1] = u"0+ G- -"_qs;
        QCOMPARE(rows(g), expected);
        // The box is still enabled after the untick. Its value is 0, so writing 1 is a real change
        // that runs the rule and restores the row.
        optionsprobe::box(g, "UseQuad", unit - 1)->setEnabled(true);
        optionsprobe::box(g, "UseQuad", unit - 1)->setValue(1);
        expected[unit - 1] = u"1+ W+ +"_qs;
        QCOMPARE(rows(g), expected);

        // Opening it later shows exactly this.
        options::showGenOpts();
        QVERIFY(g->isVisible());
        QCOMPARE(rows(g), expected);
    }

    void basePairsAreExclusiveChoices_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("expected");

        // outerDefault ends in a space and innerDefault begins with the bar, so joining them gives
        // the exact layout of basePairs().
        const QString innerDefault = u"| 1+ 0+ S+ G-"_qs;
        const QString outerDefault = u"1+ 0+ W+ G- "_qs;
        // A click on either box of a pair flips both, so exactly one stays ticked. The chosen text
        // turns white and the other grey; here the color text is grey yet still editable.
        QTest::newRow("outer texture by its own box")
            << QStringList{u"BaseTextureO"_qs} << u"0+ 1+ G+ W+ "_qs + innerDefault;
        QTest::newRow("outer texture by unticking the outer color")
            << QStringList{u"BaseColorO"_qs} << u"0+ 1+ G+ W+ "_qs + innerDefault;
        // The texture text was enabled when the texture was chosen and is not disabled on the way
        // back: "G+" where a new dialog has "G-".
        QTest::newRow("outer color again: texture box stays editable, grey")
            << QStringList{u"BaseColorO"_qs, u"BaseColorO"_qs} << u"1+ 0+ W+ G+ "_qs + innerDefault;
        QTest::newRow("outer color again by unticking the texture box")
            << QStringList{u"BaseTextureO"_qs, u"BaseTextureO"_qs}
            << u"1+ 0+ W+ G+ "_qs + innerDefault;
        // The inner rule changes the colour of BaseTextureText2 but leaves it disabled, unlike its
        // outer counterpart: "W-" against "W+".
        QTest::newRow("inner texture: white yet still disabled")
            << QStringList{u"BaseTextureI"_qs} << outerDefault + u"| 0+ 1+ G+ W-"_qs;
        QTest::newRow("inner texture by unticking the inner color")
            << QStringList{u"BaseColorI"_qs} << outerDefault + u"| 0+ 1+ G+ W-"_qs;
        QTest::newRow("inner color chosen again turns its text white")
            << QStringList{u"BaseColorI"_qs, u"BaseTextureI"_qs}
            << outerDefault + u"| 1+ 0+ W+ G-"_qs;
        QTest::newRow("both pairs switched independently")
            << QStringList{u"BaseTextureO"_qs, u"BaseTextureI"_qs}
            << u"0+ 1+ G+ W+ | 0+ 1+ G+ W-"_qs;
    }

    void basePairsAreExclusiveChoices() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, expected);

        frmGenOpts *d = frmGenOpts::instance();
        optionsprobe::clickAll(d, clicks);
        QCOMPARE(basePairs(d), expected);
    }

    void outerTextureTextStaysEditableAfterOneTextureChoice() {
        frmGenOpts *d = frmGenOpts::instance();
        d->show();
        QVERIFY(!optionsprobe::acceptsTyping(optionsprobe::textBox(d, "BaseTextureText1")));
        optionsprobe::box(d, "BaseTextureO")->click();
        QVERIFY(optionsprobe::acceptsTyping(optionsprobe::textBox(d, "BaseTextureText1")));
        // Back and forth between the choices: grey or white, always editable.
        for (const char *expected : {"G+", "W+", "G+"}) {
            // Each click flips the pair. Texture is chosen on entry, so the three clicks choose
            // color, texture and color, which gives G, W and G.
            optionsprobe::box(d, "BaseColorO")->click();
            QCOMPARE(textCode(optionsprobe::textBox(d, "BaseTextureText1")),
                     QLatin1String(expected));
            QVERIFY(optionsprobe::acceptsTyping(optionsprobe::textBox(d, "BaseTextureText1")));
        }
        // The grey color text of the outer texture choice is editable too.
        optionsprobe::box(d, "BaseTextureO")->click();
        QVERIFY(optionsprobe::acceptsTyping(optionsprobe::textBox(d, "BaseColorText1")));
    }

    void innerTextureTextNeverAcceptsInput() {
        frmGenOpts *d = frmGenOpts::instance();
        d->show();
        // Three clicks choose texture, color and texture again. The odd count matters for the last
        // check: after an even one the text would be grey.
        for (int i = 0; i < 3; ++i) {
            optionsprobe::box(d, "BaseTextureI")->click();
            QVERIFY(!optionsprobe::acceptsTyping(optionsprobe::textBox(d, "BaseTextureText2")));
        }
        QCOMPARE(textCode(optionsprobe::textBox(d, "BaseTextureText2")), u"W-"_qs);
    }

    void mouseClicksDriveTheRules() {
        frmGenOpts *d = frmGenOpts::instance();
        options::showGenOpts();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Mouse events are sent once the window is exposed, and they aim near the left edge at
        // mid-height instead of the widget centre.
        QTest::mouseClick(optionsprobe::box(d, "BaseTextureO"), Qt::LeftButton, {},
                          QPoint(8, optionsprobe::box(d, "BaseTextureO")->height() / 2));
        QCOMPARE(basePairs(d), u"0+ 1+ G+ W+ | 1+ 0+ S+ G-"_qs);
        QTest::mouseClick(optionsprobe::box(d, "UseQuad", 0), Qt::LeftButton, {},
                          QPoint(8, optionsprobe::box(d, "UseQuad", 0)->height() / 2));
        QCOMPARE(rows(d)[0], u"0+ G- -"_qs);
    }

    void settingsSurviveCloseAndReopen() {
        frmGenOpts *d = frmGenOpts::instance();
        options::showGenOpts();
        optionsprobe::box(d, "BaseTextureO")->click();
        optionsprobe::option(d, "Option2")->click();
        optionsprobe::textBox(d, "BUName", 0)->setFocus();
        // Without the selection the typed letters would be added to "Buildingunit1" instead of
        // replacing it.
        optionsprobe::textBox(d, "BUName", 0)->selectAll();
        QTest::keyClicks(optionsprobe::textBox(d, "BUName", 0), u"tower"_qs);
        optionsprobe::box(d, "UseQuad", 2)->setEnabled(true);
        optionsprobe::box(d, "UseQuad", 2)->setValue(1);
        // Taken after the write to row 2, which has also turned row 0's name white.
        const QStringList rowsBefore = rows(d);
        const QString pairsBefore = basePairs(d);

        optionsprobe::button(d, "Command1")->click();
        QVERIFY(!d->isVisible());
        // Close hides the dialog without destroying it, so instance() returns the same object with
        // its settings.
        QCOMPARE(frmGenOpts::instance(), d);

        options::showGenOpts();
        QVERIFY(d->isVisible());
        QCOMPARE(rows(d), rowsBefore);
        QCOMPARE(basePairs(d), pairsBefore);
        QVERIFY(optionsprobe::option(d, "Option2")->isChecked());
        QCOMPARE(optionsprobe::textBox(d, "BUName", 0)->text(), u"tower"_qs);

        // Showing it again while shown changes nothing either.
        options::showGenOpts();
        QCOMPARE(rows(d), rowsBefore);
    }

    void modeChoiceIsOneOfTwo() {
        frmGenOpts *d = frmGenOpts::instance();
        optionsprobe::option(d, "Option2")->click();
        QVERIFY(optionsprobe::option(d, "Option2")->isChecked() &&
                !optionsprobe::option(d, "Option1")->isChecked());
        optionsprobe::option(d, "Option1")->click();
        QVERIFY(optionsprobe::option(d, "Option1")->isChecked() &&
                !optionsprobe::option(d, "Option2")->isChecked());
        // Switching the mode there and back must leave the base pairs at their start state.
        QCOMPARE(basePairs(d), u"1+ 0+ W+ G- | 1+ 0+ S+ G-"_qs);
    }

    void defineFacesShowsThatUnitsDialog_data() {
        QTest::addColumn<int>("unit");
        QTest::newRow("unit 1") << 1;
        QTest::newRow("unit 4") << 4;
        QTest::newRow("unit 10") << 10;
    }

    void defineFacesShowsThatUnitsDialog() {
        QFETCH(int, unit);
        frmGenOpts *d = frmGenOpts::instance();
        options::showGenOpts();
        // A row's Define Faces button is disabled until its box is ticked. For unit 1 these two
        // lines change nothing, as its box starts enabled and ticked.
        optionsprobe::box(d, "UseQuad", unit - 1)->setEnabled(true);
        optionsprobe::box(d, "UseQuad", unit - 1)->setValue(1);
        // Ticking a row must not create the face dialog; that is left to the click on the button.
        QVERIFY(!options::existingFaceDialog(unit));

        optionsprobe::button(d, "FaceSet", unit - 1)->click();
        FaceDialog *faces = options::existingFaceDialog(unit);
        QVERIFY(faces);
        QCOMPARE(faces->unit(), unit);
        QVERIFY(faces->isVisible());
        QVERIFY(d->isVisible());
        // No other face dialog came into being.
        for (int u = 1; u <= 10; ++u)
            QCOMPARE(options::existingFaceDialog(u) != nullptr, u == unit);

        // A second click brings the same dialog forward.
        optionsprobe::button(d, "FaceSet", unit - 1)->click();
        QCOMPARE(options::existingFaceDialog(unit), faces);

        // Hiding the Generator Options leaves the face dialog open.
        optionsprobe::button(d, "Command1")->click();
        QVERIFY(faces->isVisible());
    }

    void disabledDefineFacesOpensNothing() {
        frmGenOpts *d = frmGenOpts::instance();
        // Index 3 is unit 4, whose button is disabled on a new dialog, so the click does nothing.
        optionsprobe::button(d, "FaceSet", 3)->click();
        QVERIFY(!options::existingFaceDialog(4));
    }

    // Last: it ends the event loop as the program's end does.
    void dialogsGoWithTheProgram() {
        options::showGenOpts();
        options::faceDialog(3);
        // Queued before exec(), which blocks: the timer fires once the loop runs and ends it. Both
        // dialogs must be gone by the time exec() has returned.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!frmGenOpts::existing());
        QVERIFY(!options::existingFaceDialog(3));
    }
};

// Qt Test runs the slots in the order they are declared, which is what keeps
// dialogsGoWithTheProgram() last.
QTEST_MAIN(tst_GenOpts)
#include "tst_genopts.moc"
