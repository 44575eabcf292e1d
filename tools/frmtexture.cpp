#include "tools/frmtexture.h"

#include "platform/formbuilder.h"
#include "tools/appicon.h"
#include "tools/dirlist.h"
#include "tools/drivelist.h"
#include "tools/filelist.h"
#include "tools/texturefiles.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace tools {

frmtexture::frmtexture(QWidget *parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmtexture"));
    setWindowTitle(QStringLiteral("   BMP Texture Picker"));
    setWindowIcon(appIcon());
    setFont(platform::designFont({.bold = true}));

    QFrame *frame1 = platform::makeFrame(this, QStringLiteral("Frame1"), 15, 180, 6900, 3945);

    m_preview = platform::placed(new QLabel(frame1), QStringLiteral("Open"), 75, 180, 3225, 3060);
    m_preview->setFrameStyle(QFrame::Box | QFrame::Plain);

    m_drive =
        platform::placed(new DriveList(frame1), QStringLiteral("Drive1"), 3360, 180, 3450, 315);

    m_dir = platform::placed(new DirList(frame1), QStringLiteral("Dir1"), 3360, 540, 3450, 1605);

    m_files =
        platform::placed(new FileList(frame1), QStringLiteral("File1"), 3360, 2190, 3450, 1035);

    m_name = platform::placed(new QLabel(frame1), QStringLiteral("Label2"), 495, 3510, 1860, 300);
    m_name->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A file name is shown as the file list shows it, never read as markup.
    m_name->setTextFormat(Qt::PlainText);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *copy = platform::placed(new QPushButton(QStringLiteral("C&opy to Clipboard"), frame1),
                                  QStringLiteral("Command1"), 2925, 3510, 2175, 300);

    auto *closeButton = platform::placed(new QPushButton(QStringLiteral("Close"), frame1),
                                         QStringLiteral("Command2"), 5595, 3510, 915, 300);

    m_fullPath = platform::placed(new QLabel(QStringLiteral("Label1"), frame1),
                                  QStringLiteral("Label1"), 915, 1560, 1260, 210);
    m_fullPath->hide();

    setTabOrder(closeButton, copy);
    setTabOrder(copy, m_files);
    setTabOrder(m_files, m_dir);
    setTabOrder(m_dir, m_drive);
    closeButton->setFocus();

    connect(m_drive, &DriveList::changed, this, &frmtexture::driveChange);
    connect(m_dir, &DirList::changed, this, &frmtexture::dirChange);
    connect(m_files, &FileList::fileClick, this, &frmtexture::fileClick);
    connect(m_files, &FileList::fileDoubleClick, this, &frmtexture::fileDoubleClick);
    connect(copy, &QPushButton::clicked, this, &frmtexture::copyToClipboard);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    const QRect client = platform::twipsRect(2820, 1665, 6945, 4260);
    move(client.topLeft());
    resize(client.size());

    // Start in the program's own folder, on its drive.
    const QString programFolder = QCoreApplication::applicationDirPath();
    m_drive->setDrive(texture::driveOf(programFolder));
    m_dir->setPath(programFolder);
}

void frmtexture::driveChange() {
    m_dir->setPath(texture::currentFolderOf(m_drive->drive()));
}

void frmtexture::dirChange() {
    m_files->setPath(m_dir->path());
}

void frmtexture::fileClick() {
    showPreview();
    m_name->setText(m_files->fileName());
    // A long name may not fit the label; the whole of it is still at hand.
    m_name->setToolTip(
        QStringLiteral("<p style='white-space:pre'>%1</p>").arg(m_name->text().toHtmlEscaped()));
}

void frmtexture::fileDoubleClick() {
    showPreview();
}

void frmtexture::showPreview() {
    if (m_files->fileName().isEmpty())
        return;
    m_fullPath->setText(texture::fullPath(m_files->path(), m_files->fileName()));
    QImage image;
    {
        // The hourglass shows while the file is read.
        const platform::WaitCursor wait;
        // Only a plain file is read: a pipe or device under a picture's name would never end.
        QFile file(m_fullPath->text());
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (!texture::bitmapCutShort(bytes))
                image = QImage::fromData(bytes);
        }
    }
    // A file that is no picture (or cannot be read) shows nothing rather than the previous one.
    if (image.isNull()) {
        m_preview->clear();
        return;
    }
    // Stretched to fill the image, pixels kept sharp as a texture's are.
    const qreal ratio = m_preview->devicePixelRatioF();
    QPixmap pixmap = QPixmap::fromImage(image.scaled(
        m_preview->contentsRect().size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_preview->setPixmap(pixmap);
}

void frmtexture::copyToClipboard() {
    QGuiApplication::clipboard()->setText(m_name->text());
}

} // namespace tools
