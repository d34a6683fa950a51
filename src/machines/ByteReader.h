#pragma once
// Reads a polled machine's answers one byte at a time on the worker thread
// that owns the port, with a silence limit and the worker's stop request.
#include "machines/MachineFrames.h"
#include "platform/ComPort.h"

#include <QByteArray>
#include <atomic>
#include <functional>

namespace machines {

class ByteReader {
public:
    enum class Result { Byte, Stopped, Silent };

    ByteReader(platform::ComPort& port, const std::atomic<bool>& stop)
        : m_port(port), m_stop(stop) {}

    // The next byte; `silenceMs` 0 waits without limit. Stopped as soon as the
    // stop request is set, Silent when nothing came within `silenceMs`.
    Result next(char& byte, int silenceMs);
    bool hasInput();
    void drain(); // drops what is waiting
    // Drops what is waiting before a poll: bytes left from before it (noise, a
    // stray byte behind a frame, the rest of an answer) are no answer to it.
    // An answer still coming in is dropped whole: after something was dropped,
    // input is dropped until the line has been quiet for kQuietMs (at most
    // kDropLimitMs in all). A clean line waits for nothing.
    void dropBeforePoll();
    static constexpr int kQuietMs = 20;
    static constexpr int kDropLimitMs = 1000;

private:
    platform::ComPort& m_port;
    const std::atomic<bool>& m_stop;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
};

// Reads the rest of a frame whose start byte `frame` has taken: its text up to
// the end byte, each byte within `silenceMs` (else `onSilence` is called), then
// the trailer bytes, which follow the end byte at once: a trailer that does not
// come within kTrailerWaitMs ends the frame at its end byte. Returns what the
// collector made of it; More when the reader stopped or the machine fell
// silent inside the frame.
FrameCollector::Step readRestOfFrame(ByteReader& reader, FrameCollector& frame, int silenceMs,
                                     const std::function<void()>& onSilence);

} // namespace machines
