/*
 * Keeps the chosen drive in m_drive, apart from the combo box's own index, so the list can be
 * rebuilt without a false changed().
 */
#include "tools/drivelist.h"

#include "tools/texturefiles.h"

#include <QSignalBlocker>

namespace tools {

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent) {
    fill();
    m_drive = currentText();
    connect(this, &QComboBox::activated, this, [this](int index) { setDrive(itemText(index)); });
}

void DriveList::setDrive(const QString &drive) {
    if (findText(drive) < 0)
        addItem(drive);
    {
        // The block ends before changed() is emitted, as it would silence that signal too.
        const QSignalBlocker blocker(this);
        setCurrentIndex(findText(drive));
    }
    if (drive == m_drive)
        return;
    m_drive = drive;
    Q_EMIT changed();
}

void DriveList::showPopup() {
    // File systems come and go (removable media); offer the ones mounted now.
    fill();
    QComboBox::showPopup();
}

void DriveList::fill() {
    const QSignalBlocker blocker(this);
    clear();
    addItems(texture::driveRoots());
    // A current drive that is no longer mounted stays listed, so opening the list does not switch
    // drives.
    if (!m_drive.isEmpty() && findText(m_drive) < 0)
        addItem(m_drive);
    setCurrentIndex(qMax(0, findText(m_drive)));
}

} // namespace tools
