#pragma once
// The ranking builders of the open list (`ErgKopf`, `ErgebnisListe`). Each one
// replaces `Sortliste` by one slot per record, fills the leading rows in ranked
// order and returns their number. Equal rows keep the order of their records.
// They write no file, but they clamp class bytes of the open list's records that
// point past the last named class (the change is stored with the next write).
#include "data/QuenEinstellungen.h"

#include <cstdint>

// Standard ranking of list target `s` for the classes flagged (> 0) in `klassen`.
int ErstelleRangliste(int s, const uint8_t (&klassen)[15]);

// Alternating ranking: places are taken in turn from a ranking by rings over the
// chosen ring targets and one by Teiler over the chosen Teiler targets, every
// participant once. `Wertungsart` 1 starts with rings, any other value with Teiler.
// Sets `AnzeigeScheibe` to the last chosen ring target (kept when none is chosen).
int ErstelleRanglisteAlternierend(_wertungauswahl auswahl);

// Cup ranking by the key "D+T": rings missing to 100 per counted series times 100
// plus the best Teiler of the chosen Teiler targets.
int ErstelleRanglistePokal(_wertungauswahl auswahl);
