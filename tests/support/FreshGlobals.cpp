/*
 * Empties every global the data layer keeps. The constructor then adds the run-time data and the
 * default settings; the destructor only empties.
 */
#include "FreshGlobals.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "data/QuenStammDaten.h"
#include "data/UnreadableFiles.h"

#include <cstring>

namespace {
void leere() {
    ResetEinstellungen();
    ResetStammTln();
    ClearErgebnisListe();
    // ErgKopf is zeroed byte by byte; no reset function is called for it.
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
    ResetSortliste();
    resetUnreadableFiles();
}
} // namespace

FreshGlobals::FreshGlobals(QSize bildschirm) {
    leere();
    InitLaufzeitDaten();
    SetStandardEinstellungen(bildschirm);
}

FreshGlobals::~FreshGlobals() {
    leere();
}
