/*
 * Checks the 480 names through which a prototype's values are read and set, from their order down
 * to the slot each one reaches. memberNames() supplies the list the broader tests walk, and
 * parseMemberName() and memberName() must undo each other. Values written by name are compared
 * with the unit records read directly, so the two ways into PrototypeModel have to agree. Bar
 * memories fill the first 240 places and coordinates the other 240.
 */
#include "model/prototypemodel.h"

#include <QTest>

using model::Axis;
using model::Corner;
using model::MemberName;

class tst_ModelNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void memberOrder() {
        const QStringList &names = model::memberNames();
        // Memories are 3 axes x 10 units x 8 bars = 240, and coordinates 10 units x 8 corners x 3
        // axes = 240.
        QCOMPARE(names.size(), 480);
        // X memories, units 1..10 with bars 1..8 within each unit, then Y, then Z.
        QCOMPARE(names.mid(0, 9),
                 (QStringList{"hsv1old1", "hsv2old1", "hsv3old1", "hsv4old1", "hsv5old1",
                              "hsv6old1", "hsv7old1", "hsv8old1", "hsv1old2"}));
        // A memory's index is 80 per axis, plus 8 per preceding unit, plus bar - 1. For hsv8old10
        // that is 0 + 9 x 8 + 7 = 79.
        QCOMPARE(names.at(79), QStringLiteral("hsv8old10"));
        QCOMPARE(names.at(80), QStringLiteral("vsv1old1"));
        QCOMPARE(names.at(159), QStringLiteral("vsv8old10"));
        QCOMPARE(names.at(160), QStringLiteral("zsv1old1"));
        QCOMPARE(names.at(239), QStringLiteral("zsv8old10"));
        // Then the coordinates: corners in member order, each with x, y, z.
        QCOMPARE(names.mid(240, 8), (QStringList{"fTlx1", "fTly1", "fTlz1", "bTlx1", "bTly1",
                                                 "bTlz1", "fBlx1", "fBly1"}));
        // A unit takes 24 coordinate names. Its last corner starts after seven others, at 7 x 3 =
        // 21, and the name after its z already belongs to unit 2.
        QCOMPARE(names.mid(240 + 21, 4), (QStringList{"bBrx1", "bBry1", "bBrz1", "fTlx2"}));
        QCOMPARE(names.last(), QStringLiteral("bBrz10"));
    }

    void namesAreUniqueAndRoundTrip() {
        const QStringList &names = model::memberNames();
        // A set drops duplicates, so equal sizes mean that no name occurs twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (const QString &name : names) {
            const auto m = model::parseMemberName(name);
            QVERIFY2(m.has_value(), qPrintable(name));
            QCOMPARE(model::memberName(*m), name);
        }
    }

    // One integer column serves both kinds of name: it holds a bar number when "memory" is true
    // and a corner otherwise.
    void parse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("memory");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("cornerOrBar");
        QTest::newRow("fTlx1") << "fTlx1" << false << 1 << int(Axis::x) << int(Corner::fTl);
        QTest::newRow("bBrz10") << "bBrz10" << false << 10 << int(Axis::z) << int(Corner::bBr);
        QTest::newRow("fBry4") << "fBry4" << false << 4 << int(Axis::y) << int(Corner::fBr);
        QTest::newRow("hsv1old1") << "hsv1old1" << true << 1 << int(Axis::x) << 1;
        QTest::newRow("vsv8old3") << "vsv8old3" << true << 3 << int(Axis::y) << 8;
        QTest::newRow("zsv8old10") << "zsv8old10" << true << 10 << int(Axis::z) << 8;
    }

    void parse() {
        QFETCH(QString, name);
        QFETCH(bool, memory);
        QFETCH(int, unit);
        QFETCH(int, axis);
        QFETCH(int, cornerOrBar);
        const auto m = model::parseMemberName(name);
        QVERIFY(m.has_value());
        QCOMPARE(m->kind == MemberName::Kind::Memory, memory);
        QCOMPARE(m->unit, unit);
        QCOMPARE(int(m->axis), axis);
        QCOMPARE(memory ? m->bar : int(m->corner), cornerOrBar);
    }

    // Names must match exactly: case counts, units run from 1 to 10, bars from 1 to 8, and neither
    // blanks nor leading zeros are accepted. If "fTlx01" were taken for "fTlx1", one member would
    // have two names and the round trip would no longer hold.
    void unknownNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("unit 0") << "fTlx0";
        QTest::newRow("unit 11") << "fTlx11";
        QTest::newRow("leading zero") << "fTlx01";
        QTest::newRow("case") << "ftlx1";
        QTest::newRow("axis case") << "fTlX1";
        QTest::newRow("blank") << "fTlx1 ";
        QTest::newRow("no unit") << "fTlx";
        QTest::newRow("bar 0") << "hsv0old1";
        QTest::newRow("bar 9") << "hsv9old1";
        QTest::newRow("memory case") << "Hsv1old1";
        QTest::newRow("w axis") << "fTlw1";
        QTest::newRow("unknown corner") << "fMlx1";
        QTest::newRow("empty") << "";
        QTest::newRow("memory without unit") << "zsv1old";
    }

    void unknownNames() {
        QFETCH(QString, name);
        QVERIFY(!model::parseMemberName(name).has_value());
        model::PrototypeModel m;
        // The model must refuse the same names as the parser, with an invalid QVariant on reading
        // and false on writing.
        QVERIFY(!m.member(name).isValid());
        QVERIFY(!m.setMember(name, 1.0f));
    }

    // Two z coordinates, bBlz and bBrz, are held as text, and bar 8 memories are 16-bit integers
    // on all three axes. Everything else, including the memories of bars 1 to 7, is reported as
    // float.
    void membersKeepTheirTypes() {
        const model::PrototypeModel m;
        for (const QString &name : model::memberNames()) {
            const QVariant v = m.member(name);
            QMetaType expected = QMetaType::fromType<float>();
            if (name.startsWith(u"bBlz") || name.startsWith(u"bBrz"))
                expected = QMetaType::fromType<QString>();
            else if (name.contains(u"sv8old"))
                expected = QMetaType::fromType<qint16>();
            QVERIFY2(v.metaType() == expected, qPrintable(name));
        }
    }

    void setByName() {
        model::PrototypeModel m;
        QVERIFY(m.setMember(u"fTrx5", 0.25f));
        QCOMPARE(m.unit(5).coord(Corner::fTr, Axis::x), 0.25f);
        QVERIFY(m.setMember(u"bBlz5", QStringLiteral("-0.5")));
        QCOMPARE(m.unit(5).bBlz, QStringLiteral("-0.5"));
        QVERIFY(m.setMember(u"zsv8old5", 9999));
        QCOMPARE(m.unit(5).zsv.bar8, qint16(9999));
        QVERIFY(m.setMember(u"hsv7old5", -10000));
        QCOMPARE(m.unit(5).hsv.get(7), -10000);
        // A bar 8 memory is a 16-bit integer.
        QVERIFY(!m.setMember(u"vsv8old5", 40000));
        // Text that is not a number is refused for a float member. Like the 40000 above, which
        // exceeds the 16-bit limit of 32767, it must leave the old value in place; the comparison
        // at the end would show a change.
        QVERIFY(!m.setMember(u"fTly5", QStringLiteral("high")));
        // Nothing else moved.
        model::PrototypeModel expected;
        // The expected model is built through the records and not by name, so a name that reached
        // the wrong slot could not cancel itself out.
        expected.unit(5).setCoord(Corner::fTr, Axis::x, 0.25f);
        expected.unit(5).bBlz = QStringLiteral("-0.5");
        expected.unit(5).zsv.set(8, 9999);
        expected.unit(5).hsv.set(7, -10000);
        QVERIFY(m == expected);
    }

    void namesReachTheRecords() {
        // Each name reaches its own slot: write every member a distinct value by name, read back.
        model::PrototypeModel m;
        const QStringList &names = model::memberNames();
        // All values are written before the first is read. If two names shared a slot, the later
        // write would replace the earlier one and the read would give the wrong index. The largest
        // value, 479, fits all three types exactly.
        for (int i = 0; i < names.size(); ++i) {
            const bool text = names[i].startsWith(u"bBlz") || names[i].startsWith(u"bBrz");
            QVERIFY(m.setMember(names[i], text ? QVariant(QString::number(i)) : QVariant(i)));
        }
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(m.member(names[i]).toInt(), i);
        // Unit 3 follows two units of 24, fBl follows two corners of 3, and y is second: 240 + 48
        // + 6 + 1 = 295.
        QCOMPARE(m.unit(3).coord(Corner::fBl, Axis::y), float(240 + 2 * 24 + 2 * 3 + 1));
        // The y memories start at 80, unit 2 follows 8 bars, and bar 8 adds 7, which makes 95.
        QCOMPARE(m.unit(2).vsv.get(8), 80 + 8 + 7);
    }
};

QTEST_GUILESS_MAIN(tst_ModelNames)
#include "tst_modelnames.moc"
