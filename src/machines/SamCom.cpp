#include "machines/SamCom.h"

#include "machines/ByteReader.h"
#include "machines/MachineFrames.h"
#include "platform/ComPort.h"

#include <QThread>
#include <utility>

using machines::ByteReader;
using Step = machines::FrameCollector::Step;
using namespace sam;

machines::FrameCollector sam::frameCollector() {
    return machines::FrameCollector(STX, ETB, 2, machines::kSamMaxFrame);
}

SamTimings& TSamCom::Timings() {
    static SamTimings timings;
    return timings;
}

TSamCom::TSamCom(QObject* parent) : MachineComponent(parent) {}

TSamCom::~TSamCom() {
    SetConnected(false);
}

bool TSamCom::SetConnected(bool on) {
    if (!on) {
        m_worker.stop(); // the worker writes the end byte before the port closes
        return true;
    }
    if (Connected())
        return true;
    m_openError.clear();
    return m_worker.start(
        m_port, Baudrate,
        [this](platform::ComPort& port, machines::PortWorker& worker) { run(port, worker); },
        &m_openError);
}

void TSamCom::run(platform::ComPort& port, machines::PortWorker& worker) {
    const SamTimings t = Timings();
    ByteReader reader(port, worker.stopRequested());
    machines::FrameCollector frame = frameCollector();
    char b = 0;
    port.write(QByteArray(1, Start));
    // Every read has the silence limit, inside a frame too: a machine that
    // stops sending, or a line that goes away, is reported (and polled again),
    // never waited for in vain.
    auto postError = [this](int code) {
        QMetaObject::invokeMethod(
            this, [this, code] { emit OnError(code); }, Qt::QueuedConnection);
    };
    const std::function<void()> silent = [&] { postError(ErrorNoAnswer); };
    machines::FrameGate gate;
    while (worker.sleep(t.cycleMs)) {
        // The answer is judged from the bytes after the ENQ: a byte left from
        // before (noise, a stray byte behind a frame) taken for it would leave
        // the real answer, a frame, to the next poll, after which the machine
        // sends the frame again.
        reader.dropBeforePoll();
        port.write(QByteArray(1, ENQ));
        if (const ByteReader::Result r = reader.next(b, t.silenceMs);
            r != ByteReader::Result::Byte) {
            if (r == ByteReader::Result::Silent)
                silent();
            continue;
        }
        frame.reset();
        Step step = frame.feed(b); // STX, or NAK: nothing to send
        if (step == Step::More)
            step = machines::readRestOfFrame(reader, frame, t.silenceMs, silent);
        // Stopped or silent inside the frame: the half frame is dropped and
        // not acknowledged, so the machine sends it again whole.
        if (step == Step::Outside || step == Step::More)
            continue;
        const QString text = frame.frame();
        if (!gate.admit(step, machines::samFrameSound(text), [&] { postError(ErrorDisturbed); }))
            continue;
        QMetaObject::invokeMethod(
            this, [this, text] { emit OnData(text); }, Qt::QueuedConnection);
        // A frame handed on is always acknowledged, also when the port is
        // closed during the pause: else the machine sends it again to the
        // next session and its shots count twice.
        const bool goOn = worker.sleep(t.ackDelayMs);
        port.write(QByteArray(1, ACK));
        if (!goOn)
            break;
    }
    port.write(QByteArray(1, End));
}

bool TSamCom::probe(platform::ComPort& port, QString& reply) {
    const SamTimings t = Timings();
    reply.clear();
    port.write(QByteArray(1, Start));
    QThread::msleep(quint64(t.testStartMs));
    // Only the first byte after ENQ answers it: bytes from before (noise, the
    // rest of a frame sent to an earlier session) are no sign of a machine.
    port.clearInput();
    port.write(QByteArray(1, ENQ));
    QThread::msleep(quint64(t.testReplyMs));
    bool found = false;
    if (port.inputCount() > 0) {
        const char answer = port.read(1).at(0);
        found = answer == NAK || answer == ACK;
    }
    port.write(QByteArray(1, End));
    return found;
}
