#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class FaceDialog;
class QLineEdit;
class QWidget;

namespace platform {
class CheckBox;
}

// Compact, readable codes for what a user sees of the option dialogs' controls.
namespace optionsprobe {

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

// Destroys every option dialog and checks that no window is left: a test's cleanup().
void resetDialogs();

// Whether a user can type into the box: enabled and accepting keys.
bool acceptsTyping(QLineEdit *box);

} // namespace optionsprobe
