#pragma once
// Reads a polled machine's answers one byte at a time on the worker thread
// that owns the port, with a silence limit and the worker's stop request.
#include "platform/ComPort.h"

#include <QByteArray>
#include <atomic>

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

private:
    platform::ComPort& m_port;
    const std::atomic<bool>& m_stop;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
};

} // namespace machines
