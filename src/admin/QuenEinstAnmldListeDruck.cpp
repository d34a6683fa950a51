/*
 * Prints the two participant lists onto platform::printer() through a PrintCanvas. Each print
 * opens the canvas with a document name and orientation, and fills a _drucklayout with units
 * derived from the page size. It prints the page head through its Kopf function and starts a new
 * page whenever the rows per page are full, counting pages in KopfKlein. The registration list
 * first copies the occupied StammTln slots into the global Sortliste, sorts them by name if set,
 * prints them, and then ResetSortliste empties the list. AnmeldelisteAusStammDrucken keeps this
 * order.
 */
#include "admin/QuenEinstAnmldListeDruck.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"
#include "data/QuenStammDaten.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"

#include <QByteArray>
#include <algorithm>

using platform::cutToInt;

namespace {

// "%3d" right-aligns to at least three characters: 7 gives "  7", and 1234 stays "1234".
QString nummer(int tlnNr) {
    return QString::asprintf("%3d", tlnNr);
}

QString anwenderName() {
    return platform::fromFeld(CnfDat.AnwenderName);
}

// The head lines both lists share: the user's name, a rule, the title, the date
// and the page number beside it, a second rule. Returns the y of the second rule.
int kopfZeilen(platform::PrintCanvas& c, const _drucklayout& l, const QString& titel) {
    const int xu = l.EinheitX, yu = l.EinheitY;
    int y = l.RandOben;
    c.userName(l, y, anwenderName());
    c.setFontSize(12);
    y += 2 * yu;
    c.rule(l, y);
    const int y1 = y;
    y = cutToInt(y + 0.8 * yu);
    c.text(l.RandLinks, y, titel);
    c.setFontSize(10);
    y = cutToInt(y + 0.8 * yu);
    c.textRight(l.RandRechts - xu, y, platform::druckDatum());
    // The page number stands 0.3 units below the first rule, opposite the title. KopfKlein starts
    // at 0, so the first page shows 1.
    c.textRight(l.RandRechts - xu, cutToInt(y1 + 0.3 * yu), platform::blattText(l.KopfKlein + 1));
    y += yu;
    c.rule(l, y);
    return y;
}

// The class text of a row by the current class system.
QString klassenText(int klasse, int klasse2) {
    // With Klassensystem >= 1 the row's Klasse is named from Klassenbezeichnungen; otherwise
    // Klasse2 is named from Klassenbezeichnungen2.
    return CnfDat.Klassensystem >= 1 ? Klassenname(CnfDat.Klassenbezeichnungen, klasse)
                                     : Klassenname(CnfDat.Klassenbezeichnungen2, klasse2);
}

} // namespace

// ---- master list ------------------------------------------------------------

void StammlisteKopfDrucken(platform::PrintCanvas& canvas, _drucklayout layout) {
    kopfZeilen(canvas, layout, QStringLiteral("Teilnehmerstamm"));
    // The footer sits 0.8 units above the page bottom: the page height minus one unit, plus 0.2
    // units.
    canvas.footer(layout, cutToInt(canvas.pageHeight() - layout.EinheitY + 0.2 * layout.EinheitY));
}

bool StammlisteDrucken() {
    platform::PrintCanvas c(platform::printer());
    if (!c.begin(QStringLiteral("Stammteilnehmer"), QPageLayout::Portrait))
        return false;
    c.setPenWidth(2);

    _drucklayout l{};
    // The page is divided into a 100 x 70 grid by integer division. For example, a page 4800 wide
    // gives xu = 48, so the left margin is 576.
    const int xu = c.pageWidth() / 100, yu = c.pageHeight() / 70;
    l.EinheitX = xu;
    l.EinheitY = yu;
    l.KopfKlein = 0;
    l.RandLinks = 12 * xu;
    l.RandRechts = c.pageWidth() - 2 * xu;
    l.RandOben = 2 * yu;
    l.ZeilenProSeite = kStammlisteZeilenProSeite;
    // Column x positions in units. On the first line, 16 holds the title and 20 the name, 44 the
    // street, 65 the postal code and 72 the place. On the second line, 20 holds the birth date, 32
    // the class and 72 the club.
    const int spalten[] = {16, 20, 44, 65, 72, 32};
    for (int i = 0; i < 6; ++i)
        l.Spalten[i] = spalten[i] * xu;

    auto seitenAnfang = [&] {
        StammlisteKopfDrucken(c, l);
        c.setFontSize(10);
        return cutToInt(5 * yu + l.RandOben + 0.5 * yu);
    };
    int y = seitenAnfang();
    int aufSeite = 0;
    // Slot 0 is never read. Slots with TlnNr <= 0 are skipped and do not count toward the rows of
    // a page.
    for (int slot = 1; slot < kStammSlots; ++slot) {
        const _tln2& t = StammTln[slot];
        if (t.TlnNr <= 0)
            continue;
        // The page break is checked before a row is printed, so a new page starts only when
        // another row follows. Exactly 32 participants end on one page.
        if (aufSeite == l.ZeilenProSeite) {
            ++l.KopfKlein;
            c.newPage();
            y = seitenAnfang();
            aufSeite = 0;
        }
        c.text(l.RandLinks, y, nummer(t.TlnNr));
        c.text(l.Spalten[0], y,
               t.Geschlecht >= 1 ? QStringLiteral("Frau") : QStringLiteral("Herr"));
        c.text(l.Spalten[1], y, platform::fromFeld(t.Name));
        c.text(l.Spalten[2], y, platform::fromFeld(t.Strasse));
        c.text(l.Spalten[3], y, platform::fromFeld(t.Plz));
        c.text(l.Spalten[4], y, platform::fromFeld(t.Ort));
        // Each participant takes 1.9 units: the second line is 0.9 units below the first, and the
        // next participant starts one unit further down.
        y = cutToInt(y + 0.9 * yu);
        c.text(l.Spalten[1], y, platform::fromFeld(t.Geburtsdatum));
        c.text(l.Spalten[5], y, klassenText(t.Klasse, t.Klasse2));
        if (CnfDat.VereinsnameAnzeigen >= 1)
            c.text(l.Spalten[4], y, platform::fromFeld(t.Verein));
        y += yu;
        ++aufSeite;
    }
    return c.end();
}

// ---- registration list ------------------------------------------------------

bool AnmeldelisteNameVor(const QString& a, const QString& b) {
    // QByteArray orders as unsigned bytes, a prefix first.
    return platform::toWin1252(a) < platform::toWin1252(b);
}

int AnmeldelisteZeilen() {
    int anzahl = 0;
    for (int slot = 1; slot < kStammSlots; ++slot)
        if (StammTln[slot].TlnNr > 0)
            ++anzahl;
    // The first pass only counts, so that ErneuereSortliste can size the array to anzahl + 1. The
    // second pass fills indices 0 to anzahl - 1 in slot order.
    ErneuereSortliste(anzahl + 1);
    int k = 0;
    for (int slot = 1; slot < kStammSlots; ++slot) {
        const _tln2& t = StammTln[slot];
        if (t.TlnNr <= 0)
            continue;
        _zsort& z = Sortliste[k++];
        z.TlnNr = t.TlnNr;
        z.Geschlecht = t.Geschlecht;
        z.Name = platform::fromFeld(t.Name);
        z.Verein = platform::fromFeld(t.Verein);
        // Each row keeps only the class number of the current system. AnmeldelisteDrucken picks
        // the matching name table by the same setting.
        z.Klasse = CnfDat.Klassensystem >= 1 ? t.Klasse : t.Klasse2;
    }
    // Only the first anzahl rows are sorted, so the extra last row stays at the end.
    if (CnfDat.AnmeldelisteSortierung >= 1 && anzahl > 1) {
        // Equal names keep their slot order.
        std::stable_sort(
            Sortliste.begin(), Sortliste.begin() + anzahl,
            [](const _zsort& a, const _zsort& b) { return AnmeldelisteNameVor(a.Name, b.Name); });
    }
    return anzahl;
}

namespace {

bool querformat() {
    return CnfDat.AnmeldelisteOrientierung >= 1;
}

} // namespace

void AnmeldelisteKopfDrucken(platform::PrintCanvas& c, _drucklayout l) {
    const int xu = l.EinheitX, yu = l.EinheitY;
    // This is where kopfZeilen draws its first rule (RandOben + 2 units). The outer vertical lines
    // run from there down to the last row rule yB.
    const int y1 = l.RandOben + 2 * yu;
    int y = kopfZeilen(c, l, QStringLiteral("Anmeldeliste ") + platform::fromFeld(l.Listentitel));
    const int y2 = y;
    c.setPenWidth(2);
    // ZeilenProSeite ruled rows, each 1.5 units apart, start below the head's second rule y2. This
    // spacing matches the row step in AnmeldelisteDrucken.
    for (int i = 0; i < l.ZeilenProSeite; ++i) {
        y = cutToInt(y + 1.5 * yu);
        c.rule(l, y);
    }
    const int yB = y;
    c.line(l.RandLinks - xu, y1, l.RandLinks - xu, yB);
    c.line(l.RandRechts, y1, l.RandRechts, yB);
    // Landscape draws all 12 column lines; portrait draws only the first 7 entries of Spalten.
    const int linien = querformat() ? 12 : 7;
    for (int i = 0; i < linien; ++i)
        c.line(l.Spalten[i], y2, l.Spalten[i], yB);
    c.footer(l, cutToInt(yB + 0.2 * yu));
}

bool AnmeldelisteDrucken(int anzahl, const QString& titel) {
    platform::PrintCanvas c(platform::printer());
    if (!c.begin(QStringLiteral("Anmeldeliste"),
                 querformat() ? QPageLayout::Landscape : QPageLayout::Portrait))
        return false;

    _drucklayout l{};
    const int breite = c.pageWidth(), hoehe = c.pageHeight();
    int xu, yu;
    // Landscape uses a 140 x 50 grid with 28 rows, and portrait a 100 x 70 grid with 42 rows. In
    // portrait the head ends near 6.1 units, and 42 rows of 1.5 units add 63, giving about 69.1 of
    // 70. In landscape, 28 rows add 42, giving about 48.1 of 50.
    if (querformat()) {
        xu = breite / 140;
        yu = hoehe / 50;
        l.ZeilenProSeite = 28;
    } else {
        xu = breite / 100;
        yu = hoehe / 70;
        l.ZeilenProSeite = 42;
    }
    l.EinheitX = xu;
    l.EinheitY = yu;
    l.RandLinks = 5 * xu;
    l.RandOben = cutToInt(1.5 * yu);
    l.RandRechts = breite - 2 * xu;
    l.KopfKlein = 0;
    // The title is copied into the layout's fixed field, and AnmeldelisteKopfDrucken reads it back
    // from there for every page.
    platform::toFeld(l.Listentitel, titel);
    // With the club the name column is followed by the club's; without it the
    // club column has no width.
    static constexpr int mitVerein[12] = {9, 33, 55, 72, 76, 91, 106, 121, 136, 151, 166, 181};
    static constexpr int ohneVerein[12] = {9, 34, 34, 52, 56, 72, 88, 104, 120, 136, 152, 168};
    const bool verein = CnfDat.VereinsnameAnzeigen >= 1;
    for (int i = 0; i < 12; ++i)
        l.Spalten[i] = (verein ? mitVerein[i] : ohneVerein[i]) * xu;

    c.setPenWidth(2);
    auto seitenAnfang = [&] {
        AnmeldelisteKopfDrucken(c, l);
        c.setFontSize(10);
        // The first row's text lies at RandOben + 5 units, between the head's second rule (about
        // RandOben + 4.6) and the first row rule 1.5 units below that.
        return 5 * yu + l.RandOben;
    };
    int y = seitenAnfang();
    int aufSeite = 0;
    int hoechste = 0;
    // Negative anzahl gives no rows, and a count beyond Sortliste's size is cut to that size.
    const int zeilen = std::clamp(anzahl, 0, static_cast<int>(Sortliste.size()));
    for (int i = 0; i < zeilen; ++i) {
        const _zsort& z = Sortliste[i];
        if (z.TlnNr <= 0)
            continue;
        if (aufSeite == l.ZeilenProSeite) {
            ++l.KopfKlein;
            c.newPage();
            y = seitenAnfang();
            aufSeite = 0;
        }
        // hoechste tracks the largest number printed, not the last one, so it still works when
        // rows are sorted by name. With no rows it stays 0, and the next number printed is 1.
        hoechste = std::max(hoechste, static_cast<int>(z.TlnNr));
        c.text(l.RandLinks, y, nummer(z.TlnNr));
        c.text(l.Spalten[0] + xu, y, z.Name);
        if (verein)
            c.text(l.Spalten[1] + xu, y, z.Verein);
        // The class goes in column 2 for the first class system and in column 3 for the second.
        // Without the club column, columns 1 and 2 both lie at 34 units.
        if (CnfDat.Klassensystem >= 1)
            c.text(l.Spalten[2] + xu, y, Klassenname(CnfDat.Klassenbezeichnungen, z.Klasse));
        else
            c.text(l.Spalten[3] + xu, y, Klassenname(CnfDat.Klassenbezeichnungen2, z.Klasse));
        y = cutToInt(y + 1.5 * yu);
        ++aufSeite;
    }
    // The next free number goes into the first empty row of the last page.
    if (aufSeite < l.ZeilenProSeite)
        c.text(l.RandLinks, y, nummer(hoechste + 1));
    return c.end();
}

bool AnmeldelisteAusStammDrucken(const QString& titel) {
    const int anzahl = AnmeldelisteZeilen();
    const bool gedruckt = AnmeldelisteDrucken(anzahl, titel);
    // Sortliste is emptied whether or not the printout succeeded.
    ResetSortliste();
    return gedruckt;
}
