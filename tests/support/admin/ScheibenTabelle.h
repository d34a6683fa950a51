#pragma once
// Builds target tables for the editor tests: named targets from slot 0, every
// other slot free, no combinations.
#include "admin/TargetEditorModel.h"

#include <initializer_list>

struct Ziel {
    const char* name;
    int teiler;  // Teilereingabe
    int zehntel; // Zehntelwertung
    int anwaehlbar;
};

void fuelleScheiben(TargetTable table, std::initializer_list<Ziel> ziele);
// Targets "Z0", "Z1", ... all selectable ring targets.
void fuelleNummeriert(TargetTable table, int anzahl);
// "LG" (selectable ring target) and `anzahl` non-selectable Teiler targets "a", "b", ...
void fuelleMitTeilern(TargetTable table, int anzahl);
