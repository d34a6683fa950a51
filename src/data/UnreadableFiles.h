#pragma once
// Data files that were there at start but could not be read (a damaged master,
// a settings file with a damaged identifier), and lists whose file holds more than
// the open list shows. The program starts as without them (an empty master, the
// defaults), tells the user which file it could not read, and keeps such a file
// beside itself as "<name>.bak" when it first writes over it, so a file that may
// still be recovered is never silently replaced. A copy never replaces an older
// one: when "<name>.bak" exists, the copy is "<name>.1.bak", then "<name>.2.bak", ...
// For a name that is a link (to a server or a stick), the file kept is the one at
// the end of the links, beside it, and the new file is written through the links,
// which stay.
#include <QString>
#include <QStringList>

// Remembers `path` when it names an existing file (a missing file is no damage),
// and the name its copy will get.
void markUnreadableIfPresent(const QString& path);
// Remembers `path` when no file is under its name but a kept copy of it lies
// beside (a save cut off between keeping the file and writing the new one, where
// the file system makes no hard links): the start tells that the file is missing
// and where its copies lie. Nothing is kept before the next write over it.
void markMissingBesideKeptCopy(const QString& path);
// The files remembered since the last reset and not yet kept (the missing ones
// too), in the order found.
QStringList unreadableFiles();
// The whole-file writer of the data files: a remembered file is kept under its
// backup name as the new one replaces it (platform::writeWholeFileKeeping, which
// reads nothing of it: a file the system can no longer read is kept with every
// byte) and forgotten. A remembered file that no longer exists is forgotten. A
// write that fails (also one whose file could not be kept) leaves the folder as
// it was and the file remembered; the messages then do not call it kept.
bool writeWholeKeepingUnreadable(const QString& path, const QByteArray& data);
// Where the copy of `path` will be kept, or was kept in this run; empty when the
// file was never remembered.
QString backupPathOf(const QString& path);
// Whether the copy of `path` has been made in this run.
bool backupKept(const QString& path);
// Forgets every remembered file (start-up; tests between cases).
void resetUnreadableFiles();
// "<path>.bak", or the first of "<path>.1.bak", "<path>.2.bak", ... that is not
// taken (a link to nothing takes its name too).
QString freeBackupPath(const QString& path);
// For a backup name ("<name>.bak", "<name>.<n>.bak") the name it keeps a copy
// of, else "".
QString backupOriginal(const QString& name);
// The message for one such file; `grund` (may be empty) says what was left out.
// For a file that is not remembered (nothing of it will be written) or could not
// be kept, it names the file only; for a missing one, it names its copies.
QString unreadableFileMessage(const QString& path, const QString& grund = QString());
