#include "ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// Long enough for a window that closes through a queued call or a worker on a
// loaded machine; short against the test's timeout.
int closeBoundMs = 15000;

// The windows in which a driver's action is running, innermost last.
QList<QPointer<QWidget>>& driven() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// Closes every modal window, from the top down, so that every event loop the
// test waits in returns; one that refuses to close is hidden, which ends its
// event loop as well.
void closeModalWindows() {
    for (int guard = 0; guard < 20; ++guard) {
        const QPointer<QWidget> top(QApplication::activeModalWidget());
        if (!top)
            return;
        top->close();
        if (top && top->isVisible())
            top->hide();
    }
}

void startModalWatch() {
    auto* timer = new QTimer(qApp);
    auto top = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QElapsedTimer>();
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [top, since] {
        QWidget* now = QApplication::activeModalWidget();
        if (!now || !now->isVisible()) {
            *top = nullptr;
            return;
        }
        if (now != *top || driven().contains(now)) {
            *top = now;
            since->start();
            return;
        }
        if (QTest::currentTestFailed()) {
            closeModalWindows();
        } else if (since->elapsed() > closeBoundMs) {
            const QString what =
                QStringLiteral("Fenster \"%1\" blieb offen, ohne bedient zu werden")
                    .arg(now->objectName());
            QTest::qFail(qPrintable(what), __FILE__, __LINE__);
            closeModalWindows();
        }
    });
    timer->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startModalWatch)

ModalCloseBound::ModalCloseBound(int ms) : m_before(closeBoundMs) {
    closeBoundMs = ms;
}

ModalCloseBound::~ModalCloseBound() {
    closeBoundMs = m_before;
}

bool waitUntilActive(QWidget* window, int timeoutMs) {
    const QPointer<QWidget> w(window);
    // The application's active window, or the window with the focus itself (a
    // window shown again keeps the focus without being made active anew).
    const auto active = [&w] {
        return !w || w->isActiveWindow() ||
               (w->window()->windowHandle() &&
                QGuiApplication::focusWindow() == w->window()->windowHandle());
    };
    return QTest::qWaitFor(active, timeoutMs) && w;
}

void driveModal(QWidget* window, const std::function<void()>& action) {
    driven().append(window);
    action();
    driven().removeLast();
}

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
            driveModal(modal, [&] {
                if (!waitUntilActive(modal, kAktivFristMs))
                    qWarning("the modal window did not become active");
                action(modal);
            });
        } else if (started->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
