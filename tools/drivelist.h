#pragma once

#include <QComboBox>

namespace tools {

// A drop-down list of the mounted file-system roots. changed() follows every change of the drive,
// by the user or by setDrive().
class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget *parent = nullptr);

    QString drive() const { return m_drive; }
    void setDrive(const QString &drive);

    void showPopup() override;

Q_SIGNALS:
    void changed();

private:
    void fill();

    QString m_drive;
};

} // namespace tools
