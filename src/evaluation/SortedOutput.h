#pragma once
// The outputs of the sorted ranking, window-free: rows and options in, text or
// bytes out. The sorted output window collects the options from the open list
// and the settings, the printout and every file format read the same options.
#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

struct SortedOutputOptions {
    int wertungsart = 0;       // 0 standard, 1 and 2 alternating, 3 cup
    int aktuelleScheibe = 0;   // the ranked target of mode 0
    int anzeigeScheibe = 0;    // the target whose tenths format ring values (modes 1, 2)
    _wertungauswahl auswahl{}; // the choice of modes 1 to 3
    std::array<_scheibe, 15> scheiben{};
    QString listenAnwender;
    QString kopfzeile;
    int namensfolge = 0;
    int klassensystem = 0;
    QStringList klassen;                    // the names of the classes in use (0 .. k - 1)
    std::array<uint8_t, 15> klassenFlags{}; // the class choice of the mode
    bool vereinsname = false;
    int beteiligung = 0;
    QString cssName; // file-name part of the active style sheet; empty: no link
    QDateTime zeitpunkt;
};

// The options as the open list (`ErgKopf`, `ZintDat`), the settings and the clock
// give them now.
SortedOutputOptions SortedOutputOptionsAusListe();

// The widths every output computes over its rows. nR and nT count up to the
// highest filled position, so a 0 between values keeps the values after it.
struct SortedOutputWidths {
    int name = 0;   // characters of the longest stored name
    int verein = 0; // characters of the longest club
    int nR = 0;     // positions of Ringe[0..11] up to the last value above 0
    int nT = 0;     // positions of Teiler[0..2] up to the last value above 0
};
SortedOutputWidths sortedOutputWidths(std::span<const _zsort> rows);

// The scoring line: the target's name (mode 0), else "Alternierende Wertung " or
// "Pokalwertung " with the chosen ring targets and Teiler targets.
QString sortedScoringLine(const SortedOutputOptions& o);
// The chosen classes, "+ " between them, each followed by a blank; `alle` when
// every class in use is chosen.
QString sortedClassLine(const SortedOutputOptions& o, const QString& alle);

// The text listing (CR LF line ends), for the clipboard and the ".txt" file.
QString sortedOutputText(std::span<const _zsort> rows, const SortedOutputOptions& o);
// The HTML page (CR LF line ends, data texts escaped, German letters as entities).
QString sortedOutputHtml(std::span<const _zsort> rows, const SortedOutputOptions& o);
// The dBASE III table.
QByteArray sortedOutputDbase(std::span<const _zsort> rows, const SortedOutputOptions& o);
// The final-participants file: the tag and the first 19 places (stored name and
// the low 16 bits of Ringe[0]).
QByteArray sortedOutputFinal(std::span<const _zsort> rows);

// The window's list: the results column and the fifth column of one row, and
// the two captions, by mode and row kind.
struct SortedViewCells {
    QString results;
    QString fifth;
};
SortedViewCells sortedViewCells(const _zsort& z, const SortedOutputOptions& o);
SortedViewCells sortedViewCaptions(const SortedOutputOptions& o);
// The status line that names a reference Teiler (mode 0 on a Teiler target with
// one), else "".
QString sortedReferenceTeilerLine(const SortedOutputOptions& o);

// Files of the sorted output, by the name's extension.
enum class SortedFileKind { Html, Text, Dbase, Final };
// The save dialog's file types, in the order of SortedFileKind.
QStringList sortedOutputFileTypes();
// The chosen name, with the extension of the chosen type `typ` appended when it
// ends in none of the four (platform::KeptEnding::AnyType); a type that is none
// of the four appends nothing.
QString sortedOutputFileName(const QString& chosen, const QString& typ);
std::optional<SortedFileKind> sortedFileKind(const QString& name);
