/*
 * Adds the recent-file entries to the end of a File menu and keeps each file name in its action's
 * data; chosen() reports only an index, which name() turns back into the file name.
 */
#include "shell/recentfilemenu.h"

#include <QAction>
#include <QMenu>

RecentFileMenu::RecentFileMenu(QMenu *fileMenu)
    : QObject(fileMenu) {
    // The entries land after whatever the menu already holds, so construct this once the other
    // items are in. Element 0, the separator, never emits chosen().
    for (int i = 0; i <= recentfiles::maxEntries; ++i) {
        QAction *a = i == 0 ? fileMenu->addSeparator()
                            : fileMenu->addAction(recentfiles::keyName(i), this,
                                                  [this, i] { Q_EMIT chosen(i); });
        a->setObjectName(QStringLiteral("mnuRecentFile(%1)").arg(i));
        a->setVisible(false);
        mnuRecentFile[i] = a;
    }
}

void RecentFileMenu::fill(const QStringList &names) {
    const int count = qMin(int(names.size()), recentfiles::maxEntries);
    // An empty list changes nothing, and a shorter one leaves the later entries with their former
    // names.
    if (count == 0)
        return;
    mnuRecentFile[0]->setVisible(true);
    for (int i = 0; i < count; ++i) {
        QAction *entry = mnuRecentFile[i + 1];
        // The name is kept apart from the caption, where an ampersand has to be doubled.
        entry->setData(names.at(i));
        entry->setText(QString(names.at(i)).replace(QLatin1Char('&'), QLatin1String("&&")));
        entry->setVisible(true);
    }
}

QString RecentFileMenu::name(int index) const {
    if (index < 1 || index > recentfiles::maxEntries)
        return {};
    return mnuRecentFile[index]->data().toString();
}

QStringList RecentFileMenu::names() const {
    QStringList result;
    for (int i = 1; i <= recentfiles::maxEntries; ++i) {
        const QString n = name(i);
        if (!n.isEmpty())
            result.append(n);
    }
    return result;
}
