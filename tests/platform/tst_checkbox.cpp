#include "platform/checkbox.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QTest>

using platform::CheckBox;
using platform::OptionButton;

// Check boxes and option buttons run their Click reaction on every change of their value, by the
// user or by code, inside the assignment; a value they already hold runs nothing.
class tst_CheckBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void checkBoxReactsToEveryChange_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("reactions");

        QTest::newRow("tick") << 0 << true << 1 << 1;
        QTest::newRow("untick") << 1 << true << 0 << 1;
        QTest::newRow("tick a disabled box") << 0 << false << 1 << 1;
        QTest::newRow("untick a disabled box") << 1 << false << 0 << 1;
        QTest::newRow("the value it holds: ticked") << 1 << true << 1 << 0;
        QTest::newRow("the value it holds: unticked") << 0 << false << 0 << 0;
    }

    void checkBoxReactsToEveryChange() {
        QFETCH(int, start);
        QFETCH(bool, enabled);
        QFETCH(int, assigned);
        QFETCH(int, reactions);

        CheckBox box(QStringLiteral("Object 2"));
        box.setValue(start);
        box.setEnabled(enabled);
        // The reaction runs inside the assignment and sees the new value.
        QList<int> seen;
        connect(&box, &CheckBox::clickReaction, this, [&] { seen << box.value(); });
        box.setValue(assigned);
        QCOMPARE(seen.size(), reactions);
        if (reactions)
            QCOMPARE(seen.first(), assigned);
        QCOMPARE(box.value(), assigned);
    }

    void userClicksReactOnce() {
        CheckBox box(QStringLiteral("Link"));
        box.resize(80, 20);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy spy(&box, &CheckBox::clickReaction);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
        QCOMPARE(box.value(), 1);
        QTest::keyClick(&box, Qt::Key_Space);
        QCOMPARE(box.value(), 0);
        QCOMPARE(spy.count(), 2);

        // A disabled box cannot be clicked by the user.
        box.setEnabled(false);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
        QCOMPARE(box.value(), 0);
        QCOMPARE(spy.count(), 2);
    }

    void optionButtonReactsWhenSelected_data() {
        QTest::addColumn<bool>("byUser");
        QTest::newRow("by code") << false;
        QTest::newRow("by the user") << true;
    }

    void optionButtonReactsWhenSelected() {
        QFETCH(bool, byUser);

        QWidget host;
        auto *a = new OptionButton(QStringLiteral("0"), &host);
        auto *b = new OptionButton(QStringLiteral("90"), &host);
        a->setGeometry(0, 0, 60, 20);
        b->setGeometry(0, 30, 60, 20);
        a->setValue(true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy aSpy(a, &OptionButton::clickReaction);
        QSignalSpy bSpy(b, &OptionButton::clickReaction);

        if (byUser)
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, 10));
        else
            b->setValue(true);
        QVERIFY(b->value());
        QVERIFY(!a->value()); // one of the group only
        QCOMPARE(bSpy.count(), 1);
        QCOMPARE(aSpy.count(), 0); // being deselected is no Click

        b->setValue(true); // the value it holds
        QCOMPARE(bSpy.count(), 1);

        b->setEnabled(false);
        a->setValue(true);
        QCOMPARE(aSpy.count(), 1);
    }
};

QTEST_MAIN(tst_CheckBox)
#include "tst_checkbox.moc"
