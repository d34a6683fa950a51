/*
 * Reports failed writes of the settings file at most once per SettingsWriteOccasion, by keeping a
 * nesting depth and a told flag in two file-scope variables.
 */
#include "admin/SettingsFile.h"

#include "data/QuenEinstellungen.h"
#include "platform/UiServices.h"

namespace {
int gOccasionDepth = 0;
bool gToldInOccasion = false;
} // namespace

SettingsWriteOccasion::SettingsWriteOccasion() {
    // Only the outermost occasion clears the flag.
    if (gOccasionDepth++ == 0)
        gToldInOccasion = false;
}

SettingsWriteOccasion::~SettingsWriteOccasion() {
    --gOccasionDepth;
}

void reportSettingsWriteFailure(QWidget* parent) {
    // Outside any occasion every failure is reported.
    if (gOccasionDepth > 0) {
        if (gToldInOccasion)
            return;
        gToldInOccasion = true;
    }
    platform::fehler(platform::schreibFehlerText(ZintDat.KfgDateiPfad), parent);
}

bool saveSettings(QWidget* parent) {
    if (WriteEinstellungen(ZintDat.KfgDateiPfad))
        return true;
    reportSettingsWriteFailure(parent);
    return false;
}
