/*
 * Opens the three about boxes through their free show functions, finds them again by object name
 * and checks their texts, window buttons, single instance and closing. No test keeps a box for the
 * next one: cleanup() closes and deletes what is open after each row and fails if a window
 * survives. The remaining tests cover how open tool windows behave when the main window closes,
 * and the painted application icon.
 */
#include "platform/fonts.h"
#include "tools/tools.h"
#include "support/testsupport.h"
#include "toolwindowtest.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using ShowFunction = void (*)();
// Makes the function pointer type known to Qt's meta type system, through which data columns and
// QFETCH pass their values.
Q_DECLARE_METATYPE(ShowFunction)

namespace {

using toolwindowtest::visibleNamed;

struct Box {
    ShowFunction show;
    const char *name;
};
// The order matters: okClosesOnlyItsOwnBox() picks entries by the indexes 0 to 2 given in its data
// rows.
const Box boxes[] = {{tools::showAboutZembrick, "AboutZembrick"},
                     {tools::showAboutHexmaven, "AboutHexmaven"},
                     {tools::showAboutTintory, "AboutTintory"}};

} // namespace

class tst_AboutBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any box exists, so that the text measurements in texts() are taken with the
    // substituted fonts.
    void initTestCase() { platform::installFontSubstitutions(); }

    void cleanup() { QVERIFY(toolwindowtest::closeAllWindows()); }

    void texts_data() {
        QTest::addColumn<ShowFunction>("show");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");

        // The cast gives the cell the column's exact pointer type; a bare function name would be
        // deduced as a function type instead.
        QTest::newRow("Zembrick") << ShowFunction(tools::showAboutZembrick) << "AboutZembrick"
                                  << "About:  Zembrick"
                                  << "Zembrick    *  Beta Ver. 1  *"
                                  << "A Q'n'D program to create and modify RWX files. ";
        QTest::newRow("Hexmaven") << ShowFunction(tools::showAboutHexmaven) << "AboutHexmaven"
                                  << "About:  Hexmaven Builder"
                                  << "Hexmaven Builder  * Beta Ver. 1 *"
                                  << "A Q'n'D program to create RWX prototypes.";
        QTest::newRow("Tintory") << ShowFunction(tools::showAboutTintory) << "AboutTintory"
                                 << "About: Tintory Picker"
                                 << "Tintory Picker   Ver. 1.0"
                                 << "A Q'n'D program to create  RWX Color codes. ";
    }
    void texts() {
        QFETCH(ShowFunction, show);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, description);

        show();
        const QList<QWidget *> found = visibleNamed(name);
        // One call must give exactly one visible window; found.first() below relies on the list
        // not being empty.
        QCOMPARE(found.size(), 1);
        QWidget *box = found.first();
        // Geometry and pixels are checked further down, so the box has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->windowTitle(), caption);
        auto text = [box](const char *label) {
            return box->findChild<QLabel *>(QString::fromLatin1(label))->text();
        };
        QCOMPARE(text("Label1"), title);
        QCOMPARE(text("Label2"), description);
        QCOMPARE(text("Label3"), QStringLiteral("Brought to you by "));
        QCOMPARE(text("Label4"), QStringLiteral("Drevanko"));
        QCOMPARE(box->findChild<QPushButton *>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("OK"));
        QCOMPARE(box->palette().color(QPalette::Window), QColor(224, 224, 224));

        // The icon shows in the box, and every text fits its label whole.
        QVERIFY(!box->findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());
        const QList<QLabel *> labels = box->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // A label that shows a pixmap, such as Image1, has no text to measure.
            if (label->text().isEmpty())
                continue;
            const QFontMetrics metrics(label->font());
            // The contents rectangle leaves out the label's frame and margins, so the text has to
            // fit the space that is really left for it.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(),
                     qPrintable(label->objectName()));
            QVERIFY2(box->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        testsupport::saveScreenshot(box, name);
    }

    void zembrickHasNoWindowButtons() {
        tools::showAboutZembrick();
        QWidget *box = visibleNamed(QStringLiteral("AboutZembrick")).value(0);
        QVERIFY(box);
        const Qt::WindowFlags flags = box->windowFlags();
        // With this hint set the window gets just the title bar parts asked for, so the absence of
        // the four flags below means that the buttons are not there.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));
        // Equal minimum and maximum sizes leave the user nothing to resize.
        QCOMPARE(box->minimumSize(), box->maximumSize());

        for (const char *name : {"AboutHexmaven", "AboutTintory"}) {
            if (QString::fromLatin1(name) == QLatin1String("AboutHexmaven"))
                tools::showAboutHexmaven();
            else
                tools::showAboutTintory();
            // value(0) yields null on an empty list, so a box that did not open fails at the
            // QVERIFY instead of crashing.
            QWidget *other = visibleNamed(QString::fromLatin1(name)).value(0);
            QVERIFY(other);
            QVERIFY(other->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(other->windowFlags() & Qt::WindowMinMaxButtonsHint);
        }
    }

    void oneOfEachAtMost() {
        for (const Box &b : boxes) {
            b.show();
            // The guarded pointer turns null if the second show() deletes the first box, so a
            // replacement cannot pass for the original.
            QPointer<QWidget> first(visibleNamed(QString::fromLatin1(b.name)).value(0));
            b.show();
            const QList<QWidget *> found = visibleNamed(QString::fromLatin1(b.name));
            QCOMPARE(found.size(), 1);
            QCOMPARE(found.first(), first.data());
        }
        // All three at the same time.
        QCOMPARE(testsupport::liveTopLevelWidgets().size(), 3);
    }

    void okClosesOnlyItsOwnBox_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("Zembrick") << 0;
        QTest::newRow("Hexmaven") << 1;
        QTest::newRow("Tintory") << 2;
    }
    void okClosesOnlyItsOwnBox() {
        QFETCH(int, which);
        // All three are opened first; otherwise a click that closed too much would go unnoticed.
        for (const Box &b : boxes)
            b.show();
        QPointer<QWidget> closing(visibleNamed(QString::fromLatin1(boxes[which].name)).value(0));
        QVERIFY(closing);
        QTest::mouseClick(closing->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        // The closed box is only marked for deletion, and the guarded pointer turns null once that
        // deletion has been carried out.
        toolwindowtest::flushDeletes();
        QVERIFY(closing.isNull());
        // The clicked box must be gone and the two others still visible.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(visibleNamed(QString::fromLatin1(boxes[i].name)).size(), i == which ? 0 : 1);

        // Shown again, a new box opens.
        boxes[which].show();
        QCOMPARE(visibleNamed(QString::fromLatin1(boxes[which].name)).size(), 1);
    }

    void programEndClosesEveryToolWindow() {
        // The main window stands for the program: closing it ends the program although the tool
        // windows are still open, and they go with it.
        QWidget mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        for (const Box &b : boxes)
            b.show();
        tools::showColorPicker();
        tools::showTexturePicker();
        // Guarded pointers, because the windows are expected to be deleted while the event loop
        // runs.
        QList<QPointer<QWidget>> toolWindows;
        for (QWidget *w : testsupport::liveTopLevelWidgets()) {
            if (w != &mainWindow)
                toolWindows.append(w);
        }
        // Three about boxes, the color picker and the texture picker.
        QCOMPARE(toolWindows.size(), 5);

        bool stuck = false;
        // The zero timer fires once the event loop turns, so the main window closes after exec()
        // has started; a quit before that would have no effect on it.
        QTimer::singleShot(0, &mainWindow, &QWidget::close);
        QTimer::singleShot(5000, qApp, [&stuck] {
            stuck = true;
            QCoreApplication::quit();
        });
        QApplication::exec();
        QVERIFY2(!stuck, "the tool windows kept the program running");
        // There is no flushDeletes() call here on purpose of the check: the windows must already
        // be deleted when exec() returns.
        for (const QPointer<QWidget> &w : toolWindows)
            QVERIFY(w.isNull());
    }

    void appIcon() {
        const QIcon icon = tools::appIcon();
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        // Each size is rendered on its own, so both the small and the large picture have to meet
        // the conditions below.
        for (int size : {16, 32}) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // A box drawn on a clear ground: the corners stay clear, the middle is painted.
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
            QCOMPARE(image.pixelColor(size - 1, size - 1).alpha(), 0);
            QCOMPARE(image.pixelColor(size / 2, size / 2).alpha(), 255);
            // Written only when the variable names a folder; the enlargement by 8 makes a 16 pixel
            // icon 128 pixels wide.
            if (qEnvironmentVariableIsSet("ZEMBRICK_SCREENSHOTS"))
                image.scaled(size * 8, size * 8)
                    .save(qEnvironmentVariable("ZEMBRICK_SCREENSHOTS") +
                          QStringLiteral("/icon-%1.png").arg(size));
        }
    }
};

QTEST_MAIN(tst_AboutBoxes)
#include "tst_aboutboxes.moc"
