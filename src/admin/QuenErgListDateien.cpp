/*
 * Finds the result list files of a directory and reads their headers. ErgListenSuchen lists the
 * "*.erg" files by name, ignoring case, and keeps each one for which ErgKopfEinlesen returns true.
 * It then orders them with VergleicheErgDateiDatum; the sort is stable, so files of equal date
 * keep their name order. Both functions leave the last header read in the shared ErgKopf.
 */
#include "admin/QuenErgListDateien.h"

#include "data/ErgebnislisteDatei.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <algorithm>

bool ErgKopfEinlesen(const QString& path) {
    const TErgebnislisteDatei datei = LeseErgebnislisteDatei(path, ErgLesen::NurKopf);
    ErgKopf = datei.kopf;
    return datei.geoeffnet && (datei.version != ErgVersion::Unbekannt || datei.lesefehler);
}

std::vector<TErgListDatei> ErgListenSuchen(const QString& verzeichnis) {
    std::vector<TErgListDatei> listen;
    const QStringList namen =
        QDir(verzeichnis)
            .entryList({QStringLiteral("*.erg")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : namen) {
        // Only read here: the attribute is left as it is (the list's writers lift it).
        const QString pfad = platform::joinPath(verzeichnis, name);
        if (ErgKopfEinlesen(pfad))
            listen.push_back({name, platform::fromFeld(ErgKopf.Kopfzeile)});
    }
    std::stable_sort(listen.begin(), listen.end(), [](const auto& a, const auto& b) {
        return VergleicheErgDateiDatum(a.name, b.name) < 0;
    });
    return listen;
}
