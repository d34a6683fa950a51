#pragma once
// The older Disag RM component: plain text lines at 2400 Bd. It sends its init
// string when the port opens (and whenever it is set while open), hands every
// received line on as OnData, answers the machine's line "ENDE" with the init
// string again, and watches the DSR line: off for more than 15 s raises
// OnError(1) once, until DSR changes again.
//
// A worker thread owns the port (lines, writes, the DSR look); the DSR changes
// and the lines reach the window thread queued, where the watchdog runs as a timer.
#include "machines/PortWorker.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

// The waits, in one place so that tests can shorten them.
struct Rm3Timings {
    int dsrPollMs = 20;      // how often the worker looks at DSR
    int watchdogMs = 15000;  // DSR off for longer: OnError(1)
    int endeDsrTries = 10;   // after "ENDE": looks at DSR before the init string goes out
    int endeDsrPauseMs = 10; // between those looks
};

class TRm3Com : public QObject {
    Q_OBJECT
public:
    static constexpr qint32 Baudrate = 2400;
    static Rm3Timings& Timings();
    // Tests: DSR from here instead of the line (nullptr: the line again).
    static void setDsrSourceForTests(std::function<std::optional<bool>()> source);

    explicit TRm3Com(QObject* parent = nullptr);
    ~TRm3Com() override; // closes the port

    QString Port() const { return m_port; }
    void SetPort(const QString& name) { m_port = name; }
    bool Connected() const { return m_worker.running(); }
    // Opening writes the init string. False when the port cannot be opened (OpenError()).
    bool SetConnected(bool on);
    QString OpenError() const { return m_openError; }

    QString Einstellstring() const;
    // Stored; written at once (with CR) while the port is open.
    void SetInitString(const QString& text);

signals:
    void OnData(const QString& NewSel); // one line, without its CR
    void OnError(int ErrorCode);        // always 1: DSR off for too long

private:
    void run(platform::ComPort& port, machines::PortWorker& worker);
    void dsrChanged(bool on); // window thread

    QString m_port = QStringLiteral("COM1");
    QString m_openError;
    mutable QMutex m_textMutex; // the worker resends the init string after "ENDE"
    QString m_einstellstring = QStringLiteral("131501121");
    bool m_portOpen = false;
    QTimer m_watchdog;
    machines::PortWorker m_worker;
};
