#pragma once
// Result list files of a period for the annual ranking, written in code:
//   fixture::JwListe("Ze160307.erg", "Vereinsabend").wert(3, 955).wert(7, 0)
//       .teiler(3, 12340).schreibe(folder);
// puts a list with records of participants 3 and 7 into the folder, their annual
// value of target `scheibe` (default 0) and Teiler[0] set.
#include "ListenBuilder.h"
#include "TestFolder.h"

#include <QString>
#include <vector>

namespace fixture {

class JwListe {
public:
    JwListe(const QString& datei, const QString& titel, const QString& kennung = kV0704)
        : m_datei(datei), m_titel(titel), m_kennung(kennung) {}
    // A record of participant `nr` whose annual value of `scheibe` is `wert`.
    JwListe& wert(int nr, int wert, int scheibe = 0);
    // A record of participant `nr` whose Teiler[0] of `scheibe` is `teiler`.
    JwListe& teiler(int nr, int teiler, int scheibe = 0);
    // The records written so far, in file order.
    std::vector<_ergsatz>& saetze() { return m_saetze; }
    QByteArray bytes() const;
    void schreibe(const TestFolder& folder) const;
    void schreibe(const QString& verzeichnis) const;

private:
    QString m_datei, m_titel, m_kennung;
    std::vector<_ergsatz> m_saetze;
};

// Every file of the folder (or its first `files` by name) read whole, as plainly
// as it gets: the yardstick the annual benchmarks set their own reading against.
// Returns the bytes read.
qint64 readFolderRaw(const QString& folder, int files = -1);

// The annual period in the settings ("TT.MM.JJ" texts), not bound to today.
void setzeJwPeriode(const QString& von, const QString& bis);

// Master participants 1..n, named "Schütze <nr>, Vorname", club "SV <nr % 7>",
// class nr % klassen.
void stammMitTeilnehmern(int n, int klassen = 5);

} // namespace fixture
