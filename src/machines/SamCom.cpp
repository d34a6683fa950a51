#include "machines/SamCom.h"

#include "machines/ByteReader.h"
#include "machines/MachineFrames.h"
#include "platform/ComPort.h"

#include <QThread>

using machines::ByteReader;
using Step = machines::FrameCollector::Step;
using namespace sam;

machines::FrameCollector sam::frameCollector() {
    return machines::FrameCollector(STX, ETB, machines::kSamMaxFrame);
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
    while (worker.sleep(t.cycleMs)) {
        port.write(QByteArray(1, ENQ));
        const ByteReader::Result answer = reader.next(b, t.silenceMs);
        if (answer == ByteReader::Result::Silent) {
            QMetaObject::invokeMethod(
                this, [this] { emit OnError(0); }, Qt::QueuedConnection);
            continue;
        }
        if (answer != ByteReader::Result::Byte || b != STX)
            continue; // NAK: nothing to send
        // Inside a frame the machine is not hurried: only a stop ends the wait.
        frame.reset();
        Step step = Step::More;
        while (step == Step::More && reader.next(b, 0) == ByteReader::Result::Byte)
            step = frame.feed(b);
        if (step == Step::More)
            break; // stopped: the half frame is dropped
        if (reader.next(b, 0) != ByteReader::Result::Byte ||
            reader.next(b, 0) != ByteReader::Result::Byte)
            break; // the two bytes after ETB
        if (step == Step::Complete) {
            const QString text = frame.frame();
            QMetaObject::invokeMethod(
                this, [this, text] { emit OnData(text); }, Qt::QueuedConnection);
        }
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
