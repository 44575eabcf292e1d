#pragma once

#include "quadmaker/frmquadmake.h"
#include "shell/filedialog.h"
#include "shell/frmmdi.h"
#include "shell/frmnotepad.h"
#include "shell/recentfilemenu.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

// The main window as the user and the program reach it: its client area, its own menus and the
// child windows in it.
namespace mdiprobe {

inline QMdiArea *area(const frmMDI &mdi) {
    return qobject_cast<QMdiArea *>(mdi.centralWidget());
}

inline frmNotePad *activeDocument(const frmMDI &mdi) {
    return qobject_cast<frmNotePad *>(mdi.activeChild());
}

// The window of a slot if it has one, else null.
inline frmNotePad *document(const frmMDI &mdi, int slot) {
    return qobject_cast<frmNotePad *>(mdi.docTable().docWindows.value(slot));
}

inline frmQuadMake *quadMaker(const frmMDI &mdi) {
    return mdi.findChild<frmQuadMake *>();
}

// The main window's own entry of that objectName, shown on its menu bar while no child is open.
inline QAction *ownEntry(const frmMDI &mdi, const QString &name) {
    for (const char *menu : {"mnuFile", "mnutools"}) {
        if (auto *m = mdi.findChild<QMenu *>(QLatin1String(menu), Qt::FindDirectChildrenOnly)) {
            for (QAction *a : m->actions()) {
                if (a->objectName() == name)
                    return a;
            }
        }
    }
    return nullptr;
}

// The recent-file entries of the main window's own File menu.
inline RecentFileMenu *recentFiles(const frmMDI &mdi) {
    auto *file = mdi.findChild<QMenu *>(QStringLiteral("mnuFile"), Qt::FindDirectChildrenOnly);
    return file ? file->findChild<RecentFileMenu *>() : nullptr;
}

// The file dialog, once it was shown.
inline FileDialog *fileDialog(const frmMDI &mdi) {
    return mdi.findChild<FileDialog *>(QStringLiteral("CMDialog1"));
}

// "E&xit" of the main window's own File menu: ends the program at once, asking nothing.
inline void exitProgram(frmMDI &mdi) {
    ownEntry(mdi, QStringLiteral("mnuFExit"))->trigger();
}

// "&Quad Maker" of the main window's own Tools menu.
inline void showQuadMaker(frmMDI &mdi) {
    ownEntry(mdi, QStringLiteral("mnuQuad"))->trigger();
}

// Chooses the recent-file entry of the main window's File menu that shows fileName.
inline bool openRecentFile(frmMDI &mdi, const QString &fileName) {
    RecentFileMenu *menu = recentFiles(mdi);
    const qsizetype index = menu ? menu->names().indexOf(fileName) : -1;
    if (index < 0)
        return false;
    menu->mnuRecentFile[index + 1]->trigger();
    return true;
}

} // namespace mdiprobe
