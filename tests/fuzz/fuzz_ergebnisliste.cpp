// A result list file (V0704, or the older V0601 that is converted on opening) as
// the list window opens it: read, ranked and counted in every way the windows
// offer, then written whole and read back, which must give the same file again.
#include "FuzzSupport.h"

#include "data/QuenErgebnisliste.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    const QString pfad = fuzz::dataFile(QStringLiteral("Ze260307.erg"));
    fuzz::writeFile(pfad, data, size);
    const int gelesen = ReadErgebnisliste(pfad);
    if (gelesen != 1) {
        // Nothing of a list that was not opened may stay behind.
        FUZZ_CHECK(ErgebnisListe.Count() == 0);
        return 0;
    }
    FUZZ_CHECK(ErgKennungAktuell(ErgKopf));
    fuzz::evaluateList(fuzz::inputHash(data, size));

    const QString zurueck = fuzz::dataFile(QStringLiteral("Ze260308.erg"));
    FUZZ_CHECK(WriteErgebnisliste(zurueck) == 1);
    // A converted older list reads back as it was converted: both layouts drop a
    // number repeated side by side alike.
    const QByteArray bild = fuzz::readFile(zurueck);
    FUZZ_CHECK(bild.size() == ErgSatzOffset(ErgebnisListe.Count()));
    const int anzahl = ErgebnisListe.Count();
    FUZZ_CHECK(ReadErgebnisliste(zurueck) == 1);
    FUZZ_CHECK(ErgebnisListe.Count() == anzahl);
    FUZZ_CHECK(WriteErgebnisliste(zurueck) == 1);
    FUZZ_CHECK(fuzz::readFile(zurueck) == bild);
    // Each record stored in place lands on its own slot.
    for (int i = 0; i < ErgebnisListe.Count(); ++i)
        FUZZ_CHECK(WriteErgebnisSatz(zurueck, i) == 1);
    FUZZ_CHECK(WriteErgebnislisteKopf(zurueck) == 1);
    FUZZ_CHECK(fuzz::readFile(zurueck) == bild);
    return 0;
}
