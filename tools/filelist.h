#pragma once

#include <QListWidget>

namespace tools {

// The BMP files of one folder, none selected after the folder changes. fileClick() follows a
// click on a name and every move of the selection; fileDoubleClick() a double click on a name.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // The selected name, empty when none is selected.
    QString fileName() const;

Q_SIGNALS:
    void fileClick();
    void fileDoubleClick();

private:
    QString m_path;
};

} // namespace tools
