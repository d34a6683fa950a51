#include "admin/QuenErgListDateien.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>

int ErgDateiDatum(const QString& name) {
    if (name.size() < 8)
        return -1;
    int zahl = 0;
    for (int i = 2; i < 8; ++i) {
        const QChar c = name.at(i);
        if (c < u'0' || c > u'9')
            return -1;
        zahl = zahl * 10 + (c.unicode() - '0');
    }
    return zahl;
}

int VergleicheErgDateiDatum(const QString& a, const QString& b) {
    const int da = ErgDateiDatum(a);
    const int db = ErgDateiDatum(b);
    return da > db ? -1 : (da < db ? 1 : 0);
}

bool ErgKopfEinlesen(const QString& path) {
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    if (f.read(reinterpret_cast<char*>(&ErgKopf), sizeof ErgKopf) < 0)
        return false;
    return ErgKennungBekannt(ErgKopf);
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
