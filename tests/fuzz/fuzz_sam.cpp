// The SAM 4000 data frames (start byte STX, end byte ETB).
#include "FrameFuzz.h"
#include "machines/SamCom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const fuzz::FrameArt art{
        sam::STX, sam::ETB, machines::kSamMaxFrame, machines::samShotCount, machines::readSamFrame,
        true};
    fuzz::fuzzeRahmen(art, data, size);
    return 0;
}
