#pragma once
// Builds an open result list in memory (settings, header with its targets, records)
// for the rankings and every output that stands on them. Nothing touches a file.
#include "data/QuenErgebnisliste.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

class ListenFixture {
public:
    // Empty settings with the run-time defaults, class system 1 with no class named,
    // an empty header, an empty list and an empty `Sortliste`.
    ListenFixture();

    // Names classes 0, 1, ... of the table that the class system uses
    // (`Klassenbezeichnungen` for 1, `Klassenbezeichnungen2` for 0).
    ListenFixture& klassen(const QStringList& namen, uint8_t klassensystem = 1);

    // Adds a target in the next free slot of the header and returns the slot.
    int ringScheibe(const QString& name, uint8_t sortierung = 0, uint8_t summierung = 0,
                    bool zehntel = false);
    int teilerScheibe(const QString& name, int16_t bezugsteiler = 0);

    // Appends a participant; the value setters below fill its blocks.
    ListenFixture& tln(int32_t tlnNr, const QString& name, uint8_t klasse = 0,
                       const QString& verein = QString(), uint8_t geschlecht = 0);
    ListenFixture& serien(int scheibe, std::initializer_list<int32_t> werte);
    ListenFixture& jw(int scheibe, int32_t wert);
    ListenFixture& teiler(int scheibe, std::initializer_list<int32_t> werte);
    _ergsatz& satz(); // the participant appended last

private:
    int neueScheibe(const QString& name);
};

// A club evening shared by the ranking and output tests. Classes "Schützenklasse",
// "Damenklasse", "Jugend". Participants in list order:
//   1 "Huber, Anna" (Damenklasse, "SG Tell"), 2 "Maier, Josef" (Schützenklasse),
//   3 "Schmid, Karl" (Schützenklasse, only zeros), 4 "Weber, Eva" (Jugend, only
//   Teiler values), 5 "Müller, Hans" (class 9, which has no name).
// Anna, Josef and Hans tie on the best series of `luftgewehr`; Anna and Josef tie
// on the sum of `zehntel`, on the first Teiler of `teiler` and on the distance to
// the reference Teiler of `bezugsteiler`.
struct Vereinsabend {
    int luftgewehr;   // whole rings, ranked by the best series
    int zehntel;      // tenths, ranked by the sum of the first 2 series
    int teiler;       // Teiler target without reference Teiler
    int bezugsteiler; // Teiler target with reference Teiler 100
};
Vereinsabend BaueVereinsabend();

// The club evening as the open list "Vereinsabend", written to `pfad`, which
// becomes the open list's path, so that the output windows' header writes have
// a file. False when the file could not be written.
bool BaueVereinsabendDatei(const QString& pfad, Vereinsabend& v);

// A full list for timing: `anzahl` participants over the targets of the club evening,
// every one with values on each, drawn from narrow ranges so that many rows tie.
Vereinsabend BaueGrosseListe(int anzahl);
