/*
 * Copies whatever the port holds into m_buffer and hands it out one byte at a time, serving the
 * buffer before reading the port again so the bytes keep their order. next waits in slices of at
 * most 50 ms so the stop flag is checked between them. readRestOfFrame drives a FrameCollector
 * with next and switches to the trailer wait once the end byte is taken.
 */
#include "machines/ByteReader.h"

#include <QDeadlineTimer>

namespace machines {

bool ByteReader::hasInput() {
    return m_pos < m_buffer.size() || m_port.inputCount() > 0;
}

ByteReader::Result ByteReader::next(char& byte, int silenceMs) {
    // A silenceMs of 0 or less makes the deadline endless, so next then returns only Byte or
    // Stopped.
    QDeadlineTimer deadline(silenceMs > 0 ? qint64(silenceMs) : -1);
    for (;;) {
        if (m_stop.load())
            return Result::Stopped;
        if (m_pos < m_buffer.size()) {
            byte = m_buffer.at(m_pos++);
            return Result::Byte;
        }
        if (m_port.inputCount() > 0) {
            m_buffer = m_port.read(m_port.inputCount());
            m_pos = 0;
            // Loops back so the stop flag is checked again before the first new byte is handed
            // out.
            continue;
        }
        if (deadline.hasExpired())
            return Result::Silent;
        // With 120 ms left the waits are 50, 50 and then 20 ms, with a stop check between each.
        const qint64 left =
            deadline.isForever() ? 50 : std::min<qint64>(deadline.remainingTime(), 50);
        m_port.waitForInput(int(left), &m_stop);
    }
}

void ByteReader::drain() {
    m_buffer.clear();
    m_pos = 0;
    m_port.read(m_port.inputCount());
}

void ByteReader::dropBeforePoll() {
    // Unread buffered bytes count as dropped; with nothing dropped, the function returns at the
    // first check without waiting.
    bool dropped = m_pos < m_buffer.size();
    m_buffer.clear();
    m_pos = 0;
    const QDeadlineTimer limit(kDropLimitMs);
    for (;;) {
        if (m_port.inputCount() > 0) {
            m_port.read(m_port.inputCount());
            dropped = true;
            continue;
        }
        // Ends when a kQuietMs wait brings nothing, when stop is set or when kDropLimitMs has
        // passed since the start.
        if (!dropped || m_stop.load() || limit.hasExpired() ||
            !m_port.waitForInput(kQuietMs, &m_stop))
            return;
    }
}

FrameCollector::Step readRestOfFrame(ByteReader& reader, FrameCollector& frame, int silenceMs,
                                     const std::function<void()>& onSilence) {
    using Step = FrameCollector::Step;
    char b = 0;
    for (;;) {
        const bool trailer = frame.inTrailer();
        switch (reader.next(b, trailer ? kTrailerWaitMs : silenceMs)) {
        case ByteReader::Result::Byte:
            if (const Step step = frame.feed(b); step != Step::More)
                return step;
            break;
        case ByteReader::Result::Silent:
            // Silence in the trailer ends the frame at its end byte; silence in the text calls
            // onSilence and leaves the collector as it is.
            if (trailer)
                return frame.endWithoutTrailer();
            onSilence();
            return Step::More;
        case ByteReader::Result::Stopped:
            return Step::More;
        }
    }
}

} // namespace machines
