#include "data/QuenErgebnisliste.h"

_ergkopf ErgKopf{};
TErgebnisListe ErgebnisListe;
