#pragma once
// File helpers shared by every reader and writer of the program.
//
// Whole files are written as QSaveFile does, into a temporary file beside the
// target that is renamed over it at the end: a failed or interrupted write leaves
// the old file whole. In-place writes check that their slot lies inside the file
// and that every byte went out. All functions report by their result only.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Adds owner read and write permission (the "read-only attribute" of the data files).
void clearReadOnly(const QString& path);

// What a whole-file writer does with a target whose read-only attribute is set:
// the data files' writers lift it, the exports leave it and refuse the file.
enum class ReadOnlyFile { Clear, Keep };

// Replaces the file with `data` atomically; false when anything failed (the old
// file then stays byte for byte) or, with Keep, when the file is read-only. A
// chain of links is followed to its end, whose file gets the bytes.
bool writeWholeFile(const QString& path, const QByteArray& data,
                    ReadOnlyFile readOnly = ReadOnlyFile::Clear);

// How a whole-file write that keeps the file it replaces ended.
struct KeepingWrite {
    bool written = false; // the new bytes are under the file's name
    bool kept = false;    // the file it replaced lies under the name it was to be kept as
};

// Replaces the file as writeWholeFile does, and keeps the file it replaces (the
// one at the end of the links) under the free name `keepAs` beside it. The new
// bytes are written and synced first; then the old file gets `keepAs` as a second
// name (a hard link) and the new one is renamed over its name, so the name always
// holds one of them. Where the file system makes no hard links, the old file is
// renamed to `keepAs` and the new one renamed in straight after: only between
// these two renames is the name empty. Nothing of the old file is read, so one the
// system can no longer read keeps every byte. A write that fails leaves the
// folder as it was (a file already renamed aside goes back); a file that is not
// there is not kept.
KeepingWrite writeWholeFileKeeping(const QString& path, const QByteArray& data,
                                   const QString& keepAs);

// Whether `path` is taken: a file, a folder or a link, also a link to nothing
// (which QFileInfo::exists calls missing, and which a rename would replace).
bool nameTaken(const QString& path);

// The file `path` names at the end of its chain of links, as the writers and
// readers reach it, named by its real folder; `path` itself when it is no link
// (or the chain never ends).
QString fileAtEndOfLinks(const QString& path);

// A whole-file write works in a temporary file beside its target, named
// "<name>.~quendo-XXXXXX.tmp" (six letters or digits, the mark exactly so), and
// renames it over the target at the end; a process killed in between leaves it
// behind. For such a name this gives the target's file name ("Quenstd.kfg" for
// "Quenstd.kfg.~quendo-jT5NzI.tmp"), else "".
QString saveLeftoverTarget(const QString& fileName);

// Removes the temporary file of a whole-file write at `path` when it is a
// leftover: no write of another process (or of another computer on a share that
// passes locks on) holds its mark, it is not empty (a write marks its new file
// before it writes a byte into it) and `leftover` (asked last) says so by the
// file's other signs. While this decides and removes, it holds the file against
// every write's mark. Where the file system has no locks, the file's size and
// `leftover` alone decide. True when the file was removed.
bool removeSaveLeftover(const QString& path, const std::function<bool()>& leftover);

// Writes `size` bytes at `offset` of an existing file. False when the file
// cannot be opened (with Keep also when it is read-only), when
// [offset, offset+size) is not inside the file, or when not every byte was written.
bool writeAt(const QString& path, qint64 offset, const void* data, qint64 size,
             ReadOnlyFile readOnly = ReadOnlyFile::Clear);

// Reads a whole file (its first maxBytes when >= 0); nullopt when it cannot be
// opened or the read did not get every byte the file holds: a share or a worn
// stick may fail a read partway, and Qt then hands back what it got before the
// failing call without an error, so a read that ends short counts as failed. A
// failed read is tried again (readTryingAgain).
std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes = -1);

// Runs `read` (which reads afresh what it needs of the file `path` and says
// whether that worked) and, while it fails and the file is there, runs it again,
// at most three times in all with pauses of a fraction of a second: a share that
// reconnects or a worn stick often reads at the second try, and a file that fails
// only once is no damaged file. False when every try failed.
bool readTryingAgain(const QString& path, const std::function<bool()>& read);

// Reads exactly `size` bytes at the position of the open file `f` into `data`;
// false when the system failed the read or it ended before `size` bytes.
bool readFully(QFile& f, char* data, qint64 size);

// Moves the file `from` to the free name `to` in one step, without reading it
// (so a file that can no longer be read keeps every byte); false when `to`
// exists or the system refuses.
bool moveAside(const QString& from, const QString& to);

// dir + separator + name; never a hand-made "\\".
QString joinPath(const QString& dir, const QString& name);

// Test hook: every following write fails after `bytes` more bytes (-1: never).
// Lets tests show that a broken write loses nothing.
void setWriteFaultAfter(qint64 bytes);

// Test hook: the error (an errno value: EIO, ENOSPC, EINVAL...) that the system's
// sync of a written file reports, given in place of the system's call and taken
// by the same rule as the system's own answer; 0 lets the real sync run. An empty
// function: off.
void setSyncHook(std::function<int()> hook);

// Test hook: the file system has no locks (a share that passes none on): every
// lock of a write's mark fails as it does there.
void setLocksRefused(bool refused);

// The steps of a whole-file write at which another process may come in.
enum class SaveStep {
    Created, // the temporary file is made, still empty and not yet marked
    Written, // every byte is in it and synced, the mark held
    Closed,  // it is closed, not yet renamed over the target, the mark held
    Kept,    // writeWholeFileKeeping: the old file is kept, the new one not yet renamed
};

// Test hook: called as a whole-file write reaches each step, so that a test can
// hold it there (tests/support/PosixPausedSave). An empty function: off.
void setSaveStepHook(std::function<void(SaveStep)> hook);

// Test hook: every following read of the file `path` fails at byte `atByte` of
// it, as a share or a worn stick does: the bytes before it come, the read
// reaching it fails. With `times` >= 0 only that many reads fail, and the later
// ones come whole (a share that reconnects). An empty path: off.
void setReadFaultAt(const QString& path, qint64 atByte, int times = -1);

// Test hook: the file system makes no hard links (a FAT stick, some shares).
void setHardLinksRefused(bool refused);

// Test hook: the file system refuses to set permissions (a stick or share that
// keeps its own modes).
void setPermissionsRefused(bool refused);

} // namespace platform
