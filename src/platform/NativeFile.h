#pragma once
// The few calls of the operating system that the whole-file writer needs beyond
// Qt: syncing a file and its folder, replacing a file in one step, one step along
// a link, and the lock that marks a temporary file as still being written. Only
// FileIO uses them; every other unit goes through FileIO.
#include <QFile>
#include <QString>
#include <optional>

namespace platform::native {

// What a sync answered. Some file systems (network shares, FUSE) cannot sync at
// all: that is no failed write.
enum class SyncResult { Done, NotSupported, Failed };

// How a sync error (an errno value: EIO, ENOSPC, EINVAL...) is taken: EINVAL,
// ENOTSUP, EOPNOTSUPP and ENOSYS say the file system cannot sync, every other
// error that bytes may be lost.
SyncResult syncError(int error);

// Syncs the bytes written to the open file `f` to the disk.
SyncResult syncFile(QFile& f);

// Syncs the entries of folder `dir`, so that a name a rename gave survives a power
// cut (Windows: the rename itself writes through).
SyncResult syncFolder(const QString& dir);

// Puts `from` in the place of `to` in one step: `to` is the old file or the new
// one, never neither.
bool replaceFile(const QString& from, const QString& to);

// When `path` is a link: the path it names, a relative target taken from the
// link's own folder (not shortened by "..", which the system resolves through the
// real folders). Otherwise (no link, missing): nullopt.
std::optional<QString> linkTarget(const QString& path);

// Marks an open temporary file as being written for as long as it is held: a lock
// on a byte far past any data, which other processes (also on other computers of
// a share that passes locks on) see. Best effort: where the file system has no
// locks the write goes on unmarked. release() before the file is closed.
class WriteMark {
public:
    explicit WriteMark(QFile& f);
    ~WriteMark();
    void release();
    WriteMark(const WriteMark&) = delete;
    WriteMark& operator=(const WriteMark&) = delete;

private:
    QFile& m_file;
    bool m_held = false;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#endif
};

// True when a write of another process holds the mark of the file at `path`;
// false when it is free or the file system cannot tell.
bool markedAsBeingWritten(const QString& path);

} // namespace platform::native
