/*
 * Drives a line-based machine on a serial port through a PortWorker thread. The settings line is
 * written when the port opens and again after each "ENDE" line. Incoming bytes are joined into
 * CR-terminated lines, with NUL bytes skipped, and each line goes to the window thread as OnData.
 * DSR is watched: while it stays off for watchdogMs, a single-shot timer emits OnError(1).
 */
#include "machines/Rm3Com.h"

#include "platform/ComPort.h"
#include "platform/TextCodec.h"

#include <QThread>

namespace {

// Guards the test DSR source, which tests set while the worker thread reads it.
QMutex g_dsrMutex;
std::function<std::optional<bool>()> g_dsrSource;

// An empty result is a failed look; run() then keeps the last known state.
std::optional<bool> readDsr(platform::ComPort& port) {
    {
        QMutexLocker lock(&g_dsrMutex);
        if (g_dsrSource)
            return g_dsrSource();
    }
    return port.dataSetReady();
}

QByteArray zeile(const QString& text) {
    return platform::toWin1252(text) + '\r';
}

} // namespace

Rm3Timings& TRm3Com::Timings() {
    static Rm3Timings timings;
    return timings;
}

void TRm3Com::setDsrSourceForTests(std::function<std::optional<bool>()> source) {
    QMutexLocker lock(&g_dsrMutex);
    g_dsrSource = std::move(source);
}

TRm3Com::TRm3Com(QObject* parent) : QObject(parent) {
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { emit OnError(1); });
}

TRm3Com::~TRm3Com() {
    SetConnected(false);
}

// m_portOpen is cleared first so that dsrChanged calls still queued from the worker do nothing
// after closing.
bool TRm3Com::SetConnected(bool on) {
    if (!on) {
        m_portOpen = false;
        m_watchdog.stop();
        m_worker.stop();
        return true;
    }
    if (Connected())
        return true;
    m_openError.clear();
    if (!m_worker.start(
            m_port, Baudrate,
            [this](platform::ComPort& port, machines::PortWorker& worker) { run(port, worker); },
            &m_openError))
        return false;
    m_portOpen = true;
    // The settings line is the first job, written in the worker's first loop pass.
    m_worker.post(zeile(Einstellstring()));
    return true;
}

QString TRm3Com::Einstellstring() const {
    QMutexLocker lock(&m_textMutex);
    return m_einstellstring;
}

// The text is stored even while the port is closed, and is sent at the next open or after "ENDE".
void TRm3Com::SetInitString(const QString& text) {
    {
        QMutexLocker lock(&m_textMutex);
        m_einstellstring = text;
    }
    if (m_portOpen)
        m_worker.post(zeile(text));
}

void TRm3Com::dsrChanged(bool on) {
    if (!m_portOpen)
        return;
    // DSR coming back stops the watch, and each drop restarts it, so OnError(1) needs an unbroken
    // watchdogMs of DSR off.
    m_watchdog.stop();
    if (!on)
        m_watchdog.start(Timings().watchdogMs);
}

void TRm3Com::run(platform::ComPort& port, machines::PortWorker& worker) {
    const Rm3Timings t = Timings();
    QByteArray line;
    std::optional<bool> dsr = readDsr(port);
    while (!worker.stopRequested()) {
        // Cleared before jobs are taken, so a post() after takeJob() sets the flag again and ends
        // the wait below.
        worker.clearWake();
        while (std::optional<QByteArray> job = worker.takeJob())
            port.write(*job);
        for (char c : port.read(port.inputCount())) {
            if (c == 0)
                continue;
            if (c != '\r') {
                line.append(c);
                continue;
            }
            const QString text = platform::fromWin1252(line);
            line.clear();
            // Waits at most endeDsrTries × endeDsrPauseMs for DSR, then sends the settings line
            // either way.
            if (text == QLatin1String("ENDE")) {
                // The machine may still be busy: give DSR a moment to come.
                for (int i = 0; i < t.endeDsrTries && readDsr(port) != true; ++i)
                    worker.sleep(t.endeDsrPauseMs);
                port.write(zeile(Einstellstring()));
            }
            QMetaObject::invokeMethod(
                this, [this, text] { emit OnData(text); }, Qt::QueuedConnection);
        }
        // A failed look tells nothing: the last state read stays, so the next
        // good look is no change and cannot start a second watch.
        const std::optional<bool> now = readDsr(port);
        if (now && now != dsr) {
            const bool on = *now;
            QMetaObject::invokeMethod(
                this, [this, on] { dsrChanged(on); }, Qt::QueuedConnection);
            dsr = now;
        }
        // Waiting only when input is empty, for at most dsrPollMs, keeps DSR looked at that often.
        if (port.inputCount() == 0)
            port.waitForInput(t.dsrPollMs, &worker.wakeRequested());
    }
}
