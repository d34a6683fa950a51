// An old DOS participants file imported over the master, then the master
// written as dBASE and read back.
#include "FuzzSupport.h"

#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    if (fuzz::readMaster(fuzz::dataFile(QStringLiteral("TEILNEHM.DAT")), data, size,
                         [](const QString& path) { return ImportStammTlnAltDat(path); }))
        fuzz::masterDbaseRoundTrip();
    return 0;
}
