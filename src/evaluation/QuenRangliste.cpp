#include "evaluation/QuenRangliste.h"

#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kAnzahlScheiben = 15;
constexpr int kAnzahlSerien = 12;

// An empty Teiler value while the three values of one standard row are ordered.
constexpr int32_t kTeilerLeerImSatz = 10000001;
// An empty Teiler value of the alternating and cup rankings; a real one lies below
// kTeilerGrenze.
constexpr int32_t kTeilerLeer = 1000001;
constexpr int32_t kTeilerGrenze = 1000000;
// Teiler values of one participant that the alternating and cup rankings look at.
constexpr std::size_t kMaxTeilerWerte = 50;
// Ring values of one participant in an alternating ring row, in a cup row.
constexpr std::size_t kMaxRingWerteAlternierend = 12;
constexpr int kMaxRingWertePokal = 11;

// A class byte comes from the list file: a class outside the 15 flags is never chosen.
bool klasseGewaehlt(const uint8_t (&klassen)[15], int klasse) {
    return klasse >= 0 && klasse < 15 && klassen[klasse] > 0;
}

// A participant whose class has lost its name falls into the last named class.
// With no class named there is no such class, and the bytes stay as they are.
void begrenzeKlassen(int inGebrauch, bool auchKlasse2) {
    if (inGebrauch <= 0)
        return;
    const auto letzte = static_cast<uint8_t>(inGebrauch - 1);
    for (int i = 0; i < ErgebnisListe.Count(); ++i) {
        _ergsatz& satz = ErgebnisListe[i];
        if (satz.Klasse > letzte)
            satz.Klasse = letzte;
        if (auchKlasse2 && satz.Klasse2 > letzte)
            satz.Klasse2 = letzte;
    }
}

_zsort zeileFuer(const _ergsatz& satz) {
    _zsort z;
    z.TlnNr = satz.TlnNr;
    z.Geschlecht = satz.Geschlecht;
    z.Name = platform::fromFeld(satz.Name);
    z.Verein = platform::fromFeld(satz.Verein);
    return z;
}

template <typename Less> void sortiereStabil(std::vector<_zsort>& zeilen, int n, Less besser) {
    std::stable_sort(zeilen.begin(), zeilen.begin() + n, besser);
}

// Lexicographic comparison of the first `anzahl` values, larger first.
bool groesserAb(const int32_t* a, const int32_t* b, int anzahl) {
    return std::lexicographical_compare(b, b + anzahl, a, a + anzahl);
}
// Lexicographic comparison of the first `anzahl` values, smaller first.
bool kleinerAb(const int32_t* a, const int32_t* b, int anzahl) {
    return std::lexicographical_compare(a, a + anzahl, b, b + anzahl);
}

// ---- standard ranking ----------------------------------------------------------

// Number of series summed: all 12 when the target asks for 12 or more.
int summenSerien(const _scheibe& sc) {
    return std::min<int>(sc.Sortierung, kAnzahlSerien);
}

void fuelleRingzeile(_zsort& z, const _ergblock& block, const _scheibe& sc) {
    z.Zeilenart = 0;
    z.JwErgebnis = block.JwErgebnis;
    const int m = summenSerien(sc);
    if (m == 0) {
        std::copy(block.Serien, block.Serien + kAnzahlSerien, z.Ringe);
        std::stable_sort(z.Ringe, z.Ringe + kAnzahlSerien, std::greater<>());
        return;
    }
    int32_t* serien = z.Ringe + 1;
    std::copy(block.Serien, block.Serien + kAnzahlSerien, serien);
    if (sc.Summierung != 0)
        std::stable_sort(serien, serien + kAnzahlSerien, std::greater<>());
    int64_t summe = 0;
    for (int i = 0; i < m; ++i)
        summe += serien[i];
    z.Ringe[0] = static_cast<int32_t>(summe);
}

// Value p of a summed ring row for the tie-break: the row's series positions, and
// after the last of them the row's annual value.
int32_t ringPosition(const _zsort& z, int p) {
    return p <= kAnzahlSerien ? z.Ringe[p] : z.JwErgebnis;
}

// Equal sums are decided by the first series outside the sum, then by the summed
// series from the last one down to the second (the first is then equal too).
bool besserNachSumme(const _zsort& a, const _zsort& b, int m) {
    if (a.Ringe[0] != b.Ringe[0])
        return a.Ringe[0] > b.Ringe[0];
    for (int p = m + 1; p >= 2; --p) {
        const int32_t va = ringPosition(a, p);
        const int32_t vb = ringPosition(b, p);
        if (va != vb)
            return va > vb;
    }
    return false;
}

int32_t abstand(int32_t wert, int32_t bezug) {
    return static_cast<int32_t>(std::llabs(static_cast<int64_t>(wert) - bezug));
}

// The three Teiler values of a row, best first; an empty value (0 or less) goes
// last and stays 0. With a reference Teiler the value nearest to it is best.
void fuelleTeilerzeile(_zsort& z, const _ergblock& block, int32_t bezug) {
    z.Zeilenart = 1;
    std::array<int32_t, 3> werte{};
    for (int i = 0; i < 3; ++i)
        werte[i] = block.Teiler[i] > 0 ? block.Teiler[i] : kTeilerLeerImSatz;
    auto schluessel = [bezug](int32_t w) { return bezug >= 1 ? abstand(w, bezug) : w; };
    std::stable_sort(werte.begin(), werte.end(),
                     [&](int32_t a, int32_t b) { return schluessel(a) < schluessel(b); });
    for (int i = 0; i < 3; ++i)
        z.Teiler[i] = werte[i] >= kTeilerLeerImSatz ? 0 : werte[i];
}

// Rows of a Teiler target: smaller first value first, then the second, then the
// third; an empty value counts as 0 (with a reference Teiler as the distance to it).
bool besserNachTeiler(const _zsort& a, const _zsort& b, int32_t bezug) {
    for (int j = 0; j < 3; ++j) {
        const int32_t va = bezug >= 1 ? abstand(a.Teiler[j], bezug) : a.Teiler[j];
        const int32_t vb = bezug >= 1 ? abstand(b.Teiler[j], bezug) : b.Teiler[j];
        if (va != vb)
            return va < vb;
    }
    return false;
}

// ---- alternating and cup rankings ----------------------------------------------

// The chosen targets by slot: flag i of a choice counts the i-th ring (Teiler)
// target of the list in slot order.
struct Scheibenwahl {
    std::array<bool, kAnzahlScheiben> ring{};
    std::array<bool, kAnzahlScheiben> teiler{};
};

Scheibenwahl waehleScheiben(const _wertungauswahl& auswahl) {
    Scheibenwahl w;
    int ringNr = 0;
    int teilerNr = 0;
    for (int t = 0; t < kAnzahlScheiben; ++t) {
        if (ErgKopf.Scheiben[t].Teilereingabe == 0)
            w.ring[t] = auswahl.Ringscheiben[ringNr++] > 0;
        else
            w.teiler[t] = auswahl.Teilerscheiben[teilerNr++] > 0;
    }
    return w;
}

// The class clamp of the alternating and cup rankings: only with the class system,
// only the class byte of that system.
void begrenzeKlassenAuswahl() {
    if (CnfDat.Klassensystem >= 1)
        begrenzeKlassen(KlassenAnzahl(CnfDat.Klassenbezeichnungen), false);
}

// The positive series of the chosen ring targets, slot order, entry order.
template <typename Visit>
void positiveSerien(const _ergsatz& satz, const Scheibenwahl& w, Visit v) {
    for (int t = 0; t < kAnzahlScheiben; ++t) {
        if (!w.ring[t])
            continue;
        for (int32_t s : satz.Bloecke[t].Serien)
            if (s > 0)
                v(s);
    }
}

// The first 50 positive Teiler values of the chosen Teiler targets.
std::vector<int32_t> positiveTeiler(const _ergsatz& satz, const Scheibenwahl& w) {
    std::vector<int32_t> werte;
    for (int t = 0; t < kAnzahlScheiben; ++t) {
        if (!w.teiler[t])
            continue;
        for (int32_t v : satz.Bloecke[t].Teiler)
            if (v > 0 && werte.size() < kMaxTeilerWerte)
                werte.push_back(v);
    }
    return werte;
}

} // namespace

int ErstelleRangliste(int s, const uint8_t (&klassen)[15]) {
    const bool klassensystem = CnfDat.Klassensystem >= 1;
    begrenzeKlassen(
        KlassenAnzahl(klassensystem ? CnfDat.Klassenbezeichnungen : CnfDat.Klassenbezeichnungen2),
        true);
    ErneuereSortliste(ErgebnisListe.Count());
    if (!klassensystem || s < 0 || s >= kAnzahlScheiben)
        return 0;

    const _scheibe& sc = ErgKopf.Scheiben[s];
    const bool teilerScheibe = sc.Teilereingabe != 0;
    const int32_t bezug = static_cast<int32_t>(sc.Bezugsteiler) * 100;
    int n = 0;
    for (int i = 0; i < ErgebnisListe.Count(); ++i) {
        const _ergsatz& satz = ErgebnisListe[i];
        if (satz.TlnNr <= 0 || !klasseGewaehlt(klassen, satz.Klasse))
            continue;
        const _ergblock& block = satz.Bloecke[s];
        auto positiv = [](int32_t v) { return v > 0; };
        if (teilerScheibe) {
            if (std::none_of(block.Teiler, block.Teiler + 3, positiv))
                continue;
            _zsort& z = Sortliste[static_cast<std::size_t>(n++)] = zeileFuer(satz);
            fuelleTeilerzeile(z, block, bezug);
        } else {
            if (std::none_of(block.Serien, block.Serien + kAnzahlSerien, positiv))
                continue;
            _zsort& z = Sortliste[static_cast<std::size_t>(n++)] = zeileFuer(satz);
            fuelleRingzeile(z, block, sc);
        }
    }

    if (teilerScheibe) {
        sortiereStabil(Sortliste, n, [bezug](const _zsort& a, const _zsort& b) {
            return besserNachTeiler(a, b, bezug);
        });
    } else if (const int m = summenSerien(sc); m == 0) {
        sortiereStabil(Sortliste, n, [](const _zsort& a, const _zsort& b) {
            return groesserAb(a.Ringe, b.Ringe, 13);
        });
    } else {
        sortiereStabil(Sortliste, n,
                       [m](const _zsort& a, const _zsort& b) { return besserNachSumme(a, b, m); });
    }
    return n;
}

int ErstelleRanglistePokal(_wertungauswahl auswahl) {
    const Scheibenwahl wahl = waehleScheiben(auswahl);
    begrenzeKlassenAuswahl();
    ErneuereSortliste(ErgebnisListe.Count());
    if (CnfDat.Klassensystem < 1)
        return 0;

    int n = 0;
    for (int i = 0; i < ErgebnisListe.Count(); ++i) {
        const _ergsatz& satz = ErgebnisListe[i];
        if (satz.TlnNr <= 0 || !klasseGewaehlt(auswahl.Klassen, satz.Klasse))
            continue;
        _zsort z = zeileFuer(satz);
        int64_t anzahl = 0;
        int64_t summe = 0;
        positiveSerien(satz, wahl, [&](int32_t s) {
            if (anzahl < kMaxRingWertePokal)
                z.Ringe[1 + anzahl] = s;
            ++anzahl;
            summe += s;
        });
        const std::vector<int32_t> teiler = positiveTeiler(satz, wahl);
        const int32_t besterTeiler =
            teiler.empty() ? kTeilerLeer : *std::min_element(teiler.begin(), teiler.end());
        if (anzahl == 0 || besterTeiler >= kTeilerGrenze)
            continue;
        z.Zeilenart = 3;
        z.Ringe[0] = static_cast<int32_t>(summe);
        z.Teiler[0] = static_cast<int32_t>((anzahl * 100 - summe) * 100 + besterTeiler);
        z.Teiler[1] = besterTeiler;
        Sortliste[static_cast<std::size_t>(n++)] = std::move(z);
    }
    sortiereStabil(Sortliste, n,
                   [](const _zsort& a, const _zsort& b) { return a.Teiler[0] < b.Teiler[0]; });
    return n;
}

int ErstelleRanglisteAlternierend(_wertungauswahl auswahl) {
    const Scheibenwahl wahl = waehleScheiben(auswahl);
    begrenzeKlassenAuswahl();
    for (int t = 0; t < kAnzahlScheiben; ++t)
        if (wahl.ring[t])
            ZintDat.AnzeigeScheibe = t;

    const int anzahl = ErgebnisListe.Count();
    ErneuereSortliste(anzahl);
    // Working rows: ring row r and Teiler row r belong to record r, and keep its
    // index through the sort, so a placed row takes its texts from its own record.
    struct Arbeitszeile {
        _zsort z;
        int satz = 0;
    };
    std::vector<Arbeitszeile> ringe(static_cast<std::size_t>(anzahl));
    std::vector<Arbeitszeile> teiler(static_cast<std::size_t>(anzahl));
    for (int r = 0; r < anzahl; ++r) {
        const _ergsatz& satz = ErgebnisListe[r];
        _zsort& zr = ringe[static_cast<std::size_t>(r)].z;
        _zsort& zt = teiler[static_cast<std::size_t>(r)].z;
        ringe[static_cast<std::size_t>(r)].satz = teiler[static_cast<std::size_t>(r)].satz = r;
        std::fill(zt.Teiler, zt.Teiler + 10, kTeilerLeer);
        if (satz.TlnNr <= 0)
            continue;
        zr.TlnNr = zt.TlnNr = satz.TlnNr;
        zr.Geschlecht = zt.Geschlecht = satz.Geschlecht;
        if (!klasseGewaehlt(auswahl.Klassen, satz.Klasse))
            continue;

        std::size_t gesammelt = 0;
        positiveSerien(satz, wahl, [&](int32_t s) {
            if (gesammelt < kMaxRingWerteAlternierend)
                zr.Ringe[gesammelt++] = s;
        });
        std::sort(zr.Ringe, zr.Ringe + kMaxRingWerteAlternierend, std::greater<>());
        zr.Zeilenart = 0;

        std::vector<int32_t> werte = positiveTeiler(satz, wahl);
        std::sort(werte.begin(), werte.end());
        std::copy_n(werte.begin(), std::min<std::size_t>(werte.size(), 10), zt.Teiler);
        zt.Zeilenart = 1;
    }

    std::stable_sort(ringe.begin(), ringe.end(), [](const Arbeitszeile& a, const Arbeitszeile& b) {
        return groesserAb(a.z.Ringe, b.z.Ringe, 13);
    });
    std::stable_sort(teiler.begin(), teiler.end(),
                     [](const Arbeitszeile& a, const Arbeitszeile& b) {
                         return kleinerAb(a.z.Teiler, b.z.Teiler, 6);
                     });
    const int nR = static_cast<int>(std::count_if(
        ringe.begin(), ringe.end(), [](const Arbeitszeile& a) { return a.z.Ringe[0] > 0; }));
    const int nT =
        static_cast<int>(std::count_if(teiler.begin(), teiler.end(), [](const Arbeitszeile& a) {
            return a.z.Teiler[0] < kTeilerLeer;
        }));

    // A participant is placed once: placing one of his rows marks every row of his
    // number on both sides, also when a list holds the number twice. So there are
    // never more rows than records.
    std::unordered_set<int32_t> platziert;
    int n = 0;
    auto uebernimm = [&](const Arbeitszeile& zeile) {
        _zsort& ziel = Sortliste[static_cast<std::size_t>(n++)] = zeile.z;
        ziel.Name = platform::fromFeld(ErgebnisListe[zeile.satz].Name);
        ziel.Verein = platform::fromFeld(ErgebnisListe[zeile.satz].Verein);
        for (int32_t& t : ziel.Teiler)
            if (t > kTeilerGrenze)
                t = 0;
        platziert.insert(zeile.z.TlnNr);
    };

    // The first unplaced row of a side only moves forward, so each side keeps a cursor.
    int naechsteRing = 0;
    int naechsteTeiler = 0;
    auto naechste = [&](const std::vector<Arbeitszeile>& zeilen, int& cursor,
                        int ende) -> const Arbeitszeile* {
        while (cursor < ende && platziert.count(zeilen[static_cast<std::size_t>(cursor)].z.TlnNr))
            ++cursor;
        return cursor < ende ? &zeilen[static_cast<std::size_t>(cursor)] : nullptr;
    };

    // A side that has run dry keeps the turn; its other rows follow as the remainder.
    bool ringDran = ZintDat.Wertungsart == 1;
    for (int runde = 0; runde < 2 * std::max(nR, nT); ++runde) {
        if (ringDran) {
            if (const Arbeitszeile* z = naechste(ringe, naechsteRing, nR)) {
                uebernimm(*z);
                ringDran = false;
            }
        } else if (const Arbeitszeile* z = naechste(teiler, naechsteTeiler, nT)) {
            uebernimm(*z);
            ringDran = true;
        }
    }
    while (const Arbeitszeile* z = naechste(ringe, naechsteRing, nR))
        uebernimm(*z);
    while (const Arbeitszeile* z = naechste(teiler, naechsteTeiler, nT))
        uebernimm(*z);
    return n;
}
