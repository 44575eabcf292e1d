#include "integrationtest.h"

#include "platform/fonts.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "support/testsupport.h"
#include "tools/dirlist.h"
#include "tools/filelist.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// The pickers opened from a face dialog hand their result over through the clipboard: the user
// copies it, pastes it into the face's box, and Generate writes it into the face's block.
class tst_PickerHandover : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;
    QTemporaryDir m_textures;

    // The one shown tool window of that name, or null.
    static QWidget *shownTool(const QString &name) {
        const QList<QWidget *> found = toolwindowtest::visibleNamed(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // Clicks a bar's upper arrow until the bar holds value.
    static void clickUpTo(platform::ScrollBar *bar, int value) {
        for (int i = 0; i < 20 && bar->barValue() != value; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              probe::barPart(bar, QStyle::SC_ScrollBarSubLine));
        QCOMPARE(bar->barValue(), value);
    }

    // Red full, green 100 of 510, blue left at 0, with the picker's bars; the picker's color line.
    static QString chooseColor(QWidget *picker) {
        clickUpTo(picker->findChild<platform::ScrollBar *>(QStringLiteral("VSbRed")), 510);
        clickUpTo(picker->findChild<platform::ScrollBar *>(QStringLiteral("VSbGreen")), 100);
        return picker->findChild<QLineEdit *>(QStringLiteral("Text4"))->text();
    }

    // Shows the folder of the fixture pictures in the texture picker and clicks the file there.
    void chooseTexture(QWidget *picker, const QString &file) {
        picker->findChild<tools::DirList *>(QStringLiteral("Dir1"))->setPath(m_textures.path());
        auto *files = picker->findChild<tools::FileList *>(QStringLiteral("File1"));
        const QList<QListWidgetItem *> found = files->findItems(file, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(found.first()).center());
        QCOMPARE(picker->findChild<QLabel *>(QStringLiteral("Label2"))->text(), file);
    }

    // The unit's face dialog, opened from the Generator Options; units 2 to 10 are switched on
    // first the way a user does it, by moving them.
    static FaceDialog *facesOf(const frmMDI &mdi, frmQuadMake &quad, int unit) {
        if (unit > 1)
            integration::moveBar(quad, unit, model::Axis::x, 1);
        return integration::openFaceDialog(mdi, unit);
    }

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        platform::installFontSubstitutions();
        QVERIFY(m_textures.isValid());
        const QList<std::pair<const char *, QColor>> pictures = {
            {"stone3.bmp", QColor(128, 128, 128)},
            {"BRICK.BMP", QColor(160, 40, 30)},
            {"old wall.bmp", QColor(90, 70, 50)}};
        for (const auto &[name, color] : pictures) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(color);
            QVERIFY(picture.save(m_textures.filePath(QString::fromLatin1(name)), "BMP"));
        }
        QFile notes(m_textures.filePath(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly));
    }

    void cleanup() { QVERIFY(integration::closeEverything()); }

    void colorFromThePicker_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("face");
        QTest::addColumn<QStringList>("enableClicks"); // what makes the face's color box usable
        QTest::addColumn<QString>("quadLine");

        // Unit 1's color boxes start ticked but their text boxes disabled: unticking and ticking
        // again enables the Right face's.
        QTest::newRow("unit 1, Right face")
            << 1 << 3 << QStringList{"Check2(3)", "Check2(3)"} << "     Quad 13 14 15 16";
        // The Front face's own color takes the place of the base color.
        QTest::newRow("unit 1, Front face")
            << 1 << 0 << QStringList{"Check2(0)", "Check2(0)"} << "     Quad 1 2 3 4";
        QTest::newRow("unit 3, Top face")
            << 3 << 4 << QStringList{"Check2(4)"} << "    Quad 17 18 19 20";
        QTest::newRow("unit 10, Front face")
            << 10 << 0 << QStringList{"Check2(0)"} << "    Quad 1 2 3 4";
    }

    void colorFromThePicker() {
        QFETCH(int, unit);
        QFETCH(int, face);
        QFETCH(QStringList, enableClicks);
        QFETCH(QString, quadLine);

        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = facesOf(session.mdi, *session.quad, unit);
        QVERIFY(faces);
        optionsprobe::clickAll(faces, enableClicks);
        QLineEdit *colorBox = optionsprobe::textBox(faces, "NewColor", std::size_t(face));
        QVERIFY(colorBox->isEnabled());

        optionsprobe::click(faces, QStringLiteral("Command2")); // "Pick Color"
        QWidget *picker = shownTool(QStringLiteral("frmColorBars"));
        QVERIFY(picker);
        QVERIFY(!picker->isModal());
        QVERIFY(faces->isVisible());

        const QString colorLine = chooseColor(picker);
        QCOMPARE(colorLine, QStringLiteral("Color 1.000000 0.196078 0.000000"));
        testsupport::saveScreenshot(picker, QStringLiteral("integration-color-chosen"));
        // Pick Color again brings the same picker forward with its colour.
        optionsprobe::click(faces, QStringLiteral("Command2"));
        QCOMPARE(shownTool(QStringLiteral("frmColorBars")), picker);
        QCOMPARE(picker->findChild<QLineEdit *>(QStringLiteral("Text4"))->text(), colorLine);
        // "Copy to Clipboard", then Ctrl+V in the face's box.
        QVERIFY(session.copyAndPaste(picker, QStringLiteral("Command5"), colorLine, colorBox));

        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        const QStringList block =
            integration::protoBlock(script, QStringLiteral("Buildingunit%1").arg(unit));
        QVERIFY(!block.isEmpty());
        QCOMPARE(integration::lineBefore(block, quadLine), QStringLiteral("     ") + colorLine);
        // No other face and no other unit took the color.
        QCOMPARE(script.count(colorLine), 1);
        if (unit == 1 && face == 0)
            QVERIFY(
                !block.join(QLatin1Char('\n')).contains(QStringLiteral("1.0000 1.0000 0.0000")));
    }

    void textureFromThePicker_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("quadLine");

        QTest::newRow("unit 1, Front face") << 1 << 0 << "stone3.bmp"
                                            << "     Quad 1 2 3 4";
        QTest::newRow("unit 1, Top face, capitals") << 1 << 4 << "BRICK.BMP"
                                                    << "     Quad 17 18 19 20";
        QTest::newRow("unit 1, Bottom face, name with a blank") << 1 << 5 << "old wall.bmp"
                                                                << "     Quad 21 22 23 24";
        // Only unit 1's faces carry textures into the script; a box unit's texture name stays
        // in its dialog.
        QTest::newRow("unit 4, Top face: not written") << 4 << 4 << "BRICK.BMP"
                                                       << "    Quad 17 18 19 20";
    }

    void textureFromThePicker() {
        QFETCH(int, unit);
        QFETCH(int, face);
        QFETCH(QString, file);
        QFETCH(QString, quadLine);

        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = facesOf(session.mdi, *session.quad, unit);
        QVERIFY(faces);
        optionsprobe::click(faces, QStringLiteral("Check3(%1)").arg(face)); // texture box
        QLineEdit *textureBox = optionsprobe::textBox(faces, "NewTexture", std::size_t(face));
        QVERIFY(textureBox->isEnabled());

        optionsprobe::click(faces, QStringLiteral("Command3")); // "Pick Texture"
        QWidget *picker = shownTool(QStringLiteral("frmtexture"));
        QVERIFY(picker);
        QVERIFY(!picker->isModal());
        QVERIFY(faces->isVisible());

        chooseTexture(picker, file);
        testsupport::saveScreenshot(picker, QStringLiteral("integration-texture-chosen"));
        // "C&opy to Clipboard", then Ctrl+V in the face's box.
        QVERIFY(session.copyAndPaste(picker, QStringLiteral("Command1"), file, textureBox));

        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        const QStringList block =
            integration::protoBlock(script, QStringLiteral("Buildingunit%1").arg(unit));
        QVERIFY(block.size() >= 35);
        if (unit > 1) {
            QVERIFY(!script.contains(file));
            QVERIFY(!block.join(QLatin1Char('\n')).contains(QStringLiteral(" UV ")));
            // The quads follow one another without an attribute line between them.
            QVERIFY(
                integration::lineBefore(block, quadLine).startsWith(QStringLiteral("    Quad")));
            return;
        }
        QCOMPARE(integration::lineBefore(block, quadLine), QStringLiteral("     Texture ") + file);
        QCOMPARE(script.count(QStringLiteral("Texture ") + file), 1);
        // The face's four corners, and only they, carry texture coordinates.
        for (int line = 1; line <= 24; ++line) {
            const bool ofTheFace = (line - 1) / 4 == face;
            QVERIFY2(block.at(line).contains(QStringLiteral(" UV ")) == ofTheFace,
                     qPrintable(block.at(line)));
        }
    }

    // The color picker's color pasted into "Outer Base Color": the header, unit 1's Front face
    // and a box unit's base color all take it.
    void baseColorFromThePicker() {
        integration::Session session;
        QVERIFY(session.quad);
        integration::moveBar(*session.quad, 3, model::Axis::x, 1);
        FaceDialog *faces = integration::openFaceDialog(session.mdi, 1);
        QVERIFY(faces);
        frmGenOpts *opts = frmGenOpts::existing();

        optionsprobe::click(faces, QStringLiteral("Command2")); // "Pick Color"
        QWidget *picker = shownTool(QStringLiteral("frmColorBars"));
        QVERIFY(picker);
        const QString colorLine = chooseColor(picker);
        // Pasted over the default color line the box holds.
        QVERIFY(session.copyAndPaste(picker, QStringLiteral("Command5"), colorLine,
                                     optionsprobe::textBox(opts, "BaseColorText1")));

        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        QCOMPARE(integration::scriptLines(script).value(12), colorLine);
        const QStringList unit1 = integration::protoBlock(script, QStringLiteral("Buildingunit1"));
        QCOMPARE(integration::lineBefore(unit1, QStringLiteral("     Quad 1 2 3 4")), colorLine);
        const QStringList unit3 = integration::protoBlock(script, QStringLiteral("Buildingunit3"));
        QCOMPARE(unit3.value(26), QStringLiteral("    ") + colorLine);
        QVERIFY(!script.contains(QStringLiteral("1.0000 1.0000 0.0000")));
    }

    // The texture picker's name pasted into "Outer Base Texture":
    // a textured face of unit 1 whose own name is blank takes it.
    void baseTextureFromThePicker() {
        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = integration::openFaceDialog(session.mdi, 1);
        QVERIFY(faces);
        optionsprobe::click(faces, QStringLiteral("Check3(4)")); // Top: "Use Texture"
        frmGenOpts *opts = frmGenOpts::existing();
        optionsprobe::click(opts, QStringLiteral("BaseTextureO")); // "Outer Base Texture"
        QVERIFY(optionsprobe::textBox(opts, "BaseTextureText1")->isEnabled());

        optionsprobe::click(faces, QStringLiteral("Command3")); // "Pick Texture"
        QWidget *picker = shownTool(QStringLiteral("frmtexture"));
        QVERIFY(picker);
        const QString file = QStringLiteral("BRICK.BMP");
        chooseTexture(picker, file);
        QVERIFY(session.copyAndPaste(picker, QStringLiteral("Command1"), file,
                                     optionsprobe::textBox(opts, "BaseTextureText1")));

        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        const QStringList block = integration::protoBlock(script, QStringLiteral("Buildingunit1"));
        QCOMPARE(integration::lineBefore(block, QStringLiteral("     Quad 17 18 19 20")),
                 QStringLiteral("     Texture ") + file);
        QVERIFY(!script.contains(QStringLiteral("stone3")));
    }
};

QTEST_MAIN(tst_PickerHandover)
#include "tst_pickerhandover.moc"
