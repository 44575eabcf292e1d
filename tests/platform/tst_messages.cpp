/*
 * Opens a real message box, reads its title, text and format from a timer callback and closes it,
 * then compares what was read.
 */
#include "platform/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

class tst_Messages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titledAndShownAsTyped_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Can't open file: /tmp/a.rwx");
        QTest::newRow("looks like markup") << QStringLiteral("Cannot find \"<b>y</b>\"");
        QTest::newRow("an entity") << QStringLiteral("Cannot find \"&amp;\"");
    }

    void titledAndShownAsTyped() {
        QFETCH(QString, text);
        QString title;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // Queued before the call because messageBox returns only once the box is closed; the
        // callback runs in the event loop of the open box.
        QTimer::singleShot(0, qApp, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            shown = box->text();
            format = box->textFormat();
            // Everything is read before this click, which closes the box and makes messageBox
            // return Ok.
            box->button(QMessageBox::Ok)->click();
        });
        QCOMPARE(platform::messageBox(nullptr, text), QMessageBox::Ok);
        QCOMPARE(title, QStringLiteral("Zembrick"));
        QCOMPARE(shown, text);
        // As plain text, tags and entities appear as the characters typed.
        QCOMPARE(format, Qt::PlainText);
    }
};

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
