/*
 * Builds the complete output of one print profile. CompleteOutputOptionsAusListe takes a snapshot
 * of the settings and the open list, completeOutputGroups turns the profile's class rows into
 * target/class blocks, and completeOutputBlocks fills each block with a ranking. The three
 * renderers then take the same blocks and options and share the profile rules for how many rows
 * and values to write, so text, CSV and HTML show the same places. Blocks without rows are kept
 * but skipped by every renderer. Texts from the list and the settings go through csvFeld or
 * HtmlDatenText, as the format needs.
 */
#include "evaluation/CompleteOutput.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/HtmlPage.h"
#include "evaluation/QuenRangliste.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <algorithm>

namespace {

// Text and HTML lines end in CR LF; the CSV uses a bare CR instead.
const QString kCrLf = QStringLiteral("\r\n");

// These are printf-style helpers that take exactly one value of the matching type, so a format
// must hold a single conversion.
QString f(const char* format, double v) {
    return QString::asprintf(format, v);
}
QString d(const char* format, int v) {
    return QString::asprintf(format, v);
}

// Ring rows have Zeilenart 0; every higher kind is handled as a Teiler row here.
bool ringZeile(const _zsort& z) {
    return z.Zeilenart < 1;
}

QString scheibenName(const CompleteOutputOptions& o, int t) {
    return platform::fromFeld(o.scheiben[static_cast<std::size_t>(t)].Scheibenname);
}

// A nonzero flag means the ring values are stored in tenths, so 1025 prints as 102.5.
bool zehntel(const CompleteOutputOptions& o, int t) {
    return o.scheiben[static_cast<std::size_t>(t)].Zehntelwertung != 0;
}

QString name(const CompleteOutputOptions& o, const _zsort& z) {
    return FormatTlnName(o.profil.VornameVorNachname, z.Name);
}

// The marked classes in use, by name.
QStringList markierteKlassen(const CompleteOutputOptions& o, const CompleteOutputBlock& b) {
    QStringList namen;
    // Only indices below the number of named classes are looked at, so a flag set for an unnamed
    // class never appears in a heading.
    for (int c = 0; c < o.klassen.size(); ++c)
        if (b.maske[static_cast<std::size_t>(c)] > 0)
            namen << o.klassen[c];
    return namen;
}

// True when every named class is flagged. With a single named class, a one-class block also counts
// as all classes.
bool alleMarkiert(const CompleteOutputOptions& o, const CompleteOutputBlock& b) {
    return markierteKlassen(o, b).size() == o.klassen.size();
}

// A CSV field keeps its row's columns: a ";" inside a text becomes ",", a line
// break a blank (as in the master's CSV export).
QString csvFeld(QString text) {
    // For example, "A;B\r\nC" becomes "A,B  C".
    text.replace(u';', u',');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

// The profile index is clamped to 0..4, the five stored profiles. The targets, texts,
// participation count and time are copied by value now, so later changes to the settings do not
// reach a render of these options.
CompleteOutputOptions CompleteOutputOptionsAusListe(int profil) {
    CompleteOutputOptions o;
    o.profil = CnfDat.Druckprofile[std::clamp(profil, 0, 4)];
    std::copy(std::begin(ErgKopf.Scheiben), std::end(ErgKopf.Scheiben), o.scheiben.begin());
    o.listenAnwender = platform::fromFeld(ErgKopf.ListenAnwender);
    o.kopfzeile = platform::fromFeld(ErgKopf.Kopfzeile);
    o.klassensystem = CnfDat.Klassensystem;
    for (int c = 0; c < KlassenAnzahl(); ++c)
        o.klassen << platform::fromFeld(CnfDat.Klassenbezeichnungen[c]);
    o.vereinsname = CnfDat.VereinsnameAnzeigen >= 1;
    o.beteiligung = ZaehleTlnMitErgebnis();
    o.cssName = htmlCssName();
    o.zeitpunkt = platform::jetzt();
    return o;
}

// Slots whose target name starts with a NUL are unused and skipped. With KlassenGemeinsam set, the
// whole class row becomes one mask, even an all-zero one, which then yields a block without rows.
// Otherwise each marked class gets its own single-flag block: the row {1,0,1,0,...} gives the
// masks {1,0,0,...} and {0,0,1,...}.
std::vector<CompleteOutputBlock> completeOutputGroups(const CompleteOutputOptions& o) {
    std::vector<CompleteOutputBlock> gruppen;
    for (int t = 0; t < 15; ++t) {
        if (o.scheiben[static_cast<std::size_t>(t)].Scheibenname[0] == '\0')
            continue;
        const uint8_t* zeile = o.profil.Klassen[t];
        CompleteOutputBlock b;
        b.scheibe = t;
        if (o.profil.KlassenGemeinsam[t] > 0) {
            std::copy_n(zeile, 15, b.maske.begin());
            gruppen.push_back(b);
            continue;
        }
        for (int c = 0; c < 15; ++c) {
            if (zeile[c] == 0)
                continue;
            b.maske.fill(0);
            b.maske[static_cast<std::size_t>(c)] = 1;
            gruppen.push_back(b);
        }
    }
    return gruppen;
}

std::vector<CompleteOutputBlock> completeOutputBlocks(const CompleteOutputOptions& o) {
    std::vector<CompleteOutputBlock> bloecke = completeOutputGroups(o);
    for (CompleteOutputBlock& b : bloecke) {
        // ErstelleRangliste takes a C array of 15, so the mask is copied out. Its rows land in the
        // global Sortliste and must be copied before the next group's call overwrites them. With
        // the class system off, the builder returns 0 and every block stays empty.
        uint8_t maske[15];
        std::copy(b.maske.begin(), b.maske.end(), maske);
        const int n = ErstelleRangliste(b.scheibe, maske);
        b.rows.assign(Sortliste.begin(), Sortliste.begin() + n);
    }
    return bloecke;
}

// Each row is checked against the limit of its own kind, and counting stops at the first row that
// would exceed it; later rows are not looked at. With RingTeilnehmer 3 and only ring rows, a block
// of 10 rows outputs 3. A limit of 0 without the all flag outputs none.
int completeOutputRowCount(const CompleteOutputBlock& b, const _druckprofil& p) {
    int n = 0;
    for (const _zsort& z : b.rows) {
        const bool ring = ringZeile(z);
        const bool alle = (ring ? p.RingTeilnehmerAlle : p.TeilerTeilnehmerAlle) > 0;
        const int grenze = ring ? p.RingTeilnehmer : p.TeilerTeilnehmer;
        if (!alle && n + 1 > grenze)
            break;
        ++n;
    }
    return n;
}

// Ring rows have 12 value positions and Teiler rows have 3. The all flag takes every position;
// otherwise the profile's count is clamped into that range, so a stored 20 still gives 12.
int completeOutputValueLimit(const _zsort& z, const _druckprofil& p) {
    if (ringZeile(z))
        return p.RingErgebnisseAlle > 0 ? 12 : std::clamp<int>(p.RingErgebnisse, 0, 12);
    return p.TeilerErgebnisseAlle > 0 ? 3 : std::clamp<int>(p.TeilerErgebnisse, 0, 3);
}

// Each output row is scanned from its last allowed position down to the first positive value;
// zeros before that value still count as columns. Ringe {95,0,90,0,...} with limit 12 needs 3
// columns. Only the HTML renderer uses this, to give every block of a page the same width.
int completeOutputColumns(const CompleteOutputBlock& b, const _druckprofil& p) {
    int spalten = 0;
    const int n = completeOutputRowCount(b, p);
    for (int i = 0; i < n; ++i) {
        const _zsort& z = b.rows[static_cast<std::size_t>(i)];
        const int32_t* werte = ringZeile(z) ? z.Ringe : z.Teiler;
        for (int j = completeOutputValueLimit(z, p) - 1; j >= 0; --j)
            if (werte[j] > 0) {
                spalten = std::max(spalten, j + 1);
                break;
            }
    }
    return spalten;
}

// ---- text ---------------------------------------------------------------------

namespace {

// The count in the class heading is the number of ranked rows, which can be larger than the number
// of rows output under the profile's limits. The heading appears only when the class system is on.
QString textBlock(const CompleteOutputBlock& b, const CompleteOutputOptions& o) {
    const _druckprofil& p = o.profil;
    const int n = static_cast<int>(b.rows.size());
    const bool fliesstext = p.Fliesstext > 0;
    const bool tenths = zehntel(o, b.scheibe);
    QString k;
    if (o.klassensystem >= 1)
        k = alleMarkiert(o, b) ? QStringLiteral("Alle Klassen (%1) ").arg(n)
                               : markierteKlassen(o, b).join(QStringLiteral(" + ")) +
                                     QStringLiteral(": (%1) ").arg(n);
    QString t;
    if (fliesstext)
        t = scheibenName(o, b.scheibe) + u'/' + k;
    else
        t = kCrLf + scheibenName(o, b.scheibe) + kCrLf + k + kCrLf + kCrLf;
    const int zeilen = completeOutputRowCount(b, p);
    for (int i = 0; i < zeilen; ++i) {
        const _zsort& z = b.rows[static_cast<std::size_t>(i)];
        const bool ring = ringZeile(z);
        const int grenze = completeOutputValueLimit(z, p);
        // Running text puts all places of a block on one line, such as "Luft/Alle Klassen (2) 1. A
        // 95/90 Ringe, 2. B 93, ". The chop after the loop turns the last ", " into ".".
        if (fliesstext) {
            t += d("%d. ", i + 1) + name(o, z);
            if (o.vereinsname)
                t += QStringLiteral(", ") + z.Verein;
            t += u' ';
            QString werte;
            for (int j = 0; j < grenze; ++j) {
                if (ring && z.Ringe[j] > 0)
                    werte += tenths ? f("%4.1f/", z.Ringe[j] * 0.1) : d("%d/", z.Ringe[j]);
                else if (!ring && z.Teiler[j] > 0)
                    werte += f("%1.1f/", z.Teiler[j] * 0.01);
            }
            // Removes the last "/"; on a row without values it changes nothing.
            werte.chop(1);
            t += werte;
            if (ring && p.JwDrucken > 0)
                t += QStringLiteral(" JW:") +
                     (tenths ? f("%4.1f ", z.JwErgebnis * 0.1) : d("%3d ", z.JwErgebnis));
            // Only the first place names the unit, taken from its own row kind.
            t += i == 0 ? (ring ? QStringLiteral(" Ringe, ") : QStringLiteral(" Teiler, "))
                        : QStringLiteral(", ");
            continue;
        }
        t += d(ring ? "%4d. " : "%4d.  ", i + 1);
        // Names and clubs are padded to 30 characters but never cut, so a longer one shifts the
        // rest of its line.
        t += name(o, z).leftJustified(30, u' ', false) + u'\t';
        if (o.vereinsname)
            t += z.Verein.leftJustified(30, u' ', false) + u'\t';
        // An empty ring position prints four blanks so later values stay in their columns, while
        // an empty Teiler value prints nothing. Teiler values are in hundredths: 3456 prints as
        // 34.6.
        for (int j = 0; j < grenze; ++j) {
            if (ring)
                t += z.Ringe[j] <= 0 ? QStringLiteral("    ")
                     : tenths        ? f("%4.1f ", z.Ringe[j] * 0.1)
                                     : d("%3d ", z.Ringe[j]);
            else if (z.Teiler[j] > 0)
                t += f("%8.1f    ", z.Teiler[j] * 0.01);
        }
        if (ring && p.JwDrucken > 0)
            t += QStringLiteral("\tJW: ") +
                 (tenths ? f("%4.1f ", z.JwErgebnis * 0.1) : d("%3d ", z.JwErgebnis));
        t += kCrLf;
    }
    if (fliesstext) {
        t.chop(2);
        t += u'.';
    }
    return t + kCrLf;
}

} // namespace

// Three header lines come first; only blocks with rows are written after them.
QString completeOutputText(const std::vector<CompleteOutputBlock>& blocks,
                           const CompleteOutputOptions& o) {
    QString t = o.listenAnwender + kCrLf + QStringLiteral("Ergebnisse vom ") + o.kopfzeile + kCrLf +
                QStringLiteral("Beteiligung: %1 Schützen").arg(o.beteiligung) + kCrLf;
    for (const CompleteOutputBlock& b : blocks)
        if (!b.rows.empty())
            t += textBlock(b, o);
    return t;
}

// ---- CSV ----------------------------------------------------------------------

namespace {

// Callers pass only blocks with rows, because the unit line reads the first row's kind. With
// classes "A" and "B" marked, the heading comes out as "Luft A +  B (3): ".
QString csvBlock(const CompleteOutputBlock& b, const CompleteOutputOptions& o) {
    const _druckprofil& p = o.profil;
    const int n = static_cast<int>(b.rows.size());
    const bool tenths = zehntel(o, b.scheibe);
    const QChar cr = u'\r';
    QString kopf = scheibenName(o, b.scheibe);
    if (o.klassensystem >= 1) {
        if (alleMarkiert(o, b)) {
            kopf += QStringLiteral(" Alle Klassen (%1): ").arg(n);
        } else {
            const QStringList namen = markierteKlassen(o, b);
            for (int i = 0; i < namen.size(); ++i)
                kopf += (i > 0 ? QStringLiteral(" + ") : QString()) + u' ' + namen[i];
            kopf += QStringLiteral(" (%1): ").arg(n);
        }
    }
    // The heading goes through csvFeld as a whole, so a class name holding ";" cannot add a
    // column.
    QString t = csvFeld(kopf) + cr;
    t += (ringZeile(b.rows.front()) ? QStringLiteral(";Ringe") : QStringLiteral(";Teiler")) + cr;
    const int zeilen = completeOutputRowCount(b, p);
    for (int i = 0; i < zeilen; ++i) {
        const _zsort& z = b.rows[static_cast<std::size_t>(i)];
        const bool ring = ringZeile(z);
        // Each field after the place ends with ";", so the club, when shown, is its own column,
        // and the values follow in one field.
        t += d("%4d. ", i + 1) + csvFeld(name(o, z)) + u';';
        if (o.vereinsname)
            t += csvFeld(z.Verein) + u';';
        const int grenze = completeOutputValueLimit(z, p);
        // Ring values share one field, and positive ones after the first get a leading comma:
        // {95,90,0} with tenths off gives "  95,  90 ".
        for (int j = 0; j < grenze; ++j) {
            if (ring)
                t += z.Ringe[j] <= 0
                         ? QStringLiteral(" ")
                         : (j > 0 ? QStringLiteral(",") : QString()) +
                               (tenths ? f("%5.1f", z.Ringe[j] * 0.1) : d("%4d", z.Ringe[j]));
            else if (z.Teiler[j] > 0)
                t += f("%8.1f    ", z.Teiler[j] * 0.01);
        }
        if (ring && p.JwDrucken > 0)
            t += QStringLiteral(";JW: ") +
                 (tenths ? f("%5.1f ", z.JwErgebnis * 0.1) : d("%3d ", z.JwErgebnis));
        // Rows end in a bare CR, and the block ends with one more, which leaves an empty line.
        t += cr;
    }
    return t + cr;
}

} // namespace

QString completeOutputCsv(const std::vector<CompleteOutputBlock>& blocks,
                          const CompleteOutputOptions& o) {
    const QChar cr = u'\r';
    QString t = csvFeld(o.listenAnwender) + cr + QStringLiteral("Ergebnisse vom ") +
                csvFeld(o.kopfzeile) + cr;
    // The participation line and its blank line are left out when the profile is set to running
    // text.
    if (o.profil.Fliesstext <= 0)
        t += QStringLiteral("Beteiligung: %1 Schützen").arg(o.beteiligung) + cr + cr;
    for (const CompleteOutputBlock& b : blocks)
        if (!b.rows.empty())
            t += csvBlock(b, o);
    return t;
}

// ---- HTML ---------------------------------------------------------------------

namespace {

// spalten is the page-wide column count. Each row writes the smaller of it and its own value
// limit, so rows of different blocks line up, and Teiler cells span two columns. Unlike the text
// and CSV headings, this heading always names the classes.
QString htmlBlock(const CompleteOutputBlock& b, const CompleteOutputOptions& o, int spalten) {
    const _druckprofil& p = o.profil;
    const int n = static_cast<int>(b.rows.size());
    const bool tenths = zehntel(o, b.scheibe);
    const QString k = alleMarkiert(o, b) ? QStringLiteral("Alle Klassen: (%1)").arg(n)
                                         : markierteKlassen(o, b).join(QStringLiteral(" + ")) +
                                               QStringLiteral(" (%1)").arg(n);
    QString h = QStringLiteral("   <tr>") + kCrLf;
    h += QStringLiteral("    <td class=\"head\" colspan=\"15\" align=\"center\"><b>%1, %2</b></td>")
             .arg(HtmlDatenText(scheibenName(o, b.scheibe)), HtmlDatenText(k)) +
         kCrLf;
    h += QStringLiteral("   </tr>") + kCrLf;
    const int zeilen = completeOutputRowCount(b, p);
    for (int i = 0; i < zeilen; ++i) {
        const _zsort& z = b.rows[static_cast<std::size_t>(i)];
        const bool ring = ringZeile(z);
        // Place 1 gets the dark class, and the rows alternate from there.
        const QString a =
            i % 2 == 0 ? QStringLiteral("class=\"dunkel\"") : QStringLiteral("class=\"hell\"");
        h += QStringLiteral("   <tr>") + kCrLf;
        h += QStringLiteral("    <td %1 style=\"width: 30px; text-align: center;\">%2<br></td>")
                 .arg(a)
                 .arg(i + 1) +
             kCrLf;
        h += QStringLiteral("    <td %1>&nbsp;%2 &nbsp;</td>").arg(a, HtmlDatenText(name(o, z))) +
             kCrLf;
        if (o.vereinsname)
            h += QStringLiteral("    <td %1>&nbsp;%2 &nbsp;</td>")
                     .arg(a, z.Verein.isEmpty() ? QStringLiteral(" ") : HtmlDatenText(z.Verein)) +
                 kCrLf;
        const int grenze = std::min(spalten, completeOutputValueLimit(z, p));
        for (int j = 0; j < grenze; ++j) {
            if (ring) {
                const QString wert = z.Ringe[j] <= 0 ? QStringLiteral(" ")
                                     : tenths        ? f("&nbsp;%4.1f", z.Ringe[j] * 0.1)
                                                     : d("&nbsp;%d", z.Ringe[j]);
                h += QStringLiteral("    <td %1 align=\"right\" >%2 &nbsp;</td>").arg(a, wert) +
                     kCrLf;
            } else {
                const QString wert =
                    z.Teiler[j] > 0 ? f("%8.1f", z.Teiler[j] * 0.01) : QStringLiteral(" ");
                h += QStringLiteral("    <td colspan=\"2\" %1 align=\"right\" >%2&nbsp;</td>")
                         .arg(a, wert) +
                     kCrLf;
            }
        }
        if (ring && p.JwDrucken > 0)
            h += QStringLiteral("    <td %1 align=\"right\" >&nbsp;JW:&nbsp;%2&nbsp;</td>")
                     .arg(a,
                          tenths ? f("%4.1f", z.JwErgebnis * 0.1) : QString::number(z.JwErgebnis)) +
                 kCrLf;
        h += QStringLiteral("   </tr>") + kCrLf;
    }
    // The block ends with a spacer row of height 3 before the next block's heading.
    h += QStringLiteral("   <tr>") + kCrLf;
    h += QStringLiteral("    <td height=\"3\" colspan=\"5\"></td>") + kCrLf;
    return h;
}

} // namespace

QString completeOutputHtml(const std::vector<CompleteOutputBlock>& blocks,
                           const CompleteOutputOptions& o) {
    QStringList p = htmlPageHead(o.listenAnwender, o.cssName);
    p << QStringLiteral(" <h2>Ergebnisse vom %1</h2>").arg(HtmlDatenText(o.kopfzeile))
      << QStringLiteral(" <h3>Beteiligung: %1 Schützen</h3>").arg(o.beteiligung)
      // A spacer line; a paragraph inside the heading was malformed HTML.
      << QStringLiteral(" <h5><br></h5>") << QStringLiteral("</div>") << htmlTableStart();
    QString seite = p.join(kCrLf) + kCrLf;
    // The width is taken over all blocks before any block is written, because each block needs the
    // final width.
    int spalten = 0;
    for (const CompleteOutputBlock& b : blocks)
        spalten = std::max(spalten, completeOutputColumns(b, o.profil));
    for (const CompleteOutputBlock& b : blocks)
        if (!b.rows.empty())
            seite += htmlBlock(b, o, spalten);
    seite += htmlPageFoot(o.zeitpunkt).join(kCrLf) + kCrLf;
    // The whole page passes through HtmlUmlaute as one string, the fixed texts such as "Schützen"
    // as well as the escaped data.
    return HtmlUmlaute(seite);
}
