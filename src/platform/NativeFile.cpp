#include "platform/NativeFile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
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

#ifdef Q_OS_WIN

SyncResult syncFile(QFile& f) {
    // Qt keeps no descriptor of a file it opened by name: a handle of our own.
    std::wstring name;
    const HANDLE h = CreateFileW(nativeName(f.fileName(), name), GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return SyncResult::NotSupported;
    SyncResult r = SyncResult::Done;
    if (!FlushFileBuffers(h)) {
        const DWORD e = GetLastError();
        r = e == ERROR_INVALID_FUNCTION || e == ERROR_NOT_SUPPORTED ? SyncResult::NotSupported
                                                                    : SyncResult::Failed;
    }
    CloseHandle(h);
    return r;
}

SyncResult syncFolder(const QString&) {
    return SyncResult::Done; // MoveFileEx with MOVEFILE_WRITE_THROUGH
}

bool replaceFile(const QString& from, const QString& to) {
    std::wstring von, nach;
    return MoveFileExW(nativeName(from, von), nativeName(to, nach),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::optional<QString> linkTarget(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink())
        return std::nullopt;
    return info.symLinkTarget();
}

WriteMark::WriteMark(QFile& f) : m_file(f) {
    std::wstring name;
    const HANDLE h = CreateFileW(nativeName(f.fileName(), name), GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kMarkOffset);
    if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        CloseHandle(h);
        return;
    }
    m_handle = h;
    m_held = true;
}

void WriteMark::release() {
    if (!m_held)
        return;
    m_held = false;
    CloseHandle(static_cast<HANDLE>(m_handle)); // closing the handle ends its lock
    m_handle = nullptr;
}

bool markedAsBeingWritten(const QString& path) {
    std::wstring name;
    const HANDLE h = CreateFileW(nativeName(path, name), GENERIC_READ,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION; // open by a writer that shares nothing
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kMarkOffset);
    const bool frei = LockFileEx(h, LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
    const bool gehalten = !frei && GetLastError() == ERROR_LOCK_VIOLATION;
    CloseHandle(h);
    return gehalten;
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

} // namespace

SyncResult syncFile(QFile& f) {
    return ::fsync(f.handle()) == 0 ? SyncResult::Done : syncError(errno);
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

WriteMark::WriteMark(QFile& f) : m_file(f) {
    struct flock sperre = markLock(F_WRLCK);
    m_held = ::fcntl(f.handle(), F_SETLK, &sperre) == 0;
}

void WriteMark::release() {
    if (!m_held)
        return;
    m_held = false;
    struct flock sperre = markLock(F_UNLCK);
    ::fcntl(m_file.handle(), F_SETLK, &sperre);
}

bool markedAsBeingWritten(const QString& path) {
    // A record lock belongs to its process and closing any descriptor of the file
    // ends it: this test is for start-up, before the process writes anything.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock sperre = markLock(F_RDLCK);
    const bool frei = ::fcntl(fd, F_SETLK, &sperre) == 0;
    const bool gehalten = !frei && (errno == EACCES || errno == EAGAIN);
    ::close(fd);
    return gehalten;
}

#endif

WriteMark::~WriteMark() {
    release();
}

} // namespace platform::native
