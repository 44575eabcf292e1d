/*
 * Runs the program's main window under Qt Test and checks the state, size, stacking and lifetime
 * of its child windows and dialogs. For the tests of commands and close boxes, run() turns a
 * command's name into triggers of the program's own menu actions and hands back the resulting
 * window, so a test can run the command again and compare. The size tests drive child frames
 * through apply(). init() isolates the settings before a row builds its frmMDI, and cleanup()
 * closes what is left once that local frmMDI has been destroyed.
 */
#include "integrationtest.h"

#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/linepicture.h"
#include "shell/find/findcommands.h"
#include "shell/find/frmfind.h"
#include "shell/frmnotepad.h"
#include "shell/mdiprobe.h"
#include "support/testsupport.h"
#include "tools/tools.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

// Windows as a desktop user handles them: child windows minimised, restored and maximised in any
// order, minimised windows brought back by the commands that show them, close boxes the window
// manager adds, and the cascade.
class tst_WindowHandling : public QObject {
    Q_OBJECT

private:
    // Held as a member so that the directory outlives the test row; the next init() replaces it,
    // which destroys the previous one.
    std::unique_ptr<QTemporaryDir> m_settings;

    // QMdiSubWindow becomes the parent of the widget it holds, so the frame is one step up. The
    // child must not be null; a child that sits in no frame gives null.
    static QMdiSubWindow *frameOf(QWidget *child) {
        return qobject_cast<QMdiSubWindow *>(child->parentWidget());
    }

    // Takes one word of a moves string. Whatever is neither "max" nor "min" counts as "normal", so
    // a misspelt word restores the window.
    static void apply(QMdiSubWindow *sub, const QString &move) {
        if (move == QLatin1String("max"))
            sub->showMaximized();
        else if (move == QLatin1String("min"))
            sub->showMinimized();
        else
            sub->showNormal();
        // Lets the pending state and layout events arrive before the caller measures the window.
        QCoreApplication::processEvents();
    }

    // What the command shows, run as the user runs it; the window it concerns (a child window's
    // frame for a child), or null.
    static QWidget *run(frmMDI &mdi, const QString &command) {
        // The commands are triggered on the menus of document entry 1, whichever window is in
        // front at the time. That document has to be open, so startUp() comes before run().
        frmNotePad *doc = qobject_cast<frmNotePad *>(mdi.docTable().docWindows.value(1));
        if (command == QLatin1String("Quad Designer")) {
            testsupport::named<QAction>(doc, u"mnuquad"_qs)->trigger();
            return mdiprobe::quadMaker(mdi) ? frameOf(mdiprobe::quadMaker(mdi)) : nullptr;
        }
        if (command == QLatin1String("window list")) {
            // The menu is not really opened. Emitting the signal by hand runs whatever is
            // connected to it before the entries are read.
            Q_EMIT testsupport::named<QMenu>(doc, u"mnuWindow"_qs)->aboutToShow();
            const QList<QAction *> entries =
                testsupport::named<QMenu>(doc, u"mnuWindow"_qs)->actions();
            for (QAction *a : entries) {
                // The match is on the exact text, so the document must still carry its untitled
                // name.
                if (a->text() == QLatin1String("Untitled"))
                    a->trigger();
            }
            return frameOf(doc);
        }
        if (command == QLatin1String("Find")) {
            testsupport::named<QAction>(doc, u"mnuSFind"_qs)->trigger();
            return find::findDialog();
        }
        if (command == QLatin1String("About")) {
            testsupport::named<QAction>(doc, u"mnuabout"_qs)->trigger();
            // value(0) on an empty list gives null, so a window that failed to appear reaches the
            // caller as null and not as an out-of-range access. The same holds for the other
            // lookups by name.
            return toolwindowtest::visibleNamed(QStringLiteral("AboutZembrick")).value(0);
        }
        if (command == QLatin1String("Color Designer")) {
            testsupport::named<QAction>(doc, u"mnuColor"_qs)->trigger();
            return toolwindowtest::visibleNamed(QStringLiteral("frmColorBars")).value(0);
        }
        if (command == QLatin1String("Texture Picker")) {
            testsupport::named<QAction>(doc, u"mnutexture"_qs)->trigger();
            return toolwindowtest::visibleNamed(QStringLiteral("frmtexture")).value(0);
        }
        if (command == QLatin1String("color picker's About")) {
            // The picker has to be open before its own menu can be used, so this calls run() for
            // the picker first. On a second call the picker's command is therefore triggered again
            // before its About.
            QWidget *picker = run(mdi, QStringLiteral("Color Designer"));
            auto *about =
                picker ? picker->findChild<QAction *>(QStringLiteral("mnuabout")) : nullptr;
            if (!about)
                return nullptr;
            about->trigger();
            return toolwindowtest::visibleNamed(QStringLiteral("AboutTintory")).value(0);
        }
        // The Quad Maker's own commands.
        testsupport::named<QAction>(doc, u"mnuquad"_qs)->trigger();
        // Every command not handled above passes through here, so the Quad Maker is opened, or
        // shown again, before its own menu is used.
        frmQuadMake *quad = mdiprobe::quadMaker(mdi);
        if (command == QLatin1String("Quad Maker's About")) {
            quad->findChild<QAction *>(QStringLiteral("mnuabout"))->trigger();
            return toolwindowtest::visibleNamed(QStringLiteral("AboutHexmaven")).value(0);
        }
        // "Options" and "Define Faces" share this step; the second then goes on from the Generator
        // Options to a face dialog.
        quad->findChild<QAction *>(QStringLiteral("mnuoptions"))->trigger();
        if (command == QLatin1String("Options"))
            return frmGenOpts::existing();
        // Buttons count from 0 and units from 1: FaceSet(0) opens the dialog of unit 1.
        optionsprobe::click(frmGenOpts::existing(), QStringLiteral("FaceSet(0)"));
        return options::existingFaceDialog(1);
    }

private Q_SLOTS:
    void initTestCase() { platform::installFontSubstitutions(); }
    void init() { m_settings = testsupport::isolateSettings(); }
    // Qt Test calls this after a failed row too, so windows left open by one row do not reach the
    // next.
    void cleanup() { QVERIFY(integration::closeEverything()); }

    // moves is a list of words for apply(), separated by single spaces. The Quad Maker starts
    // maximised, so its first row needs just "normal", while a document has to be maximised or
    // minimised first.
    void childWindowsKeepTheirNormalSize_data() {
        QTest::addColumn<bool>("quadMaker");
        QTest::addColumn<QString>("moves");

        QTest::newRow("Quad Maker: restored") << true << "normal";
        QTest::newRow("Quad Maker: minimised, restored") << true << "min normal";
        QTest::newRow("Quad Maker: minimised, maximised, restored") << true << "min max normal";
        QTest::newRow("Quad Maker: every state in turn")
            << true << "normal min normal max min max normal";
        QTest::newRow("document: maximised, restored") << false << "max normal";
        QTest::newRow("document: minimised, restored") << false << "min normal";
        QTest::newRow("document: maximised, minimised, restored") << false << "max min normal";
        QTest::newRow("document: every state in turn") << false << "min max normal max min normal";
    }

    void childWindowsKeepTheirNormalSize() {
        QFETCH(bool, quadMaker);
        QFETCH(QString, moves);

        frmMDI mdi;
        mdi.startUp();
        QCoreApplication::processEvents();
        // Right after startUp() the active child is the document; the Quad Maker rows replace it
        // below.
        QWidget *child = mdi.activeChild();
        if (quadMaker) {
            QVERIFY(integration::choose(mdi, QStringLiteral("mnuquad")));
            child = mdiprobe::quadMaker(mdi);
        }
        QMdiSubWindow *sub = frameOf(child);
        QVERIFY(sub);
        // Pins the starting state the rows rely on: the Quad Maker opens maximised, a document
        // does not.
        QCOMPARE(sub->isMaximized(), quadMaker);

        for (const QString &move : moves.split(u' ')) {
            apply(sub, move);
            // Sizes are checked at each "normal" and nowhere else. "normal min normal max min max
            // normal" is thus measured three times, which shows that no detour through another
            // state alters the normal size.
            if (move != QLatin1String("normal"))
                continue;
            QVERIFY(!sub->isMinimized() && !sub->isMaximized());
            QVERIFY(child->isVisible());
            if (quadMaker) {
                // The whole fixed layout inside, as large as the window was designed.
                QCOMPARE(child->size(), QSize(792, 528));
                auto *quad = static_cast<frmQuadMake *>(child);
                for (const char *name : {"Picture1", "Picture2", "Picture4", "SSTab1"}) {
                    auto *part = quad->findChild<QWidget *>(QLatin1String(name));
                    QVERIFY2(part, name);
                    QVERIFY2(quad->rect().contains(part->geometry()),
                             qPrintable(part->objectName()));
                    // isVisibleTo() asks whether the part would show whenever the form does, so it
                    // catches a part that was hidden explicitly.
                    QVERIFY(part->isVisibleTo(quad));
                }
            } else {
                // A document is measured by its frame, the Quad Maker above by the widget inside
                // the frame. The document's default size is kept in twips and has to be converted
                // to pixels first.
                QCOMPARE(sub->size(), QSize(platform::twipsToPixels(frmNotePad::defaultWidth),
                                            platform::twipsToPixels(frmNotePad::defaultHeight)));
            }
        }
        if (quadMaker)
            testsupport::saveScreenshot(&mdi, QStringLiteral("quadmaker-restored"));
    }

    // A document opened while the Quad Maker is maximised opens maximised too; restored, it has
    // its default size, and the Quad Maker restored behind it its own.
    void documentOpenedBesideTheMaximisedQuadMaker() {
        frmMDI mdi;
        mdi.startUp();
        QVERIFY(integration::choose(mdi, QStringLiteral("mnuquad")));
        frmQuadMake *quad = mdiprobe::quadMaker(mdi);
        QMdiSubWindow *doc = frameOf(mdi.newDocument());
        QCoreApplication::processEvents();
        // QMdiArea carries the maximised state over to the newly activated window, so this is the
        // starting point for the restore below.
        QVERIFY(doc->isMaximized());
        apply(doc, QStringLiteral("normal"));
        QCOMPARE(doc->size(), QSize(platform::twipsToPixels(frmNotePad::defaultWidth),
                                    platform::twipsToPixels(frmNotePad::defaultHeight)));
        // The Quad Maker is restored second, after the document has already changed state, to show
        // that each frame remembers a normal size of its own.
        apply(frameOf(quad), QStringLiteral("normal"));
        QCOMPARE(quad->size(), QSize(792, 528));
    }

    // The command's text serves both as the row's name and as the argument of run(), so each entry
    // must be spelt exactly as run() compares it.
    void commandsBringBackMinimisedWindows_data() {
        QTest::addColumn<QString>("command");
        for (const char *command : {"Options", "Define Faces", "Find", "About",
                                    "Quad Maker's About", "color picker's About", "Color Designer",
                                    "Texture Picker", "Quad Designer", "window list"})
            QTest::newRow(command) << QString::fromLatin1(command);
    }

    void commandsBringBackMinimisedWindows() {
        QFETCH(QString, command);

        frmMDI mdi;
        mdi.startUp();
        // QPointer turns null if the widget is destroyed. Had the second run() built a new window
        // in place of the old one, the comparison below would fail.
        QPointer<QWidget> window = run(mdi, command);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        window->showMinimized();
        QCoreApplication::processEvents();
        QVERIFY(window->isMinimized());

        QCOMPARE(run(mdi, command), window.data());
        QVERIFY(window->isVisible());
        QVERIFY(!window->isMinimized());
        // Activation is tracked in two places: a child's frame is active within the MDI area, a
        // separate window within the application. The frame case applies to "Quad Designer" and
        // "window list".
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window.data()))
            QCOMPARE(mdiprobe::area(mdi)->activeSubWindow(), sub);
        else
            QCOMPARE(QApplication::activeWindow(), window.data());
    }

    void closeBoxDoesWhatTheWindowsOwnCloseDoes_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("kept");
        // The option dialogs only hide, keeping their settings; the program's About box goes.
        QTest::newRow("Generator Options") << "Options" << true;
        QTest::newRow("face dialog") << "Define Faces" << true;
        QTest::newRow("About") << "About" << false;
    }

    void closeBoxDoesWhatTheWindowsOwnCloseDoes() {
        QFETCH(QString, command);
        QFETCH(bool, kept);

        frmMDI mdi;
        mdi.startUp();
        QPointer<QWidget> window = run(mdi, command);
        QVERIFY(window);
        // The native window must exist before windowHandle() can be sent an event.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Null in a window that has no such box; the text checks are then skipped. Where it
        // exists, the typed text proves that the same contents survive the close.
        auto *name = window->findChild<QLineEdit *>(QStringLiteral("BUName(0)"));
        if (name)
            name->setText(QStringLiteral("kept"));

        // What the window manager's close box sends.
        QCloseEvent close;
        // Sent to the QWindow and not to the widget, so the event takes the route of a close that
        // comes from outside the program.
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        // Deferred deletions are asked for by type, because a window that deletes itself on close
        // would otherwise still exist at the check that follows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(bool(window), kept);
        if (!kept)
            return;
        QVERIFY(window->isHidden());
        QCOMPARE(run(mdi, command), window.data());
        QVERIFY(window->isVisible());
        if (name)
            QCOMPARE(name->text(), QStringLiteral("kept"));
    }

    // active is an index into the child windows in the order they were created.
    void cascadeShowsEveryTitleBar_data() {
        QTest::addColumn<int>("active");
        QTest::newRow("first document active") << 0;
        QTest::newRow("middle document active") << 1;
        QTest::newRow("last document active") << 2;
    }

    void cascadeShowsEveryTitleBar() {
        QFETCH(int, active);

        frmMDI mdi;
        mdi.startUp();
        mdi.newDocument();
        mdi.newDocument();
        QCoreApplication::processEvents();
        // Without an argument the list comes in creation order, which stays the same whichever
        // window is activated. The three are the document from startUp() and the two opened here.
        const QList<QMdiSubWindow *> windows = mdiprobe::area(mdi)->subWindowList();
        QCOMPARE(windows.size(), 3);
        mdiprobe::area(mdi)->setActiveSubWindow(windows[active]);
        testsupport::trigger(mdiprobe::activeDocument(mdi), u"mnuWCascade"_qs);
        QCoreApplication::processEvents();

        QCOMPARE(mdiprobe::area(mdi)->activeSubWindow(), windows[active]);
        // Stacking order runs from the bottom window to the top one, so the active window must
        // come last.
        const QList<QMdiSubWindow *> stack =
            mdiprobe::area(mdi)->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.constLast(), windows[active]);
        for (qsizetype i = 0; i < stack.size(); ++i) {
            // The top contents margin of a frame is the height its title bar takes up, so this
            // rectangle is the strip a user can grab.
            const QRect titleBar(stack[i]->pos(),
                                 QSize(stack[i]->width(), stack[i]->contentsMargins().top()));
            QVERIFY(titleBar.height() > 0);
            QVERIFY(mdiprobe::area(mdi)->viewport()->rect().contains(titleBar));
            // Only windows higher in the stack can cover a title bar. With three windows, the
            // lowest is checked against two, the middle one against one and the top one against
            // none.
            for (qsizetype above = i + 1; above < stack.size(); ++above)
                QVERIFY2(!stack[above]->geometry().intersects(titleBar),
                         qPrintable(stack[i]->widget()->windowTitle()));
            // Each window keeps the default size of a document.
            QCOMPARE(stack[i]->size(), QSize(platform::twipsToPixels(frmNotePad::defaultWidth),
                                             platform::twipsToPixels(frmNotePad::defaultHeight)));
        }
        if (active == 0)
            testsupport::saveScreenshot(&mdi, QStringLiteral("cascade-first-active"));
    }
};

QTEST_MAIN(tst_WindowHandling)
#include "tst_windowhandling.moc"
