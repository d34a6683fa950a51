#include "evaluation/ui/EvaluationPrintouts.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "evaluation/CompleteOutput.h"
#include "evaluation/SortedOutput.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"

#include <algorithm>

using platform::cutToInt;

namespace {

// Column multipliers of the sorted list, with and without the club column.
constexpr int kMitVerein[16] = {1, 5, 26, 48, 54, 60, 66, 72, 78, 86, 86, 86, 86, 86, 86, 87};
constexpr int kOhneVerein[16] = {1, 6, 32, 40, 48, 56, 64, 72, 80, 85, 86, 87, 87, 87, 87, 87};

_drucklayout layoutFuer(const platform::PrintCanvas& c) {
    _drucklayout l{};
    platform::toFeld(l.Listentitel, platform::fromFeld(ErgKopf.Kopfzeile));
    l.EinheitX = c.pageWidth() / 100;
    l.EinheitY = c.pageHeight() / 70;
    l.KopfKlein = 0;
    l.RandLinks = 5 * l.EinheitX;
    l.RandRechts = c.pageWidth() - 2 * l.EinheitX;
    l.RandOben = 2 * l.EinheitY;
    l.ZeilenProSeite = 60;
    const int* m = CnfDat.VereinsnameAnzeigen >= 1 ? kMitVerein : kOhneVerein;
    for (int i = 0; i < 16; ++i)
        l.Spalten[i] = l.RandLinks + m[i] * l.EinheitX;
    return l;
}

// The foot of every page: a rule and the program's line.
void fuss(platform::PrintCanvas& c, const _drucklayout& l) {
    const int y = c.pageHeight() - 3 * l.EinheitY;
    c.rule(l, y);
    c.setFontSize(6);
    const QString text = QStringLiteral("..") + platform::fussText();
    c.text(l.RandLinks / 2 + c.textWidth(text) / 2, y + l.EinheitY / 4, text);
}

// One value on a row's value columns, `anzahl` of them from `erste` on: the
// values go on under the first of them on the next line when a line is full.
struct Werte {
    platform::PrintCanvas& c;
    const _drucklayout& l;
    int& y;
    int erste = 3;
    int anzahl = 6;
    int spalte = 0;
    void setze(const QString& text) {
        if (spalte == anzahl) {
            y += l.EinheitY;
            spalte = 0;
        }
        c.text(l.Spalten[erste + spalte++], y, text);
    }
};

// A cup row: the key and the best Teiler, the ring sum, then the series values
// (up to seven) on four columns of their own, going on under them on a second
// line when there are more than four.
constexpr int kPokalSerienSpalte = 6;
constexpr int kPokalSerienJeZeile = 4;
int pokalSerien(const _zsort& z) {
    int n = 0;
    for (int j = 1; j < 8; ++j)
        n += z.Ringe[j] > 0 ? 1 : 0;
    return n;
}

// The name and, when it is shown, the club, each cut to its column: the name
// reaches the club's column, or the first value column without the club.
void nameUndVerein(platform::PrintCanvas& c, const _drucklayout& l, int y, const QString& name,
                   const QString& verein, bool mitVerein) {
    c.textInColumn(l.Spalten[1], y, l.Spalten[mitVerein ? 2 : 3], name);
    if (mitVerein)
        c.textInColumn(l.Spalten[2], y, l.Spalten[3], verein);
}

} // namespace

void DruckKopf(platform::PrintCanvas& c, _drucklayout l) {
    const int xu = l.EinheitX, yu = l.EinheitY;
    int y = l.RandOben;
    c.userName(l, y, platform::fromFeld(CnfDat.AnwenderName));
    // The page number on the user's line, as the complete output has it.
    c.setFontSize(10);
    c.textRight(l.RandRechts - xu, cutToInt(y + 0.8 * yu), platform::blattText(l.KopfKlein + 1));
    c.setFontSize(12);
    y += 2 * yu;
    c.rule(l, y);
    y = cutToInt(y + 0.8 * yu);
    c.text(l.RandLinks, y, platform::fromFeld(l.Listentitel));
    c.textRight(l.RandRechts - xu, y, platform::druckDatum());
    y = cutToInt(y + 1.2 * yu);
    const SortedOutputOptions o = SortedOutputOptionsAusListe();
    QString wertung = sortedScoringLine(o);
    if (o.wertungsart == 0) {
        const _scheibe& s = ErgKopf.Scheiben[o.aktuelleScheibe];
        wertung = QStringLiteral("Ergebnisliste ") + wertung;
        if (s.Teilereingabe != 0 && s.Bezugsteiler >= 1)
            wertung += QStringLiteral(", Bezugsteiler : %1").arg(s.Bezugsteiler);
    }
    c.text(l.RandLinks, y, wertung);
    y = cutToInt(y + 1.2 * yu);
    if (CnfDat.Klassensystem >= 1)
        c.text(l.RandLinks, y, sortedClassLine(o, QStringLiteral("Alle Klassen")));
    c.setFontSize(10);
    y = cutToInt(y + 0.8 * yu + yu);
    c.rule(l, y);
    c.setPenWidth(2);
}

int ErgebnislisteDrucken(int n) {
    platform::PrintCanvas c(platform::printer());
    if (!c.begin(QStringLiteral("Ergebnisliste"), QPageLayout::Portrait))
        return 0;
    c.setPenWidth(2);
    _drucklayout l = layoutFuer(c);
    const int yu = l.EinheitY;
    const SortedOutputOptions o = SortedOutputOptionsAusListe();
    const bool tenths = ErgKopf.Scheiben[o.anzeigeScheibe].Zehntelwertung != 0;
    const bool teilerScheibe = ErgKopf.Scheiben[o.aktuelleScheibe].Teilereingabe != 0;
    auto seite = [&] {
        fuss(c, l);
        DruckKopf(c, l);
        c.setFontSize(10);
        return l.RandOben + 8 * yu;
    };
    int y = seite();
    const int ende = c.pageHeight() - 3 * yu; // the foot's rule
    const int zeilen = std::clamp(n, 0, static_cast<int>(Sortliste.size()));
    for (int i = 0; i < zeilen; ++i) {
        const _zsort& z = Sortliste[static_cast<std::size_t>(i)];
        const int werte = [&] {
            int k = 0;
            for (int j = 0; j < 12; ++j)
                k = z.Ringe[j] > 0 ? j + 1 : k;
            return k;
        }();
        const bool zweiteZeile =
            o.wertungsart == 3 ? pokalSerien(z) > kPokalSerienJeZeile : werte > 6;
        const int hoehe = (zweiteZeile ? 2 : 1) * yu;
        if (y + hoehe > ende) {
            ++l.KopfKlein;
            c.newPage();
            y = seite();
        }
        c.text(l.Spalten[0], y, QString::asprintf("%3d", i + 1));
        nameUndVerein(c, l, y, FormatTlnName(ErgKopf.Namensfolge, z.Name), z.Verein,
                      CnfDat.VereinsnameAnzeigen >= 1);
        Werte w{c, l, y};
        auto ring = [&](int v, const char* ganz, const char* zehntel) {
            return tenths ? QString::asprintf(zehntel, v * 0.1) : QString::asprintf(ganz, v);
        };
        if (o.wertungsart == 0 && !teilerScheibe) {
            // The values close up, six to a line.
            for (int j = 0; j < 12; ++j)
                if (z.Ringe[j] > 0)
                    w.setze(ring(z.Ringe[j], "%4d", "%4.1f"));
            // The annual value, like "Ringe" and "Teiler" below, follows the row's
            // last value, on its second line when it has one.
            if (z.JwErgebnis > 0)
                c.text(l.Spalten[15], y, ring(z.JwErgebnis, "JW %5d", "JW %5.1f"));
        } else if (o.wertungsart == 0) {
            for (int j = 0; j < 3; ++j)
                if (z.Teiler[j] > 0)
                    c.text(l.Spalten[3 + 3 * j], y, QString::asprintf("%6.1f", z.Teiler[j] * 0.01));
        } else if (o.wertungsart == 3) {
            c.text(l.Spalten[3], y, QString::asprintf("%6.1f", z.Teiler[0] * 0.01));
            c.text(l.Spalten[4], y, QString::asprintf("%6.1f", z.Teiler[1] * 0.01));
            if (z.Ringe[0] > 0)
                c.text(l.Spalten[5], y, QString::asprintf("%4d", z.Ringe[0]));
            Werte serien{c, l, y, kPokalSerienSpalte, kPokalSerienJeZeile};
            for (int j = 1; j < 8; ++j)
                if (z.Ringe[j] > 0)
                    serien.setze(QString::asprintf("%4d", z.Ringe[j]));
        } else if (z.Zeilenart == 0) {
            // Each position keeps its column; positions 7 to 12 on a second line.
            for (int j = 0; j < werte; ++j)
                w.setze(z.Ringe[j] > 0 ? ring(z.Ringe[j], "%4d", "%5.1f") : QString());
            c.text(l.Spalten[15], y, QStringLiteral("Ringe"));
        } else {
            for (int j = 0; j < 3; ++j)
                c.text(l.Spalten[3 + 2 * j], y,
                       z.Teiler[j] > 0 ? QString::asprintf("%6.1f", z.Teiler[j] * 0.01)
                                       : QStringLiteral("    "));
            c.text(l.Spalten[15], y, QStringLiteral("Teiler"));
        }
        y += yu;
    }
    return c.end() ? 1 : 0; // 0 also when a print into a file could not be written
}

// ---- complete output ------------------------------------------------------------

namespace {

constexpr int kKomplettMitVerein[16] = {1,  5,  26, 48, 54, 60, 66, 72,
                                        78, 84, 84, 84, 84, 84, 84, 87};
constexpr int kKomplettOhneVerein[16] = {1,  6,  32, 40, 48, 56, 64, 72,
                                         80, 88, 88, 88, 88, 88, 88, 87};

int blattKopf(platform::PrintCanvas& c, const _drucklayout& l, int beteiligung) {
    const int xu = l.EinheitX, yu = l.EinheitY;
    int y = l.RandOben;
    c.setFontSize(18);
    c.text(l.RandLinks, y, platform::fromFeld(CnfDat.AnwenderName));
    c.setFontSize(10);
    const QString blatt = platform::blattText(c.pageNumber());
    c.text(l.RandRechts - (c.textWidth(blatt) + xu), cutToInt(y + 0.8 * yu), blatt);
    c.setFontSize(12);
    y += 2 * yu;
    c.rule(l, y);
    y = cutToInt(y + 0.5 * yu);
    c.text(l.RandLinks, y, QStringLiteral("Ergebnisliste ") + platform::fromFeld(l.Listentitel));
    const QString datum = platform::druckDatum();
    c.text(l.RandRechts - (c.textWidth(datum) + xu), y, datum);
    y = cutToInt(y + 1.3 * yu);
    c.text(l.RandLinks, y, QStringLiteral("Beteiligung: %1 Schützen").arg(beteiligung));
    return cutToInt(y + 1.3 * yu);
}

struct KomplettDruck {
    platform::PrintCanvas& c;
    _drucklayout l;
    CompleteOutputOptions o;
    int kopfY = 0; // the first y below a sheet head

    int neueSeite() {
        c.newPage();
        fuss(c, l);
        return blattKopf(c, l, o.beteiligung);
    }

    int zielZeile(int y, const CompleteOutputBlock& b) {
        const _scheibe& s = o.scheiben[static_cast<std::size_t>(b.scheibe)];
        QString text = platform::fromFeld(s.Scheibenname);
        if (s.Teilereingabe != 0 && s.Bezugsteiler >= 1)
            text += QStringLiteral(", Bezugsteiler : %1").arg(s.Bezugsteiler);
        c.setFontSize(12);
        c.rule(l, y);
        y = cutToInt(y + 0.8 * l.EinheitY);
        c.text(l.RandLinks, y, text);
        return y;
    }

    // The class line under the target line; returns its y. Without `drucken` it
    // only measures, so the block's height can count the lines its names wrap to.
    int klassenZeile(int y, const CompleteOutputBlock& b, int n, bool drucken) {
        const int xu = l.EinheitX, yu = l.EinheitY;
        auto text = [&](int x, int ty, const QString& s) {
            if (drucken)
                c.text(x, ty, s);
        };
        c.setFontSize(12);
        y = cutToInt(y + 1.2 * yu);
        int x = l.RandLinks;
        QStringList namen;
        for (int k = 0; k < o.klassen.size(); ++k)
            if (b.maske[static_cast<std::size_t>(k)] > 0)
                namen << o.klassen[k];
        if (namen.size() == o.klassen.size()) {
            text(x, y, QStringLiteral("Alle Klassen (%1)").arg(n));
            return y;
        }
        for (int i = 0; i < namen.size(); ++i) {
            if (i > 0) {
                text(x, y, QStringLiteral("+"));
                x += c.textWidth(QStringLiteral("+")) + xu;
            }
            if (x + c.textWidth(namen[i]) > l.RandRechts) {
                x = l.RandLinks;
                y += yu;
            }
            text(x, y, namen[i]);
            x += c.textWidth(namen[i]) + xu;
        }
        text(x + xu, y, QStringLiteral("(%1)").arg(n));
        return y;
    }

    // A ring row whose values go on beyond the sixth position takes a second line;
    // positions 7 to 12 then stand under positions 1 to 6.
    bool zweiZeilen(const _zsort& z) const {
        if (z.Zeilenart >= 1)
            return false;
        const int grenze = completeOutputValueLimit(z, o.profil);
        for (int k = 6; k < grenze; ++k)
            if (z.Ringe[k] > 0)
                return true;
        return false;
    }

    int block(int y, const CompleteOutputBlock& b) {
        const int n = static_cast<int>(b.rows.size());
        if (n == 0)
            return y;
        const int yu = l.EinheitY;
        // Every row stays above the foot's rule, and so does every block kept together.
        const int unten = c.pageHeight() - 3 * yu;
        const _druckprofil& p = o.profil;
        const int zeilen = completeOutputRowCount(b, p);
        // The block's height: its rows and four lines around them, plus the lines
        // that wrapped class names and second value lines add.
        int extra = 0;
        if (o.klassensystem >= 1)
            extra += (klassenZeile(0, b, n, false) - cutToInt(1.2 * yu)) / yu;
        for (int i = 0; i < zeilen; ++i)
            extra += zweiZeilen(b.rows[static_cast<std::size_t>(i)]) ? 1 : 0;
        // A block that does not fit below what the page holds starts a new page,
        // also one taller than a page: that one goes on under its repeated target
        // line, unless the page holds nothing but its head yet.
        if (y + (n + 4 + extra) * yu > unten && y != kopfY)
            y = neueSeite();
        y = zielZeile(y, b);
        if (o.klassensystem >= 1)
            y = klassenZeile(y, b, n, true);
        y = cutToInt(y + 1.6 * yu);
        c.setFontSize(10);
        const bool tenths = o.scheiben[static_cast<std::size_t>(b.scheibe)].Zehntelwertung != 0;
        for (int i = 0; i < zeilen; ++i) {
            const _zsort& z = b.rows[static_cast<std::size_t>(i)];
            const bool zweite = zweiZeilen(z);
            if (y + (zweite ? 2 : 1) * yu > unten) {
                y = zielZeile(neueSeite(), b);
                y = cutToInt(y + 1.6 * yu);
                c.setFontSize(10);
            }
            c.text(l.Spalten[0], y, QString::asprintf("%3d", i + 1));
            nameUndVerein(c, l, y, FormatTlnName(p.VornameVorNachname, z.Name), z.Verein,
                          o.vereinsname);
            const int grenze = completeOutputValueLimit(z, p);
            if (z.Zeilenart < 1) {
                for (int k = 0; k < grenze; ++k) {
                    if (k == 6 && zweite)
                        y += yu;
                    if (z.Ringe[k] <= 0)
                        continue;
                    const QString wert = tenths ? QString::asprintf("%4.1f ", z.Ringe[k] * 0.1)
                                                : QString::asprintf("%4d ", z.Ringe[k]);
                    c.text(l.Spalten[3 + (zweite && k >= 6 ? k - 6 : k)], y, wert);
                }
                if (p.JwDrucken > 0 && z.JwErgebnis > 0)
                    c.text(l.Spalten[15], y,
                           tenths ? QString::asprintf("JW %5.1f", z.JwErgebnis * 0.1)
                                  : QString::asprintf("JW %5d", z.JwErgebnis));
            } else {
                for (int k = 0; k < grenze; ++k)
                    if (z.Teiler[k] > 0)
                        c.text(l.Spalten[4 + 2 * k], y,
                               QString::asprintf("%6.1f", z.Teiler[k] * 0.01));
            }
            y += yu;
        }
        y += yu;
        c.setFontSize(12);
        return y;
    }
};

} // namespace

int KomplettausgabeDrucken() {
    platform::PrintCanvas c(platform::printer());
    if (!c.begin(QStringLiteral("Ergebnisliste"), QPageLayout::Portrait))
        return 0;
    c.setPenWidth(2);
    _drucklayout l = layoutFuer(c);
    const int* m = CnfDat.VereinsnameAnzeigen >= 1 ? kKomplettMitVerein : kKomplettOhneVerein;
    for (int i = 0; i < 16; ++i)
        l.Spalten[i] = l.RandLinks + m[i] * l.EinheitX;
    KomplettDruck d{c, l, CompleteOutputOptionsAusListe(ZintDat.AktuellesDruckprofil)};
    fuss(c, l);
    int y = blattKopf(c, l, d.o.beteiligung);
    d.kopfY = y;
    for (const CompleteOutputBlock& b : completeOutputBlocks(d.o))
        y = d.block(y, b);
    return c.end() ? 1 : 0; // 0 also when a print into a file could not be written
}
