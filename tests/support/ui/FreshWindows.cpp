/*
 * Calls ZerstoereFormulare both when the fixture is built and when it is destroyed.
 */
#include "FreshWindows.h"

#include "forms/QuenForms.h"

FreshWindows::FreshWindows(QSize bildschirm) : FreshGlobals(bildschirm) {
    ZerstoereFormulare();
}

FreshWindows::~FreshWindows() {
    ZerstoereFormulare();
}
