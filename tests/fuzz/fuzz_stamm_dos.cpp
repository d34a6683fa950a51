// An old DOS participants file imported over the master, then the master
// written as dBASE and read back.
#include "FuzzSupport.h"

#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::frischeGlobals();
    const QString pfad = fuzz::datei(QStringLiteral("TEILNEHM.DAT"));
    fuzz::schreibe(pfad, data, size);
    const TStammTabelle vorher = StammTln;
    if (ImportStammTlnAltDat(pfad) != 1) {
        FUZZ_CHECK(fuzz::stammGleich(vorher)); // refused: the master stays as it was
        return 0;
    }
    fuzz::pruefeStamm();
    fuzz::stammAlsDbaseZurueck();
    return 0;
}
