#include "integrationtest.h"

#include "options/frmchgbu1.h"
#include "platform/fonts.h"
#include "platform/textbox.h"
#include "quadmaker/commandbutton.h"
#include "support/testsupport.h"

#include <QMessageBox>
#include <QTest>

// Unit 1's faces set in its face dialog, reached from the main window as a user reaches it, and
// what Generate then writes.
class tst_TexturedFaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        platform::installFontSubstitutions();
    }

    void cleanup() { QVERIFY(integration::closeEverything()); }

    // Back textured with a name, Left textured with none: the Left face takes the Back face's
    // name, and the Right face after them switches texturing off and takes the last color again.
    void namedTextureCarriesToTheNextTexturedFace() {
        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = integration::openFaceDialog(session.mdi, 1);
        QVERIFY(faces);
        QCOMPARE(faces->objectName(), QStringLiteral("frmChgBU1"));

        optionsprobe::click(faces, QStringLiteral("Check3(1)")); // Back: "Use Texture"
        QVERIFY(optionsprobe::textBox(faces, "NewTexture", 1)->isEnabled());
        integration::typeInto(optionsprobe::textBox(faces, "NewTexture", 1),
                              QStringLiteral("brick.bmp"));
        optionsprobe::click(faces, QStringLiteral("Check3(2)")); // Left: "Use Texture"
        QCOMPARE(optionsprobe::textBox(faces, "NewTexture", 2)->text(), QString());
        testsupport::saveScreenshot(faces, QStringLiteral("integration-unit1-textured-faces"));

        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        const QString B = QStringLiteral("     "); // five blanks
        // Front, Back, Left, Right, Top, Bottom of the unit cube; the Back and Left faces' corners
        // carry their texture coordinates.
        const QStringList expected = {
            QStringLiteral("ProtoBegin Buildingunit1"),
            B + "Vertex -0.050 0.100 0.050 ",
            B + "Vertex -0.050 0.000 0.050 ",
            B + "Vertex 0.050 0.000 0.050 ",
            B + "Vertex 0.050 0.100 0.050 ",
            B + "Vertex -0.050 0.000 -0.050 UV 1.0 1.0",
            B + "Vertex -0.050 0.100 -0.050 UV 1.0 0",
            B + "Vertex 0.050 0.100 -0.050 UV 0.0 0 ",
            B + "Vertex 0.050 0.000 -0.050 UV 0 1.0",
            B + "Vertex -0.050 0.100 -0.050 UV 0.0 0 ",
            B + "Vertex -0.050 0.000 -0.050 UV 0 1.0",
            B + "Vertex -0.050 0.000 0.050 UV 1.0 1.0",
            B + "Vertex -0.050 0.100 0.050 UV 1.0 0",
            B + "Vertex 0.050 0.100 0.050 ",
            B + "Vertex 0.050 0.000 0.050 ",
            B + "Vertex 0.050 0.000 -0.050 ",
            B + "Vertex 0.050 0.100 -0.050 ",
            B + "Vertex -0.050 0.100 -0.050 ",
            B + "Vertex -0.050 0.100 0.050 ",
            B + "Vertex 0.050 0.100 0.050 ",
            B + "Vertex 0.050 0.100 -0.050 ",
            B + "Vertex 0.050 0.000 -0.050 ",
            B + "Vertex 0.050 0.000 0.050 ",
            B + "Vertex -0.050 0.000 0.050 ",
            B + "Vertex -0.050 0.000 -0.050 ",
            QString(),
            QStringLiteral("Color 1.0000 1.0000 0.0000"),
            B + "Quad 1 2 3 4",
            B + "Texture brick.bmp",
            B + "Quad 5 6 7 8",
            B + "Texture brick.bmp",
            B + "Quad 9 10 11 12",
            B + "Texture Null",
            B + "Color 1.0000 1.0000 0.0000",
            B + "Quad 13 14 15 16",
            B + "Quad 17 18 19 20",
            B + "Quad 21 22 23 24",
            QStringLiteral("ProtoEnd      # Buildingunit1"),
            QString(),
        };
        QCOMPARE(integration::protoBlock(script, QStringLiteral("Buildingunit1")), expected);
        QCOMPARE(integration::instanceLines(script),
                 QStringList{QStringLiteral("   ProtoInstance Buildingunit1")});
        // The block follows the header directly: nothing else was generated.
        QCOMPARE(integration::scriptLines(script).indexOf(expected.first()), 15);

        // The dialog keeps what the user set; generating again gives the same script.
        QCOMPARE(optionsprobe::textBox(faces, "NewTexture", 1)->text(),
                 QStringLiteral("brick.bmp"));
        QCOMPARE(session.generate(), script);
        probe::click(*session.quad, "Command21"); // "Show Code"
        testsupport::saveScreenshot(&session.mdi, QStringLiteral("integration-unit1-code"));
    }

    void scaleThatIsNoNumberStopsGenerate_data() {
        QTest::addColumn<QString>("box"); // the scale box typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named"); // what the message names
        QTest::newRow("U x holds a word") << "UVal(3)"
                                          << "big"
                                          << "U x";
        QTest::newRow("V x emptied") << "VVal(3)"
                                     << ""
                                     << "V x";
    }

    // A scale of a textured face that gives no number: the user is told, and the code view and
    // the clipboard keep what they held; once mended, Generate writes the scaled coordinates.
    void scaleThatIsNoNumberStopsGenerate() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, named);

        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = integration::openFaceDialog(session.mdi, 1);
        QVERIFY(faces);
        optionsprobe::click(faces, QStringLiteral("Check3(3)")); // Right: "Use Texture"
        auto *scale = faces->findChild<QLineEdit *>(box);
        QVERIFY(scale);
        integration::typeInto(scale, typed);
        if (typed.isEmpty())
            QTest::keyClick(scale, Qt::Key_Delete);
        QCOMPARE(scale->text(), typed);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));

        session.answers.press(QMessageBox::Ok);
        QVERIFY(integration::choose(session.mdi, QStringLiteral("mnugener")));
        QCOMPARE(session.answers.pending(), 0);
        QCOMPARE(session.answers.unexpected, 0);
        QCOMPARE(session.answers.titles, QStringList{QStringLiteral("Zembrick")});
        const QString message = session.answers.messages.value(0);
        QVERIFY2(message.contains(named) && message.contains(QStringLiteral("Right")),
                 qPrintable(message));
        QCOMPARE(probe::codeView(*session.quad)->text(), QStringLiteral("text"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

        integration::typeInto(scale, QStringLiteral("2"));
        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        const QStringList block = integration::protoBlock(script, QStringLiteral("Buildingunit1"));
        // The Right face's corners fTr, fBr, bBr, bTr with one scale doubled.
        const bool u = named == QStringLiteral("U x");
        const QStringList uv = {QStringLiteral("UV 0 0 "),
                                u ? QStringLiteral("UV 0.0 1.0") : QStringLiteral("UV 0.0 2.0"),
                                u ? QStringLiteral("UV 2.0 1.0") : QStringLiteral("UV 1.0 2.0"),
                                u ? QStringLiteral("UV 2.0 0") : QStringLiteral("UV 1.0 0")};
        for (int i = 0; i < 4; ++i)
            QVERIFY2(block.value(13 + i).endsWith(QStringLiteral(" ") + uv[i]),
                     qPrintable(block.value(13 + i)));
    }

private:
    std::unique_ptr<QTemporaryDir> m_settings;
};

QTEST_MAIN(tst_TexturedFaces)
#include "tst_texturedfaces.moc"
