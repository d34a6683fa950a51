#pragma once
// The two polled machines' frames are fuzzed alike: the line's bytes collected
// into frames as the component does (start byte, bytes up to the end byte, the
// cap), each frame's shots read and queued as the ring counter queues them; and
// the input read as one frame text too.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "machines/MachineFrames.h"

namespace fuzz {

struct FrameArt {
    char start;
    char ende;
    qsizetype max;
    int (*anzahl)(const QString&);
    QList<machines::FrameShot> (*lies)(const QString&);
    bool sam;
};

void fuzzeRahmen(const FrameArt& art, const uint8_t* data, std::size_t size);

} // namespace fuzz
