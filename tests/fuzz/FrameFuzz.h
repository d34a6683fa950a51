#pragma once
// The two polled machines' frames are fuzzed alike: the line's bytes collected
// into frames as the component does (its collector, fed every byte), each
// frame's shots read and queued as the ring counter queues them, a sound frame
// holding every shot it states; and the input read as one frame text too.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "machines/MachineFrames.h"

namespace fuzz {

struct FrameKind {
    machines::FrameCollector (*collector)();
    qsizetype maxLength;
    int (*shotCount)(const QString&);
    QList<machines::FrameShot> (*readShots)(const QString&);
    bool (*sound)(const QString&);
    bool sam;
};

void fuzzFrames(const FrameKind& kind, const uint8_t* data, std::size_t size);

} // namespace fuzz
