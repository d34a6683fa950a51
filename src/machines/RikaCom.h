#pragma once
// The ring-reading machine Rika SAG 1 on a serial port.
//
// TRikaConfig holds the five settings the machine is sent as commands;
// TRikaCom polls the machine on a worker thread that owns the port: the start
// byte, then one cycle after another (a queued command, SYN, the answer, a data
// frame when the machine announces one), and the end byte when the port closes.
// Bytes left on the line from before a poll are dropped before it. A frame
// garbled on the line is neither handed on nor taken (the machine sends it
// again); frames that keep coming garbled are reported once with OnError
// (ErrorDisturbed), the port staying open.
#include "machines/MachineComponent.h"
#include "machines/MachineFrames.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class TRikaCom;

enum RikaSchuss : uint8_t { sz1, sz2, sz3, sz4, sz5 };
enum RikaZehntelwertung : uint8_t { zwKZ, zwZR, zwZT, zwZRT };

namespace rika {
constexpr char SOH = 0x01;
constexpr char EOT = 0x04;
constexpr char FF = 0x0C; // taken: after each data frame
constexpr char CR = 0x0D;
constexpr char SYN = 0x16;
constexpr char ESC = 0x1B;
constexpr char Start = char(0xD3);
constexpr char End = char(0xD0);

enum class Setting { Serie, Teiler, Teilerfaktor, Schuss, Zehntelwertung };
// The command that sets `setting` to `value`, or nothing when the machine does
// not take that value (Serie 0-200, Teiler 0-6500, Teilerfaktor 1-99,
// Schuss and Zehntelwertung their enumeration's ordinals).
std::optional<QString> command(Setting setting, int value);
// ESC + text + CR (no second CR when the text ends with one).
QByteArray commandFrame(const QString& text);
// Collects a frame from SOH up to EOT and the byte after it.
machines::FrameCollector frameCollector();
} // namespace rika

// The machine's settings. A setter stores an accepted value and has the owner
// send its command (while the port is open); a value out of range is neither
// stored nor sent. Window thread only.
class TRikaConfig {
public:
    explicit TRikaConfig(TRikaCom* owner = nullptr) : m_owner(owner) {}

    int Serie() const { return m_serie; }
    int Teiler() const { return m_teiler; }
    int Teilerfaktor() const { return m_teilerfaktor; }
    RikaSchuss Schuss() const { return RikaSchuss(m_schuss); }
    RikaZehntelwertung Zehntelwertung() const { return RikaZehntelwertung(m_zehntelwertung); }

    // False when the value is out of range (and then kept as it was).
    bool SetSerie(int value);
    bool SetTeiler(int value);
    bool SetTeilerfaktor(int value);
    bool SetSchuss(RikaSchuss value);
    bool SetZehntelwertung(RikaZehntelwertung value);

    // Sends all five, in the order Serie, Teiler, Teilerfaktor, Schuss, Zehntelwertung.
    void SendAllSettings();
    // Copies the five values into `dest` without its setters: nothing is sent.
    void AssignTo(TRikaConfig& dest) const;

private:
    bool set(rika::Setting setting, int value, int& field);

    int m_serie = 10;
    int m_teiler = 0;
    int m_teilerfaktor = 1;
    int m_schuss = sz1;
    int m_zehntelwertung = zwKZ;
    TRikaCom* m_owner;
};

// The waits of the protocol, in one place so that tests can shorten them.
struct RikaTimings {
    int startReplyMs = 100; // after the start byte, before the version is read
    int silenceMs = 10000;  // no answer for this long: OnError, polling goes on
    int testReplyMs = 100;  // the probe's waits for the version and for the SYN answer
    int testEndMs = 10;     // after the probe's end byte
    int pollPauseMs = 50;   // from the end of one poll cycle to the next
};

class TRikaCom : public MachineComponent {
    Q_OBJECT
public:
    static constexpr qint32 Baudrate = 9600;
    static RikaTimings& Timings();

    explicit TRikaCom(QObject* parent = nullptr);
    ~TRikaCom() override; // closes the port

    bool Connected() const override { return m_worker.running(); }
    // Opening starts the polling and queues the five settings commands.
    bool SetConnected(bool on) override;

    TRikaConfig& Einstellungen() { return m_einstellungen; }
    const TRikaConfig& Einstellungen() const { return m_einstellungen; }
    void SetEinstellungen(const TRikaConfig& source) { source.AssignTo(m_einstellungen); }

    // Queues a command for the machine; sent before the next SYN. Nothing
    // happens while the port is closed.
    void SendString(const QString& text);

protected:
    qint32 baudRate() const override { return Baudrate; }
    // The start byte, the version reply, SYN and its answer (0x00 or SOH: a
    // machine), the end byte. `reply` is the version text as received.
    bool probe(platform::ComPort& port, QString& reply) override;

private:
    void run(platform::ComPort& port, machines::PortWorker& worker);
    void postError(int code = ErrorNoAnswer);

    TRikaConfig m_einstellungen{this};
    machines::PortWorker m_worker;
};
