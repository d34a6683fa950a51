// A CSV file imported into the master; the master is then exported as CSV and
// that file imported again, which must give the same export.
#include "FuzzSupport.h"

#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::frischeGlobals();
    const QString pfad = fuzz::datei(QStringLiteral("Import.csv"));
    fuzz::schreibe(pfad, data, size);
    const TStammTabelle vorher = StammTln;
    if (ImportStammTlnCsv(pfad) != 1) {
        FUZZ_CHECK(fuzz::stammGleich(vorher)); // refused: the master stays as it was
        return 0;
    }
    fuzz::pruefeStamm();
    const QString csv = fuzz::datei(QStringLiteral("Export.csv"));
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    const QByteArray bild = fuzz::lies(csv);
    FUZZ_CHECK(ImportStammTlnCsv(csv) == 1);
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    FUZZ_CHECK(fuzz::lies(csv) == bild);
    return 0;
}
