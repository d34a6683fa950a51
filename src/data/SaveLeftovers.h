#pragma once
// A whole-file write that is cut off (a kill, a power cut) may leave its
// temporary file beside the file it was writing (platform/FileIO.h). At start the
// program removes such leftovers from the data folder: only names that carry the
// mark of its own temporary files, which no person types. Every other file stays,
// however much its name looks like a leftover ("Quenstd.kfg.BackUp", a copy
// tool's ".Ze260307.erg.aBcDeF", an earlier version's "Quenstd.kfg.jTGNzI"): a
// leftover that stays costs only room.
//
// A second copy of the program on the same folder (two computers on a share, or
// two copies on one) may be saving while this one starts: a temporary file goes
// only when no running save holds it, it is not empty (a save that has just made
// it and not yet marked it) and its last change is a day old. A leftover of a save
// cut off just now stays and goes at a later start.
#include <QString>
#include <QStringList>

// Removes the leftovers from `dir`; returns the names removed.
QStringList removeSaveLeftovers(const QString& dir);
