#pragma once
// A SAM 4000 on the far end of a pseudo-terminal: it answers ENQ with STX and
// a data frame (STX, text, ETB, two more bytes) or with NAK, and takes a frame
// with ACK. See PolledSimulator for the script.
#include "PolledSimulator.h"

class SamSimulator : public PolledSimulator {
public:
    SamSimulator();
    ~SamSimulator() override;
};
