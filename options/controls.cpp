#include "options/controls.h"

#include "options/backcolor.h"

#include "platform/checkbox.h"
#include "platform/formbuilder.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <limits>

namespace options {

namespace {

using platform::placed;

// A box or option given less height than the style's mark grows to it, so the mark shows whole.
template <typename B> B *withWholeMark(B *button, QStyle::PixelMetric metric) {
    const int mark = button->style()->pixelMetric(metric, nullptr, button);
    if (button->height() < mark)
        button->resize(button->width(), mark);
    return button;
}

} // namespace

platform::CheckBox *makeCheckBox(QWidget *parent, const QString &name, const QString &caption,
                                 int left, int top, int width, int height) {
    return withWholeMark(
        placed(new platform::CheckBox(caption, parent), name, left, top, width, height),
        QStyle::PM_IndicatorHeight);
}

platform::OptionButton *makeOptionButton(QWidget *parent, const QString &name,
                                         const QString &caption, int left, int top, int width,
                                         int height) {
    return withWholeMark(
        placed(new platform::OptionButton(caption, parent), name, left, top, width, height),
        QStyle::PM_ExclusiveIndicatorHeight);
}

QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &text, int left, int top,
                       int width, int height) {
    auto *box = placed(new QLineEdit(text, parent), name, left, top, width, height);
    // The settings' texts have no length limit; the toolkit's default would cut a long paste.
    box->setMaxLength(std::numeric_limits<int>::max());
    // Keep the start of a long text in view, as a freshly shown box does.
    box->setCursorPosition(0);
    return box;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height) {
    auto *button = placed(new QPushButton(caption, parent), name, left, top, width, height);
    // Neither Enter nor Esc belongs to any button of these dialogs.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height) {
    auto *label = placed(new QLabel(caption, parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void makeToolWindow(QWidget *window, const QString &caption, int left, int top, int width,
                    int height) {
    window->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setWindowTitle(caption);
    setReadableDisabledText(window);
    window->setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
    window->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

void deleteAtQuit(QWidget *window) {
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window,
                     &QObject::deleteLater);
}

void setTabOrderChain(const QList<QWidget *> &widgets) {
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace options
