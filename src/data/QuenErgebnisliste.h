#pragma once
// The result list file: header `_ergkopf`, records `_ergsatz` (V0704) and the
// older `_ergsatz0601` (V0601), and the open list in memory (`ErgKopf`,
// `ErgebnisListe`).
#include "data/QuenEinstellungen.h"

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
