#include "integrationtest.h"

#include "generator/rwxscript.h"
#include "options/frmchgbu1.h"
#include "platform/fonts.h"
#include "quadmaker/commandbutton.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"
#include "sync/startstate.h"

#include <QMdiArea>
#include <QTest>

// The option dialogs outlive the Quad Maker: what the user set there, and what moving a unit
// switched on, is what the next Generate of a newly opened Quad Maker uses, with its prototype
// back at the defaults.
class tst_SettingsReopen : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;

    // Closes the Quad Maker by its Close button or its Exit menu, opens it again from the Tools
    // menu and generates; the script, or "" when a step failed.
    static QString reopenAndGenerate(integration::Session &session, bool byExit) {
        if (byExit) {
            if (!integration::choose(session.mdi, QStringLiteral("mnuexit")))
                return {};
        } else {
            probe::click(*session.quad, "Command1");
        }
        if (!QTest::qWaitFor([&session] { return session.quad.isNull(); }))
            return {};
        session.quad = integration::openQuadMaker(session.mdi);
        if (!session.quad || mdiprobe::area(session.mdi)->subWindowList().size() != 1)
            return {};
        return session.generate();
    }

    // What the defaults of a Quad Maker give with the settings the dialogs hold now.
    static QString defaultPrototypeScript() {
        return generator::genRwxScript(vertexsync::startState().model, options::readGenOpts())
            .script;
    }

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        platform::installFontSubstitutions();
    }

    void cleanup() { QVERIFY(integration::closeEverything()); }

    void unitsAndNamesSurvive_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("Close button") << false;
        QTest::newRow("Exit menu") << true;
    }

    // Unit 5 switched on by a move and renamed, unit 1 switched off.
    void unitsAndNamesSurvive() {
        QFETCH(bool, byExit);

        integration::Session session;
        QVERIFY(session.quad);
        integration::moveBar(*session.quad, 5, model::Axis::x, 1);
        QVERIFY(integration::choose(session.mdi, QStringLiteral("mnuoptions")));
        frmGenOpts *opts = frmGenOpts::existing();
        QVERIFY(opts && opts->isVisible());
        integration::typeInto(optionsprobe::textBox(opts, "BUName", 4), QStringLiteral("Tower"));
        optionsprobe::click(opts, QStringLiteral("UseQuad(0)"));
        optionsprobe::click(opts, QStringLiteral("Command1")); // "Close Generator Options"
        QVERIFY(!opts->isVisible());

        const QString script = reopenAndGenerate(session, byExit);
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        QCOMPARE(frmGenOpts::existing(), opts);
        QCOMPARE(integration::instanceLines(script),
                 QStringList{QStringLiteral("   ProtoInstance Tower")});
        QVERIFY(integration::protoBlock(script, QStringLiteral("Buildingunit1")).isEmpty());
        const QStringList block = integration::protoBlock(script, QStringLiteral("Tower"));
        QCOMPARE(block.value(33), QStringLiteral("ProtoEnd    # Tower"));
        // The reopened prototype has the unit back at the origin: the move is gone.
        QCOMPARE(block.mid(1, 24),
                 QStringList(24, QStringLiteral("     Vertex 0.000 0.000 0.000 #UV ")));
        QCOMPARE(script, defaultPrototypeScript());
    }

    // Unit 1 renamed and its Back face textured, the Generator Options left open meanwhile.
    void faceSettingsSurviveWithTheOptionsOpen() {
        integration::Session session;
        QVERIFY(session.quad);
        FaceDialog *faces = integration::openFaceDialog(session.mdi, 1);
        QVERIFY(faces);
        frmGenOpts *opts = frmGenOpts::existing();
        integration::typeInto(optionsprobe::textBox(opts, "BUName", 0), QStringLiteral("Base"));
        optionsprobe::click(faces, QStringLiteral("Check3(1)"));
        integration::typeInto(optionsprobe::textBox(faces, "NewTexture", 1),
                              QStringLiteral("brick.bmp"));

        const QString script = reopenAndGenerate(session, false);
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        QVERIFY(opts->isVisible());
        QVERIFY(faces->isVisible());
        const QStringList block = integration::protoBlock(script, QStringLiteral("Base"));
        QCOMPARE(block.value(0), QStringLiteral("ProtoBegin Base"));
        QCOMPARE(integration::lineBefore(block, QStringLiteral("     Quad 5 6 7 8")),
                 QStringLiteral("     Texture brick.bmp"));
        QCOMPARE(block.value(1), QStringLiteral("     Vertex -0.050 0.100 0.050 "));
        QCOMPARE(script, defaultPrototypeScript());
        // "Define Faces" shows the same dialog, as it was left.
        QCOMPARE(integration::openFaceDialog(session.mdi, 1), faces);
        QCOMPARE(optionsprobe::textBox(faces, "NewTexture", 1)->text(),
                 QStringLiteral("brick.bmp"));
    }
};

QTEST_MAIN(tst_SettingsReopen)
#include "tst_settingsreopen.moc"
