/*
 * Lets a test script its replies to modal dialogs before it triggers them. then(), press() and
 * chooseFile() queue steps; an event filter on the application takes one off whenever a modal
 * QDialog is shown and runs it from a timer. What the dialogs displayed is collected in the public
 * lists for the test to compare afterwards.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Answers the modal dialogs a test provokes, one scripted step per dialog shown, in order.
// A dialog beyond the script is rejected and counted, so a test never hangs on it.
class ModalAnswers : public QObject {
public:
    using Step = std::function<void(QWidget *)>;

    // A filter on the application object sees the events of all widgets, so dialogs created deep
    // inside the program are caught too.
    ModalAnswers() { qApp->installEventFilter(this); }
    ~ModalAnswers() override { qApp->removeEventFilter(this); }

    ModalAnswers &then(Step step) {
        m_steps.append(std::move(step));
        return *this;
    }
    // A message box: remembers its text and presses the button.
    ModalAnswers &press(QMessageBox::StandardButton button) {
        // The step captures this object, which must therefore still exist when the dialog appears.
        return then([this, button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box) {
                ++unexpected;
                static_cast<QDialog *>(w)->reject();
                return;
            }
            messages.append(box->text());
            titles.append(box->windowTitle());
            icons.append(box->icon());
            defaults.append(box->defaultButton() ? box->standardButton(box->defaultButton())
                                                 : QMessageBox::NoButton);
            box->button(button)->click();
        });
    }
    // The file dialog: remembers the proposed name and accepts fileName (or cancels if empty).
    ModalAnswers &chooseFile(const QString &fileName) {
        return then([this, fileName](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            if (!dialog) {
                ++unexpected;
                static_cast<QDialog *>(w)->reject();
                return;
            }
            // This is the object name inside Qt's own file dialog. A native one has no such field,
            // which ends in a reject and an empty proposal.
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            proposals.append(edit ? edit->text() : QString());
            if (fileName.isEmpty() || !edit) {
                dialog->reject();
                return;
            }
            edit->setText(fileName);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, it still
            // runs the file dialog's version.
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    int pending() const { return int(m_steps.size()); }

    QStringList messages;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<QMessageBox::StandardButton> defaults;
    QStringList proposals;
    int unexpected = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->isModal() && qobject_cast<QDialog *>(w)) {
                QPointer<QWidget> target(w);
                if (m_steps.isEmpty()) {
                    ++unexpected;
                    // Show arrives before exec() has entered its event loop, so the answer waits
                    // for that loop to run.
                    QTimer::singleShot(0, w, [target] {
                        if (target)
                            static_cast<QDialog *>(target.data())->reject();
                    });
                } else {
                    // Taken now and not in the timer, so that another dialog shown meanwhile gets
                    // the following step.
                    Step step = m_steps.takeFirst();
                    QTimer::singleShot(0, w, [target, step] {
                        if (target)
                            step(target);
                    });
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<Step> m_steps;
};
