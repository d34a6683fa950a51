#pragma once
// The participants master: the table `StammTln` of 1000 slots indexed by
// participant number, its dBASE file "QuenStammTln.dbf", the older
// "QuenStammTln.dat", the CSV export and import and the import of the old DOS
// participants file.
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// One participant; texts are NUL-terminated Windows-1252 (platform::fromFeld/toFeld).
struct _tln2 {
    int32_t TlnNr; // 1..999; -1 = free slot
    char Name[31]; // "Surname, first names" with an optional suffix
    char Strasse[31];
    char Plz[10];
    char Ort[31];
    uint8_t Geschlecht; // 0 "Herr", 1 "Frau"
    char Geburtsdatum[12];
    char Verein[31];
    uint8_t Klasse2; // index in Klassenbezeichnungen2 (Klassensystem 0)
    uint8_t Klasse;  // index in Klassenbezeichnungen (Klassensystem 1 or more)
};
static_assert(sizeof(_tln2) == 156);
static_assert(offsetof(_tln2, Strasse) == 35);
static_assert(offsetof(_tln2, Plz) == 66);
static_assert(offsetof(_tln2, Ort) == 76);
static_assert(offsetof(_tln2, Geschlecht) == 107);
static_assert(offsetof(_tln2, Geburtsdatum) == 108);
static_assert(offsetof(_tln2, Verein) == 120);
static_assert(offsetof(_tln2, Klasse2) == 151);
static_assert(offsetof(_tln2, Klasse) == 152);

constexpr int kStammSlots = 1000; // slot n holds participant n; slot 0 is never used

using TStammTabelle = std::array<_tln2, kStammSlots>;
extern TStammTabelle StammTln;

// Makes a slot free: all zero, TlnNr -1.
void TlnSlotLeeren(_tln2& tln);
// Frees every slot of the master (start-up; tests call it between cases).
void ResetStammTln();

// How much of a participants file a reader took: the records it read whole, and
// the records the file counts (a dBASE file in its header; a DOS file by its
// length, a record cut short counting as one). A cut file gives fewer than it
// counts.
struct TStammUmfang {
    qint64 gelesen = 0;
    qint64 angegeben = 0;
    bool abgeschnitten() const { return gelesen < angegeben; }
};

// Builds the empty table, then reads "QuenStammTln.dbf", else "QuenStammTln.dat". Result 1.
// A ".dbf" that is there but could not be read, or holds fewer records than its
// header counts, is remembered as unreadable (data/UnreadableFiles.h).
int LoadStammTln();

// Reads a master dBASE file into the table: 1 when read, 0 (table untouched) when it
// cannot be opened, could not be read whole or is no master table. Reading stops at
// the first short record; `umfang` (may be null) then says that the header counts
// more records than the file holds (a cut copy).
int ReadStammTlnDbf(const QString& path, TStammUmfang* umfang = nullptr);

// mode 1: CSV file, mode 2: dBASE file, written atomically. 1 when written; 0 for
// another mode or a failed write (the old file then stays whole).
int WriteStammTln(int mode, const QString& path);

// Reads the older "QuenStammTln.dat": 0 when read, -1 when it cannot be opened or
// its header differs.
int ReadStammTlnDat();

// Imports a CSV file. 0 when it cannot be opened or a line is longer than the limit
// (the master then stays as it was); 1 otherwise. A first line without exactly nine
// ";" imports nothing and gives 1.
int ImportStammTlnCsv(const QString& path);

// Imports an old DOS participants file over the master (slots the file does not name
// keep their participants): 1, or -1 when it cannot be opened or a record's text
// fields hold control bytes (no participants file; the master then stays as it was).
// A last record cut short is not imported; `umfang` (may be null) then counts it
// as a record not taken.
int ImportStammTlnAltDat(const QString& path, TStammUmfang* umfang = nullptr);

// A fixed-width DOS text field: up to its first NUL, blanks at its end removed (the
// first character stays), German letters of code page 437 turned into Windows-1252.
QString DosToAnsi(const char* text, std::size_t width);
