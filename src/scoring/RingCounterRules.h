#pragma once
// The rules of the ring counter without its window: the series sum of the ten
// ring fields, the Teiler order and merge of a take-over, the series put into the
// entry's main row, and the keys of typing shots by hand.
#include "scoring/EntryMaskModel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

using RingFelder = std::array<QString, 10>;
using TeilerListe = std::array<int32_t, 50>;

// The sum of the ten ring fields: whole rings (trimmed integers, 0 otherwise) or
// tenths (leading integer × 10 + the first digit after "."). `text` gets it as the
// sum field shows it ("%3d", or one decimal).
int BerechneRingsumme(const RingFelder& felder, bool zehntel, QString* text = nullptr);

// Best first: ascending, or by the distance to the reference Teiler (whole units);
// empty slots (below 1) last; equal keys keep their order.
void SortiereTeiler(TeilerListe& werte, int bezugsteiler);

// Merges the counter's Teiler texts (scaled by `faktor`, kept when within the
// limit in whole units) into the three Teiler texts of a row: the best three,
// best first.
void BesteTeilerUebernehmen(std::array<QString, entry_row::Fields>& zeile,
                            const std::array<QString, 10>& zaehlerTeiler, int grenze, double faktor,
                            int bezugsteiler);

// The series sum into the entry's main row of a ring target. `aktiv` is the field
// that has the focus in the entry (a series field, or -1 for another control: then
// the lowest series). While a series is empty the sum goes into that field; once
// all twelve are filled only a higher sum replaces it. Returns the field written
// or -1; an empty sum (integer part 0) writes nothing.
int TakeIntoMainRow(EntryMask& maske, int aktiv, const QString& summe);

// Typing a shot by hand: "+" or "ß" is a ten, a digit stays, any other key is
// no shot.
std::optional<QString> HandSchuss(QChar taste);

// What a ring field of the counter may hold while the scorer types: what one shot
// can be, 0 to 10 whole rings, or on a tenths target 0 to 10.9 with one decimal;
// or nothing yet (empty, or a "." before the tenth). Blanks around it are
// allowed (the program shows a shot as "%4.1f"), none inside.
bool RingInputAllowed(const QString& text, bool zehntel);

// The face of the target display for a strip type (0..2 face 0, 3..6 faces 1..4,
// any other value 9 = none).
int SpiegeltypAusStreifentyp(int streifentyp);
