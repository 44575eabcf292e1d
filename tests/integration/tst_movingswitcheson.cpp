#include "integrationtest.h"

#include "platform/fonts.h"
#include "support/testsupport.h"

#include <QTest>

Q_DECLARE_METATYPE(model::Axis)

// Moving a unit in the Quad Maker along X or Y switches it on in the Generator Options, so the
// next Generate writes its block and its instance; a move along Z does not.
class tst_MovingSwitchesOn : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_settings;

private Q_SLOTS:
    void initTestCase() {
        m_settings = testsupport::isolateSettings();
        platform::installFontSubstitutions();
    }

    void cleanup() { QVERIFY(integration::closeEverything()); }

    void movedUnitIsGenerated_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<model::Axis>("axis");
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("switchedOn");

        QTest::newRow("X bar of unit 3") << 3 << model::Axis::x << 3 << true;
        QTest::newRow("Y bar of unit 6") << 6 << model::Axis::y << 2 << true;
        QTest::newRow("X bar of unit 10") << 10 << model::Axis::x << 8 << true;
        QTest::newRow("Z bar of unit 4") << 4 << model::Axis::z << 5 << false;
        // The one bar that follows its changes only, not the dragging of its thumb.
        QTest::newRow("front top left Z bar of unit 4") << 4 << model::Axis::z << 3 << false;
    }

    void movedUnitIsGenerated() {
        QFETCH(int, unit);
        QFETCH(model::Axis, axis);
        QFETCH(int, bar);
        QFETCH(bool, switchedOn);

        integration::Session session;
        QVERIFY(session.quad);
        const QString before = session.generate();
        QVERIFY(!before.isEmpty());
        const QString name = QStringLiteral("Buildingunit%1").arg(unit);
        QVERIFY(!before.contains(name));

        integration::moveBar(*session.quad, unit, axis, bar);
        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);

        platform::CheckBox *box =
            optionsprobe::box(frmGenOpts::instance(), "UseQuad", std::size_t(unit - 1));
        QCOMPARE(box->value(), switchedOn ? 1 : 0);
        QCOMPARE(box->isEnabled(), switchedOn);
        QStringList instances{QStringLiteral("   ProtoInstance Buildingunit1")};
        if (switchedOn)
            instances << QStringLiteral("   ProtoInstance ") + name;
        QCOMPARE(integration::instanceLines(script), instances);
        // Unit 1 is written as before either way.
        QCOMPARE(integration::protoBlock(script, QStringLiteral("Buildingunit1")),
                 integration::protoBlock(before, QStringLiteral("Buildingunit1")));
        if (!switchedOn) {
            QCOMPARE(script, before);
            return;
        }

        // The unit's corners stand at the origin but the moved one, which the unit's three
        // faces through that corner write at its new place, as its coordinate box shows it.
        const QStringList block = integration::protoBlock(script, name);
        QCOMPARE(block.size(), 35);
        QLineEdit *coordinate = probe::textBox(*session.quad, 8 * int(axis) + bar, unit - 1);
        bool isNumber = false;
        const double moved = coordinate->text().toDouble(&isNumber);
        QVERIFY2(isNumber && moved != 0, qPrintable(coordinate->text()));
        QStringList xyz(3, QStringLiteral("0.000"));
        xyz[int(axis)] = QString::number(moved / 10, 'f', 3);
        const QString movedLine =
            QStringLiteral("     Vertex ") + xyz.join(QLatin1Char(' ')) + QStringLiteral(" #UV ");
        const QString originLine = QStringLiteral("     Vertex 0.000 0.000 0.000 #UV ");
        const QStringList vertices = block.mid(1, 24);
        QCOMPARE(vertices.count(movedLine), 3);
        QCOMPARE(vertices.count(originLine), 21);
    }

    void unitSwitchedOffComesBackByItsNextMove_data() {
        QTest::addColumn<model::Axis>("axis");
        QTest::addColumn<bool>("switchedOn");
        QTest::newRow("X move") << model::Axis::x << true;
        QTest::newRow("Y move") << model::Axis::y << true;
        QTest::newRow("Z move") << model::Axis::z << false;
    }

    // Unit 5 switched on by a move, then off by the user in the Generator Options.
    void unitSwitchedOffComesBackByItsNextMove() {
        QFETCH(model::Axis, axis);
        QFETCH(bool, switchedOn);

        integration::Session session;
        QVERIFY(session.quad);
        integration::moveBar(*session.quad, 5, model::Axis::x, 4);
        QVERIFY(integration::choose(session.mdi, QStringLiteral("mnuoptions")));
        frmGenOpts *opts = frmGenOpts::existing();
        optionsprobe::click(opts, QStringLiteral("UseQuad(4)"));
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 4)->value(), 0);
        QVERIFY(!session.generate().contains(QStringLiteral("Buildingunit5")));

        integration::moveBar(*session.quad, 5, axis, 6);
        const QString script = session.generate();
        QVERIFY(!script.isEmpty());
        QCOMPARE(session.answers.unexpected, 0);
        QCOMPARE(optionsprobe::box(opts, "UseQuad", 4)->value(), switchedOn ? 1 : 0);
        QCOMPARE(optionsprobe::textBox(opts, "BUName", 4)->isEnabled(), switchedOn);
        QCOMPARE(optionsprobe::button(opts, "FaceSet", 4)->isEnabled(), switchedOn);
        QCOMPARE(integration::instanceLines(script).contains(
                     QStringLiteral("   ProtoInstance Buildingunit5")),
                 switchedOn);
        QCOMPARE(integration::protoBlock(script, QStringLiteral("Buildingunit5")).isEmpty(),
                 !switchedOn);
    }
};

QTEST_MAIN(tst_MovingSwitchesOn)
#include "tst_movingswitcheson.moc"
