#pragma once
// Fixtures for result lists and the participants master, built in code:
//   _ergkopf k = fixture::ergKopf(fixture::kV0704, "Vereinsmeisterschaft");
//   _ergsatz s = fixture::ergSatz(fixture::Tln(7, "Huber, Max").mitKlasse(2));
//   s.Bloecke[0].Serien[0] = 95;
//   folder.write("Ze260307.erg", fixture::ergListe(k, {s}));
//   StammTln[3] = fixture::stammTln(fixture::Tln(3, "Müller, Jürgen", 0));
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace fixture {

inline const QString kV0704 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0704");
inline const QString kV0601 = QStringLiteral("Ergebnisdatei für Quendo.exe, V0601");

// One participant for a master slot or a result record.
struct Tln {
    Tln(int nr, const QString& name, int geschlecht = 0)
        : nr(nr), name(name), geschlecht(geschlecht) {}
    Tln& mitVerein(const QString& v) {
        verein = v;
        return *this;
    }
    Tln& mitGeburtsdatum(const QString& g) {
        geburtsdatum = g;
        return *this;
    }
    Tln& mitKlasse(int k, int k2 = 0) {
        klasse = k;
        klasse2 = k2;
        return *this;
    }
    Tln& mitAdresse(const QString& s, const QString& p, const QString& o) {
        strasse = s;
        plz = p;
        ort = o;
        return *this;
    }

    int nr;
    QString name;
    int geschlecht;
    QString verein;
    QString geburtsdatum;
    int klasse = 0;
    int klasse2 = 0;
    QString strasse;
    QString plz;
    QString ort;
};

// A header with the given version text and title (everything else zero).
_ergkopf ergKopf(const QString& kennung, const QString& titel = QString());
// A result record with empty results.
_ergsatz ergSatz(const Tln& t);
// A master slot.
_tln2 stammTln(const Tln& t);

// The bytes of a V0704 list: header, then the records back to back.
QByteArray ergListe(const _ergkopf& kopf, const std::vector<_ergsatz>& saetze);
// The same record in the older layout; its per-shot values get a pattern that no
// converted record may carry.
_ergsatz0601 alsSatz0601(const _ergsatz& satz);
QByteArray ergListe0601(const _ergkopf& kopf, const std::vector<_ergsatz0601>& saetze);

// A record of the old DOS participants file: 148 bytes in code page 437.
QByteArray dosSatz(int nr, const QByteArray& name, const QByteArray& anrede, int klasse,
                   const QByteArray& ort = "Au", const QByteArray& geb = "01.02.1960");

} // namespace fixture
