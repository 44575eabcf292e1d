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
    QMenu *windowListMenu() const override { return m_windowMenu; }
    // The document window's default size, less the frame of its child window.
    QSize sizeHint() const override;

    // The text area, "Text1".
    platform::TextBox *textBox() const { return m_text; }
    // The document's own recent-file entries in its File menu.
    RecentFileMenu *recentFileMenu() const { return m_recentFiles; }

    // The load step: the font-name submenu and the recent-file entries.
    void fillMenus();
    // A close that the main window has already asked about goes ahead without asking again.
    void setCloseAgreed(bool agreed) override { m_closeAgreed = agreed; }

    // Shows "&Find" and "Find &Next" in the Edit menu, once something handles them.
    void showFindEntries();

    // The File menu's commands: Close asks about a changed text first; Save writes to the
    // document's file, asking for a name if it has none; Save As always asks.
    void closeDocument();
    void save();
    void saveAs();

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
    // Asked before the window closes: false keeps it open (Cancel, or a Yes that saved nothing).
    bool mayClose();
    // Gives the document's slot up once its window has closed.
    void releaseSlot();
    void setFontFamily(const QString &family);
    // index 0, 1, 2: 8, 10, 12 points, as the FontSize menu lists them.
    void setFontSize(int index);

    // The controls carry the names the program knows them by as their objectNames.
    platform::TextBox *m_text = nullptr; // Text1
    QMenu *m_fileMenu = nullptr;         // mnuFile
    RecentFileMenu *m_recentFiles = nullptr;
    QMenu *m_editMenu = nullptr; // mnuEdit
    // Not in the Edit menu until showFindEntries(), then before m_afterFind.
    QAction *m_find = nullptr;     // mnuSFind
    QAction *m_findNext = nullptr; // mnuSFindNext
    QAction *m_afterFind = nullptr;
    QMenu *m_optionsMenu = nullptr;         // mnuOptions
    QMenu *m_fontMenu = nullptr;            // mnuFont
    std::array<QAction *, 3> m_fontSizes{}; // mnuFontSizeItem: 8, 10, 12 points
    QMenu *m_toolsMenu = nullptr;           // mnutools
    QMenu *m_windowMenu = nullptr;          // mnuWindow
    QAction *m_about = nullptr;             // mnuabout

    DocTable &m_table;
    closing::Host &m_host;
    int m_slot = 0;
    QString m_fileName;
    bool m_closeAgreed = false;
};
