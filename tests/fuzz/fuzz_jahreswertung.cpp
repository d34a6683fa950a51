// A result list of the period as the annual ranking reads it: found in the data
// folder, its values collected for the master's participants (every way the
// window computes), put out in every format, and the place of a value to set
// afterwards looked up.
#include "FuzzSupport.h"
#include "JwListen.h"

#include "annual/JwAusgaben.h"
#include "annual/JwNachtrag.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::freshGlobals();
    fixture::stammMitTeilnehmern(12, 3);
    fixture::setzeJwPeriode(QStringLiteral("01.01.16"), QStringLiteral("31.12.16"));
    const QString pfad = fuzz::dataFile(QStringLiteral("Ze160301.erg"));
    fuzz::writeFile(pfad, data, size);

    const uint64_t wahl = fuzz::inputHash(data, size);
    const int scheibe = static_cast<int>(wahl % 15);
    CnfDat.Scheiben[scheibe].Teilereingabe = (wahl >> 4) & 1;
    ZintDat.JwTlnAnzahl = SammleJwErgebnislisten();
    FUZZ_CHECK(JwDateiListe.size() <= 1);
    uint8_t klassen[15];
    for (int k = 0; k < 15; ++k)
        klassen[k] = (wahl >> (8 + k)) & 1;
    ZintDat.AktuelleScheibe = ZintDat.AnzeigeScheibe = scheibe;
    ZintDat.JwAnzahlBeste = static_cast<int>(wahl >> 24 & 3);
    ZintDat.JwMindestanzahl = static_cast<int>(wahl >> 26 & 3);
    ZintDat.JwWenigerErgebnisse = static_cast<uint8_t>(wahl >> 28 & 3);
    for (const bool sortiert : {false, true}) {
        TJwErgebnis e = BerechneJahreswertung(JwEingabenAusGlobalen(scheibe, klassen, sortiert));
        FUZZ_CHECK(e.berechnet);
        for (const _jwtln& z : e.zeilen)
            FUZZ_CHECK(z.Ergebnis.size() == JwDateiListe.size());
        TakeOverJwResult(std::move(e));
        const TJwAusgabeDaten d = JwAusgabeDatenAusGlobalen();
        ErstelleJwText(d);
        ErstelleJwCsv(d);
        ErstelleJwHtml(d);
        ErstelleJwDbf(d);
    }

    ZintDat.NachtragTlnNr = static_cast<int>(wahl >> 32 & 15);
    const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(scheibe);
    if (const auto stelle = JwNachtragStelle(pfad, ziel)) {
        FUZZ_CHECK(stelle->offset >= 0 && stelle->offset + 4 <= qint64(size));
        FUZZ_CHECK(WriteJwNachtrag(pfad, ziel, 4711));
        FUZZ_CHECK(JwNachtragStelle(pfad, ziel)->wert == 4711);
    }
    return 0;
}
