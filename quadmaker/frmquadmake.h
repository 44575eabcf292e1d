#pragma once

#include "platform/mdichild.h"

#include <QWidget>

class QMenu;

// The Quad Maker: a child window of the main window.
class frmQuadMake : public QWidget, public platform::MdiChild
{
    Q_OBJECT
public:
    explicit frmQuadMake(QWidget *parent = nullptr);

    QList<QAction *> menuBarActions() const override { return m_menuBar; }
    QMenu *windowListMenu() const override { return m_windowMenu; }

private:
    QList<QAction *> m_menuBar;
    QMenu *m_windowMenu = nullptr;
};
