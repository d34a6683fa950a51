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

// Whether the shot at p stands whole in the frame: its last field (ending at
// p + 22) lies inside it, or it is the frame's last shot, its Teiler "?" at
// p + `teilerOffset` (not measured: the shot has no position) and the frame
// ends right after it, at most blanks and the line's end following.
bool shotPresent(const QString& frame, qsizetype p, qsizetype teilerOffset) {
    if (p + 22 <= frame.size())
        return true;
    const qsizetype frage = p + teilerOffset - 1; // 0-based
    if (frage >= frame.size() || frame.at(frage) != u'?')
        return false;
    QStringView rest = QStringView(frame).mid(frage + 1);
    if (rest.endsWith(u';'))
        rest.chop(1);
    return rest.trimmed().isEmpty();
}

// The stated shots that stand whole in the frame, counted from the first.
int presentShots(const QString& frame, int stated, qsizetype firstPos, qsizetype teilerOffset) {
    int n = 0;
    while (n < stated && shotPresent(frame, firstPos + 24 * n, teilerOffset))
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
    const int n = presentShots(frame, rikaShotCount(frame), 33, 4);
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
    const int n = presentShots(frame, samShotCount(frame), 32, 5);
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

namespace {

// The stated count is a number (a blank field: none, as the machine writes a
// frame without shots) and every stated shot stands whole in the frame.
std::optional<int> soundCount(const QString& frame, qsizetype from, qsizetype to,
                              qsizetype firstPos, qsizetype teilerOffset) {
    const QStringView text = field(frame, from, to);
    if (text.isEmpty() && frame.size() >= to)
        return 0;
    const auto n = platform::parseInt(text);
    if (!n || *n < 0 || presentShots(frame, int(*n), firstPos, teilerOffset) != *n)
        return std::nullopt;
    return int(*n);
}

// A ring of 0 to 10.9, its whole ring field agreeing with its tenths.
bool soundRing(int whole, std::optional<std::int64_t> tenths) {
    return tenths && *tenths >= 0 && *tenths <= 109 && whole == *tenths / 10;
}

// A Teiler that is "?" (not measured: the shot has no position either), or a
// number with a position of two whole numbers.
bool soundTeilerAndPosition(const QString& frame, qsizetype teilerFrom, qsizetype teilerTo,
                            int decimals, qsizetype xFrom, qsizetype xTo, qsizetype yFrom,
                            qsizetype yTo) {
    const QStringView teiler = field(frame, teilerFrom, teilerTo);
    if (teiler.startsWith(u'?'))
        return true;
    const auto t = platform::parseScaled(teiler, decimals);
    return t && *t >= 0 && platform::parseInt(field(frame, xFrom, xTo)) &&
           platform::parseInt(field(frame, yFrom, yTo));
}

} // namespace

bool rikaFrameSound(const QString& frame) {
    const std::optional<int> n = soundCount(frame, 29, 31, 33, 4);
    if (!n)
        return false;
    for (int k = 0; k < *n; ++k) {
        const qsizetype p = 33 + 24 * k;
        if (!soundRing(intField(frame, p, p + 1, 0), platform::parseInt(field(frame, p, p + 2))) ||
            !soundTeilerAndPosition(frame, p + 4, p + 8, 1, p + 10, p + 15, p + 17, p + 22))
            return false;
    }
    return true;
}

bool samFrameSound(const QString& frame) {
    const std::optional<int> n = soundCount(frame, 29, 30, 32, 5);
    if (!n)
        return false;
    for (int k = 0; k < *n; ++k) {
        const qsizetype p = 32 + 24 * k;
        if (frame.at(p - 1) != u'?' && !soundRing(intField(frame, p, p + 1, 0),
                                                  platform::parseScaled(field(frame, p, p + 3), 1)))
            return false;
        if (!soundTeilerAndPosition(frame, p + 5, p + 10, 2, p + 12, p + 16, p + 18, p + 22))
            return false;
    }
    return true;
}

FrameCollector::FrameCollector(char startByte, char endByte, int trailerLength, qsizetype maxLength)
    : m_start(startByte), m_end(endByte), m_trailerLength(trailerLength), m_max(maxLength) {}

FrameCollector::Step FrameCollector::feed(char byte) {
    switch (m_state) {
    case State::Outside:
        if (byte != m_start)
            return Step::Outside;
        m_text.clear();
        m_state = State::Text;
        return Step::More;
    case State::Trailer:
        if (--m_trailerLeft > 0)
            return Step::More;
        break;
    case State::Text:
    case State::Overflow:
        if (byte == m_start) { // broken off: the frame begins anew
            m_text.clear();
            m_state = State::Text;
            return Step::More;
        }
        if (byte == m_end) {
            m_overflowed = m_state == State::Overflow;
            m_trailerLeft = m_trailerLength;
            m_state = State::Trailer;
            if (m_trailerLeft > 0)
                return Step::More;
            break;
        }
        if (m_state == State::Overflow)
            return Step::More;
        if (m_text.size() >= m_max) {
            m_text.clear();
            m_state = State::Overflow;
            return Step::More;
        }
        m_text.append(byte == '\r' ? ';' : byte);
        return Step::More;
    }
    m_state = State::Outside;
    return m_overflowed ? Step::Dropped : Step::Complete;
}

FrameCollector::Step FrameCollector::endWithoutTrailer() {
    if (m_state != State::Trailer)
        return Step::More;
    m_state = State::Outside;
    return m_overflowed ? Step::Dropped : Step::Complete;
}

QString FrameCollector::frame() const {
    return platform::fromWin1252(m_text);
}

void FrameCollector::reset() {
    m_text.clear();
    m_state = State::Outside;
    m_overflowed = false;
}

} // namespace machines
