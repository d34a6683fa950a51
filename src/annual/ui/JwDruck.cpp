/*
 * Prints the annual table in two forms: an unsorted landscape list with one value per list for
 * each participant, and a sorted portrait ranking with sum, averages and result count. Both start
 * through beginne, which opens the document and derives the layout. Both set the column positions,
 * draw the header through DruckeJwKopf, and then print rows. JwSeiten counts lines and calls
 * neueSeite after kZeilenProSeite lines; neueSeite raises KopfKlein, which the header prints as
 * the sheet number. The overloads without parameters print a snapshot taken by
 * JwAusgabeDatenAusGlobalen.
 */
#include "annual/ui/JwDruck.h"

#include "data/QuenAusgabeHilfen.h"
#include "platform/PrintCanvas.h"

#include <algorithm>

using platform::cutToInt;

namespace {

constexpr int kZeilenProSeite = 40;

// The page is divided into teilerX by teilerY units, and the margins are counted in those units.
_drucklayout layoutFuer(const platform::PrintCanvas& c, int teilerX, int teilerY) {
    _drucklayout l{};
    l.EinheitX = c.pageWidth() / teilerX;
    l.EinheitY = c.pageHeight() / teilerY;
    l.KopfKlein = 0;
    l.RandLinks = 5 * l.EinheitX;
    l.RandRechts = c.pageWidth() - 2 * l.EinheitX;
    l.RandOben = 2 * l.EinheitY;
    l.ZeilenProSeite = kZeilenProSeite;
    return l;
}

// Column x positions are given in horizontal units.
void setzeSpalten(_drucklayout& l, int name, int zweite, int wert) {
    l.Spalten[0] = name * l.EinheitX;
    l.Spalten[1] = zweite * l.EinheitX;
    l.Spalten[2] = wert * l.EinheitX;
}

// The lines one row of the unsorted list takes: its values step `schritt` to
// the right and go on under the first value column when they reach the edge.
int wertZeilen(const _drucklayout& l, int listen, int schritt) {
    int zeilen = 1;
    int x = l.Spalten[2];
    for (int k = 0; k < listen; ++k) {
        x += schritt;
        if (x > l.RandRechts - 6 * l.EinheitX) {
            x = l.Spalten[2];
            ++zeilen;
        }
    }
    return zeilen;
}

QString klassenName(const TJwAusgabeDaten& d, int klasse) {
    if (klasse < 0 || klasse >= static_cast<int>(d.klassenNamen.size()))
        return {};
    const QString name = d.klassenNamen[static_cast<std::size_t>(klasse)];
    // Names longer than 24 characters are cut to 20; names of 21 to 24 characters stay whole.
    return name.size() > 24 ? name.left(20) : name;
}

// A ring value as printed: whole rings or tenths.
QString ringText(int wert, bool zehntel) {
    // With zehntel, the stored value 95 prints as " 9.5".
    return zehntel ? QString::asprintf("%4.1f", wert * 0.1) : QString::asprintf("%3d", wert);
}

// One print run: the layout with its page index, the current line and how
// many lines the page holds already.
struct JwSeiten {
    platform::PrintCanvas& c;
    const TJwAusgabeDaten& d;
    _drucklayout l;
    int ersteZeile = 0;
    int y = 0;
    int zeilen = 0;

    void neueSeite() {
        // KopfKlein starts at 0 on the first page, and the header prints KopfKlein + 1. Raising it
        // before DruckeJwKopf makes the second page show sheet 2.
        ++l.KopfKlein;
        c.newPage();
        y = ersteZeile;
        DruckeJwKopf(c, l, d);
        c.setFontSize(10);
        zeilen = 0;
    }
};

// Starts a document; the layout's units and margins as the list's page needs them.
bool beginne(platform::PrintCanvas& c, const QString& titel, QPageLayout::Orientation o,
             _drucklayout& l) {
    // If the document cannot start, the layout is left untouched.
    if (!c.begin(titel, o))
        return false;
    c.setPenWidth(2);
    // Landscape pages use 150 × 50 units, portrait pages 100 × 65.
    l = o == QPageLayout::Landscape ? layoutFuer(c, 150, 50) : layoutFuer(c, 100, 65);
    return true;
}

} // namespace

// Returns one less than JwGewaehlteKlassen's value, or -1 when klassensystem is below 1.
// DruckeJahreswertung prints a class column only when this is above 0.
int DruckeJwKopf(platform::PrintCanvas& c, const _drucklayout& l, const TJwAusgabeDaten& d) {
    const int xu = l.EinheitX, yu = l.EinheitY;
    int y = l.RandOben;
    c.userName(l, y, d.anwenderName);
    c.setFontSize(12);
    y += 2 * yu;
    c.rule(l, y);
    const int y1 = y;
    y = cutToInt(y + 0.8 * yu);

    const QString klassen = JwKlassenText(d, false);
    const int ergebnis = d.klassensystem < 1 ? -1 : JwGewaehlteKlassen(d) - 1;
    if (!d.sortiert) {
        c.text(l.RandLinks, y,
               QStringLiteral("Ergebnisse Jahreswertung %1 von %2 bis %3, %4")
                   .arg(d.scheibenName, d.vonDatum, d.bisDatum, klassen));
    } else {
        c.text(l.RandLinks, y,
               QStringLiteral("Jahreswertung von %1 bis %2").arg(d.vonDatum, d.bisDatum));
        y = cutToInt(y + 1.5 * yu);
        c.text(l.RandLinks, y,
               QStringLiteral("%1, sortiert nach den besten %2 Ergebnissen")
                   .arg(d.scheibenName)
                   .arg(d.anzahlBeste));
        y = cutToInt(y + 1.5 * yu);
        c.text(l.RandLinks, y, klassen);
    }

    c.setFontSize(10);
    y = cutToInt(y + 0.8 * yu);
    // The print date sits at a fixed height of 3 units; the sheet number sits beside the upper
    // rule.
    c.textRight(l.RandRechts - xu, 3 * yu, platform::druckDatum());
    c.textRight(l.RandRechts - xu, cutToInt(y1 + 0.3 * yu), platform::blattText(l.KopfKlein + 1));
    y += yu;
    // The "Schnitt" caption appears only where the unsorted list prints a per-row ring average.
    if (!d.sortiert && !d.teilerScheibe) {
        c.setFontSize(8);
        c.textRight(l.RandRechts - xu, cutToInt(y - 0.8 * yu), QStringLiteral("Schnitt"));
    }
    c.rule(l, y);
    c.setFontSize(12);
    // The sorted captions are placed relative to Spalten[2], so the columns must be set before
    // this header is drawn.
    if (d.sortiert) {
        c.setFontSize(7);
        y = cutToInt(y + 0.6 * yu);
        int x = l.Spalten[2] - xu;
        c.text(x, y, QStringLiteral("Summe (%1)").arg(d.anzahlBeste));
        x += 12 * xu;
        c.text(x, y, QStringLiteral("Schnitt (%1)").arg(d.anzahlBeste));
        x += 9 * xu;
        c.text(x, y, QStringLiteral("Ergebnisse"));
        x += 8 * xu;
        c.text(x, y, QStringLiteral("Schnitt gesamt"));
    }
    c.footer(l, cutToInt(c.pageHeight() - yu + 0.2 * yu));
    return ergebnis;
}

bool DruckeJahreswertung(const TJwAusgabeDaten& d) {
    platform::PrintCanvas c(platform::printer());
    JwSeiten s{c, d, {}};
    if (!beginne(c, QStringLiteral("Jahreswertung"), QPageLayout::Landscape, s.l))
        return false;
    _drucklayout& l = s.l;
    const int xu = l.EinheitX, yu = l.EinheitY;
    // Rows start 5 units below the top margin; neueSeite moves y back here.
    s.ersteZeile = s.y = 5 * yu + l.RandOben;
    // The unsorted header does not read Spalten, so the header can be drawn before the columns are
    // set.
    const int r = DruckeJwKopf(c, l, d);
    // With the club, the club column runs 33 to 59 units. Otherwise a class column (33 to 49)
    // appears when more than one class is chosen. With neither, the name reaches 34 and the values
    // start there.
    if (d.verein)
        setzeSpalten(l, 9, 33, 59);
    else if (r > 0)
        setzeSpalten(l, 9, 33, 49);
    else
        setzeSpalten(l, 9, 34, 34);
    c.setFontSize(10);

    for (const _jwtln& z : d.zeilen) {
        if (!JwZeileSichtbar(z, d.nurMitErgebnis))
            continue;
        const bool teiler = z.Teilerwerte != 0;
        // Teiler values take 10 units each and ring values 6 units.
        const int schritt = (teiler ? 10 : 6) * xu;
        // A participant whose lines do not all fit starts the next page, so his
        // values never run past the page's lower edge.
        if (s.zeilen > 0 && s.zeilen + wertZeilen(l, d.listen, schritt) > kZeilenProSeite)
            s.neueSeite();

        c.text(l.RandLinks, s.y, QString::asprintf("%3d", z.TlnNr));
        // Name, club and class are each cut to their column.
        c.textInColumn(l.Spalten[0], s.y, l.Spalten[1], FormatTlnName(d.namenReihenfolge, z.Name));
        if (d.verein)
            c.textInColumn(l.Spalten[1], s.y, l.Spalten[2], z.Verein);
        else if (r > 0)
            c.textInColumn(l.Spalten[1], s.y, l.Spalten[2], klassenName(d, z.Klasse));

        int x = l.Spalten[2];
        int64_t summe = 0;
        int anzahl = 0;
        for (int k = 0; k < d.listen; ++k) {
            const int wert = k < static_cast<int>(z.Ergebnis.size())
                                 ? z.Ergebnis[static_cast<std::size_t>(k)]
                                 : 0;
            // A "." marks a list without a result.
            QString text = QStringLiteral(".");
            if (wert > 0 && teiler) {
                // Hundredths print with one decimal: 1234 gives " 12.3". Teiler values are left
                // out of the row's average.
                text = QString::asprintf("%6.1f", wert * 0.01);
            } else if (wert > 0) {
                text = ringText(wert, d.zehntel);
                summe += wert;
                ++anzahl;
            }
            c.text(x, s.y, text);
            x += schritt;
            if (x > l.RandRechts - 6 * xu) {
                x = l.Spalten[2];
                s.y += yu;
                // Only a participant longer than a whole page gets here at its end.
                if (++s.zeilen >= kZeilenProSeite && k + 1 < d.listen)
                    s.neueSeite();
            }
        }
        if (!teiler && summe > 0 && anzahl > 0) {
            // Example: values 90, 85 and none, without zehntel, give 175 / 2 = 87.50. With
            // zehntel, the result is scaled by 0.1.
            const double schnitt = static_cast<double>(summe) / anzahl * (d.zehntel ? 0.1 : 1.0);
            c.textRight(l.RandRechts - xu, s.y, QString::asprintf("%5.2f", schnitt));
        }
        // Each row ends with one more line step, and that line is counted here as well as in
        // wertZeilen.
        s.y += yu;
        ++s.zeilen;
    }
    return c.end();
}

bool DruckeSortierteJahreswertung(const TJwAusgabeDaten& d) {
    platform::PrintCanvas c(platform::printer());
    JwSeiten s{c, d, {}};
    if (!beginne(c, QStringLiteral("Sortierte Jahreswertung"), QPageLayout::Portrait, s.l))
        return false;
    _drucklayout& l = s.l;
    const int xu = l.EinheitX, yu = l.EinheitY;
    // The columns must be set before the header, because its captions are placed relative to
    // Spalten[2].
    if (d.verein)
        setzeSpalten(l, 9, 33, 59);
    else
        setzeSpalten(l, 9, 34, 34);
    // The sorted header has two more text lines than the unsorted one, so its rows start 9 units
    // down.
    s.ersteZeile = s.y = 9 * yu + l.RandOben;
    DruckeJwKopf(c, l, d);
    c.setFontSize(10);
    for (std::size_t i = 0; i < d.zeilen.size(); ++i) {
        const _jwtln& z = d.zeilen[i];
        // Every sorted row takes exactly one line, so a page breaks once it holds kZeilenProSeite
        // lines.
        if (s.zeilen == kZeilenProSeite)
            s.neueSeite();
        const bool teiler = z.Teilerwerte != 0;
        // The factor turns the stored averages into printed units: hundredths for Teiler, tenths
        // with zehntel, whole rings otherwise.
        const double faktor = teiler ? 0.01 : d.zehntel ? 0.1 : 1.0;
        // The rank is the row's position, so equal values still get different ranks.
        c.text(l.RandLinks, s.y, QString::asprintf("%3d", static_cast<int>(i) + 1));
        // Without the club the name's column reaches the sum (Spalten[1] is
        // Spalten[2] then).
        c.textInColumn(l.Spalten[0], s.y, l.Spalten[1], z.Name);
        if (d.verein)
            c.textInColumn(l.Spalten[1], s.y, l.Spalten[2], z.Verein);
        int x = l.Spalten[2];
        c.text(x, s.y,
               teiler      ? QString::asprintf("%6.1f", z.Summe * 0.01)
               : d.zehntel ? QString::asprintf("%5.1f", z.Summe * 0.1)
                           : QString::asprintf("%3d", z.Summe));
        x += 10 * xu;
        c.text(x, s.y, QString::asprintf("%9.2f", z.Schnitt * faktor));
        x += 12 * xu;
        c.text(x, s.y, QString::asprintf("%3d", z.AnzahlErgebnisse));
        x += 6 * xu;
        c.text(x, s.y, QString::asprintf("%9.2f", z.SchnittGesamt * faktor));
        s.y += yu;
        ++s.zeilen;
    }
    return c.end();
}

bool DruckeJahreswertung() {
    return DruckeJahreswertung(JwAusgabeDatenAusGlobalen());
}

bool DruckeSortierteJahreswertung() {
    return DruckeSortierteJahreswertung(JwAusgabeDatenAusGlobalen());
}
