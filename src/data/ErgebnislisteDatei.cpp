#include "data/ErgebnislisteDatei.h"

#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <cstring>
#include <memory>

namespace {

bool kennungIst(const _ergkopf& kopf, const QString& text) {
    return !text.isEmpty() && platform::fromFeld(kopf.Kennung) == text;
}

template <typename Satz> qsizetype ganzeSaetze(qsizetype bytes) {
    return bytes / static_cast<qsizetype>(sizeof(Satz));
}

} // namespace

TErgKennungen ErgKennungenAktuell() {
    return {ZintDat.ErgKennung0704, ZintDat.ErgKennung0601};
}

_ergsatz ErgSatzAus0601(const _ergsatz0601& alt) {
    _ergsatz neu;
    std::memset(&neu, 0, sizeof neu);
    // Number, name, sex, birth date, club and the two classes lie alike in both layouts.
    std::memcpy(&neu, &alt, offsetof(_ergsatz, Bloecke));
    for (int k = 0; k < 15; ++k) {
        std::memcpy(neu.Bloecke[k].Serien, alt.Bloecke[k].Serien, sizeof neu.Bloecke[k].Serien);
        neu.Bloecke[k].JwErgebnis = alt.Bloecke[k].JwErgebnis;
        std::memcpy(neu.Bloecke[k].Teiler, alt.Bloecke[k].Teiler, sizeof neu.Bloecke[k].Teiler);
    }
    return neu;
}

TErgebnislisteDatei LeseErgebnislisteDatei(const QString& path, ErgLesen umfang,
                                           const TErgKennungen& kennungen) {
    TErgebnislisteDatei ergebnis;
    const auto datei =
        platform::readWholeFile(path, umfang == ErgLesen::NurKopf ? sizeof(_ergkopf) : -1);
    if (!datei)
        return ergebnis;
    ergebnis.geoeffnet = true;
    ergebnis.kopfBytes = std::min<qsizetype>(datei->size(), sizeof(_ergkopf));
    std::memcpy(&ergebnis.kopf, datei->constData(), static_cast<std::size_t>(ergebnis.kopfBytes));
    if (kennungIst(ergebnis.kopf, kennungen.v0704))
        ergebnis.version = ErgVersion::V0704;
    else if (kennungIst(ergebnis.kopf, kennungen.v0601))
        ergebnis.version = ErgVersion::V0601;
    if (umfang == ErgLesen::NurKopf || ergebnis.version == ErgVersion::Unbekannt)
        return ergebnis;

    const char* saetze = datei->constData() + ergebnis.kopfBytes;
    const qsizetype rest = datei->size() - ergebnis.kopfBytes;
    if (ergebnis.version == ErgVersion::V0704) {
        const auto anzahl = static_cast<std::size_t>(ganzeSaetze<_ergsatz>(rest));
        ergebnis.saetze.resize(anzahl);
        std::memcpy(ergebnis.saetze.data(), saetze, anzahl * sizeof(_ergsatz));
    } else {
        const auto anzahl = static_cast<std::size_t>(ganzeSaetze<_ergsatz0601>(rest));
        ergebnis.saetze.reserve(anzahl);
        auto alt = std::make_unique<_ergsatz0601>();
        for (std::size_t i = 0; i < anzahl; ++i) {
            std::memcpy(alt.get(), saetze + sizeof(_ergsatz0601) * i, sizeof(_ergsatz0601));
            ergebnis.saetze.push_back(ErgSatzAus0601(*alt));
        }
    }
    return ergebnis;
}

int ErgDateiDatum(const QString& name) {
    if (name.size() < 8)
        return -1;
    int zahl = 0;
    for (int i = 2; i < 8; ++i) {
        const QChar c = name.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        zahl = zahl * 10 + (c.unicode() - '0');
    }
    return zahl;
}

int VergleicheErgDateiDatum(const QString& a, const QString& b) {
    const int da = ErgDateiDatum(a);
    const int db = ErgDateiDatum(b);
    return da > db ? -1 : (da < db ? 1 : 0);
}
