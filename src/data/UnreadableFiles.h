#pragma once
// Data files that were there at start but could not be read (a damaged master,
// a settings file with a damaged identifier). The program starts as without them
// (an empty master, the defaults), tells the user which file it could not read,
// and keeps such a file beside itself as "<name>.bak" before its first write over
// it, so a file that may still be recovered is never silently replaced.
#include <QString>
#include <QStringList>

// Remembers `path` when it names an existing file (a missing file is no damage).
void markUnreadableIfPresent(const QString& path);
// The files remembered since the last reset, in the order they were found.
QStringList unreadableFiles();
// Before a whole write over `path`: when it is remembered, copies it to
// "<path>.bak" and forgets it. False when that copy failed; the caller then
// leaves the file alone.
bool keepUnreadableBeforeWrite(const QString& path);
// Forgets every remembered file (start-up; tests between cases).
void resetUnreadableFiles();
// The start-up message for one such file.
QString unreadableFileMessage(const QString& path);
