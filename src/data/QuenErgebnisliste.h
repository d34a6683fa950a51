#pragma once
// The result list file: header `_ergkopf`, records `_ergsatz` (V0704) and the
// older `_ergsatz0601` (V0601), and the open list in memory (`ErgKopf`,
// `ErgebnisListe`).
#include "data/QuenEinstellungen.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

struct _ergkopf {
    char Kennung[40];
    uint8_t Namensfolge; // 0 surname first, 1 first name first
    uint8_t Reserve41[9];
    char ListenAnwender[30];
    char Kopfzeile[100];
    _scheibe Scheiben[15];
    uint32_t SatzAnzahl;
};
static_assert(sizeof(_ergkopf) == 1984);
static_assert(offsetof(_ergkopf, Namensfolge) == 40);
static_assert(offsetof(_ergkopf, ListenAnwender) == 50);
static_assert(offsetof(_ergkopf, Kopfzeile) == 80);
static_assert(offsetof(_ergkopf, Scheiben) == 180);
static_assert(offsetof(_ergkopf, SatzAnzahl) == 1980);

struct _ergblock {
    int32_t Serien[12];
    int32_t JwErgebnis;
    int32_t Teiler[3]; // hundredths; Teiler[0] counts for the annual ranking
};
static_assert(sizeof(_ergblock) == 64);
static_assert(offsetof(_ergblock, JwErgebnis) == 48);
static_assert(offsetof(_ergblock, Teiler) == 52);

struct _ergsatz {
    int32_t TlnNr; // 1..999; 0 or less = empty record
    char Name[31];
    uint8_t Geschlecht; // 0 "Herr", 1 "Frau"
    char Geburtsdatum[12];
    char Verein[31];
    uint8_t Klasse2;
    uint8_t Klasse;
    uint8_t Reserve81[3];
    _ergblock Bloecke[15];
};
static_assert(sizeof(_ergsatz) == 1044);
static_assert(offsetof(_ergsatz, Name) == 4);
static_assert(offsetof(_ergsatz, Geschlecht) == 35);
static_assert(offsetof(_ergsatz, Geburtsdatum) == 36);
static_assert(offsetof(_ergsatz, Verein) == 48);
static_assert(offsetof(_ergsatz, Klasse2) == 79);
static_assert(offsetof(_ergsatz, Klasse) == 80);
static_assert(offsetof(_ergsatz, Bloecke) == 84);

struct _ergblock0601 {
    int32_t Einzelwerte[360];
    int32_t Serien[12];
    int32_t JwErgebnis;
    int32_t Teiler[3];
};
static_assert(sizeof(_ergblock0601) == 1504);
static_assert(offsetof(_ergblock0601, Serien) == 1440);

struct _ergsatz0601 {
    int32_t TlnNr;
    char Name[31];
    uint8_t Geschlecht;
    char Geburtsdatum[12];
    char Verein[31];
    uint8_t Klasse2;
    uint8_t Klasse;
    uint8_t Reserve81[3];
    _ergblock0601 Bloecke[15];
};
static_assert(sizeof(_ergsatz0601) == 22644);
static_assert(offsetof(_ergsatz0601, Bloecke) == 84);

// The records of the open list in list order. Each record remembers the slot
// it occupies in the file (-1 while it exists only in memory), so that storing
// one record always lands on that participant's own bytes.
class TErgebnisListe {
public:
    int Count() const { return static_cast<int>(m_saetze.size()); }
    _ergsatz& operator[](int i) { return m_saetze[static_cast<std::size_t>(i)].satz; }
    const _ergsatz& operator[](int i) const { return m_saetze[static_cast<std::size_t>(i)].satz; }
    int DateiSlot(int i) const { return m_saetze[static_cast<std::size_t>(i)].slot; }

    void Add(const _ergsatz& satz, int dateiSlot = -1) { m_saetze.push_back({satz, dateiSlot}); }
    void Insert(int i, const _ergsatz& satz) { m_saetze.insert(m_saetze.begin() + i, {satz, -1}); }
    void Delete(int i) { m_saetze.erase(m_saetze.begin() + i); }
    void Clear() { m_saetze.clear(); }
    // After the whole file was written in list order, record i lies in slot i.
    void SlotsNachGesamtschreiben() {
        for (std::size_t i = 0; i < m_saetze.size(); ++i)
            m_saetze[i].slot = static_cast<int>(i);
    }

private:
    struct Eintrag {
        _ergsatz satz;
        int slot;
    };
    std::vector<Eintrag> m_saetze;
};

extern _ergkopf ErgKopf;
extern TErgebnisListe ErgebnisListe;

// Where record slot i of a V0704 file begins.
constexpr qint64 ErgSatzOffset(int slot) {
    return static_cast<qint64>(sizeof(_ergkopf)) + static_cast<qint64>(sizeof(_ergsatz)) * slot;
}

// Whether a header carries the current version text, or either version text.
bool ErgKennungAktuell(const _ergkopf& kopf);
bool ErgKennungBekannt(const _ergkopf& kopf);

// The open list's record list: created at start-up, emptied before a list is read
// or created and when the list window closes, freed at shutdown.
void CreateErgebnisListe();
void ClearErgebnisListe();
void FreeErgebnisListe();

// What an opening found in the file that the open list does not show.
struct ListReadNotes {
    bool cutInsideRecord = false; // the file ends inside a record
    QList<int> leftOut;           // numbers of the records left out, in file order
    bool readFailed = false;      // the system failed the read: nothing was taken
    bool any() const { return cutInsideRecord || !leftOut.isEmpty(); }
};

// Reads the list file into ErgKopf and ErgebnisListe. An older V0601 file is
// converted and at once rewritten in the current layout (atomically).
// 1 when a list was read; 0 when the file cannot be opened, is no list or could
// not be read whole (`notes` then say readFailed, and nothing of it is taken, so
// nothing of it can be written back short); -1 when
// an older list could not be rewritten (the file then stays as it was). Unless 1,
// the header is zeroed and the list is empty. A record whose number repeats the
// one before it is dropped, in either layout, and a partial last record is
// ignored: `notes` then say so, and the file is remembered as unreadable
// (data/UnreadableFiles.h), so that it is kept as "<name>.bak" (or the next free
// backup name) before the first whole write over it; a converted file at once.
int ReadErgebnisliste(const QString& path, ListReadNotes* notes = nullptr);
// The message ("Fehler") for what an opening left out of `path`: the numbers left
// out and where the file as it was is kept; for a read that failed, the file that
// could not be read; empty when nothing was left out.
QString listReadMessage(const QString& path, const ListReadNotes& notes);

// Writes the whole open list atomically: 1, or 0 when the header lacks the current
// version text, a file remembered as unreadable could not be kept as "<name>.bak"
// or the write failed (the old file then stays whole).
int WriteErgebnisliste(const QString& path);
// Overwrites the file slot of record `index` in place: 1, or 0 when the index is
// out of range, the record has no slot in the file, the slot lies beyond the end
// of the file, the file is not in the current layout or the write failed.
int WriteErgebnisSatz(const QString& path, int index);
// Overwrites the header in place: 1, or 0 (as above).
int WriteErgebnislisteKopf(const QString& path);

// A new list of the date text "dd.mm.yy" and the title, holding every master
// participant with empty results; sets ZintDat.ErgDateiPfad. On success ErgKopf is
// zeroed again. On failure `fehler` is the text of the error box (title "Fehler",
// stop icon) that the new-list dialog shows before it ends with Cancel; an existing
// list of that date is never overwritten, and any other file of that name is kept
// as "<name>.bak" (or the next free backup name) before the new list replaces it.
struct NeueErgebnisliste {
    bool ok = false;
    QString fehler;
};
NeueErgebnisliste ErgebnislisteAnlegen(const QString& datum, const QString& titel);
