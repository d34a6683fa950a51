/*
 * Builds the statistics table of the open result list from ErgKopf, the class names in CnfDat and
 * the records of ErgebnisListe. ErgListStatistikGeruest gives the column and row captions with
 * every cell empty. ErgListStatistik fills the cells only when a class system is set; without one,
 * the empty frame is returned. Both read shared data, so they give meaningful results only after
 * the list has been read.
 */
#include "admin/QuenErgListStatistik.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kScheiben = 15;
constexpr int kKlassen = 15;

// The first `anzahl` names of a class table.
QStringList KlassenNamen(const char (&tabelle)[15][30], int anzahl) {
    QStringList namen;
    for (int k = 0; k < anzahl && k < kKlassen; ++k)
        namen << platform::fromFeld(tabelle[k]);
    return namen;
}

bool mitKlassen() {
    return CnfDat.Klassensystem >= 1;
}

} // namespace

TErgListStatistik ErgListStatistikGeruest() {
    TErgListStatistik s;
    for (int t = 0; t < kScheiben; ++t)
        s.scheiben[t] = platform::fromFeld(ErgKopf.Scheiben[t].Scheibenname);
    if (mitKlassen()) {
        s.zeilen = KlassenNamen(CnfDat.Klassenbezeichnungen, KlassenAnzahl());
        s.zeilen << QString() << QString(); // separator and total
    } else {
        s.zeilen =
            KlassenNamen(CnfDat.Klassenbezeichnungen2, KlassenAnzahl(CnfDat.Klassenbezeichnungen2));
    }
    // One row of 15 empty cells for each caption, the separator and total rows included.
    s.zellen.assign(s.zeilen.size(), {});
    return s;
}

TErgListStatistik ErgListStatistik() {
    TErgListStatistik s = ErgListStatistikGeruest();
    if (!mitKlassen())
        return s;

    // For each target and class there are two counts: participants with any result, and
    // participants with an annual value above zero.
    int mitErgebnis[kScheiben][kKlassen] = {};
    int mitJw[kScheiben][kKlassen] = {};
    for (int i = 0; i < ErgebnisListe.Count(); ++i) {
        const _ergsatz& satz = ErgebnisListe[i];
        const int k = satz.Klasse;
        // Records whose TlnNr is not above zero are skipped as well.
        if (satz.TlnNr <= 0 || k >= kKlassen) // a class byte beyond the tables counts nowhere
            continue;
        for (int t = 0; t < kScheiben; ++t) {
            const _ergblock& b = satz.Bloecke[t];
            bool gezaehlt = false;
            // With Teilereingabe 0, the series decide whether a record counts, and the annual
            // value is counted too. Otherwise only the Teiler fields decide.
            if (ErgKopf.Scheiben[t].Teilereingabe == 0) {
                for (const int32_t serie : b.Serien)
                    gezaehlt = gezaehlt || serie > 0;
                if (b.JwErgebnis > 0)
                    ++mitJw[t][k];
            } else {
                for (const int32_t teiler : b.Teiler)
                    gezaehlt = gezaehlt || teiler > 0;
            }
            if (gezaehlt)
                ++mitErgebnis[t][k];
        }
    }

    // The class rows are all rows except the separator and total rows that the frame appends.
    const int klassen = static_cast<int>(s.zeilen.size()) - 2;
    for (int t = 0; t < kScheiben; ++t) {
        const _scheibe& sch = ErgKopf.Scheiben[t];
        const bool mitJwText = sch.Teilereingabe == 0 && sch.ImStamm == 1;
        int summeC = 0;
        int summeJ = 0;
        for (int k = 0; k < klassen; ++k) {
            const int c = mitErgebnis[t][k];
            const int j = mitJw[t][k];
            summeC += c;
            summeJ += j;
            QString& zelle = s.zellen[k][t];
            // Example: 4 with results and 2 with an annual value gives "4   JW:  2"; 0 and 3 gives
            // "     JW:  3"; 0 and 0 leaves the cell empty.
            if (mitJwText) {
                if (c > 0 && j == 0)
                    zelle = QString::asprintf("%d   JW:   ", c);
                else if (c == 0 && j > 0)
                    zelle = QString::asprintf("     JW:%3d", j);
                else if (c > 0 && j > 0)
                    zelle = QString::asprintf("%d   JW:%3d", c, j);
            } else if (c > 0) {
                zelle = QString::number(c);
            }
        }
        QString& trenner = s.zellen[klassen][t];
        QString& summe = s.zellen[klassen + 1][t];
        // The separator and total are filled only when the target has any count; otherwise both
        // stay empty.
        if (mitJwText) {
            if (summeC > 0 || summeJ > 0) {
                trenner = QStringLiteral("-----------------");
                summe = QString::asprintf("%d   JW:%3d", summeC, summeJ);
            }
        } else if (summeC > 0) {
            trenner = QStringLiteral("---------");
            summe = QString::number(summeC);
        }
    }
    return s;
}
