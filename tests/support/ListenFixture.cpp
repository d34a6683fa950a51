/*
 * Sets up the global result list in memory. The constructor resets the settings, the header, the
 * list and the ranking. The chained methods add targets to ErgKopf and records to ErgebnisListe.
 * serien, jw and teiler always write into the last record added, so tln must be called first.
 * BaueVereinsabend and BaueGrosseListe use a fresh fixture to fill the globals with a fixed club
 * evening or with a large seeded list.
 */
#include "ListenFixture.h"

#include "ListenBuilder.h"

#include "data/QuenSortliste.h"
#include "platform/TextCodec.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cstring>

ListenFixture::ListenFixture() {
    ResetEinstellungen();
    InitLaufzeitDaten();
    // The default is class system 1; klassen can change it.
    CnfDat.Klassensystem = 1;
    ErgKopf = _ergkopf{};
    ErgebnisListe.Clear();
    ResetSortliste();
}

ListenFixture& ListenFixture::klassen(const QStringList& namen, uint8_t klassensystem) {
    CnfDat.Klassensystem = klassensystem;
    // A class system of 1 or more fills Klassenbezeichnungen, and 0 fills Klassenbezeichnungen2.
    // The chosen table is zeroed first, and at most 15 names are used.
    auto& tabelle = klassensystem >= 1 ? CnfDat.Klassenbezeichnungen : CnfDat.Klassenbezeichnungen2;
    std::memset(tabelle, 0, sizeof tabelle);
    for (int k = 0; k < std::min<int>(namen.size(), 15); ++k)
        platform::toFeld(tabelle[k], namen[k]);
    return *this;
}

int ListenFixture::neueScheibe(const QString& name) {
    int s = 0;
    // A slot counts as free when its name starts with NUL, so a target with an empty name would be
    // reused.
    while (s < 15 && ErgKopf.Scheiben[s].Scheibenname[0] != '\0')
        ++s;
    // qFatal ends the test run; there is no 16th slot.
    if (s == 15)
        qFatal("ListenFixture: all 15 target slots are used");
    _scheibe& sc = ErgKopf.Scheiben[s];
    sc = _scheibe{};
    platform::toFeld(sc.Scheibenname, name);
    sc.Anwaehlbar = 1;
    sc.SchussProScheibe = 1;
    sc.SpiegelAnzeigen = 1;
    sc.JwSerien = 4;
    sc.Teilergrenze = 500;
    // Every byte set to 1 makes every class selectable.
    std::memset(sc.Klassenauswahl, 1, sizeof sc.Klassenauswahl);
    for (_kombi& k : sc.Kombinationen) {
        k.Scheibe = -1;
        k.Teilerfaktor = 100;
    }
    return s;
}

int ListenFixture::ringScheibe(const QString& name, uint8_t sortierung, uint8_t summierung,
                               bool zehntel) {
    const int s = neueScheibe(name);
    _scheibe& sc = ErgKopf.Scheiben[s];
    sc.Teilereingabe = 0;
    sc.Sortierung = sortierung;
    sc.Summierung = summierung;
    sc.Zehntelwertung = zehntel ? 1 : 0;
    return s;
}

int ListenFixture::teilerScheibe(const QString& name, int16_t bezugsteiler) {
    const int s = neueScheibe(name);
    _scheibe& sc = ErgKopf.Scheiben[s];
    sc.Teilereingabe = 1;
    sc.Bezugsteiler = bezugsteiler;
    // The Teiler limit is at least twice the reference: a reference of 100 gives 200, so the
    // default 500 stays, while 300 raises it to 600.
    sc.Teilergrenze = std::max<int32_t>(sc.Teilergrenze, 2 * bezugsteiler);
    return s;
}

ListenFixture& ListenFixture::tln(int32_t tlnNr, const QString& name, uint8_t klasse,
                                  const QString& verein, uint8_t geschlecht) {
    _ergsatz satz{};
    satz.TlnNr = tlnNr;
    platform::toFeld(satz.Name, name);
    platform::toFeld(satz.Verein, verein);
    satz.Geschlecht = geschlecht;
    satz.Klasse = klasse;
    ErgebnisListe.Add(satz);
    return *this;
}

ListenFixture& ListenFixture::serien(int scheibe, std::initializer_list<int32_t> werte) {
    // At most 12 series are taken and any extra values are dropped; with fewer values, the
    // remaining series keep what they held.
    std::copy_n(werte.begin(), std::min<std::size_t>(werte.size(), 12),
                satz().Bloecke[scheibe].Serien);
    return *this;
}

ListenFixture& ListenFixture::jw(int scheibe, int32_t wert) {
    satz().Bloecke[scheibe].JwErgebnis = wert;
    return *this;
}

ListenFixture& ListenFixture::teiler(int scheibe, std::initializer_list<int32_t> werte) {
    // At most 3 Teiler values; any others are dropped.
    std::copy_n(werte.begin(), std::min<std::size_t>(werte.size(), 3),
                satz().Bloecke[scheibe].Teiler);
    return *this;
}

_ergsatz& ListenFixture::satz() {
    // Needs at least one record: on an empty list, the index would be -1.
    return ErgebnisListe[ErgebnisListe.Count() - 1];
}

namespace {

Vereinsabend vereinsabendScheiben(ListenFixture& f) {
    f.klassen({QStringLiteral("Schützenklasse"), QStringLiteral("Damenklasse"),
               QStringLiteral("Jugend")});
    Vereinsabend v{};
    v.luftgewehr = f.ringScheibe(QStringLiteral("Luftgewehr"));
    // The tenths target, with sort order 2, summing 0 and tenths scoring switched on.
    v.zehntel = f.ringScheibe(QStringLiteral("Luftgewehr Zehntel"), 2, 0, true);
    v.teiler = f.teilerScheibe(QStringLiteral("Luftgewehr Teiler"));
    v.bezugsteiler = f.teilerScheibe(QStringLiteral("Glücksscheibe"), 100);
    return v;
}

} // namespace

Vereinsabend BaueVereinsabend() {
    ListenFixture f;
    const Vereinsabend v = vereinsabendScheiben(f);
    // Huber's series 95+97+93 give 285, the same annual value as Müller and one more than Maier's
    // 284. Her Teiler list has a 0 in the middle.
    f.tln(1, QStringLiteral("Huber, Anna"), 1, QStringLiteral("SG Tell"), 1)
        .serien(v.luftgewehr, {95, 97, 93})
        .jw(v.luftgewehr, 285)
        .serien(v.zehntel, {1015, 1020, 990})
        .teiler(v.teiler, {3520, 0, 1210})
        .teiler(v.bezugsteiler, {9800});
    f.tln(2, QStringLiteral("Maier, Josef"), 0, QStringLiteral("SV Hubertus"))
        .serien(v.luftgewehr, {97, 95, 92})
        .jw(v.luftgewehr, 284)
        .serien(v.zehntel, {1020, 1015, 1000})
        .teiler(v.teiler, {1210})
        .teiler(v.bezugsteiler, {10200});
    // Schmid has no results at all. Müller's class 9 lies past the three class names.
    f.tln(3, QStringLiteral("Schmid, Karl"), 0, QStringLiteral("SV Hubertus"));
    f.tln(4, QStringLiteral("Weber, Eva"), 2, QStringLiteral("SG Tell"), 1)
        .teiler(v.teiler, {850})
        .teiler(v.bezugsteiler, {10000});
    f.tln(5, QStringLiteral("Müller, Hans"), 9, QStringLiteral("SG Tell"))
        .serien(v.luftgewehr, {93, 95, 97})
        .jw(v.luftgewehr, 285);
    return v;
}

bool BaueVereinsabendDatei(const QString& pfad, Vereinsabend& v) {
    v = BaueVereinsabend();
    const _ergkopf leer = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    // Only the version text is taken from a fresh V0704 header, so the targets that were built
    // stay.
    std::memcpy(ErgKopf.Kennung, leer.Kennung, sizeof ErgKopf.Kennung);
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Vereinsabend"));
    // The path is set before writing; the result is true only when WriteErgebnisliste returns 1.
    ZintDat.ErgDateiPfad = pfad;
    return WriteErgebnisliste(pfad) == 1;
}

Vereinsabend BaueGrosseListe(int anzahl) {
    ListenFixture f;
    const Vereinsabend v = vereinsabendScheiben(f);
    // A fixed seed gives the same list on every run.
    QRandomGenerator zufall(20261214);
    auto wert = [&](int von, int bis) {
        // bounded's upper bound is exclusive, so bis+1 makes the range inclusive: wert(92, 100)
        // can return 100.
        return static_cast<int32_t>(zufall.bounded(von, bis + 1));
    };
    for (int nr = 1; nr <= anzahl; ++nr) {
        f.tln(nr, QStringLiteral("Teilnehmer %1, Vorname").arg(nr), static_cast<uint8_t>(nr % 4),
              QStringLiteral("Verein %1").arg(nr % 17), static_cast<uint8_t>(nr % 2));
        _ergsatz& s = f.satz();
        for (int i = 0; i < 12; ++i) {
            s.Bloecke[v.luftgewehr].Serien[i] = wert(92, 100);
            s.Bloecke[v.zehntel].Serien[i] = wert(1000, 1040);
        }
        s.Bloecke[v.luftgewehr].JwErgebnis = wert(370, 400);
        for (int i = 0; i < 3; ++i) {
            // One draw in four gives a Teiler of 0; otherwise a second draw gives 100..5000.
            // Because that second draw happens only when the first is not zero, the sequence of
            // values depends on it.
            s.Bloecke[v.teiler].Teiler[i] = wert(0, 3) == 0 ? 0 : wert(100, 5000);
            s.Bloecke[v.bezugsteiler].Teiler[i] = wert(100, 20000);
        }
    }
    return v;
}
