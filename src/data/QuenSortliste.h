#pragma once
// The ranking rows of the open list: `_zsort` and the one array `Sortliste` that
// every ranked output and the registration list read. Never stored, so plain C++.
#include <QString>
#include <cstdint>
#include <vector>

struct _zsort {
    int32_t TlnNr = 0;
    uint8_t Geschlecht = 0; // 0 "Herr", anything else "Frau"
    QString Name;           // the stored name, formatted only for output
    QString Verein;
    int32_t Ringe[13] = {};  // whole rings, or tenths x 10 on a tenths target
    int32_t JwErgebnis = 0;  // standard ring rows only
    int32_t Teiler[13] = {}; // hundredths
    uint8_t Zeilenart = 0;   // 0 ring row, 1 Teiler row, 3 cup row
    uint8_t Klasse = 0;      // set by the registration list only
    uint8_t Platziert = 0;   // working flag of the alternating ranking
};

// Row i is place i + 1. The array has one slot per record of the list it was built
// from; the builder returns how many leading rows it filled and every slot after
// them is empty. It lives until the next build replaces it.
extern std::vector<_zsort> Sortliste;

// Replaces the array by `anzahl` empty rows (every builder starts with this).
void ErneuereSortliste(int anzahl);
// Empties the array (tests call it between cases).
void ResetSortliste();
