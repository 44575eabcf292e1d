#pragma once

#include "options/facedialog.h"
#include "options/facedialogs.h"
#include "options/frmgenopts.h"
#include "platform/checkbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

// The option dialogs' controls by the objectNames the program knows them by, and compact,
// readable codes for what a user sees of them.
namespace optionsprobe {

// The one control of that objectName below root; a missing or doubled name ends the test run.
template <typename T> T *control(const QWidget *root, const QString &name) {
    const QList<T *> found = root->findChildren<T *>(name);
    if (found.size() != 1)
        qFatal("%lld controls named %s", qlonglong(found.size()), qPrintable(name));
    return found.first();
}
template <typename T> T *control(const QWidget *root, const char *array, int index) {
    return control<T>(root, QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
}

// "BaseColorO", or element index of an array: box(d, "UseQuad", 3) is "UseQuad(3)".
inline platform::CheckBox *box(const QWidget *root, const char *name) {
    return control<platform::CheckBox>(root, QLatin1String(name));
}
inline platform::CheckBox *box(const QWidget *root, const char *array, int index) {
    return control<platform::CheckBox>(root, array, index);
}
inline QLineEdit *textBox(const QWidget *root, const char *name) {
    return control<QLineEdit>(root, QLatin1String(name));
}
inline QLineEdit *textBox(const QWidget *root, const char *array, int index) {
    return control<QLineEdit>(root, array, index);
}
inline QPushButton *button(const QWidget *root, const char *name) {
    return control<QPushButton>(root, QLatin1String(name));
}
inline QPushButton *button(const QWidget *root, const char *array, int index) {
    return control<QPushButton>(root, array, index);
}
inline platform::OptionButton *option(const QWidget *root, const char *name) {
    return control<platform::OptionButton>(root, QLatin1String(name));
}
inline platform::OptionButton *option(const QWidget *root, const char *array, int index) {
    return control<platform::OptionButton>(root, array, index);
}
inline QLabel *label(const QWidget *root, const char *array, int index) {
    return control<QLabel>(root, array, index);
}
// The rotation options "0" to "270" of face f (0 to 5) of unit 1: U1Option1 to U1Option6.
QList<platform::OptionButton *> rotationGroup(const QWidget *unit1, int f);

// Gives the desktop scheme a window colour and a button face colour distinct from white and from
// light grey, so a test can tell every colour the dialogs use apart.
void installDistinctPalette();

// "W" white, "G" light grey, "B" button face, "S" system window colour, else the colour's name.
QString colorCode(const QLineEdit *box);
// A check box: value and "+" enabled or "-" disabled, e.g. "1+".
QString boxCode(const platform::CheckBox *box);
// A text box: colour and "+" editable or "-" disabled, e.g. "W+".
QString textCode(const QLineEdit *box);

// One face: face box, color box, texture box, color text, texture text, e.g. "1+ 0+ 0+ G- G-";
// on unit 1 followed by the rotation options ("r+" all enabled, "r-" all disabled) and the
// selected rotation.
QString faceState(const FaceDialog *dialog, int f);
QStringList dialogState(const FaceDialog *dialog);

// Clicks the control of that objectName as a user would (nothing happens when it is disabled).
void click(QWidget *root, const QString &name);
void clickAll(QWidget *root, const QStringList &names);

// count copies of one state, some of them replaced: {index: state}.
QStringList statesWith(int count, const QString &all, const QMap<int, QString> &exceptions = {});

// The six faces' states, all alike but for the exceptions.
QStringList faces(const QString &all, const QMap<int, QString> &exceptions = {});

// Ends the option dialogs' lifetime as the program's quit does: every dialog that exists is
// destroyed, and the next touch creates it afresh with its start values.
inline void destroyDialogs() {
    delete frmGenOpts::existing();
    for (int u = 1; u <= frmGenOpts::unitCount; ++u)
        delete options::existingFaceDialog(u);
}

// Destroys every option dialog and checks that no window is left: a test's cleanup().
void resetDialogs();

// Whether a user can type into the box: enabled and accepting keys.
bool acceptsTyping(QLineEdit *box);

} // namespace optionsprobe
