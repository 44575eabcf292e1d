#pragma once

#include "platform/textbox.h"
#include "shell/find/findcommands.h"
#include "shell/find/findnext.h"
#include "shell/find/frmfind.h"
#include "shell/find/searchstate.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace findtest {

// The Find dialog's controls, by the objectNames the program knows them by.
template <typename T> T *control(const frmFind *dialog, const QString &name) {
    T *found = dialog->findChild<T *>(name);
    if (!found)
        qFatal("frmFind has no %s", qPrintable(name));
    return found;
}
inline QPushButton *findButton(const frmFind *dialog) {
    return control<QPushButton>(dialog, QStringLiteral("cmdFind"));
}
inline QPushButton *cancelButton(const frmFind *dialog) {
    return control<QPushButton>(dialog, QStringLiteral("cmdcancel"));
}
inline QLabel *findWhatLabel(const frmFind *dialog) {
    return control<QLabel>(dialog, QStringLiteral("Label1"));
}
inline QAbstractButton *directionOption(const frmFind *dialog, int index) {
    return control<QAbstractButton>(dialog, QStringLiteral("optDirection(%1)").arg(index));
}

// A stand-in for a document window: one text area and the two Find entries.
class Document : public QWidget {
public:
    explicit Document(const QString &text) {
        auto *layout = new QVBoxLayout(this);
        text1 = new platform::TextBox(this);
        text1->setObjectName(QStringLiteral("Text1"));
        text1->setText(text);
        layout->addWidget(text1);
        mnuFind = new QAction(QStringLiteral("&Find"), this);
        mnuFindNext = new QAction(QStringLiteral("Find &Next"), this);
        mnuFindNext->setShortcut(Qt::Key_F3);
        addAction(mnuFind);
        addAction(mnuFindNext);
        find::wireDocument(mnuFind, mnuFindNext, text1);
    }

    platform::TextBox *text1 = nullptr;
    QAction *mnuFind = nullptr;
    QAction *mnuFindNext = nullptr;
};

// What a message box showed.
struct Message {
    QString text;
    QString shown; // the text as it reads on the screen
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers every message box with OK as soon as it is up, and remembers what it showed.
class MessageWatcher : public QObject {
public:
    MessageWatcher() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            messages.append({box->text(), shownText(box), box->windowTitle(), box->icon(),
                             box->standardButtons()});
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
        m_timer.start();
    }

    QList<Message> messages;

private:
    // What the box's label renders: text that Qt takes for markup loses its tags.
    static QString shownText(const QMessageBox *box) {
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!label)
            return {};
        const bool markup =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        return markup ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                      : label->text();
    }

    QTimer m_timer;
};

// A main window with an MDI area, as the documents live in it.
struct MainWindow {
    MainWindow() {
        window.resize(640, 480);
        area = new QMdiArea(&window);
        window.setCentralWidget(area);
        window.show();
    }

    Document *addDocument(const QString &text) {
        auto *doc = new Document(text);
        QMdiSubWindow *sub = area->addSubWindow(doc);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        activate(doc);
        return doc;
    }

    void activate(Document *doc) {
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(doc->parentWidget()));
        doc->text1->setFocus();
    }

    QMainWindow window;
    QMdiArea *area = nullptr;
};

inline void resetSearchState() {
    find::searchState() = find::SearchState{};
}

// Deletes a closed Find dialog now, as the event loop would.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace findtest
