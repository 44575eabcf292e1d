#pragma once

#include <QMessageBox>
#include <QString>

namespace platform {

inline const QString appTitle = QStringLiteral("Zembrick");

// A message box titled with the program's name; returns the button chosen.
QMessageBox::StandardButton
messageBox(QWidget *parent, const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon,
           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace platform
