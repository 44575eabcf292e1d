#include "shell/filedialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>

FileDialog::FileDialog(QWidget *parent)
    : QFileDialog(parent) {
    setObjectName(QStringLiteral("CMDialog1"));
    // The pattern "*.*" would pass over names without a dot, so each choice shows its caption and
    // filters by the pattern in the last parentheses, which the dialog hides.
    setOption(QFileDialog::HideNameFilterDetails);
    setNameFilters(
        {QStringLiteral("RWX Files (*.rwx) (*.rwx)"), QStringLiteral("All Files (*.*) (*)")});
    setDefaultSuffix(QStringLiteral("RWX"));
    // Saving over an existing file asks nothing, and a typed name need not exist.
    setOption(QFileDialog::DontConfirmOverwrite);
    setFileMode(QFileDialog::AnyFile);
    // Taken as it is chosen: hiding the completion afterwards may change what the dialog selects.
    connect(this, &QFileDialog::fileSelected, this,
            [this](const QString &name) { m_chosenName = name; });
    connect(this, &QDialog::finished, this, [this] { hideCompletion(); });
}

QLineEdit *FileDialog::nameEdit() const {
    return findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

QString FileDialog::ask(bool save, const QString &fileName) {
    setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::AnyFile);
    selectNameFilter(nameFilters().constFirst());
    QLineEdit *edit = nameEdit();
    if (fileName.isEmpty()) {
        // selectFile() ignores an empty name, which would leave the last showing's name and
        // selection in place.
        if (edit)
            edit->clear();
        if (auto *list = findChild<QAbstractItemView *>(QStringLiteral("listView")))
            list->clearSelection();
    } else {
        selectFile(fileName);
    }
    m_chosenName.clear();
    if (exec() != QDialog::Accepted)
        return {};
    return m_chosenName;
}

void FileDialog::accept() {
    QLineEdit *edit = nameEdit();
    const QString typed = edit ? edit->text() : QString();
    // The dialog reads a double quote as the start of a list of names ("a" "b"); one name is asked
    // for here, so the text is the name.
    if (!typed.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    QString name = QDir::isAbsolutePath(typed) ? typed : directory().absoluteFilePath(typed);
    name = QDir::cleanPath(name);
    const QFileInfo info(name);
    if (info.isDir()) {
        setDirectory(name);
        edit->clear();
        return;
    }
    if (!defaultSuffix().isEmpty() && info.suffix().isEmpty() && !name.endsWith(QLatin1Char('.')))
        name += QLatin1Char('.') + defaultSuffix();
    m_chosenName = name;
    QDialog::accept();
}

// The completion would stay on the screen over the document and take its next keys.
void FileDialog::hideCompletion() {
    if (QLineEdit *edit = nameEdit(); edit && edit->completer() && edit->completer()->popup())
        edit->completer()->popup()->hide();
}
