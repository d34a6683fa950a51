#pragma once
// The one reader of result list files. It returns a file's header and records as
// a value and touches no global, so the open list, the overview and the annual
// ranking (in its worker thread) all read the format here.
#include "data/QuenErgebnisliste.h"

#include <QString>
#include <vector>

// The two version texts a list header may carry.
struct TErgKennungen {
    QString v0704;
    QString v0601;
};
// The version texts of the run-time block (read them in the window thread).
TErgKennungen ErgKennungenAktuell();

enum class ErgVersion { Unbekannt, V0704, V0601 };
enum class ErgLesen { NurKopf, MitSaetzen };

struct TErgebnislisteDatei {
    bool geoeffnet = false;  // the file could be opened
    qsizetype kopfBytes = 0; // header bytes the file holds (at most 1984)
    _ergkopf kopf{};         // zero where the file is shorter
    ErgVersion version = ErgVersion::Unbekannt;
    // Every whole record in file order (record i lies in file slot i); the records
    // of a V0601 file converted to the current layout in memory. A partial last
    // record is left out. Empty for ErgLesen::NurKopf.
    std::vector<_ergsatz> saetze;
    // The file ends inside a record: its partial bytes were left out (only set
    // when the records are read).
    bool satzAbgeschnitten = false;
    // The system failed a read (or it ended early) before every byte asked for
    // came: what `kopf` and `saetze` hold is not the file and is not to be used.
    bool lesefehler = false;
};

// Reads a list file; the file is never written. The second form fills `ziel`
// and reuses its storage, for a reader of many files.
TErgebnislisteDatei LeseErgebnislisteDatei(const QString& path, ErgLesen umfang,
                                           const TErgKennungen& kennungen);
// False when the file cannot be opened.
bool LeseErgebnislisteDatei(const QString& path, ErgLesen umfang, const TErgKennungen& kennungen,
                            TErgebnislisteDatei& ziel);
inline TErgebnislisteDatei LeseErgebnislisteDatei(const QString& path, ErgLesen umfang) {
    return LeseErgebnislisteDatei(path, umfang, ErgKennungenAktuell());
}

// A V0601 record in the current layout: the per-shot values are dropped.
_ergsatz ErgSatzAus0601(const _ergsatz0601& alt);

// The date yymmdd of a list file name (characters 3 to 8, "Ze160307.erg" gives
// 160307); -1 when they are not six digits.
int ErgDateiDatum(const QString& name);

// Sort order of two list file names: negative when `a` comes first (the larger
// date), positive when `b` does, 0 for equal dates. Names without a date come
// after every dated name.
int VergleicheErgDateiDatum(const QString& a, const QString& b);
