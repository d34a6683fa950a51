// The older master "QuenStammTln.dat", read at start when there is no dBASE
// master, and the master it gives written as dBASE and read back.
#include "FuzzSupport.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    fuzz::writeFile(ZintDat.StammDatPfad, data, size);
    if (ReadStammTlnDat() != 0)
        return 0;
    fuzz::checkMaster();
    fuzz::masterDbaseRoundTrip();
    return 0;
}
