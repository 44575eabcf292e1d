#pragma once

#include "options/controls.h"
#include "options/dialogs.h"
#include "options/facedialog.h"
#include "options/frmgenopts.h"
#include "options/optionsprobe.h"
#include "platform/formbuilder.h"
#include "platform/scrollbar.h"
#include "platform/textbox.h"
#include "quadmaker/frmquadmake.h"
#include "quadmaker/quadmakerprobe.h"
#include "quadmaker/tabcontrol.h"
#include "shell/frmmdi.h"
#include "shell/mdiprobe.h"
#include "shell/modalanswers.h"
#include "tools/toolwindowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTabBar>
#include <QTest>

// What the tests across areas share: the main window's menu bar as the user reaches it, the
// option dialogs as the Quad Maker opens them, and the generated script cut into its blocks.
namespace integration {

// The entry of that objectName in the main window's menu bar or one of its menus, as shown now.
inline QAction *menuEntry(const QMainWindow &mdi, const QString &name) {
    QList<QAction *> pending = mdi.menuBar()->actions();
    while (!pending.isEmpty()) {
        QAction *a = pending.takeFirst();
        if (a->objectName() == name)
            return a;
        if (a->menu())
            pending += a->menu()->actions();
    }
    return nullptr;
}

// Chooses a menu entry as the user does; false when the menu bar shows no such entry.
inline bool choose(const QMainWindow &mdi, const QString &name) {
    QAction *a = menuEntry(mdi, name);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

// Tools > Quad Maker in the main window; the Quad Maker it opened, or null.
inline frmQuadMake *openQuadMaker(frmMDI &mdi) {
    if (!choose(mdi, QStringLiteral("mnuQuad")))
        return nullptr;
    return mdiprobe::quadMaker(mdi);
}

// Moves bar k (1 to 8) of an axis of a unit as the user does: selects the unit's tab and its
// axis tab, then clicks into the bar's trough (one large change).
inline void moveBar(frmQuadMake &quad, int unit, model::Axis axis, int k) {
    probe::clickUnitTab(quad, unit);
    QTabBar *axes = probe::unitTabControl(quad, unit)->tabBar();
    QTest::mouseClick(axes, Qt::LeftButton, {}, axes->tabRect(int(axis)).center());
    platform::ScrollBar *bar = probe::bar(quad, axis, k, unit - 1);
    QVERIFY(bar->isVisible());
    const int before = bar->barValue();
    // A bar standing at one end has room only on the other side of its thumb.
    for (QStyle::SubControl trough : {QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage}) {
        if (bar->barValue() == before)
            QTest::mouseClick(bar, Qt::LeftButton, {}, probe::barPart(bar, trough));
    }
    QVERIFY(bar->barValue() != before);
}

// The Quad Maker's Options, then unit's "Define Faces": the face dialog shown, or null.
inline FaceDialog *openFaceDialog(const frmMDI &mdi, int unit) {
    if (!choose(mdi, QStringLiteral("mnuoptions")) || !frmGenOpts::existing())
        return nullptr;
    optionsprobe::click(frmGenOpts::existing(), platform::indexedName("FaceSet", unit - 1));
    FaceDialog *dialog = options::existingFaceDialog(unit);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// Clicks into a text box, selects what it holds and pastes the clipboard over it with Ctrl+V.
inline void pasteInto(QLineEdit *box) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Clicks into a text box, selects what it holds and types text over it.
inline void typeInto(QLineEdit *box, const QString &text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

inline QStringList scriptLines(const QString &script) {
    return script.split(QStringLiteral("\r\n"));
}

// The prototype block named name: from its ProtoBegin line to the empty line after its ProtoEnd
// line; empty when the script has no such block.
inline QStringList protoBlock(const QString &script, const QString &name) {
    const QStringList lines = scriptLines(script);
    const qsizetype begin = lines.indexOf(QStringLiteral("ProtoBegin ") + name);
    if (begin < 0)
        return {};
    for (qsizetype i = begin + 1; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("ProtoEnd")))
            return lines.mid(begin, i - begin + 2);
    }
    return {};
}

// The instance lines of the clump.
inline QStringList instanceLines(const QString &script) {
    const QStringList lines = scriptLines(script);
    const qsizetype begin = lines.indexOf(QStringLiteral("Clumpbegin"));
    const qsizetype end = lines.indexOf(QStringLiteral("Clumpend"));
    return begin < 0 || end < begin ? QStringList() : lines.mid(begin + 1, end - begin - 1);
}

// The line before the first line equal to line, or "(none)".
inline QString lineBefore(const QStringList &lines, const QString &line) {
    const qsizetype at = lines.indexOf(line);
    return at > 0 ? lines[at - 1] : QStringLiteral("(none)");
}

// The program as a test drives it: the main window shown, the Quad Maker opened from its Tools
// menu, and any message box answered (and counted as unexpected).
class Session {
public:
    Session() {
        mdi.show();
        quad = openQuadMaker(mdi);
    }

    // Generate from the Quad Maker's menu: the script now in the code view, or "" when the menu
    // entry is missing or the clipboard did not receive the same text.
    QString generate() {
        if (!quad || !choose(mdi, QStringLiteral("mnugener")))
            return {};
        const QString script = probe::codeView(*quad)->text();
        return QGuiApplication::clipboard()->text() == script ? script : QString();
    }

    // Copies text with the copy button of a picker, then pastes it into box; true when the
    // clipboard and then the box hold exactly that text.
    static bool copyAndPaste(QWidget *picker, const QString &copyButton, const QString &text,
                             QLineEdit *box) {
        QGuiApplication::clipboard()->clear();
        optionsprobe::click(picker, copyButton);
        if (QGuiApplication::clipboard()->text() != text)
            return false;
        pasteInto(box);
        return box->text() == text;
    }

    ModalAnswers answers;
    frmMDI mdi;
    QPointer<frmQuadMake> quad;
};

// A test's cleanup: every window closed, the option dialogs destroyed, none left.
inline bool closeEverything() {
    optionsprobe::destroyDialogs();
    return toolwindowtest::closeAllWindows();
}

} // namespace integration
