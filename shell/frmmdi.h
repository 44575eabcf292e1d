#pragma once

#include <QMainWindow>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
#include "quadmaker/frmquadmake.h"

// The main window: hosts the Quad Maker and the documents as child windows.
class frmMDI : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    QMdiArea *mdiArea() const { return m_mdiArea; }
    frmQuadMake *quadMaker() const { return m_quadMaker; }

    // Shows the Quad Maker maximised, creating it if it is not open; otherwise brings it forward.
    void mnuQuad_Click();

private:
    void createMenus();
    void updateMenus(QMdiSubWindow *active);
    void fillWindowList(QMenu *menu);

    QMdiArea *m_mdiArea = nullptr;
    QList<QAction *> m_ownMenus;
    QMenu *m_windowMenu = nullptr;
    QPointer<frmQuadMake> m_quadMaker;
    QPointer<QMdiSubWindow> m_quadMakerWindow;
};
