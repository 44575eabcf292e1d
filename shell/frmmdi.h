#pragma once

#include "platform/settingsstore.h"
#include "quadmaker/frmquadmake.h"
#include "shell/closing.h"
#include "shell/doctable.h"
#include "shell/textfile.h"
#include "shell/textload.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class FileDialog;
class frmNotePad;
class RecentFileMenu;

// What the main window reaches the world outside the program through.
struct ShellEnvironment {
    // How a save writes a file.
    textfile::Writer writeFile = textfile::writeWholeFile;
    // How a file is read into a document.
    std::function<textload::LoadResult(const QString &fileName)> loadFile =
        [](const QString &fileName) { return textload::loadTextFile(fileName); };
    // Where the recent-file list is kept.
    std::shared_ptr<platform::SettingsStore> settings =
        std::make_shared<platform::QSettingsStore>();
};

// The main window: hosts the Quad Maker and the text documents as child windows, keeps the
// document table, the shared file dialog and the recent-file list.
class frmMDI : public QMainWindow, public closing::Host {
    Q_OBJECT
public:
    enum Arrangement { Cascade = 0, TileHorizontal = 1, ArrangeIcons = 3 };

    explicit frmMDI(ShellEnvironment environment = {}, QWidget *parent = nullptr);
    ~frmMDI() override;

    // The start-up sequence: shown maximised, the program's folder current, document 1 open,
    // the recent files in the menus, the find direction down.
    void startUp();

    // The child window whose menu bar is shown (a document or the Quad Maker), or null.
    QWidget *activeChild() const;
    void arrange(Arrangement mode);

    // The document table, which the documents keep up to date.
    const DocTable &docTable() const { return m_docs; }
    int allocateSlot() { return m_docs.allocateSlot(); }
    bool anyDocumentOpen() const { return m_docs.anyDocumentOpen(); }
    frmNotePad *newDocument();

    // Files.
    void openDocument();
    // Opens the file in a new document window; false (after telling the user) if it cannot be read.
    bool loadDocument(const QString &fileName);
    // The chosen full file name, or empty when the user cancelled.
    QString askSaveFileName(const QString &proposal) override;
    // Writes the document's text and one CR LF; false (after telling the user) if nothing was
    // written.
    bool saveDocument(closing::Document &document, const QString &fileName) override;

    // Recent files.
    void storeRecentFile(const QString &fileName);
    bool isRecentFile(const QString &fileName) const;
    void addRecentFile(const QString &fileName);
    void loadRecentFiles();

protected:
    void closeEvent(QCloseEvent *event) override;
    closing::Answer askToSave(const QString &question) override;
    void bringForward(closing::Document &document) override;

private:
    // The window of a slot, created (with its load step) if the slot has none.
    frmNotePad *documentWindow(int slot);
    // The window of a slot if it has one, else null.
    frmNotePad *document(int slot) const;
    // The one file dialog of the program, "CMDialog1", created at its first use.
    FileDialog *fileDialog();
    void openRecentFile(const QString &fileName);
    // Ends the program at once, asking nothing.
    void exitProgram();
    // Shows the Quad Maker maximised, creating it if it is not open; otherwise brings it forward.
    void showQuadMaker();

    void createMenus();
    void updateMenus();
    void fillWindowList(QMenu *menu);
    void showChild(QWidget *child, bool maximised);
    void connectDocument(frmNotePad *window);
    bool queryCloseChildren();
    void endProgram();
    QString showFileDialog(bool save, const QString &fileName);

    QMdiArea *m_mdiArea = nullptr;
    QList<QAction *> m_ownMenus;
    QMenu *m_windowMenu = nullptr;
    RecentFileMenu *m_recentFiles = nullptr;
    QPointer<QMdiSubWindow> m_quadMakerWindow;
    FileDialog *m_fileDialog = nullptr;
    DocTable m_docs;
    ShellEnvironment m_env;
    bool m_ending = false;
};
