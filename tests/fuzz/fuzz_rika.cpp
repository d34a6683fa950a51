// The Rika SAG 1 data frames (start byte SOH, end byte EOT).
#include "FrameFuzz.h"
#include "machines/RikaCom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::FrameKind kind{rika::frameCollector,     machines::kRikaMaxFrame,
                                      machines::rikaShotCount,  machines::readRikaFrame,
                                      machines::rikaFrameSound, false};
    fuzz::fuzzFrames(kind, data, size);
    return 0;
}
