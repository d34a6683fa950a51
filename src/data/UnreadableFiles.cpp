#include "data/UnreadableFiles.h"

#include "platform/FileIO.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {
// Remembered and not yet copied, in the order found.
QStringList gUnreadable;
// The backup name of every file remembered in this run: reserved while the file
// waits for its copy, the name really used once it was made.
QHash<QString, QString> gBackup;
QStringList gKept;
} // namespace

QString freeBackupPath(const QString& path) {
    QString kandidat = path + QStringLiteral(".bak");
    for (int n = 1; QFileInfo::exists(kandidat); ++n)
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
    gBackup.insert(path, freeBackupPath(path));
}

QStringList unreadableFiles() {
    return gUnreadable;
}

bool keepUnreadableBeforeWrite(const QString& path) {
    if (!gUnreadable.contains(path))
        return true;
    if (!QFileInfo::exists(path)) {
        // Removed meanwhile (the overview deletes lists): nothing is left to keep,
        // and a new file of that name is another one.
        gUnreadable.removeAll(path);
        gBackup.remove(path);
        return true;
    }
    // A file that took the reserved name since then is not replaced either.
    QString ziel = gBackup.value(path);
    if (ziel.isEmpty() || QFileInfo::exists(ziel))
        ziel = freeBackupPath(path);
    if (!platform::moveAside(path, ziel))
        return false;
    gUnreadable.removeAll(path);
    gBackup.insert(path, ziel);
    gKept.append(path);
    return true;
}

bool writeWholeKeepingUnreadable(const QString& path, const QByteArray& data) {
    const bool zuBehalten = gUnreadable.contains(path);
    if (!keepUnreadableBeforeWrite(path))
        return false;
    if (platform::writeWholeFile(path, data))
        return true;
    if (zuBehalten && backupKept(path) && !QFileInfo::exists(path) &&
        platform::moveAside(gBackup.value(path), path)) {
        gKept.removeAll(path);
        gUnreadable.append(path);
    }
    return false;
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
}

QString unreadableFileMessage(const QString& path, const QString& grund) {
    const QString kopie = backupPathOf(path);
    QString text = QStringLiteral("Fehler beim Einlesen der Datei\n%1").arg(path);
    if (!grund.isEmpty())
        text += QStringLiteral("\n\n") + grund;
    if (!backupKept(path) && !gUnreadable.contains(path))
        return text;
    text += QStringLiteral("\n\n");
    if (backupKept(path))
        return text + QStringLiteral("Die ursprüngliche Datei ist als\n%1\naufbewahrt.").arg(kopie);
    return text +
           QStringLiteral("Sie wird vor dem ersten Speichern als\n%1\naufbewahrt.").arg(kopie);
}
