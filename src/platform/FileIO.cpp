#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <atomic>
#include <cstdio>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace platform {
namespace {

std::atomic<qint64> gFaultAfter{-1};

// How many of `want` bytes the fault hook lets through (all when it is off).
qint64 allowedBytes(qint64 want) {
    qint64 left = gFaultAfter.load();
    if (left < 0)
        return want;
    const qint64 n = std::min(left, want);
    gFaultAfter.store(left - n);
    return n;
}

// A whole-file write's temporary file is named "<name>.~quendo-XXXXXX.tmp"
// (six letters or digits): a mark no person types, so that start-up can tell the
// program's own leftovers from every file a person made.
const QLatin1String kMarke(".~quendo-");
const QLatin1String kEnde(".tmp");
constexpr qsizetype kZufall = 6;

bool zufallsZeichen(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// Creates a new file of a free marked name beside `ziel` and opens it for
// writing, as a file the program creates is made (the system's default
// permissions); false when none can be made.
bool oeffneTemporaer(const QString& ziel, QFile& f) {
    static constexpr char zeichen[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int versuch = 0; versuch < 100; ++versuch) {
        QString name = ziel + kMarke;
        for (qsizetype i = 0; i < kZufall; ++i)
            name += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(62)]);
        f.setFileName(name + kEnde);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!f.exists())
            return false; // not a taken name: the folder refuses new files
    }
    return false;
}

// The written bytes reach the disk before the name changes, so that a power cut
// leaves the old file or the new one whole. Some file systems (network shares)
// cannot sync: like QSaveFile, the write then goes on without it.
void syncToDisk(QFile& f) {
#ifdef Q_OS_WIN
    const HANDLE h = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(f.fileName()).utf16()),
        GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(h);
    CloseHandle(h);
#else
    ::fsync(f.handle());
#endif
}

// Puts `von` in the place of `nach` in one step: `nach` is the old file or the
// new one, never neither.
bool ersetzeDatei(const QString& von, const QString& nach) {
#ifdef Q_OS_WIN
    return MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(von).utf16()),
                       reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(nach).utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) ==
           0;
#endif
}

} // namespace

void setWriteFaultAfter(qint64 bytes) {
    gFaultAfter.store(bytes);
}

void clearReadOnly(const QString& path) {
    QFile f(path);
    if (!f.exists())
        return;
    const auto p = f.permissions();
    const auto want = p | QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (p != want)
        f.setPermissions(want);
}

bool writeWholeFile(const QString& path, const QByteArray& data, ReadOnlyFile readOnly) {
    if (readOnly == ReadOnlyFile::Clear)
        clearReadOnly(path);
    // A link is followed: the file it names is replaced, the link stays.
    const QFileInfo info(path);
    const QString ziel = info.isSymbolicLink() ? info.symLinkTarget() : path;
    const QFileInfo alt(ziel);
    if (alt.exists() && (!alt.isFile() || !(alt.permissions() & QFileDevice::WriteOwner)))
        return false;
    QFile f;
    if (!oeffneTemporaer(ziel, f))
        return false;
    // The new file gets the old one's permissions.
    if (alt.exists() && !f.setPermissions(alt.permissions())) {
        f.close();
        f.remove();
        return false;
    }
    const qint64 n = allowedBytes(data.size());
    // The device buffers small writes: a full disk shows only when the buffer
    // goes out, so the flush and the device's error are checked before the
    // rename. A write that fails leaves the old file as it was and its temporary
    // file goes.
    bool ok = f.write(data.constData(), n) == n && n == data.size() && f.flush() &&
              f.error() == QFileDevice::NoError;
    if (ok)
        syncToDisk(f);
    f.close();
    ok = ok && f.error() == QFileDevice::NoError && ersetzeDatei(f.fileName(), ziel);
    if (!ok)
        f.remove();
    return ok;
}

QString saveLeftoverTarget(const QString& fileName) {
    const qsizetype laenge = kMarke.size() + kZufall + kEnde.size();
    const qsizetype marke = fileName.size() - laenge;
    if (marke < 1 || !fileName.endsWith(kEnde) ||
        QStringView(fileName).mid(marke, kMarke.size()) != kMarke)
        return QString();
    for (qsizetype i = marke + kMarke.size(); i < fileName.size() - kEnde.size(); ++i)
        if (!zufallsZeichen(fileName.at(i).unicode()))
            return QString();
    return fileName.left(marke);
}

bool writeAt(const QString& path, qint64 offset, const void* data, qint64 size,
             ReadOnlyFile readOnly) {
    if (offset < 0 || size < 0)
        return false;
    if (readOnly == ReadOnlyFile::Clear)
        clearReadOnly(path);
    else if (!(QFileInfo(path).permissions() & QFileDevice::WriteOwner))
        return false;
    QFile f(path);
    // An in-place write never creates the file it was meant to change. Unbuffered:
    // each write goes out at once, so a failure shows at the write that caused it.
    if (!f.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    if (offset + size > f.size() || !f.seek(offset))
        return false;
    const QByteArray alt = f.read(size);
    if (alt.size() != size || !f.seek(offset))
        return false;
    const qint64 n = allowedBytes(size);
    if (f.write(static_cast<const char*>(data), n) == n && n == size)
        return true;
    // A write broken off midway (a full disk, a file-size limit) has replaced the
    // first part of the slot: the old bytes go back, so the slot holds the old
    // record whole instead of the start of the new one over the rest of the old.
    f.unsetError();
    if (f.seek(offset))
        f.write(alt);
    return false;
}

std::optional<QByteArray> readWholeFile(const QString& path, qint64 maxBytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return maxBytes >= 0 ? f.read(maxBytes) : f.readAll();
}

QString joinPath(const QString& dir, const QString& name) {
    if (dir.isEmpty())
        return name;
    return QDir(dir).filePath(name);
}

} // namespace platform
