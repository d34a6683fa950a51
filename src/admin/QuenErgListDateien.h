#pragma once
// The result list files of the data directory as the overview shows them: every
// "*.erg" file whose header carries one of the two list version texts, newest
// date first.
#include <QString>
#include <vector>

struct TErgListDatei {
    QString name;  // file name without directory
    QString titel; // `Kopfzeile` of its header
};

// The date yymmdd of a list file name (characters 3 to 8, "Ze160307.erg" gives
// 160307); -1 when they are not six digits.
int ErgDateiDatum(const QString& name);

// Sort order of two list file names: negative when `a` comes first (the larger
// date), positive when `b` does, 0 for equal dates. Names without a date come
// after every dated name.
int VergleicheErgDateiDatum(const QString& a, const QString& b);

// Reads the header of a list file into `ErgKopf` (zeroed first; a short file fills
// only its length). True when the file could be opened and its version text is
// the current or the older list version.
bool ErgKopfEinlesen(const QString& path);

// The list files of `verzeichnis` in display order, each with its title. Uses
// `ErgKopf` as its read buffer.
std::vector<TErgListDatei> ErgListenSuchen(const QString& verzeichnis);
