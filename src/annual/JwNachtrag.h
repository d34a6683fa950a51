#pragma once
// Annual values set afterwards, window-free: one participant's value of one
// target is read from, and written into, the result list files of the period
// in place, four bytes at a time, without opening the list. The two supplement
// dialogs (the annual window's "Bearbeiten" and result entry's F12) are thin
// windows over these functions.
#include "annual/QuenJahreswertungDaten.h"
#include "data/ErgebnislisteDatei.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// Whose value of which target, and where the lists lie.
struct TJwNachtragZiel {
    QString verzeichnis;
    int tlnNr = 0;
    int scheibe = 0;
    // The value is Teiler[0] (hundredths) instead of JwErgebnis: the settings
    // target of the same index is a Teiler target.
    bool teiler = false;
    TErgKennungen kennungen;
};
// The participant `NachtragTlnNr` and settings target `scheibe` of the globals.
TJwNachtragZiel JwNachtragZielAusGlobalen(int scheibe);

// "Nr. %d  %s" of master participant `nr`; nullopt when the master has no such
// participant.
std::optional<QString> JwNachtragTlnText(int nr);

// Where the participant's value lies in one list file.
struct TJwNachtragStelle {
    ErgVersion version = ErgVersion::Unbekannt;
    int satz = -1;     // file slot of the participant's record
    qint64 offset = 0; // file offset of the four value bytes
    int32_t wert = 0;
};
// The first record with TlnNr > 0 equal to the participant's, in a file of
// either version; nullopt when the file cannot be opened, carries no version
// text or holds no such record.
std::optional<TJwNachtragStelle> JwNachtragStelle(const QString& path, const TJwNachtragZiel& ziel);

// The display filter of the edit dialog.
enum class JwNachtragFilter { Alle = 0, OhneErgebnis = 1, MitErgebnis = 2 };
// The lists of `dateien` (newest first, as JwDateiListe) that pass the filter,
// oldest first: all of them; those whose record of the participant holds a value
// below 1; those where it holds one above 0.
std::vector<_jergfilelist> JwNachtragListen(const std::vector<_jergfilelist>& dateien,
                                            JwNachtragFilter filter, const TJwNachtragZiel& ziel);

// The value as the edit dialog shows it: "%d" of a ring value in its stored unit,
// "%6.2f" of a Teiler in hundredths.
QString JwNachtragWertText(int32_t wert, bool teiler);
// A typed value as it is stored: a ring value's whole part, a Teiler in
// hundredths, read as an exact decimal ("1.15" is 115). nullopt for an empty text
// or one that is no number.
std::optional<int32_t> JwNachtragWertAusText(const QString& text, bool teiler);
// The input filter of every value field: empty, or a number of 0 to 9999.99 with
// at most two digits after its point.
bool JwNachtragTextAllowed(const QString& text);

// Writes `wert` into the participant's record of list `path` (its four value
// bytes, at the offsets of the file's version) and, when `path` is the list open
// in memory, into that record of the open list too, so that the next store of
// the open list keeps it. False when the file cannot be opened, holds no record
// of him, carries no version text, or the write failed.
bool WriteJwNachtrag(const QString& path, const TJwNachtragZiel& ziel, int32_t wert);

// The first list of the period von..bis (yymmdd, bounds included), oldest first,
// in the current version whose record of the participant holds a value below 1:
// its path; empty when there is none. Lists of the older version never offer a
// place.
QString JwFreierPlatz(int von, int bis, const TJwNachtragZiel& ziel);

enum class JwNachtragErgebnis { Gespeichert, KeinPlatz, Schreibfehler };
// Stores `wert` in the first free place of the period (JwFreierPlatz).
JwNachtragErgebnis SpeichereNachtrag(int von, int bis, const TJwNachtragZiel& ziel, int32_t wert);
