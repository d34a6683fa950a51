// The master "QuenStammTln.dbf" as the program loads it at start, then what the
// master is used for (the CSV export, a new list of its participants), and
// written back: read again, the master writes the same file.
#include "FuzzSupport.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    if (!fuzz::readMaster(ZintDat.StammDbfPfad, data, size,
                          [](const QString& path) { return ReadStammTlnDbf(path); }))
        return 0;
    FUZZ_CHECK(WriteStammTln(1, fuzz::dataFile(QStringLiteral("Stamm.csv"))) == 1);
    QFile::remove(fuzz::dataFile(QStringLiteral("Ze260307.erg")));
    FUZZ_CHECK(ErgebnislisteAnlegen(QStringLiteral("07.03.26"), QStringLiteral("Probe")).ok);
    fuzz::masterDbaseRoundTrip();
    return 0;
}
