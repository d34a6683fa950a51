#include "data/SaveLeftovers.h"

#include "platform/FileIO.h"

#include <QDir>
#include <QFile>

QStringList removeSaveLeftovers(const QString& dir) {
    QStringList entfernt;
    const QDir ordner(dir);
    // The writer makes plain files only: a folder or a link of such a name is
    // someone else's.
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (!platform::saveLeftoverTarget(name).isEmpty() && QFile::remove(ordner.filePath(name)))
            entfernt << name;
    }
    return entfernt;
}
