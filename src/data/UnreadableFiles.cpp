#include "data/UnreadableFiles.h"

#include "platform/FileIO.h"

#include <QFileInfo>

namespace {
QStringList gUnreadable;
} // namespace

void markUnreadableIfPresent(const QString& path) {
    if (QFileInfo(path).isFile() && !gUnreadable.contains(path))
        gUnreadable.append(path);
}

QStringList unreadableFiles() {
    return gUnreadable;
}

bool keepUnreadableBeforeWrite(const QString& path) {
    if (!gUnreadable.contains(path))
        return true;
    const auto inhalt = platform::readWholeFile(path);
    if (!inhalt || !platform::writeWholeFile(path + QStringLiteral(".bak"), *inhalt))
        return false;
    gUnreadable.removeAll(path);
    return true;
}

void resetUnreadableFiles() {
    gUnreadable.clear();
}

QString unreadableFileMessage(const QString& path) {
    return QStringLiteral("Fehler beim Einlesen der Datei\n%1\n\n"
                          "Sie wird vor dem ersten Speichern als\n%1.bak aufbewahrt.")
        .arg(path);
}
