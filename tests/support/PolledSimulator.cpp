/*
 * Plays a polled machine by reacting byte by byte to what the program sends: session bytes reset
 * the frame in flight, each poll is answered after answerDelay() with a half frame, a garbage
 * byte, the front queued frame or the nothing byte, and the taken byte pops the front frame.
 * Setters and counters run in the test's thread and lock mutex(), the lock the simulator thread
 * holds around onBytes(), so a setting made between polls is seen whole by the next one. One-shot
 * faults are used up by the sending that carries them.
 */
#include "PolledSimulator.h"

#include "RikaSimulator.h"
#include "SamSimulator.h"

#include <utility>

PolledSimulator::PolledSimulator(const Bytes& bytes) : m_bytes(bytes) {}

// Stops the thread before this class's members go, since the thread's onBytes() reads the queue
// and counters declared here.
PolledSimulator::~PolledSimulator() {
    stopThread();
}

QByteArray PolledSimulator::wire(const QByteArray& frame) const {
    return m_bytes.frameStart + frame + m_bytes.frameEnd + m_bytes.trailer;
}

void PolledSimulator::queueFrame(const QByteArray& frame) {
    queueFrames({frame});
}

void PolledSimulator::queueFrames(const QList<QByteArray>& frames) {
    QMutexLocker lock(&mutex());
    for (const QByteArray& f : frames)
        m_frames.push_back(f);
}

void PolledSimulator::queueHalfFrame(const QByteArray& frame) {
    QMutexLocker lock(&mutex());
    m_halfFrame = frame.left(frame.size() / 2);
}

void PolledSimulator::breakOffNextFrame(int characters) {
    QMutexLocker lock(&mutex());
    m_breakOff = characters;
}

void PolledSimulator::strayAfterNextFrame(const QByteArray& bytes) {
    QMutexLocker lock(&mutex());
    m_stray = bytes;
}

void PolledSimulator::garbleNextSendings(int count) {
    QMutexLocker lock(&mutex());
    m_garble = count;
}

void PolledSimulator::dropTrailerOfNextFrame() {
    QMutexLocker lock(&mutex());
    m_noTrailer = true;
}

QByteArray PolledSimulator::noise(int count) {
    static const QByteArray kNoise("\x7F\x03x\xFF\x11;\x80\x0D");
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += kNoise.at(i % kNoise.size());
    return out;
}

void PolledSimulator::setRepeatUntaken(bool repeat) {
    QMutexLocker lock(&mutex());
    m_repeatUntaken = repeat;
}

void PolledSimulator::setSilent(bool silent) {
    QMutexLocker lock(&mutex());
    m_silent = silent;
}

void PolledSimulator::setDelayMs(int ms) {
    QMutexLocker lock(&mutex());
    m_delayMs = ms;
}

void PolledSimulator::setRandom(quint32 seed, double lateShare, int lateMs, double garbageShare) {
    QMutexLocker lock(&mutex());
    m_random = true;
    m_rng.seed(seed);
    m_lateShare = lateShare;
    m_lateMs = lateMs;
    m_garbageShare = garbageShare;
}

int PolledSimulator::polls() const {
    QMutexLocker lock(&mutex());
    return m_polls;
}

int PolledSimulator::sessions() const {
    QMutexLocker lock(&mutex());
    return m_sessions;
}

int PolledSimulator::garbageSent() const {
    QMutexLocker lock(&mutex());
    return m_garbage;
}

int PolledSimulator::framesSent() const {
    QMutexLocker lock(&mutex());
    return m_framesSent;
}

int PolledSimulator::taken() const {
    QMutexLocker lock(&mutex());
    return m_taken;
}

int PolledSimulator::pending() const {
    QMutexLocker lock(&mutex());
    return int(m_frames.size());
}

QList<qint64> PolledSimulator::takenAfterMs() const {
    QMutexLocker lock(&mutex());
    return m_takenAfterMs;
}

// Late only in random mode: with lateShare 0.25 about a quarter of polls draw 1 to lateMs (at
// least 1 when lateMs is 0). Every draw advances the seeded generator, so one seed and the same
// program bytes give the same answers.
int PolledSimulator::answerDelay() {
    if (m_random && std::uniform_real_distribution<double>(0, 1)(m_rng) < m_lateShare)
        return std::uniform_int_distribution<int>(1, std::max(m_lateMs, 1))(m_rng);
    return m_delayMs;
}

QByteArray PolledSimulator::garbage() {
    // One byte in place of one: the program reads one answer per poll, so
    // garbage never shifts the answers that follow. Never a frame's start byte.
    static const char kGarbage[] = {0x03, 0x7F, 'x', ';', char(0xFF), char(0x80), 0x11, 0x0D};
    return QByteArray(
        1, kGarbage[std::uniform_int_distribution<int>(0, int(sizeof kGarbage) - 1)(m_rng)]);
}

// Clearing m_inFlight makes the front frame, still queued, eligible at the next poll; a half frame
// not yet sent is dropped.
void PolledSimulator::endSession() {
    m_inFlight = false; // an untaken frame goes out again next session
    m_halfFrame.clear();
}

void PolledSimulator::onBytes(const QByteArray& bytes) {
    for (char c : bytes) {
        if (c == m_bytes.sessionStart) {
            ++m_sessions;
            endSession();
            if (!m_silent)
                onSessionStart();
        } else if (c == m_bytes.sessionEnd) {
            endSession();
        } else if (c == m_bytes.poll) {
            ++m_polls;
            if (m_silent)
                continue;
            const int d = answerDelay();
            // A half frame goes before garbage and queued frames and is sent once; it is never
            // queued, so nothing more of it follows.
            if (!m_halfFrame.isEmpty()) {
                writeAfter(d, m_bytes.frameStart + m_halfFrame);
                m_halfFrame.clear();
            } else if (m_random &&
                       std::uniform_real_distribution<double>(0, 1)(m_rng) < m_garbageShare) {
                writeAfter(d, garbage()); // not ready, whether a frame waits or not
                ++m_garbage;
            } else if ((!m_inFlight || m_repeatUntaken) && !m_frames.empty()) {
                QByteArray text = m_frames.front();
                // Frames of 28 characters or fewer go out unchanged and leave the garble count as
                // it is.
                if (m_garble > 0 && text.size() > 28) {
                    --m_garble;
                    text[28] = 'x'; // the first character of the shot count
                }
                QByteArray out = wire(text);
                if (std::exchange(m_noTrailer, false))
                    out.chop(m_bytes.trailer.size());
                // Cut from the ungarbled front frame and put before the whole sending: with 5 and
                // ABCDEFGH the line gets start ABCDE, start ABCDEFGH, end, trailer.
                if (m_breakOff >= 0)
                    out.prepend(m_bytes.frameStart + m_frames.front().left(m_breakOff));
                m_breakOff = -1;
                out += std::exchange(m_stray, QByteArray());
                writeAfter(d, out);
                ++m_framesSent;
                m_inFlight = true;
                // When the answer is due; a poll at 100 ms with delay 20 and a taken byte at 135
                // ms records 15.
                m_inFlightSentMs = nowMs() + d;
            } else {
                writeAfter(d, QByteArray(1, m_bytes.nothing));
            }
        } else if (c == m_bytes.taken && m_inFlight) {
            m_frames.pop_front();
            m_inFlight = false;
            ++m_taken;
            m_takenAfterMs.append(nowMs() - m_inFlightSentMs);
        } else if (!m_silent) {
            onOtherByte(c);
        }
    }
}

// Type 2 gives the Rika simulator; every other value gives the SAM simulator.
std::unique_ptr<PolledSimulator> polledSimulator(int maschinentyp) {
    if (maschinentyp == 2)
        return std::make_unique<RikaSimulator>();
    return std::make_unique<SamSimulator>();
}
