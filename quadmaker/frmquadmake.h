#pragma once

#include "platform/mdichild.h"
#include "quadmaker/model/prototypemodel.h"
#include "sync/quadstate.h"
#include "sync/viewlabels.h"

#include <QWidget>

#include <array>
#include <optional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class CommandButton;
class TabControl;

namespace platform {
class CheckBox;
class LinePicture;
class ScrollBar;
class TextBox;
} // namespace platform

// The Quad Maker: a child window of the main window in which the user shapes the ten building
// units of a prototype corner by corner, sees them in a front and a side view and generates their
// RWX script. Its controls are public and named as the rest of the program addresses them;
// control arrays are indexed by unit - 1 (unit + 9 for the second set of some captions).
class frmQuadMake : public QWidget, public platform::MdiChild {
    Q_OBJECT
public:
    static constexpr int units = model::unitCount;

    using Bars = std::array<platform::ScrollBar *, units>;
    using Boxes = std::array<QLineEdit *, units>;
    using Labels = std::array<QLabel *, units>;
    using LabelPairs = std::array<QLabel *, 2 * units>;
    using Buttons = std::array<CommandButton *, units>;
    using Frames = std::array<QGroupBox *, units>;
    using Arrows = std::array<platform::LinePicture *, units>;
    using ArrowPairs = std::array<platform::LinePicture *, 2 * units>;

    explicit frmQuadMake(QWidget *parent = nullptr);
    ~frmQuadMake() override;

    // The size when not maximised, which holds the whole fixed layout.
    QSize sizeHint() const override;

    QList<QAction *> menuBarActions() const override { return m_menuBar; }
    QMenu *windowListMenu() const override { return mnuwindow; }

    // The prototype model the window edits; the generator reads it.
    const model::PrototypeModel &prototype() const { return m_state.model; }
    // The model with the line data of both views and the coordinate texts, as last synchronised.
    const vertexsync::QuadState &syncState() const { return m_state; }

    // The nudges: the whole current unit along one axis by 0.01, 0.1 or 1.0.
    void xlate10min();
    void xlate100min();
    void xlate1000min();
    void xlate10plu();
    void xlate100plu();
    void xlate1000plu();
    void vlate10min();
    void Vlate100min();
    void Vlate1000min();
    void Vlate10plu();
    void Vlate100plu();
    void Vlate1000plu();
    void zlate10min();
    void zlate100min();
    void zlate1000min();
    void zlate10plu();
    void zlate100plu();
    void zlate1000plu();

    // Bar k (1 to 8) of an axis, element index (unit - 1).
    platform::ScrollBar *xBar(int k, int index) const;
    platform::ScrollBar *yBar(int k, int index) const;
    platform::ScrollBar *zBar(int k, int index) const;
    platform::ScrollBar *bar(model::Axis axis, int k, int index) const;
    // Corner caption Label1 .. Label8 (k), element index (0-9 X tabs, 10-19 Y tabs).
    QLabel *cornerCaption(int k, int index) const;
    // Coordinate box n (1 to 24), element index.
    QLineEdit *textBox(int n, int index) const;
    // The inner tab control of a unit (1 to 10).
    TabControl *unitTabControl(int unit) const { return m_unitTabs.at(std::size_t(unit - 1)); }

    // Menu bar.
    QAction *mnuexit = nullptr;
    QAction *mnugener = nullptr;
    QAction *mnuView = nullptr;
    QAction *mnuHide = nullptr;
    QMenu *mnuwindow = nullptr;
    QAction *mnuoptions = nullptr;
    QAction *mnuabout = nullptr;

    // View area and button column.
    platform::LinePicture *Picture1 = nullptr;
    QFrame *Picture2 = nullptr;
    platform::TextBox *cview = nullptr;
    platform::LinePicture *Picture3 = nullptr;
    QFrame *Picture4 = nullptr;
    QFrame *Picture5 = nullptr;
    QFrame *Picture6 = nullptr;
    QFrame *Picture7 = nullptr;
    QFrame *Picture8 = nullptr;
    QFrame *Picture9 = nullptr;
    CommandButton *Command21 = nullptr;
    CommandButton *Command22 = nullptr;
    CommandButton *Command23 = nullptr;
    CommandButton *Command20 = nullptr;
    CommandButton *Command1 = nullptr;

    // Unit tabs.
    TabControl *SSTab1 = nullptr;
    TabControl *SSTab2 = nullptr;
    TabControl *SSTab3 = nullptr;
    TabControl *SSTab4 = nullptr;
    TabControl *SSTab5 = nullptr;
    TabControl *SSTab6 = nullptr;
    TabControl *SSTab7 = nullptr;
    TabControl *SSTab8 = nullptr;
    TabControl *SSTab9 = nullptr;
    TabControl *SSTab10 = nullptr;
    TabControl *SSTab11 = nullptr;

    Bars HScroll1{}, HScroll2{}, HScroll3{}, HScroll4{}, HScroll5{}, HScroll6{}, HScroll7{},
        HScroll8{};
    Bars VScroll1{}, VScroll2{}, VScroll3{}, VScroll4{}, VScroll5{}, VScroll6{}, VScroll7{},
        VScroll8{};
    Bars ZScroll1{}, ZScroll2{}, ZScroll3{}, ZScroll4{}, ZScroll5{}, ZScroll6{}, ZScroll7{},
        ZScroll8{};
    Boxes Text1{}, Text2{}, Text3{}, Text4{}, Text5{}, Text6{}, Text7{}, Text8{};
    Boxes Text9{}, Text10{}, Text11{}, Text12{}, Text13{}, Text14{}, Text15{}, Text16{};
    Boxes Text17{}, Text18{}, Text19{}, Text20{}, Text21{}, Text22{}, Text23{}, Text24{};
    // Corner captions: 0-9 on the X tabs, 10-19 on the Y tabs.
    LabelPairs Label1{}, Label2{}, Label3{}, Label4{}, Label5{}, Label6{}, Label7{}, Label8{};
    // Corner captions of the Z tabs.
    Labels Label9{}, Label10{}, Label11{}, Label12{}, Label16{}, Label17{}, Label18{}, Label19{};
    std::array<platform::CheckBox *, 2> Link{};

    Frames Frame1{}, Frame2{}, Frame3{};
    Buttons Command2{}, Command3{}, Command4{}, Command5{}, Command6{}, Command7{};
    Buttons Command8{}, Command9{}, Command10{}, Command11{}, Command12{}, Command13{};
    Buttons Command14{}, Command15{}, Command16{}, Command17{}, Command18{}, Command19{};
    // Arrow captions and arrows: 0-9 in the X frames, 10-19 in the Z frames.
    LabelPairs Label20{}, Label21{};
    ArrowPairs Line25{};
    Labels Label22{}, Label23{};
    Arrows Line26{};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createMenus();
    void createViewArea();
    void createButtonColumn();
    void createUnitTabs();
    void createUnitPages(int unit, TabControl *inner);
    void createXTab(int unit, QWidget *page);
    void createYTab(int unit, QWidget *page);
    void createZTab(int unit, QWidget *page);
    void createTranslateTab(int unit, QWidget *page);
    void connectBars();

    void Form_Load();

    void Command21_Click();
    void Command22_Click();
    void Command23_Click();
    void mnuView_Click();
    void Command20_Click();
    void mnugener_Click();
    void mnuoptions_Click();
    void mnuabout_Click();
    void Command1_Click();
    void Link_Click(int index);
    void setHolderColors(const QColor &p5, const QColor &p6, const QColor &p7);

    void syncCurrentUnitX();
    void syncCurrentUnitY();
    void syncCurrentUnitZ();
    std::optional<int> currentUnit() const;
    void switchOnForGeneration(int unit);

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
    void nudge(QLatin1String operation);

    vertexsync::QuadState m_state;
    QList<QAction *> m_menuBar;
    std::array<TabControl *, units> m_unitTabs{};

    std::array<Bars *, 8> m_xBars{&HScroll1, &HScroll2, &HScroll3, &HScroll4,
                                  &HScroll5, &HScroll6, &HScroll7, &HScroll8};
    std::array<Bars *, 8> m_yBars{&VScroll1, &VScroll2, &VScroll3, &VScroll4,
                                  &VScroll5, &VScroll6, &VScroll7, &VScroll8};
    std::array<Bars *, 8> m_zBars{&ZScroll1, &ZScroll2, &ZScroll3, &ZScroll4,
                                  &ZScroll5, &ZScroll6, &ZScroll7, &ZScroll8};
    std::array<LabelPairs *, 8> m_cornerLabels{&Label1, &Label2, &Label3, &Label4,
                                               &Label5, &Label6, &Label7, &Label8};
    std::array<Boxes *, 24> m_boxes{&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,
                                    &Text7,  &Text8,  &Text9,  &Text10, &Text11, &Text12,
                                    &Text13, &Text14, &Text15, &Text16, &Text17, &Text18,
                                    &Text19, &Text20, &Text21, &Text22, &Text23, &Text24};
};
