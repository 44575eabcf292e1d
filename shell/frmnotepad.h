#pragma once

#include "platform/mdichild.h"
#include "shell/closing.h"

#include <QList>
#include <QWidget>
#include <array>

class DocTable;
class QAction;
class QMenu;
class RecentFileMenu;

namespace platform {
class TextBox;
}

// A text document: a child window of the main window with one text area and its own menu bar.
// Its slot in the document table is its tag; its file, if it has one, is fileName(), while the
// caption shows that name in capitals. It knows its host only as the closing::Host that asks
// the user and saves; every other command it hands on as a signal.
class frmNotePad : public QWidget, public platform::MdiChild, public closing::Document {
    Q_OBJECT
public:
    frmNotePad(DocTable &table, closing::Host &host, int slot);

    // The window's default size in twips, frame included.
    static constexpr int defaultWidth = 9165;
    static constexpr int defaultHeight = 5280;

    int slot() const { return m_slot; }
    QString tag() const { return QString::number(m_slot); }

    // The file the document was loaded from or saved to, letter case as chosen; empty if none.
    QString fileName() const override { return m_fileName; }
    // Remembers the file and captions the window with its name in capitals.
    void setFileName(const QString &fileName);

    bool changed() const override;
    void setChanged(bool changed);
    QString caption() const override { return windowTitle(); }

    QList<QAction *> menuBarActions() const override;
    QMenu *windowListMenu() const override { return mnuWindow; }
    // The document window's default size, less the frame of its child window.
    QSize sizeHint() const override;

    // The load step: the font-name submenu and the recent-file entries.
    void Form_Load();
    // Asked before the window closes: false keeps it open (Cancel, or a Yes that saved nothing).
    bool Form_QueryUnload();
    // A close that the main window has already asked about goes ahead without asking again.
    void setCloseAgreed(bool agreed) override { m_closeAgreed = agreed; }

    // Shows "&Find" and "Find &Next" in the Edit menu, once something handles them.
    void showFindEntries();

    void mnuFNew_Click();
    void mnuFOpen_Click();
    void mnuFClose_Click();
    void mnuFSave_Click();
    void mnuFSaveAs_Click();
    void mnuFExit_Click();
    void mnuRecentFile_Click(int index);
    void mnuECut_Click();
    void mnuECopy_Click();
    void mnuEPaste_Click();
    void mnuEDelete_Click();
    void mnuESelectAll_Click();
    void mnuETime_Click();
    void mnuEReplaceall_Click();
    void mnuFontName_Click(int index);
    void mnuFontSizeItem_Click(int index);
    void mnuWCascade_Click();
    void mnuWTile_Click();
    void mnuWArrange_Click();
    void mnuColor_Click();
    void mnutexture_Click();
    void mnuquad_Click();
    void mnuabout_Click();

    platform::TextBox *Text1 = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuFNew = nullptr;
    QAction *mnuFOpen = nullptr;
    QAction *mnuFClose = nullptr;
    QAction *mnuFSave = nullptr;
    QAction *mnuFSaveAs = nullptr;
    QAction *mnuFSep = nullptr;
    QAction *mnuFExit = nullptr;
    RecentFileMenu *recentFiles = nullptr;

    QMenu *mnuEdit = nullptr;
    QAction *mnuECut = nullptr;
    QAction *mnuECopy = nullptr;
    QAction *mnuEPaste = nullptr;
    QAction *mnuEDelete = nullptr;
    QAction *mnuESep1 = nullptr;
    // Not in the menu until showFindEntries().
    QAction *mnuFind = nullptr;
    QAction *mnuFindNext = nullptr;
    QAction *mnuSep2 = nullptr;
    QAction *mnuESelectAll = nullptr;
    QAction *mnuETime = nullptr;
    QAction *mnusep3 = nullptr;
    QAction *mnuEReplaceall = nullptr;

    QMenu *mnuOptions = nullptr;
    QAction *mnuColors = nullptr;
    QMenu *mnuFont = nullptr;
    QList<QAction *> mnuFontName;
    QMenu *mnuFontSize = nullptr;
    std::array<QAction *, 3> mnuFontSizeItem{};

    QMenu *mnutools = nullptr;
    QAction *mnuColor = nullptr;
    QAction *mnutexture = nullptr;
    QAction *mnuquad = nullptr;

    QMenu *mnuWindow = nullptr;
    QAction *mnuWCascade = nullptr;
    QAction *mnuWTile = nullptr;
    QAction *mnuWArrange = nullptr;

    QAction *mnuabout = nullptr;

Q_SIGNALS:
    void newRequested();
    void openRequested();
    void exitRequested();
    void recentFileChosen(const QString &fileName);
    // Save As chose a name, whether or not the saving succeeded.
    void saveAsChosen(const QString &fileName);
    // The load step, and the close of the last document, refresh the recent-file entries.
    void recentFilesWanted();
    void cascadeRequested();
    void tileRequested();
    void arrangeIconsRequested();
    void quadMakerRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createMenus();
    void Form_Unload();

    DocTable &m_table;
    closing::Host &m_host;
    int m_slot = 0;
    QString m_fileName;
    bool m_closeAgreed = false;
};
