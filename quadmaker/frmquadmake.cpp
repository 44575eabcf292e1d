#include "quadmaker/frmquadmake.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

frmQuadMake::frmQuadMake(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmQuadMake"));
    setWindowTitle(QStringLiteral("   QUAD Maker  ** BETA Test Version**"));
    resize(11880 / 15, 7920 / 15);

    auto *mnuexit = new QAction(QStringLiteral("E&xit"), this);
    mnuexit->setObjectName(QStringLiteral("mnuexit"));
    connect(mnuexit, &QAction::triggered, this, [this] {
        // Close the child window that frames us, not just our own widget inside it.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->close();
        else
            close();
    });
    m_windowMenu = new QMenu(QStringLiteral("&Window"), this);
    m_windowMenu->setObjectName(QStringLiteral("mnuwindow"));
    m_menuBar = {mnuexit, m_windowMenu->menuAction()};
}
