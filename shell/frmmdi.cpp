/*
 * Hosts the text documents and the Quad Maker as MDI children, fits the menu bar to the active
 * child and carries out what the documents ask for through signals and closing::Host. Opening runs
 * from the file dialog through m_env.loadFile into the window of a newly allocated slot; saving
 * comes back in through saveDocument. The documents hold a reference to m_docs, so the table has
 * to outlive their windows. An ordinary close puts the open documents to closing::closeAll before
 * any window goes, while exitProgram sets m_ending first and so asks nothing.
 */
#include "shell/frmmdi.h"

#include "platform/formbuilder.h"
#include "platform/geometry.h"
#include "platform/mdichild.h"
#include "platform/messages.h"
#include "platform/textbox.h"
#include "quadmaker/frmquadmake.h"
#include "shell/docnames.h"
#include "shell/filedialog.h"
#include "shell/find/searchstate.h"
#include "shell/frmnotepad.h"
#include "shell/recentfilemenu.h"
#include "shell/saving.h"
#include "shell/textread.h"
#include "shell/textload.h"
#include "tools/tools.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The hourglass shows while a file is read or written.
using platform::WaitCursor;

// Marks the entries that fillWindowList adds, so that the next filling removes those and leaves
// the menu's own entries alone.
const char windowListEntry[] = "zembrickWindowListEntry";

} // namespace

frmMDI::frmMDI(ShellEnvironment environment, QWidget *parent)
    : QMainWindow(parent)
    , m_env(std::move(environment)) {
    // Later code calls writeFile and dereferences settings without a test, so an environment
    // passed in has to fill both; Q_ASSERT checks this in debug builds only.
    Q_ASSERT(m_env.writeFile && m_env.settings);
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(platform::appTitle);
    setGeometry(platform::twipsRect(105, 945, 11625, 7455));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdiArea);
    createMenus();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, [this] { updateMenus(); });
    // No child exists yet to trigger an activation, so this first call puts up the window's own
    // entries. It reads m_ownMenus and therefore has to follow createMenus.
    updateMenus();
}

frmMDI::~frmMDI() {
    // QMdiArea reports a null activation while it is torn down.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    // The documents go first, while the table they report to still exists.
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    // Left to the QWidget destructor, the children would be deleted after this class's members,
    // m_docs among them. The list is a copy, so windows leaving the area do not disturb the loop.
    qDeleteAll(windows);
}

void frmMDI::startUp() {
    // Shown first, so that the window manager maps and maximises the window while document 1 is
    // built; nothing is drawn before the event loop runs, so the first drawing holds it already.
    showMaximized();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // Replaced while no document window exists yet: each one keeps a reference to this table and a
    // slot number in it.
    m_docs = DocTable{};
    documentWindow(1);
    m_docs.docStates[1].changed = false;
    // Follows document 1, so that the loop over the slots can reach that window's menu too.
    loadRecentFiles();
    find::searchState().searchDirection = 1;
}

void frmMDI::createMenus() {
    auto *file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuFile"));
    // Once recent files are listed, this menu's own separator and theirs stand one under the other.
    file->setSeparatorsCollapsible(false);
    file->addAction(QStringLiteral("&New"), this, [this] { newDocument(); })
        ->setObjectName(QStringLiteral("mnuFNew"));
    file->addAction(QStringLiteral("&Open"), this, [this] { openDocument(); })
        ->setObjectName(QStringLiteral("mnuFOpen"));
    file->addAction(QStringLiteral("E&xit"), this, [this] { exitProgram(); })
        ->setObjectName(QStringLiteral("mnuFExit"));
    file->addSeparator()->setObjectName(QStringLiteral("mnuSeparator"));
    m_recentFiles = new RecentFileMenu(file);
    // The signal carries an index; it is turned into a file name at the moment of choosing, from
    // the names the menu holds then.
    connect(m_recentFiles, &RecentFileMenu::chosen, this,
            [this](int index) { openRecentFile(m_recentFiles->name(index)); });

    auto *tools = new QMenu(QStringLiteral("&Tools"), this);
    tools->setObjectName(QStringLiteral("mnutools"));
    QAction *color =
        tools->addAction(QStringLiteral("&Color Designer"), this, [] { tools::showColorPicker(); });
    color->setObjectName(QStringLiteral("mnuColor"));
    color->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QAction *texture = tools->addAction(QStringLiteral("&Texture Picker"), this,
                                        [] { tools::showTexturePicker(); });
    texture->setObjectName(QStringLiteral("mnutexture"));
    texture->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    QAction *quad =
        tools->addAction(QStringLiteral("&Quad Maker"), this, [this] { showQuadMaker(); });
    quad->setObjectName(QStringLiteral("mnuQuad"));
    quad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_windowMenu = new QMenu(QStringLiteral("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("mnuwindow"));

    auto *about = new QAction(QStringLiteral("&About"), this);
    about->setObjectName(QStringLiteral("mnuabout"));
    connect(about, &QAction::triggered, this, [] { tools::showAboutZembrick(); });

    // The menus and the About action belong to the window, not to the menu bar, so they survive
    // each clear() in updateMenus and can be added again.
    m_ownMenus = {file->menuAction(), tools->menuAction(), m_windowMenu->menuAction(), about};
}

QWidget *frmMDI::activeChild() const {
    QMdiSubWindow *sub = m_mdiArea->currentSubWindow();
    if (!sub) {
        // While the program is not the active application Qt may report no current child;
        // an open child still owns the menu bar.
        const QList<QMdiSubWindow *> list =
            m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder);
        // Activation history runs from the oldest to the latest, so the last entry is the child
        // used most recently.
        if (!list.isEmpty())
            sub = list.last();
    }
    return sub ? sub->widget() : nullptr;
}

void frmMDI::updateMenus() {
    // One menu bar for the whole program: it shows the active child's entries, or our own.
    menuBar()->clear();
    // A cross-cast from the widget to the interface; it gives null both for no child and for a
    // child without menus of its own, and either way our own entries are shown.
    auto *child = dynamic_cast<platform::MdiChild *>(activeChild());
    const QList<QAction *> entries = child ? child->menuBarActions() : m_ownMenus;
    for (QAction *a : entries)
        menuBar()->addAction(a);
    QMenu *windowMenu = child ? child->windowListMenu() : m_windowMenu;
    if (windowMenu) {
        // This runs at every activation. Without dropping the earlier connection, the same menu
        // would be filled once more per opening each time its window was activated.
        disconnect(windowMenu, &QMenu::aboutToShow, this, nullptr);
        connect(windowMenu, &QMenu::aboutToShow, this,
                [this, windowMenu] { fillWindowList(windowMenu); });
    }
}

// Rebuilds the list each time the menu is about to open, so captions and the tick are current
// without tracking changes in between.
void frmMDI::fillWindowList(QMenu *menu) {
    const QList<QAction *> old = menu->actions();
    for (QAction *a : old) {
        if (a->property(windowListEntry).toBool()) {
            // Removed at once but deleted later: the test for remaining entries below must already
            // see the menu without the old list.
            menu->removeAction(a);
            a->deleteLater();
        }
    }
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    if (!menu->actions().isEmpty())
        menu->addSeparator()->setProperty(windowListEntry, true);
    QMdiSubWindow *current = m_mdiArea->currentSubWindow();
    for (QMdiSubWindow *w : windows) {
        // A single & in a menu text marks the next letter as a mnemonic: "R&D.TXT" has to become
        // "R&&D.TXT" to show as "R&D.TXT".
        QString caption = w->widget() ? w->widget()->windowTitle() : w->windowTitle();
        // With w as the context object the connection ends when the window is destroyed, so the
        // captured pointer is not used after that.
        QAction *a = menu->addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")), w,
                                     [w] { platform::showOrRaise(w); });
        a->setProperty(windowListEntry, true);
        a->setCheckable(true);
        a->setChecked(w == current);
    }
}

void frmMDI::showChild(QWidget *child, bool maximised) {
    // The area wraps the child in a QMdiSubWindow, which becomes its parent; this is why other
    // methods reach the frame through parentWidget().
    QMdiSubWindow *sub = m_mdiArea->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // The child's normal size, which a restore comes back to also when it opens maximised.
    sub->resize(sub->sizeHint());
    if (maximised)
        sub->showMaximized();
    else
        sub->show();
    m_mdiArea->setActiveSubWindow(sub);
}

frmNotePad *frmMDI::documentWindow(int slot) {
    // Slots count from 1; anything outside 1 to topSlot() gets null instead of a window.
    if (slot < 1 || slot > m_docs.topSlot())
        return nullptr;
    if (frmNotePad *existing = document(slot))
        return existing;
    auto *window = new frmNotePad(m_docs, *this, slot);
    // Entered in the table and connected before fillMenus: that step asks for the recent files by
    // signal, and loadRecentFiles finds the window through its slot.
    m_docs.docWindows[slot] = window;
    connectDocument(window);
    window->fillMenus();
    showChild(window, false);
    return window;
}

frmNotePad *frmMDI::document(int slot) const {
    return qobject_cast<frmNotePad *>(m_docs.docWindows.value(slot));
}

void frmMDI::connectDocument(frmNotePad *window) {
    connect(window, &frmNotePad::newRequested, this, [this] { newDocument(); });
    connect(window, &frmNotePad::openRequested, this, [this] { openDocument(); });
    // Exit in a document's menu takes the ordinary close, which goes through queryCloseChildren;
    // Exit in the main window's own menu goes to exitProgram and asks nothing.
    connect(window, &frmNotePad::exitRequested, this, [this] { close(); });
    connect(window, &frmNotePad::recentFileChosen, this, &frmMDI::openRecentFile);
    connect(window, &frmNotePad::saveAsChosen, this, &frmMDI::addRecentFile);
    connect(window, &frmNotePad::recentFilesWanted, this, &frmMDI::loadRecentFiles);
    connect(window, &frmNotePad::cascadeRequested, this, [this] { arrange(Cascade); });
    connect(window, &frmNotePad::tileRequested, this, [this] { arrange(TileHorizontal); });
    connect(window, &frmNotePad::arrangeIconsRequested, this, [this] { arrange(ArrangeIcons); });
    connect(window, &frmNotePad::quadMakerRequested, this, [this] { showQuadMaker(); });
}

frmNotePad *frmMDI::newDocument() {
    const int s = allocateSlot();
    frmNotePad *window = documentWindow(s);
    window->setWindowTitle(docnames::newDocumentCaption(s));
    window->setChanged(false);
    // documentWindow activates only a window it creates; this also covers a slot that already had
    // one.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        m_mdiArea->setActiveSubWindow(sub);
    return window;
}

FileDialog *frmMDI::fileDialog() {
    if (!m_fileDialog)
        m_fileDialog = new FileDialog(this);
    return m_fileDialog;
}

QString frmMDI::showFileDialog(bool save, const QString &fileName) {
    return fileDialog()->ask(save, fileName);
}

void frmMDI::openDocument() {
    const QString name = showFileDialog(false, QString());
    if (name.isEmpty())
        return;
    if (textfile::tooLargeToOpen(name)) {
        platform::messageBox(this, docnames::tooLargeMessage);
        return;
    }
    loadDocument(name);
    addRecentFile(name);
}

bool frmMDI::loadDocument(const QString &fileName) {
    // Declared outside the block so that the wait cursor is gone before a message box appears.
    textload::LoadResult result;
    {
        WaitCursor wait;
        result = m_env.loadFile(fileName);
    }
    if (!result.loaded) {
        QString message = docnames::cantOpenMessage + fileName;
        if (!result.why.isEmpty())
            message += QLatin1Char('\n') + result.why;
        platform::messageBox(this, message);
        return false;
    }
    WaitCursor wait;
    // A slot is taken only once the file has been read, so a failed load leaves the table and the
    // open windows as they were.
    const int s = allocateSlot();
    frmNotePad *window = documentWindow(s);
    window->setFileName(fileName);
    // release() gives up the result's ownership and hands the document to the text box. The
    // changed mark is cleared afterwards, so that putting the text in does not leave it set.
    window->textBox()->adoptDocument(result.loaded->document.release(), result.loaded->encoding);
    window->setChanged(false);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        m_mdiArea->setActiveSubWindow(sub);
    return true;
}

QString frmMDI::askSaveFileName(const QString &proposal) {
    return showFileDialog(true, proposal);
}

bool frmMDI::saveDocument(closing::Document &document, const QString &fileName) {
    auto *window = dynamic_cast<frmNotePad *>(&document);
    if (!window)
        return false;
    platform::TextBox *box = window->textBox();
    // Only an explicit Yes counts as consent, and No is the default button, so pressing Enter does
    // not go ahead.
    const auto ask = [this](const QString &question) {
        return platform::messageBox(this, question, QMessageBox::Warning,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    };
    // The hourglass covers the writing alone; questions asked by saveText appear with the normal
    // cursor.
    const auto write = [this](const QString &name, const QByteArray &bytes) {
        WaitCursor wait;
        return m_env.writeFile(name, bytes);
    };
    const saving::Outcome outcome = saving::saveText(box->contents(), fileName, ask, write);
    // Shown before the outcome is tested, since a message may come with a successful save as well
    // as with a failed one.
    if (!outcome.message.isEmpty())
        platform::messageBox(this, outcome.message, QMessageBox::Warning);
    if (!outcome.written)
        return false;
    // Encoding, name and changed mark move on only after a successful write; a failed save leaves
    // the document changed and under its old name.
    box->setEncoding(outcome.encoding);
    window->setFileName(fileName);
    window->setChanged(false);
    return true;
}

closing::Answer frmMDI::askToSave(const QString &question) {
    switch (platform::messageBox(this, question, QMessageBox::Warning,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return closing::Answer::Yes;
    case QMessageBox::Cancel:
        return closing::Answer::Cancel;
    default:
        return closing::Answer::No;
    }
}

void frmMDI::bringForward(closing::Document &document) {
    // The user is asked about this document: it comes back if it was minimised.
    if (auto *window = dynamic_cast<frmNotePad *>(&document))
        platform::showOrRaise(qobject_cast<QMdiSubWindow *>(window->parentWidget()));
}

void frmMDI::storeRecentFile(const QString &fileName) {
    recentfiles::storeRecentFile(*m_env.settings, fileName);
}

// Compares with the names the menu holds now, not with those in the settings.
bool frmMDI::isRecentFile(const QString &fileName) const {
    return recentfiles::isRecentFile(m_recentFiles->names(), fileName);
}

void frmMDI::addRecentFile(const QString &fileName) {
    if (!isRecentFile(fileName))
        storeRecentFile(fileName);
    loadRecentFiles();
}

void frmMDI::loadRecentFiles() {
    const QStringList names = recentfiles::namesToShow(*m_env.settings);
    // An empty list leaves the menus as they are rather than clearing them.
    if (names.isEmpty())
        return;
    m_recentFiles->fill(names);
    for (int s = 1; s <= m_docs.topSlot(); ++s) {
        // A slot may have no window, and a window whose slot has been given up is passed over.
        if (frmNotePad *window = document(s); window && m_docs.inUse(s))
            window->recentFileMenu()->fill(names);
    }
}

void frmMDI::openRecentFile(const QString &fileName) {
    loadDocument(fileName);
    loadRecentFiles();
}

void frmMDI::arrange(Arrangement mode) {
    switch (mode) {
    case Cascade: {
        // Back to front, the active window last: each lies below and right of the one behind it
        // by a title bar, so every title bar shows and the active window stays in front.
        QMdiSubWindow *active = m_mdiArea->activeSubWindow();
        QList<QMdiSubWindow *> order;
        const QList<QMdiSubWindow *> all = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
        for (QMdiSubWindow *w : all) {
            if (!w->isHidden() && !w->isMinimized() && w != active)
                order.append(w);
        }
        if (active && !active->isMinimized())
            order.append(active);
        const QRect area = m_mdiArea->viewport()->rect();
        QPoint at;
        for (QMdiSubWindow *w : order) {
            if (w->isMaximized())
                w->showNormal();
            // With an area 500 high, windows 300 high and a step of 30, seven windows fit at y = 0
            // to 180. The eighth would reach 510, so it goes to (210, 0): x keeps growing while y
            // starts again. A window taller than the area stays at y = 0.
            const QSize size = w->sizeHint();
            // A window that would reach past the bottom starts a new column at the top.
            if (at.y() > 0 && at.y() + size.height() > area.height())
                at.setY(0);
            w->setGeometry(QRect(at, size));
            w->raise();
            const int step = qMax(w->contentsMargins().top(), w->fontMetrics().height());
            at += QPoint(step, step);
        }
        // raise() changes the stacking but not the activation, and showNormal() may shift it, so
        // the active window is set again at the end.
        if (active)
            m_mdiArea->setActiveSubWindow(active);
        return;
    }
    case TileHorizontal: {
        // One above the other, each as wide as the client area.
        QList<QMdiSubWindow *> shown;
        const QList<QMdiSubWindow *> all = m_mdiArea->subWindowList();
        for (QMdiSubWindow *w : all) {
            if (!w->isMinimized())
                shown.append(w);
        }
        if (shown.isEmpty())
            return;
        const QRect area = m_mdiArea->viewport()->rect();
        // Whole pixels: three windows in a height of 700 get 233 each, at 0, 233 and 466, with one
        // pixel left over. The early return above rules out a division by zero, and qMax keeps the
        // height positive when windows outnumber pixels.
        const int height = qMax(1, area.height() / int(shown.size()));
        for (int i = 0; i < shown.size(); ++i) {
            shown[i]->showNormal();
            shown[i]->setGeometry(0, i * height, area.width(), height);
        }
        return;
    }
    case ArrangeIcons: {
        // Minimised windows in a row along the bottom edge.
        const QRect area = m_mdiArea->viewport()->rect();
        int x = 0;
        const QList<QMdiSubWindow *> all = m_mdiArea->subWindowList();
        for (QMdiSubWindow *w : all) {
            if (!w->isMinimized())
                continue;
            w->move(x, area.height() - w->height());
            x += w->width();
        }
        return;
    }
    }
}

void frmMDI::exitProgram() {
    // Has to come before close(): it sets m_ending, which makes closeEvent accept without asking.
    endProgram();
    close();
}

void frmMDI::showQuadMaker() {
    // A QPointer, which turns null when the closed window is deleted, so it also tells whether the
    // Quad Maker is open.
    if (m_quadMakerWindow) {
        platform::showOrRaise(m_quadMakerWindow);
        return;
    }
    auto *quadMaker = new frmQuadMake;
    quadMaker->setAttribute(Qt::WA_DeleteOnClose);
    showChild(quadMaker, true);
    // The frame exists only once showChild has wrapped the widget.
    m_quadMakerWindow = qobject_cast<QMdiSubWindow *>(quadMaker->parentWidget());
}

// Gathers the text documents in the order they were created; the Quad Maker is left out and never
// holds up a close.
bool frmMDI::queryCloseChildren() {
    QList<closing::Document *> documents;
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : windows) {
        if (auto *document = qobject_cast<frmNotePad *>(sub->widget()))
            documents.append(document);
    }
    return closing::closeAll(documents, *this);
}

void frmMDI::closeEvent(QCloseEvent *event) {
    if (m_ending) {
        event->accept();
        return;
    }
    if (!queryCloseChildren()) {
        event->ignore();
        return;
    }
    // Every document gets a close event of its own here; the agreed flag it keeps lets it pass
    // without a second question.
    m_mdiArea->closeAllSubWindows();
    event->accept();
    // The last step of closing: with no document left the program ends.
    if (!anyDocumentOpen())
        endProgram();
}

void frmMDI::endProgram() {
    // Set before anything is closed, because quit() may itself send close events to the windows.
    m_ending = true;
    // The free tool windows end with the program.
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w != this && w->isWindow() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip)
            w->close();
    }
    QCoreApplication::quit();
}
