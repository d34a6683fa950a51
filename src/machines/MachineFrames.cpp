#include "machines/MachineFrames.h"

#include "platform/NumText.h"
#include "platform/TextCodec.h"

namespace machines {

namespace {

// Characters from..to (1-based, inclusive), blanks trimmed.
QStringView field(const QString& frame, qsizetype from, qsizetype to) {
    return QStringView(frame).mid(from - 1, to - from + 1).trimmed();
}

int intField(const QString& frame, qsizetype from, qsizetype to, int fallback) {
    const auto v = platform::parseScaled(field(frame, from, to), 0);
    if (!v || *v > INT32_MAX || *v < INT32_MIN)
        return fallback;
    return int(*v);
}

// The Teiler in hundredths is the field's value times 10^decimals, read
// exactly: "23.45" times 100 is 2345, never 2344.
void readTeiler(FrameShot& shot, const QString& frame, qsizetype from, qsizetype to, int decimals) {
    const QStringView text = field(frame, from, to);
    const auto v = text.startsWith(u'?') ? std::nullopt : platform::parseScaled(text, decimals);
    shot.teilerMeasured = v.has_value();
    shot.TeilerWert = v ? double(*v) : kTeilerNotMeasured;
}

// Shots whose last field (ending at p + 22) lies inside the frame.
int presentShots(const QString& frame, int stated, qsizetype firstPos) {
    int n = 0;
    while (n < stated && firstPos + 24 * n + 22 <= frame.size())
        ++n;
    return n;
}

} // namespace

int rikaShotCount(const QString& frame) {
    return std::max(intField(frame, 29, 31, 0), 0);
}

int samShotCount(const QString& frame) {
    return std::max(intField(frame, 29, 30, 0), 0);
}

QList<FrameShot> readRikaFrame(const QString& frame) {
    QList<FrameShot> shots;
    const int n = presentShots(frame, rikaShotCount(frame), 33);
    for (int k = 0; k < n; ++k) {
        const qsizetype p = 33 + 24 * k;
        FrameShot s;
        s.Ring = intField(frame, p, p + 1, 0);
        s.RingZehntel = intField(frame, p, p + 2, 0);
        // Ten times the value: the field holds tenths of the Teiler's hundredths.
        readTeiler(s, frame, p + 4, p + 8, 1);
        s.X = intField(frame, p + 10, p + 15, 1000);
        s.Y = intField(frame, p + 17, p + 22, 1000);
        shots.append(s);
    }
    return shots;
}

QList<FrameShot> readSamFrame(const QString& frame) {
    QList<FrameShot> shots;
    const int n = presentShots(frame, samShotCount(frame), 32);
    for (int k = 0; k < n; ++k) {
        const qsizetype p = 32 + 24 * k;
        FrameShot s;
        s.ringMissing = frame.at(p - 1) == u'?';
        if (!s.ringMissing) {
            s.Ring = intField(frame, p, p + 1, 0);
            const auto tenths = platform::parseScaled(field(frame, p, p + 3), 1);
            s.RingZehntel = tenths ? int(*tenths) : 0;
        }
        readTeiler(s, frame, p + 5, p + 10, 2);
        s.X = intField(frame, p + 12, p + 16, 1000);
        s.Y = intField(frame, p + 18, p + 22, 1000);
        shots.append(s);
    }
    return shots;
}

FrameCollector::FrameCollector(char startByte, char endByte, qsizetype maxLength)
    : m_start(startByte), m_end(endByte), m_max(maxLength) {}

FrameCollector::Step FrameCollector::feed(char byte) {
    if (byte == m_end) {
        if (m_overflow) {
            m_overflow = false;
            m_text.clear();
            return Step::Dropped;
        }
        return Step::Complete;
    }
    if (m_overflow) {
        if (byte == m_start) // a new frame begins
            m_overflow = false;
        return Step::More;
    }
    if (m_text.size() >= m_max) {
        m_text.clear();
        m_overflow = true;
        return Step::More;
    }
    m_text.append(byte == '\r' ? ';' : byte);
    return Step::More;
}

QString FrameCollector::frame() const {
    return platform::fromWin1252(m_text);
}

void FrameCollector::reset() {
    m_text.clear();
    m_overflow = false;
}

} // namespace machines
