#pragma once
// The few calls of the operating system that the whole-file writer needs beyond
// Qt: syncing a file and its folder, replacing a file in one step, one step along
// a link, and the lock that marks a temporary file as still being written. Only
// FileIO uses them; every other unit goes through FileIO.
#include <QFile>
#include <QString>
#include <functional>
#include <optional>

namespace platform::native {

// What a sync answered. Some file systems (network shares, FUSE) cannot sync at
// all: that is no failed write.
enum class SyncResult { Done, NotSupported, Failed };

// How a sync error (an errno value: EIO, ENOSPC, EINVAL...) is taken: EINVAL,
// ENOTSUP, EOPNOTSUPP and ENOSYS say the file system cannot sync, every other
// error that bytes may be lost.
SyncResult syncError(int error);

// Syncs the bytes written to the open file `f` to the disk. What the system's call
// answers goes through syncError (Windows: its error code taken as the errno it
// stands for).
SyncResult syncFile(QFile& f);

// Syncs the entries of folder `dir`, so that a name a rename gave survives a power
// cut (Windows: the rename itself writes through).
SyncResult syncFolder(const QString& dir);

// Puts `from` in the place of `to` in one step: `to` is the old file or the new
// one, never neither.
bool replaceFile(const QString& from, const QString& to);

// Gives the file `existing` the second name `newName` (a hard link); false when
// the name is taken or the file system makes no hard links.
bool hardLink(const QString& existing, const QString& newName);

// When `path` is a link: the path it names, a relative target taken from the
// link's own folder (not shortened by "..", which the system resolves through the
// real folders). Otherwise (no link, missing): nullopt.
std::optional<QString> linkTarget(const QString& path);

// Marks an open temporary file as being written for as long as it is held: a lock
// on a byte far past any data, which other processes (also on other computers of
// a share that passes locks on) see. It belongs to the mark alone, not to the
// file's descriptor: the file may be closed and renamed while the mark holds it,
// and nothing else the process opens or closes of the file ends it.
class WriteMark {
public:
    enum class State {
        Held,     // marked
        Unmarked, // the file system has no locks: the write goes on unmarked
        Taken,    // a starting copy's clean-up holds the file: it is no place to write
    };
    // Marks `f`, just created and still empty.
    explicit WriteMark(QFile& f);
    ~WriteMark();
    State state() const { return m_state; }
    void release();
    WriteMark(const WriteMark&) = delete;
    WriteMark& operator=(const WriteMark&) = delete;

private:
    State m_state = State::Unmarked;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// Removes the file at `path` unless the mark of a write holds it. While it decides
// and removes, it holds the file itself, so that no write can mark it in between;
// `remove` decides on the file's other signs, asked only while no write holds it
// (where the file system has no locks, it alone decides). True when removed.
bool removeUnlessMarked(const QString& path, const std::function<bool()>& remove);

// Test hooks, in place of what the system's calls answer, so that the answer goes
// through the same rules as the system's own. `syncAnswer`: the error (an errno
// value) the sync of a file reports; 0 lets the real call run; empty: off.
void setSyncAnswer(std::function<int()> syncAnswer);
// The lock calls fail as on a file system that has no locks (ENOLCK).
void setLocksRefused(bool refused);

} // namespace platform::native
