#include "machines/RikaCom.h"

#include "machines/ByteReader.h"
#include "machines/MachineFrames.h"
#include "platform/ComPort.h"
#include "platform/TextCodec.h"

#include <QThread>
#include <utility>

using machines::ByteReader;

// ---------------------------------------------------------------- commands

namespace rika {

std::optional<QString> command(Setting setting, int value) {
    auto inRange = [&](int lo, int hi) { return value >= lo && value <= hi; };
    switch (setting) {
    case Setting::Serie:
        if (inRange(0, 200))
            return QStringLiteral("S%1").arg(value, 3, 10, QLatin1Char('0'));
        break;
    case Setting::Teiler:
        if (inRange(0, 6500))
            return QStringLiteral("T%1").arg(value, 4, 10, QLatin1Char('0'));
        break;
    case Setting::Teilerfaktor:
        if (inRange(1, 99))
            return QStringLiteral("F%1").arg(value, 2, 10, QLatin1Char('0'));
        break;
    case Setting::Schuss:
        if (inRange(sz1, sz5))
            return QStringLiteral("U%1").arg(value + 1);
        break;
    case Setting::Zehntelwertung:
        if (inRange(zwKZ, zwZRT))
            return QStringLiteral("Z%1").arg(value);
        break;
    }
    return std::nullopt;
}

QByteArray commandFrame(const QString& text) {
    QByteArray bytes(1, ESC);
    bytes += platform::toWin1252(text);
    if (!bytes.endsWith(CR))
        bytes += CR;
    return bytes;
}

machines::FrameCollector frameCollector() {
    return machines::FrameCollector(SOH, EOT, 1, machines::kRikaMaxFrame);
}

} // namespace rika

using namespace rika;

// ---------------------------------------------------------------- settings

bool TRikaConfig::set(Setting setting, int value, int& field) {
    const std::optional<QString> cmd = command(setting, value);
    if (!cmd)
        return false;
    field = value;
    if (m_owner)
        m_owner->SendString(*cmd);
    return true;
}

bool TRikaConfig::SetSerie(int value) {
    return set(Setting::Serie, value, m_serie);
}
bool TRikaConfig::SetTeiler(int value) {
    return set(Setting::Teiler, value, m_teiler);
}
bool TRikaConfig::SetTeilerfaktor(int value) {
    return set(Setting::Teilerfaktor, value, m_teilerfaktor);
}
bool TRikaConfig::SetSchuss(RikaSchuss value) {
    return set(Setting::Schuss, value, m_schuss);
}
bool TRikaConfig::SetZehntelwertung(RikaZehntelwertung value) {
    return set(Setting::Zehntelwertung, value, m_zehntelwertung);
}

void TRikaConfig::SendAllSettings() {
    SetSerie(m_serie);
    SetTeiler(m_teiler);
    SetTeilerfaktor(m_teilerfaktor);
    SetSchuss(Schuss());
    SetZehntelwertung(Zehntelwertung());
}

void TRikaConfig::AssignTo(TRikaConfig& dest) const {
    dest.m_serie = m_serie;
    dest.m_teiler = m_teiler;
    dest.m_teilerfaktor = m_teilerfaktor;
    dest.m_schuss = m_schuss;
    dest.m_zehntelwertung = m_zehntelwertung;
}

// ---------------------------------------------------------------- the component

RikaTimings& TRikaCom::Timings() {
    static RikaTimings timings;
    return timings;
}

TRikaCom::TRikaCom(QObject* parent) : MachineComponent(parent) {}

TRikaCom::~TRikaCom() {
    SetConnected(false);
}

bool TRikaCom::SetConnected(bool on) {
    if (!on) {
        m_worker.stop(); // the worker writes the end byte before the port closes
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
    m_einstellungen.SendAllSettings();
    return true;
}

void TRikaCom::SendString(const QString& text) {
    if (m_worker.running())
        m_worker.post(commandFrame(text));
}

void TRikaCom::postError(int code) {
    QMetaObject::invokeMethod(
        this, [this, code] { emit OnError(code); }, Qt::QueuedConnection);
}

void TRikaCom::run(platform::ComPort& port, machines::PortWorker& worker) {
    const RikaTimings t = Timings();
    ByteReader reader(port, worker.stopRequested());
    char b = 0;
    // Read with the silence limit: a machine that stops answering is reported
    // (and polled again), never waited for in vain.
    const std::function<void()> silent = [this] { postError(); };
    auto next = [&]() {
        const ByteReader::Result r = reader.next(b, t.silenceMs);
        if (r == ByteReader::Result::Silent)
            silent();
        return r;
    };

    // The start byte goes first: no command may reach the machine before it.
    port.write(QByteArray(1, Start));
    if (worker.sleep(t.startReplyMs) && next() == ByteReader::Result::Byte) {
        while (reader.hasInput() && next() == ByteReader::Result::Byte) {
        } // the version text, which only the probe reads
    }

    machines::FrameCollector frame = frameCollector();
    using Step = machines::FrameCollector::Step;
    machines::FrameGate gate;
    // The machine is asked about 20 times a second, not as fast as it answers:
    // its processor and the line are left room. Inside a cycle the worker
    // still wakes on every byte, so a stop ends it at once.
    while (worker.sleep(t.pollPauseMs)) {
        // Each answer is judged from the bytes that follow what asked for it:
        // a byte left from before (noise, a stray byte behind a frame) taken
        // for the answer would leave the real answer, a frame, to the next
        // poll, after which the machine sends the frame again.
        if (std::optional<QByteArray> cmd = worker.takeJob()) {
            reader.dropBeforePoll();
            port.write(*cmd);
            if (next() == ByteReader::Result::Stopped) // the answer, dropped
                break;
        }
        reader.dropBeforePoll();
        port.write(QByteArray(1, SYN));
        if (next() != ByteReader::Result::Byte)
            continue;
        frame.reset();
        Step step = frame.feed(b); // SOH, or nothing to send
        if (step == Step::More)
            step = machines::readRestOfFrame(reader, frame, t.silenceMs, silent);
        // Nothing to send, or stopped or silent inside the frame: a half frame
        // is dropped unacknowledged, so the machine sends it again whole.
        if (step == Step::Outside || step == Step::More)
            continue;
        const QString text = frame.frame();
        if (!gate.admit(step, machines::rikaFrameSound(text),
                        [this] { postError(ErrorDisturbed); }))
            continue;
        QMetaObject::invokeMethod(
            this, [this, text] { emit OnData(text); }, Qt::QueuedConnection);
        port.write(QByteArray(1, FF));
    }
    port.write(QByteArray(1, End));
}

bool TRikaCom::probe(platform::ComPort& port, QString& reply) {
    const RikaTimings t = Timings();
    // Bytes from before the probe are neither the version nor the answer to SYN.
    port.clearInput();
    port.write(QByteArray(1, Start));
    QThread::msleep(quint64(t.testReplyMs));
    reply = platform::fromWin1252(port.read(port.inputCount()));
    // Only the first byte after SYN answers it.
    port.clearInput();
    port.write(QByteArray(1, SYN));
    QThread::msleep(quint64(t.testReplyMs));
    bool found = false;
    if (port.inputCount() > 0) {
        const char answer = port.read(1).at(0);
        found = answer == 0x00 || answer == SOH;
    }
    port.write(QByteArray(1, End));
    QThread::msleep(quint64(t.testEndMs));
    port.read(port.inputCount());
    return found;
}
