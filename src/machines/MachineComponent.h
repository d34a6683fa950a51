#pragma once
// What every ring-reading machine component offers the windows that use it
// (the ring counter, training, the machine settings dialog), whatever the
// family: a port to open and close, a probe, and the machine's readings, its
// silence and its edit requests as signals in the window thread.
//
// Every component does its port work on a worker thread (machines/PortWorker)
// and hands results back by queued calls to itself, so the signals arrive in
// the thread that owns the component, in the machine's order, and never after
// the component is gone.
#include "machines/PortWorker.h"

#include <QObject>
#include <QString>
#include <memory>

namespace platform {
class ComPort;
}

// The values of the settings' `Maschinentyp`.
enum class MachineType : int { DisagRm2 = 0, DisagRm3 = 1, RikaSag1 = 2, Sam4000 = 3, None = 4 };

class MachineComponent : public QObject {
    Q_OBJECT
public:
    // OnError's codes. The machine did not answer: the windows close the port.
    // The machine answers, but what it sends keeps failing the check (the
    // transmission is disturbed): the port stays open, and a reading that
    // passes is read as usual.
    static constexpr int ErrorNoAnswer = 0;
    static constexpr int ErrorDisturbed = 1;

    explicit MachineComponent(QObject* parent = nullptr);
    ~MachineComponent() override; // ends a probe still running

    QString Port() const { return m_port; }
    void SetPort(const QString& name) { m_port = name; }

    virtual bool Connected() const = 0;
    // Opens (the family's start-up exchange follows) or closes the port. False
    // when the port cannot be opened; OpenError() then says why.
    virtual bool SetConnected(bool on) = 0;
    QString OpenError() const { return m_openError; }

    // Probes for the machine on Port() in the calling thread, the port closed
    // before and after. False when the machine does not answer, the port cannot
    // be opened (OpenError() set) or the component's own port is open. `reply`
    // is what the machine said of itself (Disag: its model, Rika: its version).
    bool Test();
    bool Test(QString& reply);
    // The same probe on a worker thread: returns at once, and TestFinished
    // follows in this thread. False, and no signal, when it cannot start (the
    // port cannot be opened: OpenError() set; or the port is open or a probe runs).
    bool StartTest();
    // StartTest, waiting for its end in a local event loop: the calling thread
    // keeps handling its events (a window keeps painting) meanwhile.
    bool TestOnWorker(QString& reply);
    bool TestRunning() const { return m_testWorker.running(); }

signals:
    // One reading (a telegram or frame text) of the machine.
    void OnData(const QString& NewSel);
    // The machine did not answer, or its transmission is disturbed (the codes above).
    void OnError(int ErrorCode);
    // Disag only: the machine asks to check shot `Schussnr`; the handler may change `Ringwert`.
    void OnEdit(int Schussnr, QString& Ringwert);
    void TestFinished(bool found, const QString& reply);

protected:
    virtual qint32 baudRate() const = 0;
    // The family's probe on an open port (any thread; touches no member state).
    virtual bool probe(platform::ComPort& port, QString& reply) = 0;

    QString m_port = QStringLiteral("COM1");
    QString m_openError;

private:
    machines::PortWorker m_testWorker;
};

// A component of the family of `maschinentyp` (0 to 3), or nullptr for "none"
// (4) and for any value a damaged settings file may hold.
std::unique_ptr<MachineComponent> createMachine(int maschinentyp, QObject* parent = nullptr);
