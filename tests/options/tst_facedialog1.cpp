/*
 * Checks the face dialog that carries four rotation options and two scale boxes per face. The
 * tests take it from unitOneFaceDialog(), click through its boxes and compare the codes from
 * dialogState() or the values that face() returns. The dialog starts in a state no rule has run on
 * yet, so the first click that sets off a rule also changes faces nobody clicked, and the expected
 * lists depend on that. cleanup() destroys the dialog, so the next row meets the start state
 * again.
 */
#include "optionsprobe.h"

#include "options/dialogs.h"
#include "options/frmchgbu1.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using optionsprobe::faces;

// The face options dialog of unit 1: its ticked-but-disabled start, the rules that also switch the
// rotation options, and the scale boxes.
class tst_FaceDialog1 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { optionsprobe::installDistinctPalette(); }

    void cleanup() { optionsprobe::resetDialogs(); }

    void rulesOverAllFaces_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");

        // Face: face box, color box, texture box, color text, texture text, rotation options and
        // the selected rotation.
        const QString colored = u"1+ 1+ 0+ W+ B- r-0"_qs;
        // No rule runs at creation, so the color is ticked while its text is still grey and
        // disabled. The first pass of the color rule resolves this.
        QTest::newRow("new dialog: color ticked, its text disabled")
            << QStringList{} << faces(u"1+ 1+ 0+ G- G- r-0"_qs);
        // The color rule goes over the six faces: ticked ones become "W+ B-", while face 4, now
        // unticked, gets a B color text and keeps its G texture text.
        QTest::newRow("first click unticks Top color: the other five resolve")
            << QStringList{u"Check2(4)"_qs} << faces(colored, {{4, u"1+ 0+ 0+ B- G- r-0"_qs}});
        // Ticking the texture unticks the color, and that nested change resolves the other five
        // faces. Face 1 ends with a white texture text and enabled rotation options.
        QTest::newRow("first click ticks Back texture")
            << QStringList{u"Check3(1)"_qs} << faces(colored, {{1, u"1+ 0+ 1+ B- W+ r+0"_qs}});
        QTest::newRow("first click switches the Right face off")
            << QStringList{u"Check1(3)"_qs} << faces(colored, {{3, u"0+ 0- 0- B- B- r-0"_qs}});
        // Unticking a texture leaves the rotation alone; it is ticking the color that disables it,
        // as the next two rows show.
        QTest::newRow("unticking the texture leaves the rotation enabled")
            << QStringList{u"Check3(1)"_qs, u"Check3(1)"_qs}
            << faces(colored, {{1, u"1+ 0+ 0+ B- B- r+0"_qs}});
        // U1Option2(2) belongs to face 1, since the group number counts from 1. Its selection
        // survives both the untick and the disabling: "r-2".
        QTest::newRow("color again keeps the selected rotation, disabled")
            << QStringList{u"Check3(1)"_qs, u"U1Option2(2)"_qs, u"Check3(1)"_qs, u"Check2(1)"_qs}
            << faces(colored, {{1, u"1+ 1+ 0+ W+ B- r-2"_qs}});
        QTest::newRow("color straight after texture disables the rotation")
            << QStringList{u"Check3(0)"_qs, u"U1Option1(3)"_qs, u"Check2(0)"_qs}
            << faces(colored, {{0, u"1+ 1+ 0+ W+ B- r-3"_qs}});
        // Check1(5) unticks and disables the boxes but leaves the four options enabled with index
        // 1 selected: "r+1".
        QTest::newRow("a textured face switched off keeps its rotation enabled")
            << QStringList{u"Check3(5)"_qs, u"U1Option6(1)"_qs, u"Check1(5)"_qs}
            << faces(colored, {{5, u"0+ 0- 0- B- B- r+1"_qs}});
        QTest::newRow("switched on again: boxes unticked, rotation still enabled")
            << QStringList{u"Check3(5)"_qs, u"Check1(5)"_qs, u"Check1(5)"_qs}
            << faces(colored, {{5, u"1+ 0+ 0+ B- B- r+0"_qs}});
        QTest::newRow("two textured faces")
            << QStringList{u"Check3(2)"_qs, u"Check3(4)"_qs}
            << faces(colored, {{2, u"1+ 0+ 1+ B- W+ r+0"_qs}, {4, u"1+ 0+ 1+ B- W+ r+0"_qs}});
        // The click lands on a disabled option, so nothing changes and even the unresolved start
        // colours remain.
        QTest::newRow("disabled rotation options cannot be selected")
            << QStringList{u"U1Option3(2)"_qs} << faces(u"1+ 1+ 0+ G- G- r-0"_qs);
        // Face 0 differs because it was unticked first: it never went through the rule as a
        // colored face, so its texture text kept G. That same pass gave faces 1 to 5 "W+ B-", and
        // the B stayed when their colors were unticked later.
        QTest::newRow("every color unticked")
            << QStringList{u"Check2(0)"_qs, u"Check2(1)"_qs, u"Check2(2)"_qs,
                           u"Check2(3)"_qs, u"Check2(4)"_qs, u"Check2(5)"_qs}
            << faces(u"1+ 0+ 0+ B- B- r-0"_qs, {{0, u"1+ 0+ 0+ B- G- r-0"_qs}});
    }

    void rulesOverAllFaces() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);

        frmChgBU1 *d = options::unitOneFaceDialog();
        QVERIFY(!d->isVisible());
        optionsprobe::clickAll(d, clicks);
        QCOMPARE(optionsprobe::dialogState(d), expected);
    }

    void rotationGroupsAreSeparate() {
        frmChgBU1 *d = options::unitOneFaceDialog();
        // The rotation options start disabled, so both faces need their texture ticked before the
        // options react to a click.
        optionsprobe::box(d, "Check3", 0)->click();
        optionsprobe::box(d, "Check3", 1)->click();
        optionsprobe::option(d, "U1Option1", 2)->click();
        optionsprobe::option(d, "U1Option2", 3)->click();
        // TexRotation is the index in the group, not the angle: index 2 is the option captioned
        // "180".
        QCOMPARE(d->face(0).TexRotation, 2);
        QCOMPARE(d->face(1).TexRotation, 3);
        QCOMPARE(d->face(2).TexRotation, 0);
        // A new choice in the first group must uncheck that group's old option and leave the
        // second group at 3.
        optionsprobe::option(d, "U1Option1", 1)->click();
        QCOMPARE(d->face(0).TexRotation, 1);
        QCOMPARE(d->face(1).TexRotation, 3);
        int selected = 0;
        for (platform::OptionButton *b : optionsprobe::rotationGroup(d, 0))
            selected += b->isChecked() ? 1 : 0;
        QCOMPARE(selected, 1);
    }

    void scaleBoxesAreNeverDisabled_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("new dialog") << QStringList{};
        QTest::newRow("textured face") << QStringList{u"Check3(2)"_qs};
        QTest::newRow("colored face") << QStringList{u"Check3(2)"_qs, u"Check2(2)"_qs};
        QTest::newRow("every face off")
            << QStringList{u"Check1(0)"_qs, u"Check1(1)"_qs, u"Check1(2)"_qs,
                           u"Check1(3)"_qs, u"Check1(4)"_qs, u"Check1(5)"_qs};
    }

    void scaleBoxesAreNeverDisabled() {
        QFETCH(QStringList, clicks);
        frmChgBU1 *d = options::unitOneFaceDialog();
        d->show();
        optionsprobe::clickAll(d, clicks);
        for (int f = 0; f < FaceDialog::faceCount; ++f) {
            QCOMPARE(optionsprobe::textBox(d, "UVal", f)->text(), u"1.00"_qs);
            QCOMPARE(optionsprobe::textBox(d, "VVal", f)->text(), u"1.00"_qs);
            // "S+" is expected in each data row: the rules neither disable nor recolour the scale
            // boxes, even when the face is off.
            QCOMPARE(optionsprobe::textCode(optionsprobe::textBox(d, "UVal", f)), u"S+"_qs);
            QCOMPARE(optionsprobe::textCode(optionsprobe::textBox(d, "VVal", f)), u"S+"_qs);
            QVERIFY(optionsprobe::acceptsTyping(optionsprobe::textBox(d, "UVal", f)));
        }
    }

    void faceReadsEveryControl() {
        frmChgBU1 *d = options::unitOneFaceDialog();
        d->show();
        // Has to come first, as it enables the texture text and the rotation options used below.
        optionsprobe::box(d, "Check3", 4)->click();
        optionsprobe::option(d, "U1Option5", 3)->click();
        optionsprobe::textBox(d, "NewTexture", 4)->setFocus();
        QTest::keyClicks(optionsprobe::textBox(d, "NewTexture", 4), u"wood.bmp"_qs);
        optionsprobe::textBox(d, "UVal", 4)->setFocus();
        // Selects "1.00" so that the typed "2.5" replaces it instead of being added to it.
        optionsprobe::textBox(d, "UVal", 4)->selectAll();
        QTest::keyClicks(optionsprobe::textBox(d, "UVal", 4), u"2.5"_qs);
        optionsprobe::textBox(d, "VVal", 4)->setFocus();
        optionsprobe::textBox(d, "VVal", 4)->selectAll();
        QTest::keyClick(optionsprobe::textBox(d, "VVal", 4), Qt::Key_Delete);
        optionsprobe::box(d, "Check1", 0)->click();

        const settings::FaceOpts top = d->face(4);
        QCOMPARE(top.UseFace, 1);
        QCOMPARE(top.UseColor, 0);
        QCOMPARE(top.UseTexture, 1);
        QCOMPARE(top.NewTexture, u"wood.bmp"_qs);
        QCOMPARE(top.TexRotation, 3);
        QCOMPARE(top.UVal, u"2.5"_qs);
        // An emptied scale box is reported as an empty string, not as the starting "1.00".
        QCOMPARE(top.VVal, QString());
        const settings::FaceOpts front = d->face(0);
        QCOMPARE(front.UseFace, 0);
        // Switching face 0 off also unticked its color, which was ticked at the start; the scale
        // text is kept.
        QCOMPARE(front.UseColor, 0);
        QCOMPARE(front.UVal, u"1.00"_qs);
    }

    void captionsAndStartTexts() {
        frmChgBU1 *d = options::unitOneFaceDialog();
        QCOMPARE(d->windowTitle(), QString(27, u' ') + u"Change Building Unit1 Face Options"_qs);
        QCOMPARE(optionsprobe::button(d, "Command1")->text(), u"Close Unit1 Options"_qs);
        const QStringList captions{u"Face1 (Front)"_qs, u"Face2 (Back)"_qs, u"Face3 (Left)"_qs,
                                   u"Face4 (Right)"_qs, u"Face5 (Top)"_qs,  u"Face6 (Bottom)"_qs};
        const QStringList rotations{u"0"_qs, u"90"_qs, u"180"_qs, u"270"_qs};
        for (int f = 0; f < FaceDialog::faceCount; ++f) {
            QCOMPARE(optionsprobe::box(d, "Check1", f)->text(), captions[f]);
            QCOMPARE(optionsprobe::box(d, "Check2", f)->text(), u"Use Color"_qs);
            QCOMPARE(optionsprobe::box(d, "Check3", f)->text(), u"Use Texture"_qs);
            QCOMPARE(optionsprobe::label(d, "Label1", f)->text(), u"Rotate Texture"_qs);
            // Label2 holds two labels per face: face 4 uses index 8 for U and index 9 for V.
            QCOMPARE(optionsprobe::label(d, "Label2", 2 * f)->text(), u"U x"_qs);
            QCOMPARE(optionsprobe::label(d, "Label2", 2 * f + 1)->text(), u"V x"_qs);
            for (int k = 0; k < frmChgBU1::rotationCount; ++k) {
                QCOMPARE(optionsprobe::rotationGroup(d, f)[k]->text(), rotations[k]);
                QCOMPARE(optionsprobe::rotationGroup(d, f)[k]->objectName(),
                         QStringLiteral("U1Option%1(%2)").arg(f + 1).arg(k));
            }
        }
    }

    void closeHidesAndKeepsEverything() {
        options::showFaceDialog(1);
        frmChgBU1 *d = options::unitOneFaceDialog();
        // Sets a texture and the 180 rotation on face 3 and unticks the color of face 0, so boxes,
        // texts and rotation differ from the start state.
        optionsprobe::clickAll(d, {u"Check3(3)"_qs, u"U1Option4(2)"_qs, u"Check2(0)"_qs});
        const QStringList before = optionsprobe::dialogState(d);
        optionsprobe::button(d, "Command1")->click();
        QVERIFY(!d->isVisible());
        options::showFaceDialog(1);
        QCOMPARE(options::unitOneFaceDialog(), d);
        QCOMPARE(optionsprobe::dialogState(d), before);
    }
};

QTEST_MAIN(tst_FaceDialog1)
#include "tst_facedialog1.moc"
