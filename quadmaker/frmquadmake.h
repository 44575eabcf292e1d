#pragma once

#include "platform/mdichild.h"
#include "model/prototypemodel.h"
#include "quadmaker/unitpages.h"
#include "sync/quadstate.h"
#include "sync/viewlabels.h"

#include <QWidget>

#include <optional>

class QAction;
class QFrame;
class QMenu;

namespace platform {
class LinePicture;
class TextBox;
} // namespace platform

namespace vertexsync {
struct NudgeOperation;
}

// The Quad Maker: a child window of the main window in which the user shapes the ten building
// units of a prototype corner by corner, sees them in a front and a side view and generates their
// RWX script. It binds its controls to the synchronisation, the nudges and the generator; the
// controls carry the names the rest of the program knows them by as their objectNames
// ("HScroll1(4)", "cview", "mnugener").
class frmQuadMake : public QWidget, public platform::MdiChild {
    Q_OBJECT
public:
    explicit frmQuadMake(QWidget *parent = nullptr);
    ~frmQuadMake() override;

    // The size when not maximised, which holds the whole fixed layout.
    QSize sizeHint() const override;

    QList<QAction *> menuBarActions() const override { return m_menuBar; }
    QMenu *windowListMenu() const override { return m_windowMenu; }

    // The prototype model the window edits; the generator reads it.
    const model::PrototypeModel &prototype() const { return m_state.model; }
    // The model with the line data of both views and the coordinate texts, as last synchronised.
    const vertexsync::QuadState &syncState() const { return m_state; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createMenus();
    void createViewArea();
    void createButtonColumn();
    void connectControls();
    void loadStartState();

    // The view and code commands.
    void showCode();
    void showFrontView();
    void showSideView();
    void viewCode();
    void copyCode();
    void generate();
    void showOptions();
    void showAbout();
    void closeWindow();
    void setHolderColors(const QColor &showCode, const QColor &frontView, const QColor &sideView);
    // A "Link" box hides the back X bars of its unit while it is ticked.
    void showLinkedBars(int unit);

    // The routing of bar notifications to the unit of the selected tab.
    void syncCurrentUnitX();
    void syncCurrentUnitY();
    void syncCurrentUnitZ();
    std::optional<int> currentUnit() const;
    void switchOnForGeneration(int unit);
    void nudge(const vertexsync::NudgeOperation &op);

    // Binding of the synchronisation to the controls: read a unit's bars, push its results.
    vertexsync::AxisBars axisBars(model::Axis axis, int unit) const;
    vertexsync::AllBars allBars() const;
    void pushTexts(int unit, int firstText, int lastText);
    void syncX(int unit);
    void syncY(int unit);
    void syncZ(int unit);
    void applyCornerCaptions(const vertexsync::ViewCaptions &captions);
    void labelFrontView();
    void labelSideView();

    vertexsync::QuadState m_state;
    QList<QAction *> m_menuBar;
    QMenu *m_windowMenu = nullptr;

    QFrame *m_viewArea = nullptr;                 // Picture2: holds the side and the code view
    platform::LinePicture *m_frontView = nullptr; // Picture1, over the view area
    platform::LinePicture *m_sideView = nullptr;  // Picture3
    platform::TextBox *m_codeView = nullptr;      // cview, over the side view
    // The holders of the three view buttons; the one of the view chosen last is dark.
    QFrame *m_showCodeHolder = nullptr;  // Picture5
    QFrame *m_frontViewHolder = nullptr; // Picture6
    QFrame *m_sideViewHolder = nullptr;  // Picture7

    quadmaker::UnitPages m_pages;
};
