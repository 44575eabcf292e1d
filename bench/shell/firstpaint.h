#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Ends the program once the main window, or a widget in it, has been painted the first time, so
// that a whole-process timing measures the start up to the first drawing.
class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint() {
        m_clock.start();
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window())) {
            m_seen = true;
            // From the application's construction to the first paint, without loading and exit.
            std::printf("first paint after %.2f ms\n", double(m_clock.nsecsElapsed()) / 1e6);
            // After the paint is flushed to the screen.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
    bool m_seen = false;
};
