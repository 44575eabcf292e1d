#pragma once

#include "shell/recentfiles.h"

#include <QObject>
#include <array>

class QAction;
class QMenu;

// The five elements that end a File menu: a separator and the four recent-file entries, all
// hidden until the list fills them. Once shown, an element stays shown.
class RecentFileMenu : public QObject {
    Q_OBJECT
public:
    explicit RecentFileMenu(QMenu *fileMenu);

    std::array<QAction *, recentfiles::maxEntries + 1> mnuRecentFile{};

    void fill(const QStringList &names);
    // The file name element index (1 to 4) stands for; empty while it was never filled.
    QString name(int index) const;
    // The names of the filled entries, in menu order.
    QStringList names() const;

Q_SIGNALS:
    void chosen(int index);
};
