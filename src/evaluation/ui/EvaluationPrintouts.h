#pragma once
// The printouts of the evaluation on the program's printer (platform::printer()),
// as the print dialog left it: the sorted list of the sorted output window.
#include <QString>

struct _drucklayout;
namespace platform {
class PrintCanvas;
}

// Prints rows 0 .. n - 1 of `Sortliste` as the scoring mode `Wertungsart` built
// them, under the head `DruckKopf`. Rows that do not fit go on to further pages
// with the head repeated; every page has the foot. 1, or 0 when the printer
// could not be opened or the document not be written into its file.
int ErgebnislisteDrucken(int n);
// Prints the complete output of the current print profile: a block per target
// and class group, kept together on a page when it fits; one taller than a page
// starts on a fresh page and goes on under its repeated target line. 1, or 0 as
// for ErgebnislisteDrucken.
int KomplettausgabeDrucken();

// The head of a sorted-list page: user name, title and date, scoring and classes.
void DruckKopf(platform::PrintCanvas& canvas, _drucklayout layout);
