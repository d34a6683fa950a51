/*
 * Owns the global ranking array; a negative count rebuilds it empty.
 */
#include "data/QuenSortliste.h"

#include <algorithm>

std::vector<_zsort> Sortliste;

void ErneuereSortliste(int anzahl) {
    Sortliste.assign(static_cast<std::size_t>(std::max(anzahl, 0)), _zsort{});
}

void ResetSortliste() {
    Sortliste.clear();
    Sortliste.shrink_to_fit();
}
