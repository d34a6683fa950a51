// The SAM 4000 data frames (start byte STX, end byte ETB).
#include "FrameFuzz.h"
#include "machines/SamCom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::FrameKind kind{sam::frameCollector,     machines::kSamMaxFrame,
                                      machines::samShotCount,  machines::readSamFrame,
                                      machines::samFrameSound, true};
    fuzz::fuzzFrames(kind, data, size);
    return 0;
}
