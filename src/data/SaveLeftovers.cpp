#include "data/SaveLeftovers.h"

#include "data/UnreadableFiles.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>

namespace {

bool eigeneDatei(const QString& name) {
    const QString original = backupOriginal(name);
    const QString datei = original.isEmpty() ? name : original;
    return datei == QLatin1String("Quenstd.kfg") || datei == QLatin1String("QuenStammTln.dbf") ||
           (datei.size() > 4 && datei.endsWith(QLatin1String(".erg"), Qt::CaseInsensitive));
}

} // namespace

QStringList removeSaveLeftovers(const QString& dir) {
    QStringList entfernt;
    const QDir ordner(dir);
    for (const QString& name : ordner.entryList(QDir::Files | QDir::Hidden)) {
        const QString ziel = platform::saveLeftoverTarget(name);
        if (!ziel.isEmpty() && eigeneDatei(ziel) && !endingReadsAsWord(name.mid(ziel.size() + 1)) &&
            QFile::remove(ordner.filePath(name)))
            entfernt << name;
    }
    return entfernt;
}

bool endingReadsAsWord(const QString& ending) {
    if (ending.isEmpty())
        return false;
    const QString rest = ending.mid(1);
    return ending == ending.toLower() || ending == ending.toUpper() ||
           (ending.at(0).isUpper() && rest == rest.toLower());
}
