#include "shell/frmmdi.h"

#include "platform/mdichild.h"
#include "platform/messages.h"
#include "quadmaker/frmquadmake.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

frmMDI::frmMDI(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(platform::appTitle);
    m_mdiArea = new QMdiArea(this);
    setCentralWidget(m_mdiArea);
    createMenus();
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMDI::updateMenus);
    updateMenus(nullptr);
}

frmMDI::~frmMDI()
{
    // QMdiArea reports a null activation while it is torn down.
    disconnect(m_mdiArea, nullptr, this, nullptr);
}

void frmMDI::createMenus()
{
    auto *tools = new QMenu(QStringLiteral("&Tools"), this);
    tools->setObjectName(QStringLiteral("mnuTools"));
    QAction *quad = tools->addAction(QStringLiteral("&Quad Maker"), this, [this] { mnuQuad_Click(); });
    quad->setObjectName(QStringLiteral("mnuQuad"));
    quad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m_windowMenu = new QMenu(QStringLiteral("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("mnuWindow"));
    m_ownMenus = {tools->menuAction(), m_windowMenu->menuAction()};
}

void frmMDI::updateMenus(QMdiSubWindow *active)
{
    // One menu bar for the whole program: it shows the active child's entries, or our own.
    menuBar()->clear();
    auto *child = active ? dynamic_cast<platform::MdiChild *>(active->widget()) : nullptr;
    const QList<QAction *> entries = child ? child->menuBarActions() : m_ownMenus;
    for (QAction *a : entries)
        menuBar()->addAction(a);
    QMenu *windowMenu = child ? child->windowListMenu() : m_windowMenu;
    if (windowMenu) {
        disconnect(windowMenu, &QMenu::aboutToShow, this, nullptr);
        connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu] { fillWindowList(windowMenu); });
    }
}

void frmMDI::fillWindowList(QMenu *menu)
{
    menu->clear();
    const QList<QMdiSubWindow *> windows = m_mdiArea->subWindowList();
    for (QMdiSubWindow *w : windows) {
        QAction *a = menu->addAction(w->windowTitle(), w, [this, w] { m_mdiArea->setActiveSubWindow(w); });
        a->setCheckable(true);
        a->setChecked(w == m_mdiArea->activeSubWindow());
    }
}

void frmMDI::mnuQuad_Click()
{
    if (m_quadMakerWindow) {
        m_mdiArea->setActiveSubWindow(m_quadMakerWindow);
        return;
    }
    m_quadMaker = new frmQuadMake;
    m_quadMaker->setAttribute(Qt::WA_DeleteOnClose);
    m_quadMakerWindow = m_mdiArea->addSubWindow(m_quadMaker);
    m_quadMakerWindow->setAttribute(Qt::WA_DeleteOnClose);
    m_quadMakerWindow->showMaximized();
}
