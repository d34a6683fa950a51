#include "data/SaveLeftovers.h"

#include "platform/FileIO.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

// Longer than any save takes, also on a slow or stalled share, and than the clocks
// of two computers on one share differ when one is set to the wrong time zone.
constexpr qint64 kOldEnoughSecs = 24 * 60 * 60;

// A save of another copy of the program (on this computer or another one on a
// shared folder) may be writing the file right now: it holds the file's mark while
// it writes (asked by removeSaveLeftover), and its last change is recent. Only a
// file that shows neither is a leftover; where the file system has no locks, the
// age alone decides.
bool oldEnough(const QString& path, const QDateTime& now) {
    return QFileInfo(path).lastModified().secsTo(now) >= kOldEnoughSecs;
}

} // namespace

QStringList removeSaveLeftovers(const QString& dir) {
    QStringList entfernt;
    const QDir ordner(dir);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The writer makes plain files only: a folder or a link of such a name is
    // someone else's.
    for (const QFileInfo& file :
         ordner.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        const QString pfad = file.filePath();
        if (!platform::saveLeftoverTarget(file.fileName()).isEmpty() &&
            platform::removeSaveLeftover(pfad, [&] { return oldEnough(pfad, now); }))
            entfernt << file.fileName();
    }
    return entfernt;
}
