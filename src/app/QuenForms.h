#pragma once
// Creating the windows is the one part of the form registry that sees every
// window's header, so it lives in the program itself; the form variables and the
// registry are in forms/QuenForms.h.
#include "forms/QuenForms.h"

// Creates every window in the program's order (the main window first) and
// registers each, owned, with its form variable.
void ErzeugeFormulare();
