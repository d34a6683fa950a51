/*
 * Gives PolledSimulator the SAM script bytes and runs its thread for the object's lifetime.
 */
#include "SamSimulator.h"

SamSimulator::SamSimulator()
    : PolledSimulator(
          {char(0xB2), char(0xB0), 0x05, 0x06, 0x02, 0x17, QByteArray("\x30\x31"), 0x15}) {
    startThread();
}

SamSimulator::~SamSimulator() {
    stopThread();
}
