/*
 * Lists the bitmap names of a folder and turns the list's own selection and double-click signals
 * into two simpler ones.
 */
#include "tools/filelist.h"

#include "tools/texturefiles.h"

#include <QSignalBlocker>

namespace tools {

FileList::FileList(QWidget *parent)
    : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Selection, not the current row: focus alone makes a row current without choosing it.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // Clearing the selection also arrives here, but chooses no file.
        if (!selectedItems().isEmpty())
            Q_EMIT fileClick();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT fileDoubleClick(); });
}

void FileList::setPath(const QString &path) {
    m_path = path;
    // Refilling must not look like a click, so the list's signals are held back until the function
    // returns.
    const QSignalBlocker blocker(this);
    clear();
    addItems(texture::bmpNames(path));
    setCurrentRow(-1);
}

QString FileList::fileName() const {
    const QList<QListWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

} // namespace tools
