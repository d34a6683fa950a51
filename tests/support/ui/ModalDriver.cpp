#include "ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs) {
    auto* timer = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // The modal window that is open now is not the next one: the action waits for
    // another window, or for this one to be closed and shown anew. Otherwise, on a
    // loaded machine, the timer could fire before the new window is up and hand
    // the action the window that opened it.
    auto vorher = std::make_shared<QPointer<QWidget>>(QApplication::activeModalWidget());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, started, action, timeoutMs, vorher] {
        QWidget* modal = QApplication::activeModalWidget();
        if (*vorher && (!(*vorher)->isVisible() || (modal && modal != *vorher)))
            *vorher = nullptr;
        if (modal && modal->isVisible() && modal != *vorher) {
            timer->stop();
            timer->deleteLater();
            // Keys reach a window's shortcuts (F1, Alt+letter) only once it is the
            // active window, which a loaded machine may make it a moment late.
            // Acts anyway after the wait: the action's own checks then report.
            if (!modal->isActiveWindow() && !QTest::qWaitForWindowActive(modal, 2000))
                qWarning("the modal window did not become active");
            action(modal);
        } else if (started->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
