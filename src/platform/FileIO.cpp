#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <atomic>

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
    if (readOnly == ReadOnlyFile::Clear) {
        clearReadOnly(path);
    } else if (const QFileInfo info(path);
               info.exists() &&
               (!info.isFile() || !(info.permissions() & QFileDevice::WriteOwner))) {
        return false;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const qint64 n = allowedBytes(data.size());
    // The device buffers small writes: a full disk shows only when the buffer goes
    // out, and QSaveFile would still rename the cut temporary file over the old
    // one. So the flush and the device's error are checked before the commit.
    const bool ok = f.write(data.constData(), n) == n && n == data.size() && f.flush() &&
                    f.error() == QFileDevice::NoError;
    if (!ok) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString saveLeftoverTarget(const QString& fileName) {
    // QSaveFile's temporary name: the target's name, a dot and six letters A-Z, a-z.
    constexpr qsizetype platzhalter = 6;
    const qsizetype punkt = fileName.size() - platzhalter - 1;
    if (punkt < 1 || fileName.at(punkt) != u'.')
        return QString();
    for (qsizetype i = punkt + 1; i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return QString();
    }
    return fileName.left(punkt);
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
