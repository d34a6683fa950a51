#include "FrameFuzz.h"

#include "FuzzSupport.h"
#include "platform/TextCodec.h"
#include "scoring/ShotReaders.h"

namespace fuzz {
namespace {

void readFrame(const FrameKind& kind, const QString& frame) {
    const QList<machines::FrameShot> schuesse = kind.readShots(frame);
    FUZZ_CHECK(schuesse.size() <= std::max(0, kind.shotCount(frame)));
    if (kind.sound(frame))
        FUZZ_CHECK(schuesse.size() == kind.shotCount(frame));
    for (const machines::FrameShot& s : schuesse) {
        bool frage = false;
        const _rikadaten d = kind.sam ? SamDaten(s, &frage) : RikaDaten(s, &frage);
        TeilerAufZehner(d.TeilerWert);
    }
}

} // namespace

void fuzzFrames(const FrameKind& kind, const uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readFrame(kind, platform::fromWin1252(bytes));

    // The component: every byte of the line through its collector.
    machines::FrameCollector collector = kind.collector();
    auto delivered = [&](machines::FrameCollector::Step step) {
        if (step == machines::FrameCollector::Step::Complete) {
            const QString frame = collector.frame();
            FUZZ_CHECK(frame.size() <= kind.maxLength);
            readFrame(kind, frame);
        }
    };
    for (const char b : bytes)
        delivered(collector.feed(b));
    // The line falls quiet: a frame whose trailer did not come is taken at its end byte.
    delivered(collector.endWithoutTrailer());
}

} // namespace fuzz
