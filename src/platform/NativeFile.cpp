#include "platform/NativeFile.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform::native {
namespace {

// The byte a write's mark locks: far past the largest data file, so that the lock
// never covers bytes that are read or written, and below 2 GiB for shares whose
// locks take 32-bit offsets.
constexpr qint64 kMarkOffset = 0x7FFFFFF0;

std::mutex gHookMutex;
std::function<int()> gSyncAnswer;
std::atomic<bool> gLocksRefused{false};

// The error a test has the sync report in place of the system; 0: none.
int testSyncAnswer() {
    std::function<int()> antwort;
    {
        const std::lock_guard<std::mutex> lock(gHookMutex);
        antwort = gSyncAnswer;
    }
    return antwort ? antwort() : 0;
}

// What the lock of a mark's byte answered.
enum class LockAnswer { Got, HeldByOther, NoLocks };

#ifdef Q_OS_WIN
const wchar_t* nativeName(const QString& path, std::wstring& keep) {
    keep = QDir::toNativeSeparators(path).toStdWString();
    return keep.c_str();
}
#endif

} // namespace

SyncResult syncError(int error) {
    // ENOTSUP and EOPNOTSUPP are one value on some systems: no switch.
    if (error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS)
        return SyncResult::NotSupported;
    return SyncResult::Failed;
}

void setSyncAnswer(std::function<int()> syncAnswer) {
    const std::lock_guard<std::mutex> lock(gHookMutex);
    gSyncAnswer = std::move(syncAnswer);
}

void setLocksRefused(bool refused) {
    gLocksRefused.store(refused);
}

#ifdef Q_OS_WIN

namespace {

// The errno value a Windows error of the sync stands for, so that one rule
// (syncError) takes every system's answer.
int errnoOfSync(DWORD e) {
    if (e == ERROR_INVALID_FUNCTION)
        return EINVAL;
    return e == ERROR_NOT_SUPPORTED ? ENOTSUP : EIO;
}

// Locks the mark's byte of `h` (LOCKFILE_EXCLUSIVE_LOCK for a write, 0 for a
// clean-up). A lock belongs to its handle: closing any other handle of the file
// leaves it.
LockAnswer lockMark(HANDLE h, DWORD art) {
    if (gLocksRefused.load())
        return LockAnswer::NoLocks;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kMarkOffset);
    if (LockFileEx(h, art | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at))
        return LockAnswer::Got;
    return GetLastError() == ERROR_LOCK_VIOLATION ? LockAnswer::HeldByOther : LockAnswer::NoLocks;
}

} // namespace

SyncResult syncFile(QFile& f) {
    int fehler = testSyncAnswer();
    if (fehler == 0) {
        // Qt keeps no descriptor of a file it opened by name: a handle of our own.
        std::wstring name;
        const HANDLE h = CreateFileW(nativeName(f.fileName(), name), GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return SyncResult::NotSupported;
        if (!FlushFileBuffers(h))
            fehler = errnoOfSync(GetLastError());
        CloseHandle(h);
    }
    return fehler == 0 ? SyncResult::Done : syncError(fehler);
}

SyncResult syncFolder(const QString&) {
    return SyncResult::Done; // MoveFileEx with MOVEFILE_WRITE_THROUGH
}

bool replaceFile(const QString& from, const QString& to) {
    std::wstring von, nach;
    return MoveFileExW(nativeName(from, von), nativeName(to, nach),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool hardLink(const QString& existing, const QString& newName) {
    std::wstring alt, neu;
    return CreateHardLinkW(nativeName(newName, neu), nativeName(existing, alt), nullptr) != 0;
}

std::optional<QString> linkTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return std::nullopt;
    return info.symLinkTarget();
}

WriteMark::WriteMark(QFile& f) {
    // A handle of the mark's own, which shares deletion: the file can be renamed
    // while it is open.
    std::wstring name;
    const HANDLE h = CreateFileW(nativeName(f.fileName(), name), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    switch (lockMark(h, LOCKFILE_EXCLUSIVE_LOCK)) {
    case LockAnswer::Got:
        m_handle = h;
        m_state = State::Held;
        return;
    case LockAnswer::HeldByOther:
        m_state = State::Taken;
        break;
    case LockAnswer::NoLocks:
        break;
    }
    CloseHandle(h);
}

void WriteMark::release() {
    if (!m_handle)
        return;
    CloseHandle(static_cast<HANDLE>(m_handle)); // closing the handle ends its lock
    m_handle = nullptr;
}

bool removeUnlessMarked(const QString& path, const std::function<bool()>& remove) {
    // With the right to delete: a write whose file is open (Qt shares no deletion)
    // refuses it, and a leftover is open nowhere.
    std::wstring name;
    const HANDLE h = CreateFileW(nativeName(path, name), GENERIC_READ | DELETE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    // The file is deleted when the last handle closes: this one, still holding the
    // lock until then.
    const bool entfernt =
        lockMark(h, 0) != LockAnswer::HeldByOther && remove() && DeleteFileW(name.c_str()) != 0;
    CloseHandle(h);
    return entfernt;
}

#else

namespace {

// A record lock of the mark's byte.
struct flock markLock(short type) {
    struct flock sperre {};
    sperre.l_type = type;
    sperre.l_whence = SEEK_SET;
    sperre.l_start = kMarkOffset;
    sperre.l_len = 1;
    return sperre;
}

// The sync call, or the error a test has it report in its place.
int fsyncCall(int fd) {
    if (const int fehler = testSyncAnswer()) {
        errno = fehler;
        return -1;
    }
    return ::fsync(fd);
}

// The lock call, or the answer of a file system without locks. The lock of an
// open file description where the system has it: it conflicts with every other
// lock of the byte, also with one of this process, and only the last close of its
// own descriptor ends it. (A classic record lock ends at any close of the file by
// the process, the file's own descriptor too.)
int lockCall(int fd, struct flock* sperre) {
    if (gLocksRefused.load()) {
        errno = ENOLCK;
        return -1;
    }
#ifdef F_OFD_SETLK
    return ::fcntl(fd, F_OFD_SETLK, sperre);
#else
    return ::fcntl(fd, F_SETLK, sperre);
#endif
}

// Locks the mark's byte of `fd` (F_WRLCK for a write, F_RDLCK for a clean-up).
LockAnswer lockMark(int fd, short type) {
    struct flock sperre = markLock(type);
    if (lockCall(fd, &sperre) == 0)
        return LockAnswer::Got;
    return errno == EACCES || errno == EAGAIN ? LockAnswer::HeldByOther : LockAnswer::NoLocks;
}

} // namespace

SyncResult syncFile(QFile& f) {
    return fsyncCall(f.handle()) == 0 ? SyncResult::Done : syncError(errno);
}

SyncResult syncFolder(const QString& dir) {
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return SyncResult::Failed;
    const SyncResult r = ::fsync(fd) == 0 ? SyncResult::Done : syncError(errno);
    ::close(fd);
    return r;
}

bool replaceFile(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool hardLink(const QString& existing, const QString& newName) {
    return ::link(QFile::encodeName(existing).constData(),
                  QFile::encodeName(newName).constData()) == 0;
}

std::optional<QString> linkTarget(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    QByteArray ziel(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(name.constData(), ziel.data(), ziel.size());
        if (n < 0)
            return std::nullopt; // no link (EINVAL), missing, or not to be read
        if (n < ziel.size()) {
            ziel.truncate(n);
            break;
        }
        ziel.resize(ziel.size() * 2);
    }
    const QString target = QFile::decodeName(ziel);
    if (target.startsWith(u'/'))
        return target;
    const qsizetype schnitt = path.lastIndexOf(u'/');
    return schnitt < 0 ? target : path.left(schnitt + 1) + target;
}

WriteMark::WriteMark(QFile& f) {
    // A descriptor of the mark's own for the same open file: the lock stays when
    // the file's own descriptor closes.
    m_fd = ::fcntl(f.handle(), F_DUPFD_CLOEXEC, 0);
    if (m_fd < 0)
        return;
    switch (lockMark(m_fd, F_WRLCK)) {
    case LockAnswer::Got:
        m_state = State::Held;
        return;
    case LockAnswer::HeldByOther:
        m_state = State::Taken;
        break;
    case LockAnswer::NoLocks:
        break;
    }
    ::close(m_fd);
    m_fd = -1;
}

void WriteMark::release() {
    if (m_fd < 0)
        return;
    ::close(m_fd); // the last descriptor of the mark's lock ends it
    m_fd = -1;
}

bool removeUnlessMarked(const QString& path, const std::function<bool()>& remove) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened to be locked carries no mark that could tell.
    if (fd < 0)
        return remove() && ::unlink(name.constData()) == 0;
    const bool entfernt = lockMark(fd, F_RDLCK) != LockAnswer::HeldByOther && remove() &&
                          ::unlink(name.constData()) == 0;
    ::close(fd);
    return entfernt;
}

#endif

WriteMark::~WriteMark() {
    release();
}

} // namespace platform::native
