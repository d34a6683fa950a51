#pragma once
// Fresh globals for one test, in the current folder (make the TestFolder first):
// the default settings, the run-time block of that folder, an empty master, no
// open list, no ranking, no file remembered as unreadable. The destructor empties
// them again, so nothing a test left there reaches the next one. Tests of windows
// use FreshWindows (tests/support/ui/), which also gives a fresh form registry.
//
//     TestFolder dir;
//     FreshGlobals globals;
//
// or as a member that init() emplaces and cleanup() resets.
#include "data/QuenEinstellungen.h"

#include <QSize>

class FreshGlobals {
public:
    // `bildschirm`: the screen size the default settings assume.
    explicit FreshGlobals(QSize bildschirm = kOhneBildschirm);
    ~FreshGlobals();
    FreshGlobals(const FreshGlobals&) = delete;
    FreshGlobals& operator=(const FreshGlobals&) = delete;
};
