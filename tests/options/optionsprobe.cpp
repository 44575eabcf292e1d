/*
 * Reads option dialog controls back as short text codes and drives them by object name, so that
 * tests can compare a whole dialog as a list of strings. dialogState() collects one faceState()
 * per face, which joins the codes of single boxes; faces() and statesWith() build the expected
 * lists in the same form.
 */
#include "optionsprobe.h"

#include "options/backcolor.h"
#include "options/facedialog.h"
#include "options/frmchgbu1.h"
#include "platform/checkbox.h"
#include "platform/formbuilder.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace optionsprobe {

// Changes the palette of the whole application, so it stays in force for later tests of the same
// run.
void installDistinctPalette() {
    QPalette p = QApplication::palette();
    p.setColor(QPalette::Base, QColor(250, 250, 235));
    p.setColor(QPalette::Button, QColor(225, 225, 230));
    QApplication::setPalette(p);
}

QString colorCode(const QLineEdit *box) {
    const QColor c = platform::backColor(box);
    // The first match wins. Under a scheme whose window colour is white, "W" would hide "S", which
    // is why the palette above keeps the colours apart.
    if (c == options::white())
        return QStringLiteral("W");
    if (c == platform::lightGrey())
        return QStringLiteral("G");
    if (c == options::buttonFace())
        return QStringLiteral("B");
    if (c == options::systemWindow())
        return QStringLiteral("S");
    return c.name();
}

QString boxCode(const platform::CheckBox *box) {
    return QString::number(box->value()) + (box->isEnabled() ? u'+' : u'-');
}

QString textCode(const QLineEdit *box) {
    return colorCode(box) + (box->isEnabled() ? u'+' : u'-');
}

QList<platform::OptionButton *> rotationGroup(const QWidget *unit1, int f) {
    QList<platform::OptionButton *> group;
    // Faces count from 0 but the array names from 1: face 2 has the options U1Option3(0),
    // U1Option3(1) and so on.
    const QByteArray name = "U1Option" + QByteArray::number(f + 1);
    for (int k = 0; k < frmChgBU1::rotationCount; ++k)
        group << option(unit1, name.constData(), k);
    return group;
}

QString faceState(const FaceDialog *dialog, int f) {
    QString s =
        QStringList{boxCode(box(dialog, "Check1", f)), boxCode(box(dialog, "Check2", f)),
                    boxCode(box(dialog, "Check3", f)), textCode(textBox(dialog, "NewColor", f)),
                    textCode(textBox(dialog, "NewTexture", f))}
            .join(u' ');
    if (qobject_cast<const frmChgBU1 *>(dialog)) {
        const QList<platform::OptionButton *> group = rotationGroup(dialog, f);
        int enabled = 0;
        // Stays -1 when no rotation is selected. With the options enabled and the second one
        // selected, the suffix is " r+1"; " r?" marks a group that is only partly enabled.
        int selected = -1;
        for (int k = 0; k < frmChgBU1::rotationCount; ++k) {
            enabled += group[k]->isEnabled() ? 1 : 0;
            if (group[k]->isChecked())
                selected = k;
        }
        s += enabled == 4   ? QStringLiteral(" r+")
             : enabled == 0 ? QStringLiteral(" r-")
                            : QStringLiteral(" r?");
        s += QString::number(selected);
    }
    return s;
}

QStringList dialogState(const FaceDialog *dialog) {
    QStringList faces;
    for (int f = 0; f < FaceDialog::faceCount; ++f)
        faces << faceState(dialog, f);
    return faces;
}

void click(QWidget *root, const QString &name) {
    auto *button = root->findChild<QAbstractButton *>(name);
    // A failed check leaves this function but not the calling test, which is marked as failed and
    // runs on.
    QVERIFY2(button, qPrintable(name));
    button->click();
}

void clickAll(QWidget *root, const QStringList &names) {
    for (const QString &name : names)
        click(root, name);
}

QStringList statesWith(int count, const QString &all, const QMap<int, QString> &exceptions) {
    QStringList r;
    // Indexes outside 0 to count - 1 are ignored. For a count of 3, "a" and {1: "b"} give a, b, a.
    for (int i = 0; i < count; ++i)
        r << exceptions.value(i, all);
    return r;
}

QStringList faces(const QString &all, const QMap<int, QString> &exceptions) {
    return statesWith(FaceDialog::faceCount, all, exceptions);
}

void resetDialogs() {
    destroyDialogs();
    QVERIFY(testsupport::liveTopLevelWidgets().isEmpty());
}

bool acceptsTyping(QLineEdit *box) {
    const QString before = box->text();
    box->setFocus();
    // Moves the cursor to the end without selecting, so the letters are appended and two
    // backspaces restore the old text.
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("zq"));
    const bool typed = box->text() == before + QStringLiteral("zq");
    if (typed) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    return typed;
}

} // namespace optionsprobe
