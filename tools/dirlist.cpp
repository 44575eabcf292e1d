/*
 * Shows one folder's surroundings as an indented list and lets the user walk through them. An
 * activated row and an outside caller both go through setPath(), which stores the folder, rebuilds
 * the rows with fill() and then emits changed(), so listeners find path() and the rows already up
 * to date.
 */
#include "tools/dirlist.h"

#include "tools/texturefiles.h"

#include <QDir>
#include <QStyle>
#include <QStyledItemDelegate>

namespace tools {

namespace {

constexpr int levelRole = Qt::UserRole + 1;
constexpr int pathRole = Qt::UserRole;

class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Moves the left edge by 8 pixels for each level, so the text itself needs no leading blanks.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->rect.setLeft(option->rect.left() + indent * index.data(levelRole).toInt());
    }

private:
    static constexpr int indent = 8;
};

} // namespace

DirList::DirList(QWidget *parent)
    : QListWidget(parent) {
    setItemDelegate(new IndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The path is taken out of the item as a string first, because fill() deletes every item,
    // including this one.
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(pathRole).toString()); });
}

void DirList::setPath(const QString &path) {
    // Cleaning makes different spellings of one folder compare equal, so "/a/b/../b" causes no
    // refill when "/a/b" is open.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (clean == m_path)
        return;
    m_path = clean;
    fill();
    Q_EMIT changed();
}

void DirList::fill() {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QList<texture::FolderEntry> entries = texture::folderEntries(m_path);
    for (const texture::FolderEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.open ? openIcon : closedIcon, entry.text, this);
        item->setData(pathRole, entry.path);
        item->setData(levelRole, entry.level);
        item->setToolTip(entry.path);
        if (entry.path == m_path)
            setCurrentItem(item);
    }
    if (currentItem())
        scrollToItem(currentItem());
}

} // namespace tools
