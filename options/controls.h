#pragma once

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {
class CheckBox;
class OptionButton;
} // namespace platform

// Builders for the option dialogs' fixed layouts, on the program's form builder: every control
// gets its name as objectName and its place in twips within its parent. Create controls in reading
// order: the keyboard follows it.
namespace options {

platform::CheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption,
                                 int left, int top, int width, int height);
platform::OptionButton *makeOptionButton(QWidget *parent, const QString &name,
                                         const QString &caption, int left, int top, int width,
                                         int height);
// A single-line text box holding text as typed or pasted.
QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &text, int left, int top,
                       int width, int height);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height);
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height);

// Gives a free option window its fixed tool-window frame without a close button, its place and
// its client size in twips; it stays out of the task bar and does not keep the program running.
void makeToolWindow(QWidget *window, const QString &caption, int left, int top, int width,
                    int height);

// The option dialogs live until the program ends; then they go with it.
void deleteAtQuit(QWidget *window);

// Makes the keyboard visit the widgets in the order given.
void setTabOrderChain(const QList<QWidget *> &widgets);

} // namespace options
