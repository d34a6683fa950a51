#include "data/UnreadableFiles.h"

#include "platform/FileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {
// Remembered and not yet copied, in the order found.
QStringList gUnreadable;
// The backup name of every file remembered in this run: reserved while the file
// waits for its copy, the name really used once it was made.
QHash<QString, QString> gBackup;
QStringList gKept;
// Remembered as missing, with the kept copies found beside.
QHash<QString, QStringList> gMissing;

void vergiss(const QString& path) {
    gUnreadable.removeAll(path);
    gBackup.remove(path);
    gMissing.remove(path);
}

// The kept copies of the file `datei` in its folder, "<name>.bak" first, then
// "<name>.1.bak", "<name>.2.bak", ... by their numbers.
QStringList kopienVon(const QString& datei) {
    const QFileInfo info(datei);
    const QDir ordner = info.dir();
    QList<std::pair<int, QString>> gefunden;
    for (const QString& name : ordner.entryList({info.fileName() + QStringLiteral(".*bak")},
                                                QDir::Files | QDir::Hidden)) {
        if (backupOriginal(name) != info.fileName())
            continue;
        // ".bak" or ".<n>.bak"
        const QString rest = name.mid(info.fileName().size());
        gefunden.append({rest.size() <= 4 ? 0 : rest.mid(1).chopped(4).toInt() + 1, name});
    }
    std::sort(gefunden.begin(), gefunden.end());
    QStringList pfade;
    for (const auto& kopie : gefunden)
        pfade << ordner.filePath(kopie.second);
    return pfade;
}
} // namespace

QString freeBackupPath(const QString& path) {
    QString kandidat = path + QStringLiteral(".bak");
    for (int n = 1; platform::nameTaken(kandidat); ++n)
        kandidat = QStringLiteral("%1.%2.bak").arg(path).arg(n);
    return kandidat;
}

QString backupOriginal(const QString& name) {
    static const QRegularExpression muster(QStringLiteral("^(.+?)(\\.[0-9]+)?\\.bak$"));
    const QRegularExpressionMatch m = muster.match(name);
    return m.hasMatch() ? m.captured(1) : QString();
}

void markUnreadableIfPresent(const QString& path) {
    if (!QFileInfo(path).isFile() || gUnreadable.contains(path))
        return;
    gUnreadable.append(path);
    gKept.removeAll(path);
    // The file kept is the one the links end at, beside it (a rename or a second
    // name leaves no folder, and that file holds the bytes).
    gBackup.insert(path, freeBackupPath(platform::fileAtEndOfLinks(path)));
}

void markMissingBesideKeptCopy(const QString& path) {
    const QString datei = platform::fileAtEndOfLinks(path);
    if (QFileInfo::exists(datei) || gUnreadable.contains(path))
        return;
    const QStringList kopien = kopienVon(datei);
    if (kopien.isEmpty())
        return;
    gUnreadable.append(path);
    gMissing.insert(path, kopien);
}

QStringList unreadableFiles() {
    return gUnreadable;
}

bool writeWholeKeepingUnreadable(const QString& path, const QByteArray& data) {
    if (!gUnreadable.contains(path))
        return platform::writeWholeFile(path, data);
    const QString datei = platform::fileAtEndOfLinks(path);
    if (!QFileInfo::exists(datei)) {
        // Removed meanwhile (the overview deletes lists), or missing from the
        // start: nothing is left to keep, and a new file of that name is another one.
        vergiss(path);
        return platform::writeWholeFile(path, data);
    }
    // A file that took the reserved name since then is not replaced either.
    QString ziel = gBackup.value(path);
    if (ziel.isEmpty() || platform::nameTaken(ziel))
        ziel = freeBackupPath(datei);
    const platform::KeepingWrite w = platform::writeWholeFileKeeping(path, data, ziel);
    if (w.kept) {
        gUnreadable.removeAll(path);
        gBackup.insert(path, ziel);
        gKept.append(path);
    }
    return w.written;
}

QString backupPathOf(const QString& path) {
    return gBackup.value(path);
}

bool backupKept(const QString& path) {
    return gKept.contains(path);
}

void resetUnreadableFiles() {
    gUnreadable.clear();
    gBackup.clear();
    gKept.clear();
    gMissing.clear();
}

QString unreadableFileMessage(const QString& path, const QString& grund) {
    const QString kopie = backupPathOf(path);
    QString text = QStringLiteral("Fehler beim Einlesen der Datei\n%1").arg(path);
    if (!grund.isEmpty())
        text += QStringLiteral("\n\n") + grund;
    if (gMissing.contains(path))
        return text + QStringLiteral("\n\nDie Datei fehlt. Aufbewahrt ist sie als\n%1")
                          .arg(gMissing.value(path).join(u'\n'));
    if (!backupKept(path) && !gUnreadable.contains(path))
        return text;
    text += QStringLiteral("\n\n");
    if (backupKept(path))
        return text + QStringLiteral("Die ursprüngliche Datei ist als\n%1\naufbewahrt.").arg(kopie);
    return text +
           QStringLiteral("Sie wird vor dem ersten Speichern als\n%1\naufbewahrt.").arg(kopie);
}
