#pragma once
// Data files that were there at start but could not be read (a damaged master,
// a settings file with a damaged identifier), and lists whose file holds more than
// the open list shows. The program starts as without them (an empty master, the
// defaults), tells the user which file it could not read, and keeps such a file
// beside itself as "<name>.bak" before its first write over it, so a file that may
// still be recovered is never silently replaced. A copy never replaces an older
// one: when "<name>.bak" exists, the copy is "<name>.1.bak", then "<name>.2.bak", ...
#include <QString>
#include <QStringList>

// Remembers `path` when it names an existing file (a missing file is no damage),
// and the name its copy will get.
void markUnreadableIfPresent(const QString& path);
// The files remembered since the last reset and not yet kept, in the order found.
QStringList unreadableFiles();
// Before a whole write over `path`: when it is remembered, moves it aside to its
// backup name (a rename, which reads nothing: a file the system can no longer read
// is kept with every byte) and forgets it. A remembered file that no longer exists
// is forgotten. False when it could not be moved; the caller then leaves the file
// alone, and the messages do not call it kept.
bool keepUnreadableBeforeWrite(const QString& path);
// The whole-file writer of the data files: keepUnreadableBeforeWrite, then the
// write; when the write fails, a file just moved aside goes back to its name and
// stays remembered, so a failed save leaves the folder as it was.
bool writeWholeKeepingUnreadable(const QString& path, const QByteArray& data);
// Where the copy of `path` will be kept, or was kept in this run; empty when the
// file was never remembered.
QString backupPathOf(const QString& path);
// Whether the copy of `path` has been made in this run.
bool backupKept(const QString& path);
// Forgets every remembered file (start-up; tests between cases).
void resetUnreadableFiles();
// "<path>.bak", or the first of "<path>.1.bak", "<path>.2.bak", ... that does not
// exist yet.
QString freeBackupPath(const QString& path);
// For a backup name ("<name>.bak", "<name>.<n>.bak") the name it keeps a copy
// of, else "".
QString backupOriginal(const QString& name);
// The message for one such file; `grund` (may be empty) says what was left out.
// For a file that is not remembered (nothing of it will be written) or could not
// be kept, it names the file only.
QString unreadableFileMessage(const QString& path, const QString& grund = QString());
