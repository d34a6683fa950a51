#pragma once
// The thread that owns an open machine port. It opens the port, does all its
// reading and writing, and closes it when it ends, so that no two threads ever
// share a port. Other threads hand it jobs (telegrams, commands) through post()
// and end it with stop(), which returns only after the port is closed.
#include "platform/ComPort.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QThread;

namespace machines {

class PortWorker {
public:
    // Runs in the worker thread while the port is open; returns when
    // stopRequested() is set (or when it has nothing more to do).
    using Body = std::function<void(platform::ComPort& port, PortWorker& worker)>;

    PortWorker() = default;
    ~PortWorker(); // stop()
    PortWorker(const PortWorker&) = delete;
    PortWorker& operator=(const PortWorker&) = delete;

    // What the port's input holds when it opens: kept, or cleared before start()
    // returns, so that whatever the machine sends from then on is read whole.
    enum class AtOpen { KeepInput, ClearInput };

    // Starts the thread and waits until it has opened the port. False, with
    // the reason in errorText, when the port cannot be opened; no thread is left then.
    bool start(const QString& portName, qint32 baudRate, Body body, QString* errorText,
               AtOpen atOpen = AtOpen::KeepInput);
    // Runs in the worker thread between reporting the port open and the body (for
    // tests that act on the line in that moment); empty: nothing.
    static void setBeforeBodyForTests(std::function<void()> hook);
    // Asks the body to end, waits for the thread; the port is closed on return.
    void stop();
    bool running() const { return m_thread != nullptr; }

    void post(const QByteArray& job);    // any thread
    std::optional<QByteArray> takeJob(); // worker thread

    // Set by stop(); a send in progress ends at its next look at it.
    const std::atomic<bool>& stopRequested() const { return m_stop; }
    // Set by stop() and by post(): ends an idle wait for input.
    const std::atomic<bool>& wakeRequested() const { return m_wake; }
    void clearWake() { m_wake = false; }
    // Sleeps `ms` unless a stop request comes first; false when it did.
    bool sleep(int ms) const;

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_wake{false};
    QMutex m_jobMutex;
    std::deque<QByteArray> m_jobs;
};

} // namespace machines
