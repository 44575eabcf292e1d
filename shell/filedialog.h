#pragma once

#include <QFileDialog>

class QLineEdit;

// The one file dialog that Open and Save As share: its filter choices, the default extension, no
// question before replacing a file. The name typed is the name used, quotes and all, and no name
// completion is left on the screen once the dialog is gone.
class FileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit FileDialog(QWidget *parent);

    // Shows the dialog with the name filled in (empty: none); the chosen full name, or empty when
    // the user cancelled.
    QString ask(bool save, const QString &fileName);

    void accept() override;

private:
    QLineEdit *nameEdit() const;
    void hideCompletion();

    QString m_chosenName;
};
