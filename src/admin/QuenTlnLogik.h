#pragma once
// The rules of the participant windows (master, class names, participants of
// the open list, chooser), apart from the windows so that tests call them
// directly.
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"

#include <QString>
#include <QStringList>
#include <array>

// The lowest free master number from 1 upwards; 0 when all 999 are in use.
int FreieStammNr();

// The number typed into a number field, corrected as leaving the field does:
// anything that is no number from 1 to 999 becomes 1.
int StammNrKorrigiert(const QString& text);

// The message that refuses a number without a master slot.
QString StammNrBereichText();

// The export's file types: 1 the semicolon file, 2 the dBASE file.
QStringList ExportDateitypen();
// The export file name: ".csv" (type 1) or ".dbf" (type 2) is appended unless
// the name already ends in it, in any mix of cases; the save dialog's rule
// (platform::KeptEnding::ChosenType).
QString ExportDateiname(const QString& name, int filterIndex);

// The question of the master import when the file `pfad` is cut: how many of the
// records it counts were read, before they replace the master.
QString StammImportUnvollstaendigText(const QString& pfad, const TStammUmfang& umfang);

// Takes the 15 class names typed into the class dialog: empty names move to the
// end, "Klasse 1" when all are empty, the names are stored in the settings, and
// master classes beyond the last named class are clamped to it (a class byte
// that reads as negative, 255 = no class, stays). Returns the number of classes.
int KlassennamenUebernehmen(const std::array<QString, 15>& namen);

// Where a new participant with number `nr` goes in the open list: before the first
// record with a greater number.
int TlnEinfuegeIndex(int nr);

// The record of the open list with participant number `nr` (1 or more); -1 when
// there is none. Rows of a participant list are matched to records by number:
// the list may hold records numbered 0, which no row shows.
int TlnIndexVonNr(int nr);

// True when master slot `nr` holds another participant than the one the list
// knows under `name` (a stored name that differs), whom a copy would overwrite.
bool StammSlotGehoertAnderem(int nr, const QString& name);

// Copies a participant of the open list into his master slot (number 1..999):
// number, name, club, sex and both class bytes, and the birth date when the record
// has one; street, postcode and town stay. False for a number without a slot.
bool TlnInStammKopieren(const _ergsatz& satz);

// The chooser's name order: letters a-z count as A-Z, every other character by
// its Windows-1252 code. Negative, 0 or positive like strcmp.
int VergleicheTlnNamen(const QString& a, const QString& b);
