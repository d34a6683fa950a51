#pragma once
// The annual ranking's data: the list files of the period (`JwDateiListe`), the
// annual table (`JwTabelle`), their collection and the computation. Window-free:
// the computation is a job on a value snapshot of its inputs, so the worker
// thread runs it without touching a global and a test calls it directly.
#include "data/ErgebnislisteDatei.h"
#include "data/QuenStammDaten.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One result list file of the period.
struct _jergfilelist {
    QString Dateiname;  // without directory
    QString Titel;      // `Kopfzeile` of the header
    int32_t Spalte = 0; // column in the unsorted view (0 = oldest), set by the view
};

// One row of the annual table.
struct _jwtln {
    int32_t TlnNr = 0;
    QString Name;
    QString Verein;
    // One value per list of the period, index = column (0 = oldest list); ring
    // values as stored, Teiler values in hundredths; 0 = no result. After a full
    // computation the values are ordered by value instead.
    std::vector<int32_t> Ergebnis;
    float Schnitt = 0.0f;
    float SchnittGesamt = 0.0f;
    int32_t Summe = 0;
    int32_t SummeGesamt = 0;
    int32_t AnzahlErgebnisse = 0;
    int32_t Klasse2 = 0;
    int32_t Klasse = 0;
    uint8_t Teilerwerte = 0; // 1 Teiler values, 0 ring values
};

// Newest list first; rebuilt each time the annual window opens.
extern std::vector<_jergfilelist> JwDateiListe;
// The rows of the last computation; `ZintDat.JwTlnAnzahl` of them are in use.
extern std::vector<_jwtln> JwTabelle;

void CreateJwDateiListe();
void ClearJwDateiListe();
void FreeJwDateiListe();
// Releases the annual table (shutdown).
void FreeJwTabelle();

// A period bound "dd.mm.yy" as the number yymmdd (the year has no century);
// nullopt when characters 1-2, 4-5 and 7-8 are not all digits.
std::optional<int> JwDatumZahl(const QString& datum);

// The list files of `verzeichnis` named "Ze" + six digits + ".erg" (any case)
// whose date lies within von..bis (inclusive) and whose header carries a list
// version text or could not be read (the computation then names it), newest first.
std::vector<_jergfilelist> FindJwFiles(const QString& verzeichnis, int von, int bis,
                                       const TErgKennungen& kennungen);

// Collects the period's files of the settings into JwDateiListe, empties the
// annual table and returns the number of master participants. A period bound
// that is no date gives an empty period. Window thread.
int SammleJwErgebnislisten();

// The period's end := today "dd.mm.yy" (SetBisSystemdatum); its start := the first
// day of the sport year (SetBeginnSportjahr): "01", the month `SportjahrBeginnMonat`
// (0 is read as 1) and the year, less one while that month is still to come.
void SetBisSystemdatum();
void SetBeginnSportjahr();

// The month field of the period dialog: a whole number (1 when it is none),
// clamped to 1..12.
int JwMonatAusText(const QString& text);
// N or M of the sort dialog: a whole number (`listen` when it is none), clamped
// to 1..`listen` (1 when there is no list).
int JwAnzahlAusText(const QString& text, int listen);

// Everything the computation reads, copied in the window thread.
struct TJwEingaben {
    QString verzeichnis;
    std::vector<_jergfilelist> dateien; // newest first, as JwDateiListe
    TErgKennungen kennungen;
    int scheibe = 0;            // settings target whose values are taken
    bool teilerScheibe = false; // its `Teilereingabe` is 1 or more
    std::array<uint8_t, 15> klassen{};
    bool sortiert = false;         // full computation: best N, averages, filter, order
    int anzahlBeste = 0;           // N
    int mindestanzahl = 0;         // M
    uint8_t wenigerErgebnisse = 0; // 0, 1 or 2
    std::vector<_tln2> stamm;      // the used master slots in ascending number
};

// A snapshot of the settings, the run-time block, JwDateiListe and the master.
TJwEingaben JwEingabenAusGlobalen(int scheibe, const uint8_t (&klassen)[15], bool sortiert);

// What the computation tells whoever runs it.
class TJwRueckmeldung {
public:
    virtual ~TJwRueckmeldung() = default;
    // Position and, when `maximum` is not 0, a new maximum of the progress.
    virtual void SetFortschritt(int position, int maximum) = 0;
    // Title of the list being read.
    virtual void SetDateiAnzeige(const QString& titel) = 0;
    // True when the computation is to stop early (its rows are then incomplete).
    virtual bool Abbrechen() const { return false; }
};

struct TJwErgebnis {
    bool berechnet = false; // false when it was stopped
    std::vector<_jwtln> zeilen;
    // The lists the system failed to read (in reading order): none of their
    // values is counted, their columns stay empty.
    QStringList nichtGelesen;
};

// Builds the rows (one per master participant whose class is chosen, one value
// per list from the oldest to the newest) and, for a full computation, the sums,
// averages, filter and final order. Reads the list files, never writes them.
TJwErgebnis BerechneJahreswertung(const TJwEingaben& ein, TJwRueckmeldung* rueckmeldung = nullptr);

// Takes a result over into JwTabelle and ZintDat.JwTlnAnzahl (window thread).
void TakeOverJwResult(TJwErgebnis&& ergebnis);
