/*
 * Turns the annual ranking into four exports. JwAusgabeDatenAusGlobalen copies the table rows, the
 * settings and the run-time values into one TJwAusgabeDaten, and ErstelleJwText, ErstelleJwCsv,
 * ErstelleJwHtml and ErstelleJwDbf each render that snapshot. Every renderer walks the rows in
 * table order and skips those JwZeileSichtbar hides. For each row, artVon picks rings, tenths or
 * Teiler hundredths, and scaled converts the stored integers. The Speichere functions write a
 * renderer's result to a path, and the file-type helpers map the save dialog's filter texts to
 * JwDateityp and file names.
 */
#include "annual/JwAusgaben.h"

#include "data/DbaseTable.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/HtmlPage.h"
#include "platform/Clock.h"
#include "platform/SaveName.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {

// Every export joins its lines with CR LF, the HTML page included, and each one ends with one
// extra line break that leaves an empty last line.
const QString kZeile = QStringLiteral("\r\n");

bool isExported(const TJwAusgabeDaten& d, const _jwtln& z) {
    return JwZeileSichtbar(z, d.nurMitErgebnis);
}

// An index below 0 or beyond the classes in use gives an empty name instead of reading outside the
// list.
QString klassenName(const TJwAusgabeDaten& d, int klasse) {
    return klasse >= 0 && klasse < static_cast<int>(d.klassenNamen.size())
               ? d.klassenNamen[static_cast<std::size_t>(klasse)]
               : QString();
}

// The name column is as wide as the longest stored name over all rows in use, hidden ones
// included; the text column and the dBASE NAME field both take this width.
int laengsterName(const TJwAusgabeDaten& d) {
    int n = 0;
    for (const _jwtln& z : d.zeilen)
        n = std::max(n, static_cast<int>(z.Name.size()));
    return n;
}

// The same for the club column; the width is 0 when no row has a club.
int laengsterVerein(const TJwAusgabeDaten& d) {
    int n = 0;
    for (const _jwtln& z : d.zeilen)
        n = std::max(n, static_cast<int>(z.Verein.size()));
    return n;
}

int laengsteKlasse(const TJwAusgabeDaten& d) {
    int n = 0;
    for (const QString& k : d.klassenNamen)
        n = std::max(n, static_cast<int>(k.size()));
    return n;
}

QString name(const TJwAusgabeDaten& d, const _jwtln& z) {
    return FormatTlnName(d.namenReihenfolge, z.Name);
}

// Ring, tenths or Teiler: the kind of a row's values.
enum class Art { Ringe, Zehntel, Teiler };
// A row that carries Teiler values is written as Teiler hundredths whatever the display target
// says. Otherwise the display target's tenths setting chooses between tenths and whole rings.
Art artVon(const TJwAusgabeDaten& d, const _jwtln& z) {
    if (z.Teilerwerte >= 1)
        return Art::Teiler;
    return d.zehntel ? Art::Zehntel : Art::Ringe;
}

// Example: a Teiler value 1234 becomes 12.34, a tenths value 1045 becomes 104.5, and a ring value
// 95 stays 95.
double scaled(double wert, Art art) {
    return art == Art::Teiler ? wert * 0.01 : art == Art::Zehntel ? wert * 0.1 : wert;
}

// The average of the values above 0, scaled like them; nullopt without a positive sum.
std::optional<double> schnitt(const _jwtln& z, Art art) {
    double summe = 0.0;
    int anzahl = 0;
    for (int w : z.Ergebnis)
        if (w > 0) {
            summe += w;
            ++anzahl;
        }
    if (anzahl == 0 || summe <= 0.0)
        return std::nullopt;
    // The sum is scaled once and then divided. Example: rings {95, 0, 97} give 192 / 2 = 96.00,
    // and a Teiler row {1234, 2000} gives 32.34 / 2 = 16.17.
    return scaled(summe, art) / anzahl;
}

// One value as the text and CSV exports write it ("" for a missing one).
QString wertText(int wert, Art art, const char* zehntelFormat) {
    // A value of 0 or below means a list without a result. The caller puts "." in text, a blank
    // cell in HTML, or an empty field in CSV.
    if (wert <= 0)
        return {};
    // The tenths format is passed in because the unsorted columns use "%4.1f" and the best values
    // "%5.1f". Teiler values always get two decimals.
    switch (art) {
    case Art::Teiler:
        return QString::asprintf("%6.2f", wert * 0.01);
    case Art::Zehntel:
        return QString::asprintf(zehntelFormat, wert * 0.1);
    default:
        return QString::number(wert);
    }
}

// Teiler and tenths sums have fixed formats; only the whole-ring format differs between exports
// ("%5d" in text and CSV, "%d" in HTML).
QString summeText(const _jwtln& z, Art art, const char* ringFormat) {
    switch (art) {
    case Art::Teiler:
        return QString::asprintf("%9.2f", z.Summe * 0.01);
    case Art::Zehntel:
        return QString::asprintf("%5.1f", z.Summe * 0.1);
    default:
        return QString::asprintf(ringFormat, z.Summe);
    }
}

// This is how many best values a sorted row lists: N, but never more than the lists read or the
// values the row holds, and 0 for a negative N. Example: N 10, 8 lists and 20 stored values give
// 8.
std::size_t besteAnzahl(const TJwAusgabeDaten& d, const _jwtln& z) {
    return std::min<std::size_t>(
        static_cast<std::size_t>(std::max(d.anzahlBeste, 0)),
        std::min<std::size_t>(static_cast<std::size_t>(d.listen), z.Ergebnis.size()));
}

// The sorted heading names the count of best values. The unsorted heading appends the head line of
// the list read last.
QString ueberschrift(const TJwAusgabeDaten& d) {
    return d.sortiert ? QStringLiteral("Jahreswertung, sortiert nach den besten %1 Ergebnissen")
                            .arg(d.anzahlBeste)
                      : QStringLiteral("Ergebnisse Jahreswertung ") + d.kopfzeile;
}

// A CSV field never carries the separator or a line break: the row keeps its columns.
QString csvFeld(QString text) {
    // Example: "Smith; Team" with a line break before "North" becomes "Smith, Team North".
    return text.replace(u';', u',').replace(u'\r', u' ').replace(u'\n', u' ');
}

} // namespace

TJwAusgabeDaten JwAusgabeDatenAusGlobalen() {
    TJwAusgabeDaten d;
    // At most JwTlnAnzahl rows are copied: fewer when the table is shorter, none when the count is
    // negative. Rows beyond the count appear in no export.
    const std::size_t n = std::min<std::size_t>(
        JwTabelle.size(), static_cast<std::size_t>(std::max(ZintDat.JwTlnAnzahl, 0)));
    d.zeilen.assign(JwTabelle.begin(), JwTabelle.begin() + static_cast<std::ptrdiff_t>(n));
    // Each entry of JwDateiListe becomes one value column of the unsorted view.
    d.listen = static_cast<int>(JwDateiListe.size());
    d.sortiert = ZintDat.JwSortiert != 0;
    d.anzahlBeste = ZintDat.JwAnzahlBeste;
    d.nurMitErgebnis = CnfDat.JwAusgabe != 0;
    d.anwenderName = platform::fromFeld(CnfDat.AnwenderName);
    d.kopfzeile = platform::fromFeld(ErgKopf.Kopfzeile);
    d.listenAnwender = platform::fromFeld(ErgKopf.ListenAnwender);
    // The name and the Teiler flag come from the current target, while the tenths flag comes from
    // the display target. An index outside the 15 settings targets leaves the name empty and the
    // flag false.
    const int t = ZintDat.AktuelleScheibe;
    if (t >= 0 && t < 15) {
        d.scheibenName = platform::fromFeld(CnfDat.Scheiben[t].Scheibenname);
        d.teilerScheibe = CnfDat.Scheiben[t].Teilereingabe >= 1;
    }
    const int a = ZintDat.AnzeigeScheibe;
    d.zehntel = a >= 0 && a < 15 && CnfDat.Scheiben[a].Zehntelwertung != 0;
    d.verein = CnfDat.VereinsnameAnzeigen != 0;
    d.namenReihenfolge = ZintDat.NamenReihenfolge;
    d.klassensystem = CnfDat.Klassensystem;
    for (int i = 0; i < KlassenAnzahl(); ++i)
        d.klassenNamen.push_back(platform::fromFeld(CnfDat.Klassenbezeichnungen[i]));
    // The whole selection array is copied. Later, only as many entries as there are classes in
    // use, and at most 15, are read.
    std::copy(std::begin(ZintDat.JwKlassenAuswahl), std::end(ZintDat.JwKlassenAuswahl),
              d.klassenAuswahl.begin());
    d.vonDatum = platform::fromFeld(CnfDat.JwVonDatum);
    d.bisDatum = platform::fromFeld(CnfDat.JwBisDatum);
    // The time is taken once here, so the HTML footer and the dBASE header date of one export show
    // the same moment.
    d.cssName = htmlCssName();
    d.zeitpunkt = platform::jetzt();
    return d;
}

namespace {

// The chosen classes among those in use, whatever the class system says.
int markierteKlassen(const TJwAusgabeDaten& d) {
    // Only the classes in use are counted, up to index 14; a chosen flag beyond them is ignored.
    int c = 0;
    for (std::size_t i = 0; i < d.klassenNamen.size() && i < 15; ++i)
        if (d.klassenAuswahl[i])
            ++c;
    return c;
}

} // namespace

int JwGewaehlteKlassen(const TJwAusgabeDaten& d) {
    // Without the class system no class is chosen: the text and CSV get no class
    // column, as the printout has none.
    return d.klassensystem < 1 ? 0 : markierteKlassen(d);
}

QString JwKlassenText(const TJwAusgabeDaten& d, bool html) {
    // Text and CSV get no class line with the class system off; HTML still names the chosen
    // classes.
    if (!html && d.klassensystem < 1)
        return {};
    const int n = static_cast<int>(d.klassenNamen.size());
    // Every class in use chosen, also when no class has a name.
    if (markierteKlassen(d) == n)
        return QStringLiteral("Alle Klassen");
    QString text;
    bool erste = true;
    // Example: with classes A, B and C and A and C chosen, text and CSV get "A + C " with its
    // trailing space, and HTML gets "A+C".
    for (int i = 0; i < n && i < 15; ++i) {
        if (!d.klassenAuswahl[static_cast<std::size_t>(i)])
            continue;
        if (html)
            text += (erste ? QString() : QStringLiteral("+")) +
                    d.klassenNamen[static_cast<std::size_t>(i)];
        else
            text += (erste ? QString() : QStringLiteral("+ ")) +
                    d.klassenNamen[static_cast<std::size_t>(i)] + u' ';
        erste = false;
    }
    return text;
}

QString ErstelleJwText(const TJwAusgabeDaten& d) {
    const int wN = laengsterName(d);
    const int wV = laengsterVerein(d);
    // A class column appears only without the club column and only when more than one class is
    // chosen.
    const bool klassenSpalte = !d.verein && JwGewaehlteKlassen(d) > 1;
    QString t;
    t += d.anwenderName + kZeile + ueberschrift(d) + kZeile + d.scheibenName + kZeile +
         JwKlassenText(d, false) + kZeile;
    // The sorted head line is indented past the number, name and club columns so that its labels
    // start over the value columns.
    if (d.sortiert)
        t += QString(5 + wN + (d.verein ? wV : 0), u' ') +
             QStringLiteral("Summe(%1)\tSchnitt(%1)\tErg\tSchnitt ges.").arg(d.anzahlBeste) +
             kZeile;
    // platz counts every row, hidden ones included. In the sorted view a hidden row therefore
    // leaves a gap: if rows 1 and 3 are shown, they are numbered 1. and 3.
    int platz = 0;
    for (const _jwtln& z : d.zeilen) {
        ++platz;
        if (!isExported(d, z))
            continue;
        const Art art = artVon(d, z);
        // Sorted rows are numbered by place, unsorted rows by participant number.
        t += d.sortiert ? QString::asprintf("%4d.  ", platz) : QString::asprintf("%4d  ", z.TlnNr);
        t += name(d, z).leftJustified(wN);
        if (d.verein)
            t += u'\t' + z.Verein.leftJustified(wV);
        else if (klassenSpalte)
            t += u'\t' + klassenName(d, z.Klasse).leftJustified(laengsteKlasse(d) + 1);
        // Each value cell ends with a tab. A missing value is written as "." so the column stays
        // visible.
        auto zelle = [&](int wert, const char* zehntelFormat) {
            const QString w = wertText(wert, art, zehntelFormat);
            t += (w.isEmpty() ? QStringLiteral(".") : w) + u'\t';
        };
        if (!d.sortiert) {
            // Unsorted rows get one cell per list and stop early when a row holds fewer values
            // than there are lists.
            for (int c = 0; c < d.listen && c < static_cast<int>(z.Ergebnis.size()); ++c)
                zelle(z.Ergebnis[static_cast<std::size_t>(c)], "%4.1f");
        } else {
            t += summeText(z, art, "%5d") + u'\t';
            // The averages are scaled like the row's values and always written with two decimals.
            t += QString::asprintf("%9.2f\t", scaled(z.Schnitt, art));
            t += QString::asprintf("%4d\t", z.AnzahlErgebnisse);
            t += QString::asprintf("%9.2f\t", scaled(z.SchnittGesamt, art));
            // The best values follow the four summary columns. besteAnzahl is evaluated per row,
            // so a row with fewer stored values ends sooner.
            for (std::size_t i = 0; i < besteAnzahl(d, z); ++i)
                zelle(z.Ergebnis[i], "%5.1f");
        }
        t += kZeile;
    }
    return t + kZeile;
}

QString ErstelleJwCsv(const TJwAusgabeDaten& d) {
    const bool klassenSpalte = !d.verein && JwGewaehlteKlassen(d) > 1;
    QString t;
    t += csvFeld(d.anwenderName) + u';' + csvFeld(ueberschrift(d)) + kZeile +
         csvFeld(d.scheibenName) + kZeile + csvFeld(JwKlassenText(d, false)) + kZeile;
    if (d.sortiert)
        // The head stands over the rows' columns: one field more with a club or class.
        t += QString(d.verein || klassenSpalte ? 4 : 3, u';') +
             QStringLiteral("Summe(%1);Schnitt(%1);Erg;Schnitt ges.").arg(d.anzahlBeste) + kZeile;
    int platz = 0;
    for (const _jwtln& z : d.zeilen) {
        ++platz;
        if (!isExported(d, z))
            continue;
        const Art art = artVon(d, z);
        // After the name comes an empty field before the club or the values. The sum therefore
        // lands in field 4, or field 5 with a club or class column, and stands under "Summe" after
        // the head's 3 or 4 leading separators.
        t += QString::asprintf("%4d;", d.sortiert ? platz : z.TlnNr) + csvFeld(name(d, z)) + u';';
        if (d.verein)
            t += u';' + csvFeld(z.Verein);
        else if (klassenSpalte)
            t += u';' + csvFeld(klassenName(d, z.Klasse));
        if (!d.sortiert) {
            for (int c = 0; c < d.listen && c < static_cast<int>(z.Ergebnis.size()); ++c)
                t += u';' + wertText(z.Ergebnis[static_cast<std::size_t>(c)], art, "%4.1f");
            // Unsorted CSV adds the row average after the list values when the row has a value
            // above 0; the text export has no such column.
            if (const auto s = schnitt(z, art))
                t += QString::asprintf(";%6.2f", *s);
        } else {
            t += u';' + summeText(z, art, "%5d");
            t += QString::asprintf(";%9.2f", scaled(z.Schnitt, art));
            t += QString::asprintf(";%4d", z.AnzahlErgebnisse);
            t += QString::asprintf(";%9.2f", scaled(z.SchnittGesamt, art));
            for (std::size_t i = 0; i < besteAnzahl(d, z); ++i)
                t += u';' + wertText(z.Ergebnis[i], art, "%5.1f");
        }
        t += kZeile;
    }
    return t + kZeile;
}

QString ErstelleJwHtml(const TJwAusgabeDaten& d) {
    // The shared frame; the annual page names the user of the program in its
    // heading and the list read last in its keywords.
    QStringList p = htmlPageHead(d.listenAnwender, d.cssName);
    p.last() = QStringLiteral(" <h1>%1</h1>").arg(HtmlDatenText(d.anwenderName));
    p << QStringLiteral(" <h2>%1</h2>")
             .arg(HtmlDatenText(
                 QStringLiteral("Jahreswertung von  %1  bis  %2").arg(d.vonDatum, d.bisDatum)))
      << QStringLiteral(" <h3>%1, %2</h3>")
             .arg(HtmlDatenText(d.scheibenName), HtmlDatenText(JwKlassenText(d, true)))
      // The spacer under the headings is a line break, as on the complete output's
      // page: a paragraph inside a heading is no valid HTML.
      << QStringLiteral(" <h5><br></h5>") << QStringLiteral("</div>") << htmlTableStart();
    // n sets the header spans. Each row still lists only besteAnzahl values.
    const int n = d.anzahlBeste;
    if (!d.sortiert) {
        // In the unsorted header, the results label spans one column per list, matching each row's
        // value cells.
        p << QStringLiteral("<tr>") << QStringLiteral("<td class=\"head\"><b>&nbsp;Nr</b></td>")
          << QStringLiteral("<td class=\"head\"><b>&nbsp;Name</b></td>")
          << QStringLiteral("<td class=\"head\" colspan=\"%1\"><b>&nbsp;Ergebnisse</b></td>")
                 .arg(d.listen)
          << QStringLiteral("<td class=\"head\"><b>&nbsp;Schnitt</b></td>")
          << QStringLiteral("</tr>");
    } else {
        const QString leer = QStringLiteral("    <td class=\"hell\">&nbsp;</td>");
        // The title spans n + 7 columns; for example, N 5 gives colspan 12.
        p << QStringLiteral("   <tr>")
          << QStringLiteral("    <td class=\"head\" colspan=\"%1\" align=\"center\"><b>%2</b></td>")
                 .arg(n + 7)
                 .arg(QStringLiteral(" Sortiert nach den besten %1 Ergebnissen").arg(n))
          << QStringLiteral("   </tr>") << QStringLiteral("   <tr>");
        // The second header row puts blank cells over place and name, plus one over the club when
        // it is shown, then the four summary labels and the results label spanning N columns.
        if (d.verein)
            p << leer;
        p << leer << leer;
        for (const QString& k :
             {QStringLiteral("Summe (%1)").arg(n), QStringLiteral("Schnitt (%1)").arg(n),
              QStringLiteral("Erg."), QStringLiteral("Schnitt ges.")})
            p << QStringLiteral("    <td class=\"hell\">%1</td>").arg(k);
        p << QStringLiteral("    <td class=\"hell\" colspan=\"%1\">&nbsp;Ergebnisse</td>").arg(n)
          << QStringLiteral("   </tr>");
    }
    int platz = 0;
    // Shading alternates between dunkel and hell, starting dark. It switches only on rows that are
    // written, so hidden rows do not break the stripes.
    bool dunkel = true;
    for (const _jwtln& z : d.zeilen) {
        ++platz;
        if (!isExported(d, z))
            continue;
        const Art art = artVon(d, z);
        const QString klasse =
            dunkel ? QStringLiteral("class=\"dunkel\"") : QStringLiteral("class=\"hell\"");
        dunkel = !dunkel;
        auto zelle = [&](const QString& text) {
            p << QStringLiteral("    <td %1>&nbsp;%2&nbsp;</td>").arg(klasse, text);
        };
        // A missing value becomes a blank between the non-breaking spaces, which keeps the cell's
        // height.
        auto wert = [&](int w, const char* zehntelFormat) {
            const QString t = wertText(w, art, zehntelFormat);
            zelle(t.isEmpty() ? QStringLiteral(" ") : t);
        };
        // The first cell holds the place (sorted) or the participant number (unsorted), centered
        // in a 30-pixel column.
        p << QStringLiteral("   <tr>")
          << QStringLiteral("    <td %1 style=\"width: 30px; text-align: center;\">%2<br></td>")
                 .arg(klasse)
                 .arg(d.sortiert ? platz : z.TlnNr);
        zelle(HtmlDatenText(name(d, z)));
        if (d.verein)
            zelle(HtmlDatenText(z.Verein));
        if (!d.sortiert) {
            for (int c = 0; c < d.listen && c < static_cast<int>(z.Ergebnis.size()); ++c)
                wert(z.Ergebnis[static_cast<std::size_t>(c)], "%4.1f");
            const auto s = schnitt(z, art);
            zelle(s ? QString::asprintf("%7.2f", *s) : QStringLiteral(" "));
        } else {
            // The sum is centered and, for rings, written with plain "%d" and no padding.
            p << QStringLiteral("    <td %1 style=\"text-align: center;\">%2</td>")
                     .arg(klasse, summeText(z, art, "%d"));
            for (const QString& t : {QString::asprintf("%9.2f", scaled(z.Schnitt, art)),
                                     QString::number(z.AnzahlErgebnisse),
                                     QString::asprintf("%9.2f", scaled(z.SchnittGesamt, art))})
                p << QStringLiteral("    <td %1 style=\"text-align: center; \">%2</td>")
                         .arg(klasse, t);
            for (std::size_t i = 0; i < besteAnzahl(d, z); ++i)
                wert(z.Ergebnis[i], "%5.1f");
        }
        p << QStringLiteral("   </tr>");
    }
    p << htmlPageFoot(d.zeitpunkt);
    // HtmlUmlaute is applied to the whole joined page, markup and footer included.
    return HtmlUmlaute(p.join(kZeile) + kZeile);
}

QByteArray ErstelleJwDbf(const TJwAusgabeDaten& d) {
    const int wN = laengsterName(d);
    const int wV = d.verein ? laengsterVerein(d) : 0;
    const int n = std::max(d.anzahlBeste, 0);
    // Value fields get two decimals on a Teiler target and none otherwise. This choice follows the
    // current target, not the row's kind.
    const int dezimalen = d.teilerScheibe ? 2 : 0;
    DbaseTable tabelle;
    using Typ = DbaseTable::Type;
    // The fields are added in the order each record below appends its values: NR, NAME, VEREIN if
    // shown, the four sorted fields, then the value fields.
    tabelle.addField(QStringLiteral("NR"), Typ::Numeric, 3);
    tabelle.addField(QStringLiteral("NAME"), Typ::Character, wN);
    if (d.verein)
        tabelle.addField(QStringLiteral("VEREIN"), Typ::Character, wV);
    if (d.sortiert) {
        // A dBASE field name holds 10 characters: "SCHNITT(100)" would overflow.
        tabelle.addField(QStringLiteral("SUMME(%1)").arg(n), Typ::Numeric, 12, 2);
        tabelle.addField(QStringLiteral("SCHNITT(%1)").arg(n), Typ::Numeric, 12, 2);
        tabelle.addField(QStringLiteral("ERGEBNISSE"), Typ::Numeric, 12, 0);
        tabelle.addField(QStringLiteral("SCHNITT GES"), Typ::Numeric, 12, 2);
    }
    // Sorted exports get N value fields, unsorted ones one field per list.
    const int werte = d.sortiert ? n : d.listen;
    for (int i = 1; i <= werte; ++i)
        tabelle.addField(QStringLiteral("ERG %1").arg(i), Typ::Numeric, 12, dezimalen);

    for (const _jwtln& z : d.zeilen) {
        if (!isExported(d, z))
            continue;
        const Art art = artVon(d, z);
        // The formatted name is cut to wN characters for the NAME field; the club is added as it
        // is.
        QStringList r{QString::asprintf("%3d", z.TlnNr), name(d, z).leftJustified(wN, u' ', true)};
        if (d.verein)
            r << z.Verein;
        // Example: a tenths value 1045 becomes " 104.5" and a Teiler value 1234 becomes " 12.34".
        // A value of 0 or below gives an empty field.
        auto wert = [&](int w) {
            if (w <= 0)
                return QString();
            return art == Art::Teiler    ? QString::asprintf("%6.2f", w * 0.01)
                   : art == Art::Zehntel ? QString::asprintf("%6.1f", w * 0.1)
                                         : QString::asprintf("%6d", w);
        };
        if (d.sortiert) {
            r << QString::asprintf("%6.2f", scaled(z.Summe, art))
              << QString::asprintf("%6.2f", scaled(z.Schnitt, art))
              << QString::asprintf("%4d", z.AnzahlErgebnisse)
              << QString::asprintf("%6.2f", scaled(z.SchnittGesamt, art));
            // Each sorted record has exactly N value fields. Slots past the stored values or the
            // list count stay empty, so every record has as many values as there are fields.
            for (int i = 0; i < n; ++i)
                r << (i < static_cast<int>(z.Ergebnis.size()) && i < d.listen
                          ? wert(z.Ergebnis[static_cast<std::size_t>(i)])
                          : QString());
        } else {
            // Unsorted records get one field per list and fill slots past the row's stored values
            // with empty fields.
            for (int c = 0; c < d.listen; ++c)
                r << (c < static_cast<int>(z.Ergebnis.size())
                          ? wert(z.Ergebnis[static_cast<std::size_t>(c)])
                          : QString());
        }
        tabelle.addRecord(r);
    }
    // The dBASE header date is the snapshot's date.
    return tabelle.bytes(d.zeitpunkt.date());
}

int SpeichereJwText(const TJwAusgabeDaten& d, const QString& path) {
    return WriteTextDatei(path, ErstelleJwText(d));
}

int SpeichereJwCsv(const TJwAusgabeDaten& d, const QString& path) {
    return WriteTextDatei(path, ErstelleJwCsv(d));
}

int SpeichereJwHtml(const TJwAusgabeDaten& d, const QString& path, bool cssMitkopieren) {
    // The style sheet is copied before the page is written. Its result is not checked, so the
    // return value reports the page alone.
    if (cssMitkopieren)
        KopiereCssDatei(path); // a missing style sheet does not stop the page
    return WriteTextDatei(path, ErstelleJwHtml(d));
}

int SpeichereJwDbf(const TJwAusgabeDaten& d, const QString& path) {
    return WriteTextDatei(path, ErstelleJwDbf(d));
}

QStringList JwDateitypen() {
    // The order HTML, text, CSV, dBASE makes position + 1 equal to the JwDateityp value;
    // JwDateitypVonFilter and JwDateiname both rely on this.
    return {QStringLiteral("Hypertext Markup Language(*.html)"), QStringLiteral("Textdatei(*.txt)"),
            QStringLiteral("csv-Datei(*.csv)"), QStringLiteral("Dbase-Datei(*.dbf)")};
}

std::optional<JwDateityp> JwDateitypVonFilter(const QString& filter) {
    // Example: "csv-Datei(*.csv)" sits at index 2 and gives JwDateityp::Csv (3); any other text
    // gives none.
    const qsizetype i = JwDateitypen().indexOf(filter);
    if (i < 0)
        return std::nullopt;
    return static_cast<JwDateityp>(i + 1);
}

QString JwDateiname(const QString& name, JwDateityp typ) {
    const QStringList typen = JwDateitypen();
    // The whole filter list joined by ";;" is passed along with the type's own entry, found at
    // JwDateityp minus 1.
    return platform::saveNameForType(name, typen.join(QStringLiteral(";;")),
                                     typen.value(static_cast<int>(typ) - 1),
                                     platform::KeptEnding::AnyType);
}
