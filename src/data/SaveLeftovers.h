#pragma once
// A whole-file write that is cut off (a kill, a power cut) may leave its
// temporary file beside the data file it was writing (platform/FileIO.h). At
// start the program removes such leftovers of its own data files from the data
// folder: the settings "Quenstd.kfg", the master "QuenStammTln.dbf", the result
// lists "*.erg" and the backup copies of these (data/UnreadableFiles.h). Nothing
// else in the folder is touched, nor a copy whose ending reads as a word (a copy
// made by hand, such as "Quenstd.kfg.backup").
#include <QString>
#include <QStringList>

// Removes the leftovers from `dir`; returns the names removed.
QStringList removeSaveLeftovers(const QString& dir);

// The six letters of a temporary name are drawn at random from both cases. A
// copy a person made by hand looks like that too, but its ending reads as a
// word: all small, all capitals, or a capital and small letters ("backup",
// "KOPIEN", "Sicher"). Such a name stays; a leftover of that shape (about one in
// twenty) stays as well, which costs only room.
bool endingReadsAsWord(const QString& ending);
