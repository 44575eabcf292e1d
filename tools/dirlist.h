#pragma once

#include <QListWidget>

namespace tools {

// A folder list: the folder's ancestors from the root down to the folder itself, then its
// subfolders, indented by depth. Activating a row (double click, Return) opens that folder.
// changed() follows every change of the folder, by the user or by setPath().
class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);

Q_SIGNALS:
    void changed();

private:
    void fill();

    QString m_path;
};

} // namespace tools
