// A CSV file imported into the master; the master is then exported as CSV and
// that file imported again, which must give the same export.
#include "FuzzSupport.h"

#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::frischeGlobals();
    if (!fuzz::stammGelesen(fuzz::datei(QStringLiteral("Import.csv")), data, size,
                            ImportStammTlnCsv))
        return 0;
    const QString csv = fuzz::datei(QStringLiteral("Export.csv"));
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    const QByteArray bild = fuzz::lies(csv);
    FUZZ_CHECK(ImportStammTlnCsv(csv) == 1);
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    FUZZ_CHECK(fuzz::lies(csv) == bild);
    return 0;
}
