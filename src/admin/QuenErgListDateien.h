#pragma once
// The result list files of the data directory as the overview shows them: every
// "*.erg" file whose header carries one of the two list version texts, and every
// one whose header the system failed to read (it may be a list: it stays in view,
// and opening it names it), newest date first.
#include "data/ErgebnislisteDatei.h"

#include <QString>
#include <vector>

struct TErgListDatei {
    QString name;  // file name without directory
    QString titel; // `Kopfzeile` of its header
};

// Reads the header of a list file into `ErgKopf` (zeroed first; a short file fills
// only its length). True when the file could be opened and its version text is
// the current or the older list version, or when the system failed the read (the
// header is then zero).
bool ErgKopfEinlesen(const QString& path);

// The list files of `verzeichnis` in display order, each with its title. Uses
// `ErgKopf` as its read buffer.
std::vector<TErgListDatei> ErgListenSuchen(const QString& verzeichnis);
