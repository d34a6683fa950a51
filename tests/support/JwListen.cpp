/*
 * Implements JwListe's chained building and writing of records, plus helpers that fill the master,
 * read a folder raw and set the annual period. Each record is an empty ergSatz with one value set,
 * and bytes picks the file layout by the version text.
 */
#include "JwListen.h"

#include "data/QuenEinstellungen.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>

namespace fixture {

// Each call appends a new record; calling it twice with the same `nr` gives two records for that
// participant.
JwListe& JwListe::wert(int nr, int wert, int scheibe) {
    _ergsatz s = ergSatz(Tln(nr, QStringLiteral("Teilnehmer %1").arg(nr)));
    s.Bloecke[scheibe].JwErgebnis = wert;
    m_saetze.push_back(s);
    return *this;
}

JwListe& JwListe::teiler(int nr, int teiler, int scheibe) {
    _ergsatz s = ergSatz(Tln(nr, QStringLiteral("Teilnehmer %1").arg(nr)));
    s.Bloecke[scheibe].Teiler[0] = teiler;
    m_saetze.push_back(s);
    return *this;
}

QByteArray JwListe::bytes() const {
    const _ergkopf kopf = ergKopf(m_kennung, m_titel);
    // For V0601, each record is converted to the older layout, including the per-shot pattern.
    if (m_kennung == kV0601) {
        std::vector<_ergsatz0601> alt;
        for (const _ergsatz& s : m_saetze)
            alt.push_back(alsSatz0601(s));
        return ergListe0601(kopf, alt);
    }
    return ergListe(kopf, m_saetze);
}

void JwListe::schreibe(const TestFolder& folder) const {
    folder.write(m_datei, bytes());
}

void JwListe::schreibe(const QString& verzeichnis) const {
    QFile f(platform::joinPath(verzeichnis, m_datei));
    // If the file cannot be opened, nothing is written and nothing is reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes());
}

void stammMitTeilnehmern(int n, int klassen) {
    // Slots start at 1, and numbers at or above kStammSlots are skipped, so a large `n` is capped.
    // `klassen` must not be zero, because it is the divisor for the class.
    for (int nr = 1; nr <= n && nr < kStammSlots; ++nr)
        StammTln[static_cast<std::size_t>(nr)] =
            stammTln(Tln(nr, QStringLiteral("Schütze %1, Vorname").arg(nr))
                         .mitVerein(QStringLiteral("SV %1").arg(nr % 7))
                         .mitKlasse(nr % klassen));
}

qint64 readFolderRaw(const QString& folder, int files) {
    qint64 bytes = 0;
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    // Keeps the first `files` names in name order; a count larger than the list keeps them all.
    if (files >= 0)
        names = names.mid(0, files);
    for (const QString& name : names) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            bytes += f.readAll().size();
    }
    return bytes;
}

void setzeJwPeriode(const QString& von, const QString& bis) {
    platform::toFeld(CnfDat.JwVonDatum, von);
    platform::toFeld(CnfDat.JwBisDatum, bis);
    // Cleared so the period ends on the date given, not today.
    CnfDat.JwBisSystemdatum = 0;
}

} // namespace fixture
