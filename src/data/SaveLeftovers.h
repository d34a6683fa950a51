#pragma once
// A whole-file write that is cut off (a kill, a power cut) may leave its
// temporary file beside the file it was writing (platform/FileIO.h). At start the
// program removes such leftovers from the data folder: only names that carry the
// mark of its own temporary files, which no person types. Every other file stays,
// however much its name looks like a leftover ("Quenstd.kfg.BackUp", a copy
// tool's ".Ze260307.erg.aBcDeF", an earlier version's "Quenstd.kfg.jTGNzI"): a
// leftover that stays costs only room.
#include <QString>
#include <QStringList>

// Removes the leftovers from `dir`; returns the names removed.
QStringList removeSaveLeftovers(const QString& dir);
