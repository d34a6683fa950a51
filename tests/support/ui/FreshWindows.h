#pragma once
// FreshGlobals and a fresh form registry: every window the registry owns is
// destroyed and every stand-in registered by a test removed, before and after
// the test. Form variables that a test set by hand it resets itself.
#include "FreshGlobals.h"

class FreshWindows : public FreshGlobals {
public:
    explicit FreshWindows(QSize bildschirm = kOhneBildschirm);
    ~FreshWindows();
};
