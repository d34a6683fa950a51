// The settings file "Quenstd.kfg" as the program loads it at start, then what
// the settings steer: a club evening ranked and put out under every print
// profile of the file. Written and read back, the block must stay the same.
#include "FuzzSupport.h"
#include "ListenFixture.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/TextCodec.h"

#include <cstring>

namespace {

// The club evening of the tests, taken once: its header and records.
struct Abend {
    _ergkopf kopf;
    TErgebnisListe liste;
};
const Abend& vereinsabend() {
    static const Abend abend = [] {
        fuzz::freshGlobals();
        BaueVereinsabend();
        platform::toFeld(ErgKopf.Kennung, ZintDat.ErgKennung0704);
        return Abend{ErgKopf, ErgebnisListe};
    }();
    return abend;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const Abend& abend = vereinsabend();
    fuzz::freshGlobals();
    fuzz::writeFile(ZintDat.KfgDateiPfad, data, size);
    if (LadeEinstellungen(kOhneBildschirm) != 1)
        return 0;
    RepariereSchussFarben();
    for (int k = 0; k < 15; ++k) {
        Klassenname(CnfDat.Klassenbezeichnungen, k);
        Klassenname(CnfDat.Klassenbezeichnungen2, k);
        ScheibenspiegelName(CnfDat.Scheiben[k].Scheibenspiegel);
        StreifentypName(CnfDat.Scheiben[k].Streifentyp);
    }
    MaschinenName(CnfDat.Maschinentyp);
    FUZZ_CHECK(KlasseBegrenzt(200) < 15 && Klasse2Begrenzt(200) < 15);

    ErgKopf = abend.kopf;
    ErgebnisListe = abend.liste;
    fuzz::evaluateList(fuzz::inputHash(data, size));

    const QString zurueck = fuzz::dataFile(QStringLiteral("Zurueck.kfg"));
    FUZZ_CHECK(WriteEinstellungen(zurueck) == 1);
    const QByteArray bild = fuzz::readFile(zurueck);
    FUZZ_CHECK(bild.size() == qsizetype(sizeof CnfDat));
    SetStandardEinstellungen(kOhneBildschirm);
    FUZZ_CHECK(ReadEinstellungen(zurueck) == 1);
    FUZZ_CHECK(std::memcmp(&CnfDat, bild.constData(), sizeof CnfDat) == 0);
    return 0;
}
