/*
 * Reads result list files into a plain value. leseEinmal opens one file, reads the header and
 * picks the layout by the version text in it. It then reads the records either straight into the
 * vector or one at a time through ErgSatzAus0601. LeseErgebnislisteDatei wraps that single attempt
 * in the platform's retry helper. ErgDateiDatum and VergleicheErgDateiDatum order list files by
 * the date in their names.
 */
#include "data/ErgebnislisteDatei.h"

#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <algorithm>

#include <cstring>
#include <memory>

namespace {

// An empty version text never matches, so a zeroed header cannot pass for a layout whose text is
// unset.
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
    // Zeroed first, so every member the old layout has no value for is 0 in the result.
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

namespace {

bool leseEinmal(const QString& path, ErgLesen umfang, const TErgKennungen& kennungen,
                TErgebnislisteDatei& ziel) {
    // Every field is reset because the retry loop, and readers of many files, call this again on
    // the same `ziel`. Without the reset, values left from an earlier attempt would survive a
    // failed one.
    ziel.geoeffnet = false;
    ziel.kopfBytes = 0;
    std::memset(&ziel.kopf, 0, sizeof ziel.kopf);
    ziel.version = ErgVersion::Unbekannt;
    ziel.satzAbgeschnitten = false;
    ziel.lesefehler = false;
    ziel.saetze.clear(); // keeps its storage for the next file

    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    ziel.geoeffnet = true;
    const qint64 groesse = f.size();
    // A file shorter than the header reads only its own bytes; the rest of `kopf` stays zero from
    // the reset above.
    ziel.kopfBytes = std::min<qint64>(groesse, sizeof ziel.kopf);
    if (!platform::readFully(f, reinterpret_cast<char*>(&ziel.kopf), ziel.kopfBytes)) {
        std::memset(&ziel.kopf, 0, sizeof ziel.kopf);
        ziel.lesefehler = true;
        return true;
    }
    if (kennungIst(ziel.kopf, kennungen.v0704))
        ziel.version = ErgVersion::V0704;
    else if (kennungIst(ziel.kopf, kennungen.v0601))
        ziel.version = ErgVersion::V0601;
    // Records are read only for a known layout with a whole header; in every other case `saetze`
    // stays empty.
    if (umfang == ErgLesen::NurKopf || ziel.version == ErgVersion::Unbekannt ||
        ziel.kopfBytes < static_cast<qsizetype>(sizeof ziel.kopf))
        return true;

    const qint64 rest = groesse - ziel.kopfBytes;
    if (ziel.version == ErgVersion::V0704) {
        // Straight into the records' storage: no second copy of a large file.
        ziel.saetze.resize(static_cast<std::size_t>(ganzeSaetze<_ergsatz>(rest)));
        // Example: a rest worth 2.5 records gives a vector of 2, only their bytes are read, and
        // the flag is set.
        ziel.satzAbgeschnitten = rest % static_cast<qint64>(sizeof(_ergsatz)) != 0;
        if (!platform::readFully(f, reinterpret_cast<char*>(ziel.saetze.data()),
                                 static_cast<qint64>(ziel.saetze.size() * sizeof(_ergsatz)))) {
            ziel.saetze.clear();
            ziel.lesefehler = true;
        }
        return true;
    }
    // One old record at a time goes into a heap buffer and is then converted and appended, so no
    // second copy of the whole file is held.
    auto alt = std::make_unique<_ergsatz0601>();
    for (qsizetype i = ganzeSaetze<_ergsatz0601>(rest); i > 0; --i) {
        if (!platform::readFully(f, reinterpret_cast<char*>(alt.get()), sizeof(_ergsatz0601))) {
            ziel.saetze.clear();
            ziel.lesefehler = true;
            return true;
        }
        ziel.saetze.push_back(ErgSatzAus0601(*alt));
    }
    ziel.satzAbgeschnitten = rest % static_cast<qint64>(sizeof(_ergsatz0601)) != 0;
    return true;
}

} // namespace

bool LeseErgebnislisteDatei(const QString& path, ErgLesen umfang, const TErgKennungen& kennungen,
                            TErgebnislisteDatei& ziel) {
    // A read the system fails is tried again before the list counts as unreadable.
    bool geoeffnet = false;
    // The lambda's result tells the helper whether this attempt succeeded: the file opened and was
    // read without a system failure. `geoeffnet` keeps the value of the last attempt only.
    platform::readTryingAgain(path, [&] {
        geoeffnet = leseEinmal(path, umfang, kennungen, ziel);
        return geoeffnet && !ziel.lesefehler;
    });
    return geoeffnet;
}

TErgebnislisteDatei LeseErgebnislisteDatei(const QString& path, ErgLesen umfang,
                                           const TErgKennungen& kennungen) {
    TErgebnislisteDatei ergebnis;
    LeseErgebnislisteDatei(path, umfang, kennungen, ergebnis);
    return ergebnis;
}

int ErgDateiDatum(const QString& name) {
    if (name.size() < 8)
        return -1;
    int zahl = 0;
    // Only indices 2 to 7 are examined: "Ze16a307" gives -1 at the 'a'.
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
    // "Ze160307" against "Ze151224" gives -1, so the newer name comes first. An undated name's -1
    // is below every date, so it sorts last.
    return da > db ? -1 : (da < db ? 1 : 0);
}
