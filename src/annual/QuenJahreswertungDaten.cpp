/*
 * Collects the period's list files into JwDateiListe, copies the globals into a TJwEingaben
 * snapshot, computes the annual table from that snapshot alone, and moves the result into
 * JwTabelle. SammleJwErgebnislisten must run before JwEingabenAusGlobalen, because the snapshot
 * copies JwDateiListe as it stands. BerechneJahreswertung reads only the snapshot and the list
 * files. TakeOverJwResult is the step that replaces JwTabelle and sets ZintDat.JwTlnAnzahl. The
 * date and count helpers turn the period and sort dialog texts into bounds.
 */
#include "annual/QuenJahreswertungDaten.h"

#include "data/QuenEinstellungen.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/NumText.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

std::vector<_jergfilelist> JwDateiListe;
std::vector<_jwtln> JwTabelle;

void CreateJwDateiListe() {
    JwDateiListe.clear();
}
void ClearJwDateiListe() {
    JwDateiListe.clear();
}
void FreeJwDateiListe() {
    ClearJwDateiListe();
    JwDateiListe.shrink_to_fit();
}
void FreeJwTabelle() {
    JwTabelle.clear();
    JwTabelle.shrink_to_fit();
}

// Reads the year digits (6,7), then the month digits (3,4), then the day digits (0,1), so
// "07.03.16" gives 160307. The separator characters are never checked.
std::optional<int> JwDatumZahl(const QString& datum) {
    if (datum.size() < 8)
        return std::nullopt;
    int zahl = 0;
    for (int i : {6, 7, 3, 4, 0, 1}) {
        const QChar c = datum.at(i);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        zahl = zahl * 10 + (c.unicode() - '0');
    }
    return zahl;
}

std::vector<_jergfilelist> FindJwFiles(const QString& verzeichnis, int von, int bis,
                                       const TErgKennungen& kennungen) {
    // Only true list names count: a copy such as "Ze160307 - Kopie.erg" would
    // otherwise count the same day twice.
    static const QRegularExpression listenName(QStringLiteral("^ze[0-9]{6}\\.erg$"),
                                               QRegularExpression::CaseInsensitiveOption);
    std::vector<_jergfilelist> dateien;
    const QStringList namen =
        QDir(verzeichnis).entryList({QStringLiteral("*.erg")}, QDir::Files, QDir::Name);
    for (const QString& name : namen) {
        if (!listenName.match(name).hasMatch())
            continue;
        // The name's date is compared with both bounds inclusively.
        const int datum = ErgDateiDatum(name);
        if (datum < von || datum > bis)
            continue;
        const TErgebnislisteDatei datei = LeseErgebnislisteDatei(
            platform::joinPath(verzeichnis, name), ErgLesen::NurKopf, kennungen);
        // A file whose header could not be read is kept, so that the computation can name it in
        // nichtGelesen. A readable file without a version text is dropped.
        if (datei.version == ErgVersion::Unbekannt && !datei.lesefehler)
            continue;
        dateien.push_back({name, platform::fromFeld(datei.kopf.Kopfzeile), 0});
    }
    // The stable sort keeps the directory's name order among files that compare as the same date.
    std::stable_sort(dateien.begin(), dateien.end(), [](const auto& a, const auto& b) {
        return VergleicheErgDateiDatum(a.Dateiname, b.Dateiname) < 0;
    });
    return dateien;
}

int SammleJwErgebnislisten() {
    ClearJwDateiListe();
    const auto von = JwDatumZahl(platform::fromFeld(CnfDat.JwVonDatum));
    const auto bis = JwDatumZahl(platform::fromFeld(CnfDat.JwBisDatum));
    // If either bound fails to parse, JwDateiListe stays empty because it was cleared above.
    if (von && bis)
        JwDateiListe = FindJwFiles(ZintDat.Datenverzeichnis, *von, *bis, ErgKennungenAktuell());
    // Clears the table so that no row of the previous period, with its old column count, remains.
    JwTabelle.clear();
    return static_cast<int>(std::count_if(StammTln.begin(), StammTln.end(),
                                          [](const _tln2& t) { return t.TlnNr > 0; }));
}

void SetBisSystemdatum() {
    const QDate heute = platform::heute();
    platform::toFeld(CnfDat.JwBisDatum, QString::asprintf("%02d.%02d.%02d", heute.day(),
                                                          heute.month(), heute.year() % 100));
}

void SetBeginnSportjahr() {
    const QDate heute = platform::heute();
    // A month of 0 (the defaults leave the field so) is read as January.
    const int monat = std::clamp<int>(CnfDat.SportjahrBeginnMonat, 1, 12);
    // Example: today is in March 2025 and the sport year starts in month 9. Then 9 > 3, so the
    // year becomes 24 and the start is "01.09.24". (jahr + 99) % 100 turns year 00 into 99.
    int jahr = heute.year() % 100;
    if (monat > heute.month())
        jahr = (jahr + 99) % 100;
    platform::toFeld(CnfDat.JwVonDatum, QString::asprintf("01.%02d.%02d", monat, jahr));
}

int JwMonatAusText(const QString& text) {
    const auto zahl = platform::parseInt(text.trimmed());
    // Text that does not parse gives 1. "15" gives 12 and "0" gives 1.
    return static_cast<int>(std::clamp<std::int64_t>(zahl.value_or(1), 1, 12));
}

int JwAnzahlAusText(const QString& text, int listen) {
    const auto zahl = platform::parseInt(text.trimmed());
    // With 5 lists, "" gives 5 and "9" gives 5. With 0 lists, both bounds are 1, so the result is
    // always 1.
    return static_cast<int>(
        std::clamp<std::int64_t>(zahl.value_or(listen), 1, std::max(listen, 1)));
}

TJwEingaben JwEingabenAusGlobalen(int scheibe, const uint8_t (&klassen)[15], bool sortiert) {
    TJwEingaben ein;
    ein.verzeichnis = ZintDat.Datenverzeichnis;
    ein.dateien = JwDateiListe;
    ein.kennungen = ErgKennungenAktuell();
    ein.scheibe = scheibe;
    // A target index outside 0..14 is never a Teiler target.
    ein.teilerScheibe = scheibe >= 0 && scheibe < 15 && CnfDat.Scheiben[scheibe].Teilereingabe >= 1;
    std::copy(std::begin(klassen), std::end(klassen), ein.klassen.begin());
    ein.sortiert = sortiert;
    ein.anzahlBeste = ZintDat.JwAnzahlBeste;
    ein.mindestanzahl = ZintDat.JwMindestanzahl;
    ein.wenigerErgebnisse = ZintDat.JwWenigerErgebnisse;
    for (const _tln2& t : StammTln)
        if (t.TlnNr > 0)
            ein.stamm.push_back(t);
    return ein;
}

namespace {

bool klasseChosen(const std::array<uint8_t, 15>& klassen, int klasse) {
    // A class byte outside the 15 classes belongs to no chosen class.
    return klasse >= 0 && klasse < 15 && klassen[static_cast<std::size_t>(klasse)] > 0;
}

std::vector<_jwtln> buildRows(const TJwEingaben& ein) {
    std::vector<_jwtln> zeilen;
    for (const _tln2& t : ein.stamm) {
        // The class byte is read as signed, so 255 becomes -1, which klasseChosen rejects.
        const int klasse = static_cast<int8_t>(t.Klasse);
        if (t.TlnNr <= 0 || !klasseChosen(ein.klassen, klasse))
            continue;
        _jwtln z;
        z.TlnNr = t.TlnNr;
        z.Name = platform::fromFeld(t.Name);
        z.Verein = platform::fromFeld(t.Verein);
        z.Klasse2 = static_cast<int8_t>(t.Klasse2);
        z.Klasse = klasse;
        // One column per list, each starting at 0, which means no result.
        z.Ergebnis.assign(ein.dateien.size(), 0);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// The row of each participant number (-1: none), so that a record finds its row
// at once; the numbers of the rows are unique, as the master's are.
std::vector<int> zeilenIndex(const std::vector<_jwtln>& zeilen) {
    // Numbers of 0 or less, or of kStammSlots and above, get no entry. Among duplicate numbers,
    // the first row keeps the slot.
    std::vector<int> index(kStammSlots, -1);
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const int nr = zeilen[r].TlnNr;
        if (nr > 0 && nr < kStammSlots && index[static_cast<std::size_t>(nr)] < 0)
            index[static_cast<std::size_t>(nr)] = static_cast<int>(r);
    }
    return index;
}

// Orders a row's values best first, then fills Summe from the first anzahlBeste values,
// SummeGesamt and AnzahlErgebnisse from all of them, and the two averages.
void addUp(_jwtln& z, const TJwEingaben& ein) {
    constexpr int32_t kOhneTeiler = 1000001;
    auto& werte = z.Ergebnis;
    // Zeros become 1000001 so that they sort after every real Teiler; anything above 1000000 then
    // goes back to 0. Example: {0, 250, 120} → {120, 250, 1000001} → {120, 250, 0}.
    if (z.Teilerwerte >= 1) {
        // The smallest Teiler is the best; a missing one sorts behind every real one.
        for (auto& w : werte)
            if (w == 0)
                w = kOhneTeiler;
        std::sort(werte.begin(), werte.end());
        for (auto& w : werte)
            if (w > 1000000)
                w = 0;
    } else {
        // Ring values sort descending, so zeros fall to the end and the first N values are the
        // best N.
        std::sort(werte.begin(), werte.end(), std::greater<>());
    }
    const std::size_t n = static_cast<std::size_t>(std::max(ein.anzahlBeste, 0));
    int64_t summe = 0, gesamt = 0;
    int anzahl = 0;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (i < n)
            summe += werte[i];
        gesamt += werte[i];
        if (werte[i] > 0)
            ++anzahl;
    }
    z.Summe = static_cast<int32_t>(summe);
    z.SummeGesamt = static_cast<int32_t>(gesamt);
    z.AnzahlErgebnisse = anzahl;
    z.Schnitt = 0.0f;
    z.SchnittGesamt = 0.0f;
    // Example: N = 3 and values {90, 80}. Summe is 170 and Schnitt is 56.67. With
    // wenigerErgebnisse 1, Schnitt is 170 / 2 = 85.
    if (ein.anzahlBeste > 0)
        z.Schnitt = static_cast<float>(static_cast<double>(summe) / ein.anzahlBeste);
    if (anzahl < ein.anzahlBeste && ein.wenigerErgebnisse == 1 && anzahl > 0)
        z.Schnitt = static_cast<float>(static_cast<double>(summe) / anzahl);
    if (anzahl > 0)
        z.SchnittGesamt = static_cast<float>(static_cast<double>(gesamt) / anzahl);
}

// A row without any result is always dropped. A Teiler target needs N results in every mode. For
// ring targets, mode 0 needs N, mode 1 needs M, and any other mode keeps every row that has a
// result.
bool isKept(const _jwtln& z, const TJwEingaben& ein) {
    if (z.TlnNr <= 0 || z.AnzahlErgebnisse <= 0)
        return false;
    if (ein.teilerScheibe)
        return z.AnzahlErgebnisse >= ein.anzahlBeste;
    switch (ein.wenigerErgebnisse) {
    case 0:
        return z.AnzahlErgebnisse >= ein.anzahlBeste;
    case 1:
        return z.AnzahlErgebnisse >= ein.mindestanzahl;
    default:
        return true;
    }
}

void sortAndFilter(std::vector<_jwtln>& zeilen, const TJwEingaben& ein) {
    // addUp must run before the filter, because isKept reads AnzahlErgebnisse.
    for (_jwtln& z : zeilen)
        addUp(z, ein);
    std::erase_if(zeilen, [&](const _jwtln& z) { return !isKept(z, ein); });
    // Stable: rows with equal keys keep ascending participant number.
    if (ein.teilerScheibe)
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [](const _jwtln& a, const _jwtln& b) { return a.Summe < b.Summe; });
    else
        std::stable_sort(zeilen.begin(), zeilen.end(),
                         [](const _jwtln& a, const _jwtln& b) { return a.Schnitt > b.Schnitt; });
}

} // namespace

// The feedback object is optional. Without it, the computation cannot be stopped and reports no
// progress.
TJwErgebnis BerechneJahreswertung(const TJwEingaben& ein, TJwRueckmeldung* rueckmeldung) {
    TJwErgebnis ergebnis;
    ergebnis.zeilen = buildRows(ein);
    std::vector<_jwtln>& zeilen = ergebnis.zeilen;
    const std::vector<int> index = zeilenIndex(zeilen);
    if (rueckmeldung)
        rueckmeldung->SetFortschritt(0, static_cast<int>(zeilen.size()));
    // With a target outside 0..14, files are still read so that read errors get named, but no
    // value is taken and every row stays empty.
    const bool ohneScheibe = ein.scheibe < 0 || ein.scheibe >= 15;

    // From the oldest list (the last) to the newest: column k.
    std::size_t spalte = 0;
    TErgebnislisteDatei datei; // one buffer for every file
    // The lists are stored newest first, so walking them backwards makes column 0 the oldest list.
    for (auto it = ein.dateien.rbegin(); it != ein.dateien.rend(); ++it, ++spalte) {
        if (rueckmeldung) {
            // A stop returns berechnet false with no rows and no nichtGelesen entries.
            if (rueckmeldung->Abbrechen())
                return {false, {}, {}};
            rueckmeldung->SetDateiAnzeige(it->Titel);
        }
        const QString pfad = platform::joinPath(ein.verzeichnis, it->Dateiname);
        LeseErgebnislisteDatei(pfad, ErgLesen::MitSaetzen, ein.kennungen, datei);
        // Part of a list would count some participants' results and drop others'.
        if (datei.lesefehler) {
            ergebnis.nichtGelesen << pfad;
            continue;
        }
        if (datei.version == ErgVersion::Unbekannt || ohneScheibe)
            continue;
        for (const _ergsatz& satz : datei.saetze) {
            // Numbers outside the index's range would read past it.
            if (satz.TlnNr <= 0 || satz.TlnNr >= kStammSlots)
                continue;
            const int r = index[static_cast<std::size_t>(satz.TlnNr)];
            if (r < 0)
                continue;
            if (rueckmeldung)
                rueckmeldung->SetFortschritt(r, 0);
            _jwtln& z = zeilen[static_cast<std::size_t>(r)];
            const _ergblock& block = satz.Bloecke[ein.scheibe];
            // A later record of the same number in the same file replaces the value.
            z.Ergebnis[spalte] = ein.teilerScheibe ? block.Teiler[0] : block.JwErgebnis;
            // Teilerwerte is set only for rows that have at least one record, so rows without any
            // record keep 0.
            z.Teilerwerte = ein.teilerScheibe ? 1 : 0;
        }
    }
    // Without sortiert, rows keep master order and raw column values, and no sums are filled in.
    if (ein.sortiert)
        sortAndFilter(zeilen, ein);
    ergebnis.berechnet = true;
    return ergebnis;
}

void TakeOverJwResult(TJwErgebnis&& ergebnis) {
    JwTabelle = std::move(ergebnis.zeilen);
    // Every row of the result counts as in use.
    ZintDat.JwTlnAnzahl = static_cast<int32_t>(JwTabelle.size());
}
