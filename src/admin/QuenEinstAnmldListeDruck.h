#pragma once
// The two printed lists of the participants master: the master list
// "Teilnehmerstamm" (every participant's address data, two lines each) and the
// registration list "Anmeldeliste" (a ruled form, one row per participant, with
// the next free participant number at its end). Both print on the program's
// printer (platform::printer()) as the print dialog left it.
#include <QString>

struct _drucklayout;
namespace platform {
class PrintCanvas;
}

// Participants per page of the master list.
constexpr int kStammlisteZeilenProSeite = 32;

// Prints the master list of StammTln; false when the printer could not be opened
// or the document could not be written into its file.
bool StammlisteDrucken();
// Head and foot of a master-list page.
void StammlisteKopfDrucken(platform::PrintCanvas& canvas, _drucklayout layout);

// Fills Sortliste with the registration rows of the master (participant number,
// sex, name, club and the class of the current class system), in slot order or,
// with AnmeldelisteSortierung >= 1, by name; returns the number of rows. The
// array holds one row more than that.
int AnmeldelisteZeilen();
// Names compared as the registration list orders them: byte by byte as
// unsigned Windows-1252 characters, a prefix before the longer name.
bool AnmeldelisteNameVor(const QString& a, const QString& b);

// Prints the first `anzahl` rows of Sortliste as the registration list titled
// "Anmeldeliste <titel>"; false as for StammlisteDrucken.
bool AnmeldelisteDrucken(int anzahl, const QString& titel);
// The whole registration print of the master: builds the rows, prints them and
// leaves Sortliste empty again.
bool AnmeldelisteAusStammDrucken(const QString& titel);
// Head, ruled grid and foot of a registration-list page.
void AnmeldelisteKopfDrucken(platform::PrintCanvas& canvas, _drucklayout layout);
