#pragma once
// The rules of the five print profiles of the complete output that the window
// applies: the clamps of its number fields and the take-over of the names
// dialog, which empties and compacts profiles.
#include <QString>
#include <QStringList>
#include <array>

// A number field's text as the profile stores it: trimmed and read as a whole
// number, 1 when it is none, at least 1 and, when `hoechstens` is above 0, at most that.
int profileNumber(const QString& text, int hoechstens = 0);

// The names of the profiles in use (0..4 with a name), in index order; a profile 0
// without a name is listed as "Standard".
QStringList usedProfileNames();

// Takes the five names of the names dialog into `Druckprofile`: a profile whose
// name is emptied is cleared whole, the emptied ones move behind the named ones
// (which keep their order), and when all are empty profile 0 is "Standardprofil".
void takeOverProfileNames(const std::array<QString, 5>& namen);
