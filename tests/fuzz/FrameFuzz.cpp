#include "FrameFuzz.h"

#include "FuzzSupport.h"
#include "platform/TextCodec.h"
#include "scoring/ShotReaders.h"

namespace fuzz {
namespace {

void readFrame(const FrameKind& kind, const QString& frame) {
    const QList<machines::FrameShot> schuesse = kind.readShots(frame);
    FUZZ_CHECK(schuesse.size() <= std::max(0, kind.shotCount(frame)));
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

    // The component: wait for the start byte, then feed until the frame is whole
    // or dropped; bytes between frames are answers it does not read.
    machines::FrameCollector collector(kind.start, kind.end, kind.maxLength);
    bool imRahmen = false;
    for (const char b : bytes) {
        if (!imRahmen) {
            if (b == kind.start) {
                collector.reset();
                imRahmen = true;
            }
            continue;
        }
        const auto schritt = collector.feed(b);
        if (schritt == machines::FrameCollector::Step::More)
            continue;
        imRahmen = false;
        if (schritt == machines::FrameCollector::Step::Complete) {
            const QString frame = collector.frame();
            FUZZ_CHECK(frame.size() <= kind.maxLength);
            readFrame(kind, frame);
        }
    }
}

} // namespace fuzz
