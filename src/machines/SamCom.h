#pragma once
// The ring-reading machine SAM 4000 on a serial port.
//
// While the port is open a worker thread that owns it polls the machine: the
// start byte, then ENQ every cycle; STX announces a data frame, which is read
// up to ETB, handed on and acknowledged 300 ms later (at once when the port
// closes meanwhile); the end byte goes out when the port closes. The machine gets no settings.
// Bytes left on the line from before a poll are dropped before it. Silence for
// the silence limit, also inside a frame, is reported with OnError
// (ErrorNoAnswer). A frame garbled on the line is neither handed on nor
// acknowledged (the machine sends it again); frames that keep coming garbled
// are reported once with OnError (ErrorDisturbed), the port staying open.
#include "machines/MachineComponent.h"
#include "machines/MachineFrames.h"

namespace sam {
constexpr char STX = 0x02;
constexpr char ENQ = 0x05;
constexpr char ACK = 0x06;
constexpr char NAK = 0x15;
constexpr char ETB = 0x17;
constexpr char Start = char(0xB2);
constexpr char End = char(0xB0);
// Collects a frame from STX up to ETB and the two bytes after it.
machines::FrameCollector frameCollector();
} // namespace sam

// The waits of the protocol, in one place so that tests can shorten them.
struct SamTimings {
    int cycleMs = 10;      // pause before each ENQ
    int ackDelayMs = 300;  // from a frame taken to its ACK
    int silenceMs = 10000; // no answer (to ENQ, or inside a frame) for this long: OnError
    int testStartMs = 10;  // the probe's pause after its start byte
    int testReplyMs = 100; // the probe's wait for the answer to ENQ
};

class TSamCom : public MachineComponent {
    Q_OBJECT
public:
    static constexpr qint32 Baudrate = 9600;
    static SamTimings& Timings();

    explicit TSamCom(QObject* parent = nullptr);
    ~TSamCom() override; // closes the port

    bool Connected() const override { return m_worker.running(); }
    bool SetConnected(bool on) override;

protected:
    qint32 baudRate() const override { return Baudrate; }
    // The start byte, ENQ, and the answer: NAK or ACK is a machine (STX, a
    // waiting frame, is not); then the end byte. `reply` stays empty.
    bool probe(platform::ComPort& port, QString& reply) override;

private:
    void run(platform::ComPort& port, machines::PortWorker& worker);

    machines::PortWorker m_worker;
};
