// A CSV file imported into the master; the master is then exported as CSV and
// that file imported again, which must give the same export.
#include "FuzzSupport.h"

#include "data/QuenStammDaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    if (!fuzz::readMaster(fuzz::dataFile(QStringLiteral("Import.csv")), data, size,
                          ImportStammTlnCsv))
        return 0;
    const QString csv = fuzz::dataFile(QStringLiteral("Export.csv"));
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    const QByteArray bild = fuzz::readFile(csv);
    FUZZ_CHECK(ImportStammTlnCsv(csv) == 1);
    FUZZ_CHECK(WriteStammTln(1, csv) == 1);
    FUZZ_CHECK(fuzz::readFile(csv) == bild);
    return 0;
}
