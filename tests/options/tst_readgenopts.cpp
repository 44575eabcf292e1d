/*
 * Compares the snapshot from options::readGenOpts() with settings::defaultGenOpts(), changed field
 * by field to what a test has done to the controls. The tests cover untouched dialogs, destroyed
 * and recreated ones, units switched on and off, and very long texts. Reading can itself create
 * dialogs, so several tests also check which ones exist afterwards. The dialogs outlive a single
 * test function, hence cleanup() destroys them after each.
 */
#include "optionsprobe.h"

#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmchgbu1.h"
#include "options/frmgenopts.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using settings::GenOpts;

// The settings snapshot the generator takes: the dialogs' controls at the moment of reading.
class tst_ReadGenOpts : public QObject {
    Q_OBJECT

private:
    // QCOMPARE returns from this helper alone when it fails; compare() and the test go on, so one
    // wrong snapshot can report several faces.
    static void compareFace(const settings::FaceOpts &a, const settings::FaceOpts &b) {
        QCOMPARE(a.UseFace, b.UseFace);
        QCOMPARE(a.UseColor, b.UseColor);
        QCOMPARE(a.NewColor, b.NewColor);
        QCOMPARE(a.UseTexture, b.UseTexture);
        QCOMPARE(a.NewTexture, b.NewTexture);
        QCOMPARE(a.TexRotation, b.TexRotation);
        QCOMPARE(a.UVal, b.UVal);
        QCOMPARE(a.VVal, b.VVal);
    }

    static void compare(const GenOpts &a, const GenOpts &b) {
        QCOMPARE(a.GenMode, b.GenMode);
        QCOMPARE(a.BaseColorO, b.BaseColorO);
        QCOMPARE(a.BaseColorText1, b.BaseColorText1);
        QCOMPARE(a.BaseTextureO, b.BaseTextureO);
        QCOMPARE(a.BaseTextureText1, b.BaseTextureText1);
        QCOMPARE(a.BaseColorI, b.BaseColorI);
        QCOMPARE(a.BaseColorText2, b.BaseColorText2);
        QCOMPARE(a.BaseTextureI, b.BaseTextureI);
        QCOMPARE(a.BaseTextureText2, b.BaseTextureText2);
        // Units are numbered from 1 to 10, faces from 0.
        for (int u = 1; u <= 10; ++u) {
            QCOMPARE(a.unit(u).UseQuad, b.unit(u).UseQuad);
            QCOMPARE(a.unit(u).BUName, b.unit(u).BUName);
            for (int f = 0; f < settings::faceCount; ++f)
                compareFace(a.unit(u).faces[f], b.unit(u).faces[f]);
        }
    }

    // Selecting the old text first makes the typed text replace it. Real key events are used so
    // that the box must have focus and be editable, as for a user.
    static void type(QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The setting that a box of the dialog of unit (0: the Generator Options) holds, as read.
    static QString readText(const GenOpts &g, int unit, const QString &name) {
        if (name == u"BaseColorText1")
            return g.BaseColorText1;
        // Box 0 of the array belongs to unit 1, although the dialog it sits in is passed as unit
        // 0.
        if (name == u"BUName(0)")
            return g.unit(1).BUName;
        // Takes the face from the brackets: "NewColor(3)" gives "3)" after the bracket, then "3",
        // then 3.
        const int f = name.section(u'(', 1).chopped(1).toInt();
        if (name.startsWith(u"NewColor"))
            return g.unit(unit).faces[f].NewColor;
        if (name.startsWith(u"NewTexture"))
            return g.unit(unit).faces[f].NewTexture;
        // Any other name is read as a U scale, so a row for another kind of box needs a branch of
        // its own above.
        return g.unit(unit).faces[f].UVal;
    }

private Q_SLOTS:
    void cleanup() { optionsprobe::resetDialogs(); }

    void defaultsMatchTheRecords() {
        // The records' defaults, written out once, as the generator relies on them.
        const GenOpts g = settings::defaultGenOpts();
        QCOMPARE(g.GenMode, 0);
        QCOMPARE(g.BaseColorText1, u"Color 1.0000 1.0000 0.0000"_qs);
        QCOMPARE(g.BaseTextureText1, u"stone3"_qs);
        QCOMPARE(g.BaseColorO, 1);
        QCOMPARE(g.BaseTextureO, 0);
        QCOMPARE(g.BaseColorI, 1);
        QCOMPARE(g.BaseTextureI, 0);
        QCOMPARE(g.BaseColorText2, u"Color 1.0000 1.0000 0.0000"_qs);
        QCOMPARE(g.BaseTextureText2, QString());
        for (int u = 1; u <= 10; ++u) {
            // Unit 1 alone is switched on by default, and its faces alone use a color; the reading
            // tests below build on this.
            QCOMPARE(g.unit(u).UseQuad, u == 1 ? 1 : 0);
            QCOMPARE(g.unit(u).BUName, QStringLiteral("Buildingunit%1").arg(u));
            for (const settings::FaceOpts &f : g.unit(u).faces) {
                QCOMPARE(f.UseFace, 1);
                QCOMPARE(f.UseColor, u == 1 ? 1 : 0);
                QCOMPARE(f.NewColor, QString());
                QCOMPARE(f.UseTexture, 0);
                QCOMPARE(f.NewTexture, QString());
                QCOMPARE(f.TexRotation, 0);
                QCOMPARE(f.UVal, u"1.00"_qs);
                QCOMPARE(f.VVal, u"1.00"_qs);
            }
        }
    }

    void freshDialogsReadAsDefaultsAndStayHidden() {
        const GenOpts g = options::readGenOpts();
        // Compares two independent sources: the start values of the controls and the defaults of
        // the records. A change to one without the other fails here.
        compare(g, settings::defaultGenOpts());

        // Only what the generator needs came into being, hidden.
        QVERIFY(frmGenOpts::existing());
        QVERIFY(!frmGenOpts::existing()->isVisible());
        // Unit 1 is on by default, so the read needs its faces and creates its dialog. Units 2 to
        // 10 are off and get the record defaults without one.
        QVERIFY(options::existingFaceDialog(1));
        QVERIFY(!options::existingFaceDialog(1)->isVisible());
        for (int u = 2; u <= 10; ++u)
            QVERIFY(!options::existingFaceDialog(u));

        // Reading again changes nothing.
        compare(options::readGenOpts(), g);
    }

    void goneDialogsComeBackAtTheirStartValues() {
        // The program's quit, and every test's cleanup, destroys the dialogs; the next touch
        // creates each afresh.
        frmGenOpts::instance()->switchOnForGeneration(4);
        // faceDialog() creates the dialog if need be. The read that follows shows that the value
        // was really in place before it is destroyed.
        optionsprobe::textBox(options::faceDialog(4), "NewColor", 0)->setText(u"red"_qs);
        QCOMPARE(options::readGenOpts().unit(4).faces[0].NewColor, u"red"_qs);
        optionsprobe::destroyDialogs();
        QVERIFY(!frmGenOpts::existing());
        for (int u = 1; u <= 10; ++u)
            QVERIFY(!options::existingFaceDialog(u));
        // Unit 4 must read as off again too, since the Generator Options were destroyed along with
        // the face dialog.
        compare(options::readGenOpts(), settings::defaultGenOpts());
        // The read did not need unit 4, so this call creates its dialog anew; the "red" typed into
        // the old one must not come back.
        QCOMPARE(optionsprobe::textBox(options::faceDialog(4), "NewColor", 0)->text(), QString());
    }

    void aTickedUnitHasItsFacesRead() {
        auto *d = frmGenOpts::instance();
        // The array counts from 0, so box 6 stands for unit 7. It is enabled and set directly,
        // without going through the units before it.
        optionsprobe::box(d, "UseQuad", 6)->setEnabled(true);
        optionsprobe::box(d, "UseQuad", 6)->setValue(1);
        QVERIFY(!options::existingFaceDialog(7));
        const GenOpts g = options::readGenOpts();
        QCOMPARE(g.unit(7).UseQuad, 1);
        // The read itself must have created this dialog, as it did not exist just before, and must
        // have left it hidden.
        FaceDialog *faces = options::existingFaceDialog(7);
        QVERIFY(faces);
        QVERIFY(!faces->isVisible());
        // The new dialog's start values have to equal the record defaults, so the tick is the one
        // difference expected.
        compare(g, [] {
            GenOpts e = settings::defaultGenOpts();
            e.unit(7).UseQuad = 1;
            return e;
        }());
    }

    void changedControlsAreRead() {
        auto *d = frmGenOpts::instance();
        // Shown first, because the typing and clicking below go through focus and input handling.
        d->show();
        optionsprobe::option(d, "Option2")->click();
        // Ticking the texture also unticks the color beside it, which is why BaseColorO is
        // expected to be 0 below without a click of its own. BaseTextureI does the same to
        // BaseColorI.
        optionsprobe::box(d, "BaseTextureO")->click();
        type(optionsprobe::textBox(d, "BaseTextureText1"), u"marble.bmp"_qs);
        type(optionsprobe::textBox(d, "BaseColorText1"), u"Color 0.1 0.2 0.3"_qs);
        optionsprobe::box(d, "BaseTextureI")->click();
        // Unit 1 starts switched on, so this click switches it off.
        optionsprobe::box(d, "UseQuad", 0)->click();
        optionsprobe::box(d, "UseQuad", 2)->setEnabled(true);
        optionsprobe::box(d, "UseQuad", 2)->setValue(1);
        type(optionsprobe::textBox(d, "BUName", 2), u"roof"_qs);

        options::showFaceDialog(3);
        FaceDialog *three = options::existingFaceDialog(3);
        // Ticks the color of face 1, which makes its text box editable; typing before this click
        // would have no effect.
        optionsprobe::box(three, "Check2", 1)->click();
        type(optionsprobe::textBox(three, "NewColor", 1), u"Color 0.0 0.0 1.0"_qs);
        // Faces start in use, so one click takes face 5 out.
        optionsprobe::box(three, "Check1", 5)->click();

        // Unit 1 is off now: its dialog is not created by the read.
        GenOpts expected = settings::defaultGenOpts();
        expected.GenMode = 1;
        expected.BaseColorO = 0;
        expected.BaseTextureO = 1;
        expected.BaseTextureText1 = u"marble.bmp"_qs;
        // The color text is expected as typed although the color option is off: the read takes the
        // text whether or not it is in use.
        expected.BaseColorText1 = u"Color 0.1 0.2 0.3"_qs;
        expected.BaseColorI = 0;
        expected.BaseTextureI = 1;
        expected.unit(1).UseQuad = 0;
        expected.unit(3).UseQuad = 1;
        expected.unit(3).BUName = u"roof"_qs;
        expected.unit(3).faces[1].UseColor = 1;
        expected.unit(3).faces[1].NewColor = u"Color 0.0 0.0 1.0"_qs;
        expected.unit(3).faces[5].UseFace = 0;
        compare(options::readGenOpts(), expected);
        // Unit 1 was switched off before anything opened its dialog, so the read had no reason to
        // create it.
        QVERIFY(!options::existingFaceDialog(1));

        // A unit switched off still reads its existing dialog as it stands.
        optionsprobe::box(d, "UseQuad", 2)->click();
        // Just the switch changes. The name and the faces set earlier must still be read, since
        // the dialog of unit 3 exists.
        expected.unit(3).UseQuad = 0;
        compare(options::readGenOpts(), expected);
    }

    void unitOneFacesAreReadWithRotationAndScale() {
        frmChgBU1 *d = options::unitOneFaceDialog();
        d->show();
        // Faces of unit 1 start with a color, so ticking the texture of face 2 also turns that
        // color off.
        optionsprobe::box(d, "Check3", 2)->click();
        // U1Option3 is the group of face 2, and its element 1 is expected back as TexRotation 1:
        // the snapshot holds the index, not the angle.
        optionsprobe::option(d, "U1Option3", 1)->click();
        type(optionsprobe::textBox(d, "NewTexture", 2), u"tile.bmp"_qs);
        type(optionsprobe::textBox(d, "UVal", 2), u"0.5"_qs);
        // Not a number on purpose: scales are passed on as text, neither checked nor converted by
        // the read.
        type(optionsprobe::textBox(d, "VVal", 0), u"x"_qs);

        const GenOpts g = options::readGenOpts();
        const settings::FaceOpts &left = g.unit(1).faces[2];
        QCOMPARE(left.UseColor, 0);
        QCOMPARE(left.UseTexture, 1);
        QCOMPARE(left.NewTexture, u"tile.bmp"_qs);
        QCOMPARE(left.TexRotation, 1);
        QCOMPARE(left.UVal, u"0.5"_qs);
        // Neighbouring values must stay untouched: the V scale of face 2 and, below, the color of
        // face 0 keep their start values.
        QCOMPARE(left.VVal, u"1.00"_qs);
        QCOMPARE(g.unit(1).faces[0].VVal, u"x"_qs);
        QCOMPARE(g.unit(1).faces[0].UseColor, 1);
    }

    // The clicks run before the paste. A color on unit 2 and a texture on unit 1 need their check
    // box ticked, while the names, the base color and the scales can be edited from the start.
    void longPastedTextsAreKeptWhole_data() {
        QTest::addColumn<int>("unit"); // 0: the Generator Options
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("clicks"); // what makes the box editable
        QTest::newRow("prototype name") << 0 << u"BUName(0)"_qs << QStringList{};
        QTest::newRow("base color") << 0 << u"BaseColorText1"_qs << QStringList{};
        QTest::newRow("unit 2 color") << 2 << u"NewColor(3)"_qs << QStringList{u"Check2(3)"_qs};
        QTest::newRow("unit 1 texture") << 1 << u"NewTexture(5)"_qs << QStringList{u"Check3(5)"_qs};
        QTest::newRow("unit 1 U scale") << 1 << u"UVal(2)"_qs << QStringList{};
    }

    void longPastedTextsAreKeptWhole() {
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(QStringList, clicks);

        // Both calls create the dialog when it does not exist yet; the cast gives the two branches
        // a common type.
        QWidget *dialog =
            unit == 0 ? static_cast<QWidget *>(frmGenOpts::instance()) : options::faceDialog(unit);
        dialog->show();
        optionsprobe::clickAll(dialog, clicks);
        auto *box = dialog->findChild<QLineEdit *>(name);
        QVERIFY(box);
        // No length limit: a text far longer than any toolkit default arrives whole.
        const QString text = u"Color 0.5 0.5 0.5 "_qs.repeated(5000);
        // Pasted and not typed: the text is 18 characters repeated 5000 times, 90000 in all, well
        // above the 32767 that QLineEdit allows by default.
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // The lengths are compared first, so a cut-off text shows up as two numbers before the
        // long strings are compared.
        QCOMPARE(box->text().size(), text.size());
        QCOMPARE(readText(options::readGenOpts(), unit, name), text);
    }
};

QTEST_MAIN(tst_ReadGenOpts)
#include "tst_readgenopts.moc"
