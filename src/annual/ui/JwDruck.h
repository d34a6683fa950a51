#pragma once
// The printed annual ranking on the program's printer (platform::printer()), as
// the window's print dialog left it: the unsorted list (landscape, one value per
// list of the period, wrapping under the first value column) and the sorted list
// (portrait), 40 lines a page, each page with the head and foot of DruckeJwKopf.
#include "annual/JwAusgaben.h"

struct _drucklayout;
namespace platform {
class PrintCanvas;
}

// Prints the head and foot of the current page (page index `KopfKlein`) and
// returns the number of chosen classes - 1 (-1 with the class system off).
int DruckeJwKopf(platform::PrintCanvas& canvas, const _drucklayout& layout,
                 const TJwAusgabeDaten& d);

// Print the table as computed last. True, or false when the printer could not be
// opened or the document not be completed.
bool DruckeJahreswertung(const TJwAusgabeDaten& d);
bool DruckeSortierteJahreswertung(const TJwAusgabeDaten& d);
bool DruckeJahreswertung();
bool DruckeSortierteJahreswertung();
