#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tools {

class DirList;
class DriveList;
class FileList;

// The texture picker: browse folders for BMP files, preview one, and copy its name.
class frmtexture : public QWidget {
    Q_OBJECT
public:
    explicit frmtexture(QWidget *parent = nullptr);

private:
    void driveChange();
    void dirChange();
    void fileClick();
    void fileDoubleClick();
    void showPreview();
    void copyToClipboard();

    DriveList *m_drive = nullptr;
    DirList *m_dir = nullptr;
    FileList *m_files = nullptr;
    QLabel *m_fullPath = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_name = nullptr;
};

} // namespace tools
