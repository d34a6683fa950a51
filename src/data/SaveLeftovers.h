#pragma once
// A whole-file write that is cut off (a kill, a power cut) may leave its
// temporary file beside the data file it was writing (platform/FileIO.h). At
// start the program removes such leftovers of its own data files from the data
// folder: the settings "Quenstd.kfg", the master "QuenStammTln.dbf", the result
// lists "*.erg" and the backup copies of these (data/UnreadableFiles.h). Nothing
// else in the folder is touched.
#include <QString>
#include <QStringList>

// Removes the leftovers from `dir`; returns the names removed.
QStringList removeSaveLeftovers(const QString& dir);
