#pragma once
// The rules of the participant windows (master, class names, participants of
// the open list, chooser), apart from the windows so that tests call them
// directly.
#include "data/QuenErgebnisliste.h"

#include <QString>
#include <array>

// The lowest free master number from 1 upwards; 0 when all 999 are in use.
int FreieStammNr();

// The number typed into a number field, corrected as leaving the field does:
// anything that is no number from 1 to 999 becomes 1.
int StammNrKorrigiert(const QString& text);

// The export file name: ".csv" (filter 1) or ".dbf" (filter 2) is appended
// unless the name already ends in it, in any mix of cases.
QString ExportDateiname(const QString& name, int filterIndex);

// Takes the 15 class names typed into the class dialog: empty names move to the
// end, "Klasse 1" when all are empty, the names are stored in the settings, and
// master classes beyond the last named class are clamped to it (a class byte
// that reads as negative, 255 = no class, stays). Returns the number of classes.
int KlassennamenUebernehmen(const std::array<QString, 15>& namen);

// Where a new participant with number `nr` goes in the open list: before the first
// record with a greater number.
int TlnEinfuegeIndex(int nr);

// Copies a participant of the open list into his master slot (number 1..999):
// number, name, club, sex and both class bytes, and the birth date when the record
// has one; street, postcode and town stay. False for a number without a slot.
bool TlnInStammKopieren(const _ergsatz& satz);

// The chooser's name order: letters a-z count as A-Z, every other character by
// its Windows-1252 code. Negative, 0 or positive like strcmp.
int VergleicheTlnNamen(const QString& a, const QString& b);
