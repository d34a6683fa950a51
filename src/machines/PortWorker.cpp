#include "machines/PortWorker.h"

#include <QDeadlineTimer>
#include <QThread>
#include <future>

namespace machines {

namespace {
std::function<void()>& beforeBody() {
    static std::function<void()> hook;
    return hook;
}
} // namespace

void PortWorker::setBeforeBodyForTests(std::function<void()> hook) {
    beforeBody() = std::move(hook);
}

PortWorker::~PortWorker() {
    stop();
}

bool PortWorker::start(const QString& portName, qint32 baudRate, Body body, QString* errorText,
                       AtOpen atOpen) {
    stop();
    m_stop = false;
    m_wake = false;
    {
        QMutexLocker lock(&m_jobMutex);
        m_jobs.clear();
    }
    std::promise<QString> opened; // empty text: open
    std::future<QString> openResult = opened.get_future();
    m_thread.reset(QThread::create([this, portName, baudRate, atOpen, body = std::move(body),
                                    opened = std::move(opened)]() mutable {
        // The port lives and dies in this thread (its notifiers belong here).
        platform::ComPort port;
        if (!port.open(portName, baudRate)) {
            opened.set_value(port.errorText());
            return;
        }
        // Before the caller hears that the port is open: cleared later, the
        // first part of a telegram sent meanwhile would go and its rest be
        // read as a telegram of its own.
        if (atOpen == AtOpen::ClearInput)
            port.clearInput();
        opened.set_value(QString());
        if (beforeBody())
            beforeBody()();
        body(port, *this);
        port.close();
    }));
    m_thread->start();
    const QString error = openResult.get();
    if (!error.isEmpty()) {
        m_thread->wait();
        m_thread.reset();
        if (errorText)
            *errorText = error;
        return false;
    }
    return true;
}

void PortWorker::stop() {
    if (!m_thread)
        return;
    m_stop = true;
    m_wake = true;
    m_thread->wait();
    m_thread.reset();
}

void PortWorker::post(const QByteArray& job) {
    {
        QMutexLocker lock(&m_jobMutex);
        m_jobs.push_back(job);
    }
    m_wake = true;
}

std::optional<QByteArray> PortWorker::takeJob() {
    QMutexLocker lock(&m_jobMutex);
    if (m_jobs.empty())
        return std::nullopt;
    QByteArray job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

bool PortWorker::sleep(int ms) const {
    QDeadlineTimer deadline(ms);
    while (!m_stop.load()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return true;
        QThread::msleep(quint64(std::min<qint64>(left, 5)));
    }
    return false;
}

} // namespace machines
