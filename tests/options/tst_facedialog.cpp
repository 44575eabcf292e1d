/*
 * Drives the face dialogs by clicks and keys and compares the faces' codes with the expected ones.
 * Data functions list clicks and results row by row, and the matching test replays them on a
 * dialog that boxFaceDialog() creates hidden or showFaceDialog() opens. existingFaceDialog() looks
 * a dialog up, which lets tests check both its identity and its absence. A closed dialog lives on,
 * so cleanup() destroys it to give the next row a fresh start.
 */
#include "optionsprobe.h"

#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmchgbu.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using optionsprobe::faces;

// The face options dialogs of units 2 to 10: face, color and texture rules over all six faces,
// their nested reactions, and the dialog's life from its first touch on.
class tst_FaceDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { optionsprobe::installDistinctPalette(); }

    // Qt Test runs this after each test function and each data row, so a leftover window fails the
    // row that left it.
    void cleanup() { optionsprobe::resetDialogs(); }

    void rulesOverAllFaces_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("expected");

        // Start state: face on, neither box ticked, both texts grey and disabled. Grey marks a
        // text that no rule has touched yet; a text that a rule has disabled has the button face
        // colour instead.
        const QString fresh = u"1+ 0+ 0+ G- G-"_qs;
        QTest::newRow("new dialog") << 2 << QStringList{} << faces(fresh);
        // The color rule goes over the six faces: face 3 gets a white, editable color text, and
        // the others turn from G to B in the color text alone. Their texture texts stay G until
        // the texture rule runs.
        QTest::newRow("color of the Right face greys the other color texts")
            << 2 << QStringList{u"Check2(3)"_qs}
            << faces(u"1+ 0+ 0+ B- G-"_qs, {{3, u"1+ 1+ 0+ W+ B-"_qs}});
        // Ticking the texture unticks the color of that face, so both rules have run by the end
        // and both texts of the other faces are B.
        QTest::newRow("texture after color on the Right face")
            << 2 << QStringList{u"Check2(3)"_qs, u"Check3(3)"_qs}
            << faces(u"1+ 0+ 0+ B- B-"_qs, {{3, u"1+ 0+ 1+ B- W+"_qs}});
        QTest::newRow("color after texture on the same face")
            << 3 << QStringList{u"Check3(0)"_qs, u"Check2(0)"_qs}
            << faces(u"1+ 0+ 0+ B- B-"_qs, {{0, u"1+ 1+ 0+ W+ B-"_qs}});
        // Check1(3) unticks and disables the face's other two boxes but stays enabled itself, so
        // the face can be switched on again.
        QTest::newRow("Right face off while textured")
            << 2 << QStringList{u"Check2(3)"_qs, u"Check3(3)"_qs, u"Check1(3)"_qs}
            << faces(u"1+ 0+ 0+ B- B-"_qs, {{3, u"0+ 0- 0- B- B-"_qs}});
        QTest::newRow("Right face on again: boxes unticked, texts disabled")
            << 2 << QStringList{u"Check2(3)"_qs, u"Check3(3)"_qs, u"Check1(3)"_qs, u"Check1(3)"_qs}
            << faces(u"1+ 0+ 0+ B- B-"_qs);
        // No nested rule runs, so the other faces keep their start colour.
        QTest::newRow("face off with neither color nor texture")
            << 4 << QStringList{u"Check1(2)"_qs} << faces(fresh, {{2, u"0+ 0- 0- B- B-"_qs}});
        // The other color texts are B from the tick of Check2(4). No texture box was ticked, so
        // the other texture texts are still G.
        QTest::newRow("face off while its color is ticked")
            << 5 << QStringList{u"Check2(4)"_qs, u"Check1(4)"_qs}
            << faces(u"1+ 0+ 0+ B- G-"_qs, {{4, u"0+ 0- 0- B- B-"_qs}});
        QTest::newRow("two faces with their own colors")
            << 6 << QStringList{u"Check2(0)"_qs, u"Check2(5)"_qs}
            << faces(u"1+ 0+ 0+ B- G-"_qs, {{0, u"1+ 1+ 0+ W+ B-"_qs}, {5, u"1+ 1+ 0+ W+ B-"_qs}});
        // Face 1 keeps the B texture text it got when its color was ticked; unticking adds the B
        // color text. The texture rule never ran, hence the G on the other five.
        QTest::newRow("color ticked and unticked again")
            << 7 << QStringList{u"Check2(1)"_qs, u"Check2(1)"_qs}
            << faces(u"1+ 0+ 0+ B- G-"_qs, {{1, u"1+ 0+ 0+ B- B-"_qs}});
        QTest::newRow("texture ticked and unticked again")
            << 8 << QStringList{u"Check3(5)"_qs, u"Check3(5)"_qs}
            << faces(u"1+ 0+ 0+ G- B-"_qs, {{5, u"1+ 0+ 0+ B- B-"_qs}});
        // The first click disables the other two boxes, so the next two clicks do nothing. Had
        // either got through, the other faces would no longer read as fresh.
        QTest::newRow("boxes of a face that is off cannot be clicked")
            << 9 << QStringList{u"Check1(0)"_qs, u"Check2(0)"_qs, u"Check3(0)"_qs}
            << faces(fresh, {{0, u"0+ 0- 0- B- B-"_qs}});
        QTest::newRow("every face off")
            << 10 << QStringList{u"Check1(0)"_qs, u"Check1(1)"_qs, u"Check1(2)"_qs,
                                 u"Check1(3)"_qs, u"Check1(4)"_qs, u"Check1(5)"_qs}
            << faces(u"0+ 0- 0- B- B-"_qs);
    }

    void rulesOverAllFaces() {
        QFETCH(int, unit);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, expected);

        FaceDialog *d = options::boxFaceDialog(unit);
        QVERIFY(!d->isVisible());
        optionsprobe::clickAll(d, clicks);
        QCOMPARE(optionsprobe::dialogState(d), expected);
    }

    void mouseClicksDriveTheRules() {
        options::showFaceDialog(2);
        FaceDialog *d = options::existingFaceDialog(2);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        // Aims 8 pixels from the left edge at mid-height instead of the widget centre that QTest
        // picks by default. The same point serves for Check3 below.
        const QPoint box(8, optionsprobe::box(d, "Check2", 3)->height() / 2);
        QTest::mouseClick(optionsprobe::box(d, "Check2", 3), Qt::LeftButton, {}, box);
        QCOMPARE(optionsprobe::faceState(d, 3), u"1+ 1+ 0+ W+ B-"_qs);
        QTest::mouseClick(optionsprobe::box(d, "Check3", 3), Qt::LeftButton, {}, box);
        QCOMPARE(optionsprobe::faceState(d, 3), u"1+ 0+ 1+ B- W+"_qs);
    }

    void textsAreKeptWhileTheirBoxesAreDisabled() {
        FaceDialog *d = options::boxFaceDialog(4);
        d->show();
        optionsprobe::box(d, "Check2", 3)->click();
        QApplication::clipboard()->setText(u"Color 0.500000 0.250000 1.000000"_qs);
        optionsprobe::textBox(d, "NewColor", 3)->setFocus();
        // Pastes with the keyboard as a user would, since setText() would work on a disabled box
        // as well.
        QTest::keyClick(optionsprobe::textBox(d, "NewColor", 3), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(optionsprobe::textBox(d, "NewColor", 3)->text(),
                 u"Color 0.500000 0.250000 1.000000"_qs);

        optionsprobe::box(d, "Check3", 3)->click();
        QVERIFY(!optionsprobe::acceptsTyping(optionsprobe::textBox(d, "NewColor", 3)));
        QApplication::clipboard()->setText(u"brick.bmp"_qs);
        optionsprobe::textBox(d, "NewTexture", 3)->setFocus();
        QTest::keyClick(optionsprobe::textBox(d, "NewTexture", 3), Qt::Key_V, Qt::ControlModifier);

        // Off and on again leaves both boxes unticked and both texts disabled; ticking the color
        // then has to bring back the text pasted earlier.
        optionsprobe::box(d, "Check1", 3)->click();
        optionsprobe::box(d, "Check1", 3)->click();
        optionsprobe::box(d, "Check2", 3)->click();
        QCOMPARE(optionsprobe::textBox(d, "NewColor", 3)->text(),
                 u"Color 0.500000 0.250000 1.000000"_qs);
        QVERIFY(optionsprobe::acceptsTyping(optionsprobe::textBox(d, "NewColor", 3)));
        QCOMPARE(optionsprobe::textBox(d, "NewTexture", 3)->text(), u"brick.bmp"_qs);
        // acceptsTyping() removed its two letters again, so face() reads the pasted color. It also
        // returns the texture name although the texture box is unticked.
        QCOMPARE(d->face(3).NewColor, u"Color 0.500000 0.250000 1.000000"_qs);
        QCOMPARE(d->face(3).NewTexture, u"brick.bmp"_qs);
    }

    void closeHidesAndDefineFacesShowsTheSameState() {
        options::showFaceDialog(6);
        FaceDialog *d = options::existingFaceDialog(6);
        optionsprobe::clickAll(d, {u"Check2(1)"_qs, u"Check3(4)"_qs, u"Check1(5)"_qs});
        const QStringList before = optionsprobe::dialogState(d);

        optionsprobe::button(d, "Command1")->click();
        QVERIFY(!d->isVisible());
        // Close hides the dialog and keeps the object, so the pointer d stays valid.
        QCOMPARE(options::existingFaceDialog(6), d);

        options::showFaceDialog(6);
        QVERIFY(d->isVisible());
        QCOMPARE(optionsprobe::dialogState(d), before);
    }

    void severalDialogsOpenAtOnce() {
        for (int unit : {2, 5, 10})
            options::showFaceDialog(unit);
        for (int unit : {2, 5, 10}) {
            QVERIFY(options::existingFaceDialog(unit)->isVisible());
            QCOMPARE(options::existingFaceDialog(unit)->unit(), unit);
        }
        // Each dialog has its own settings.
        optionsprobe::box(options::existingFaceDialog(5), "Check1", 0)->click();
        // A new dialog has its faces switched on, so the click turned face 0 of unit 5 off, and
        // the other two dialogs must still read 1.
        QCOMPARE(optionsprobe::box(options::existingFaceDialog(2), "Check1", 0)->value(), 1);
        QCOMPARE(optionsprobe::box(options::existingFaceDialog(10), "Check1", 0)->value(), 1);
        optionsprobe::button(options::existingFaceDialog(5), "Command1")->click();
        QVERIFY(options::existingFaceDialog(2)->isVisible());
        QVERIFY(!options::existingFaceDialog(3));
    }

    void pickersOpenWhateverTheFaces_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("clicks");
        const QStringList allOff{u"Check1(0)"_qs, u"Check1(1)"_qs, u"Check1(2)"_qs,
                                 u"Check1(3)"_qs, u"Check1(4)"_qs, u"Check1(5)"_qs};
        QTest::newRow("unit 2, new") << 2 << QStringList{};
        QTest::newRow("unit 2, every face off") << 2 << allOff;
        QTest::newRow("unit 1, every face off") << 1 << allOff;
    }

    void pickersOpenWhateverTheFaces() {
        QFETCH(int, unit);
        QFETCH(QStringList, clicks);
        options::showFaceDialog(unit);
        FaceDialog *d = options::existingFaceDialog(unit);
        optionsprobe::clickAll(d, clicks);
        // Taken after the clicks, so that the later comparison shows the effect of the pickers
        // alone.
        const QStringList before = optionsprobe::dialogState(d);

        const auto shown = [](const QString &name) -> QWidget * {
            const auto windows = QApplication::topLevelWidgets();
            for (QWidget *w : windows) {
                // Checks visibility as well as the name, since topLevelWidgets() lists hidden
                // windows too.
                if (w->objectName() == name && w->isVisible())
                    return w;
            }
            return nullptr;
        };
        optionsprobe::button(d, "Command2")->click();
        QWidget *color = shown(u"frmColorBars"_qs);
        QVERIFY(color);
        optionsprobe::button(d, "Command3")->click();
        QWidget *texture = shown(u"frmtexture"_qs);
        QVERIFY(texture);
        // The pickers are free windows, and showing them changes nothing in the dialog.
        QVERIFY(!color->parentWidget() && !texture->parentWidget());
        QVERIFY(d->isVisible());
        QCOMPARE(optionsprobe::dialogState(d), before);

        color->close();
        texture->close();
        // Runs pending deleteLater() calls now; otherwise a picker that deletes itself on close
        // would still be alive when cleanup() looks for leftover windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void captionsNameTheUnit_data() {
        // One row per unit from 2 to 10; unit 1 has other box captions and its own test program.
        QTest::addColumn<int>("unit");
        for (int unit = 2; unit <= 10; ++unit)
            QTest::addRow("unit %d", unit) << unit;
    }

    void captionsNameTheUnit() {
        QFETCH(int, unit);
        FaceDialog *d = options::boxFaceDialog(unit);
        QCOMPARE(d->windowTitle(),
                 QString(27, u' ') +
                     QStringLiteral("Change Building Unit%1 Face Options").arg(unit));
        QCOMPARE(optionsprobe::button(d, "Command1")->text(),
                 QStringLiteral("Close Unit%1 Options").arg(unit));
        QCOMPARE(optionsprobe::button(d, "Command2")->text(), u"Pick Color"_qs);
        QCOMPARE(optionsprobe::button(d, "Command3")->text(), u"Pick Texture"_qs);
        const QStringList captions{u"Face1 (Front)"_qs, u"Face2 (Back)"_qs, u"Face3 (Left)"_qs,
                                   u"Face4 (Right)"_qs, u"Face5 (Top)"_qs,  u"Face6 (Bottom)"_qs};
        for (int f = 0; f < FaceDialog::faceCount; ++f) {
            QCOMPARE(optionsprobe::box(d, "Check1", f)->text(), captions[f]);
            QCOMPARE(optionsprobe::box(d, "Check2", f)->text(), u"Change Color"_qs);
            QCOMPARE(optionsprobe::box(d, "Check3", f)->text(), u"Change Texture"_qs);
            QCOMPARE(optionsprobe::textBox(d, "NewColor", f)->text(), QString());
            QCOMPARE(optionsprobe::textBox(d, "NewTexture", f)->text(), QString());
        }
    }
};

// Generates a main() with a QApplication, which the widgets, the palette and the clipboard need.
QTEST_MAIN(tst_FaceDialog)
#include "tst_facedialog.moc"
