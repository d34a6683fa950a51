/*
 * Turns a ranked result list into a text listing, an HTML page, a dBASE table, a
 * final-participants file, the window's cells and captions, and the names and kinds of files to
 * save. SortedOutputOptionsAusListe copies the settings it needs from ZintDat, ErgKopf and CnfDat
 * into one SortedOutputOptions value, and every formatter after it reads only that value and the
 * rows it is given. sortedOutputWidths scans the rows once for the widest name and club and the
 * last filled ring and Teiler slot, and the text, HTML and dBASE outputs size their columns from
 * it. Values are whole numbers: rings are shown divided by 10 when the target counts tenths, and
 * Teiler always divided by 100.
 */
#include "evaluation/SortedOutput.h"

#include "data/DbaseTable.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/HtmlPage.h"
#include "platform/Clock.h"
#include "platform/SaveName.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <cstring>

namespace {

// The text listing and the HTML page both end each line with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

// Holds a target index to 0..14, so a stored index out of range reads an end slot: -1 reads slot
// 0, and 20 reads slot 14.
int begrenzt(int scheibe) {
    return std::clamp(scheibe, 0, 14);
}

// Every target lookup in this file goes through here, so no caller can index past slot 14.
const _scheibe& scheibe(const SortedOutputOptions& o, int s) {
    return o.scheiben[static_cast<std::size_t>(begrenzt(s))];
}

QString scheibenName(const _scheibe& s) {
    return platform::fromFeld(s.Scheibenname);
}

// Mode 0 formats by the ranked target, the alternating modes by the display target.
bool zehntel(const SortedOutputOptions& o) {
    const int s = o.wertungsart == 0 ? o.aktuelleScheibe : o.anzeigeScheibe;
    return scheibe(o, s).Zehntelwertung != 0;
}

// The ring target a cup row's ring values come from: the last chosen one, as
// the window's ring list shows it; -1 when none is chosen. The flags count the
// ring targets alone, in slot order.
int cupRingScheibe(const SortedOutputOptions& o) {
    // The ring counter r only advances when the slot is a ring target, because && skips the flag
    // read for Teiler targets. A later chosen slot overwrites an earlier one, so the last one
    // wins. The result is the slot index in scheiben, not the position among ring targets.
    int slot = -1;
    std::size_t r = 0;
    for (std::size_t s = 0; s < o.scheiben.size(); ++s)
        if (o.scheiben[s].Teilereingabe == 0 && o.auswahl.Ringscheiben[r++] > 0)
            slot = static_cast<int>(s);
    return slot;
}

// The format must take a double; d below must get a format that takes an int.
QString f(const char* format, double v) {
    return QString::asprintf(format, v);
}
QString d(const char* format, int v) {
    return QString::asprintf(format, v);
}

// Pads with blanks to `breite` characters; a longer text stays whole.
QString aufgefuellt(const QString& text, int breite) {
    // leftJustified with truncate false pads but never cuts, so a name wider than breite shifts
    // the tab stops of its own line only.
    return text.leftJustified(breite, u' ', false);
}

QString name(const SortedOutputOptions& o, const _zsort& z) {
    return FormatTlnName(o.namensfolge, z.Name);
}

} // namespace

// Takes a snapshot, so later changes to the open list do not reach options that were built
// earlier. Mode 0 leaves auswahl at its default, and modes 1 to 3 each copy their own selection
// set.
SortedOutputOptions SortedOutputOptionsAusListe() {
    SortedOutputOptions o;
    o.wertungsart = ZintDat.Wertungsart;
    // Both indexes are clamped before use, so the Klassenauswahl lookup in the class flags below
    // reads a slot that exists.
    o.aktuelleScheibe = begrenzt(ZintDat.AktuelleScheibe);
    o.anzeigeScheibe = begrenzt(ZintDat.AnzeigeScheibe);
    switch (ZintDat.Wertungsart) {
    case 1:
        o.auswahl = ZintDat.WertungAuswahlAltRinge;
        break;
    case 2:
        o.auswahl = ZintDat.WertungAuswahlAltTeiler;
        break;
    case 3:
        o.auswahl = ZintDat.WertungAuswahlPokal;
        break;
    default:
        break;
    }
    std::copy(std::begin(ErgKopf.Scheiben), std::end(ErgKopf.Scheiben), o.scheiben.begin());
    o.listenAnwender = platform::fromFeld(ErgKopf.ListenAnwender);
    o.kopfzeile = platform::fromFeld(ErgKopf.Kopfzeile);
    o.namensfolge = ErgKopf.Namensfolge;
    o.klassensystem = CnfDat.Klassensystem;
    const int k = KlassenAnzahl();
    for (int c = 0; c < k; ++c)
        o.klassen << platform::fromFeld(CnfDat.Klassenbezeichnungen[c]);
    // In mode 0 the class flags come from the ranked target's own selection, and in the other
    // modes from the mode's selection set.
    const uint8_t* flags =
        o.wertungsart == 0 ? ErgKopf.Scheiben[o.aktuelleScheibe].Klassenauswahl : o.auswahl.Klassen;
    std::copy_n(flags, 15, o.klassenFlags.begin());
    o.vereinsname = CnfDat.VereinsnameAnzeigen >= 1;
    o.beteiligung = ZaehleTlnMitErgebnis();
    o.cssName = htmlCssName();
    o.zeitpunkt = platform::jetzt();
    return o;
}

// Widths grow from the struct's defaults. nR is the position after the last positive ring slot of
// any row, gaps included: Ringe {95, 0, 90, 0, …} gives nR 3. nT works the same way over the three
// Teiler slots.
SortedOutputWidths sortedOutputWidths(std::span<const _zsort> rows) {
    SortedOutputWidths w;
    for (const _zsort& z : rows) {
        w.name = std::max(w.name, static_cast<int>(z.Name.size()));
        w.verein = std::max(w.verein, static_cast<int>(z.Verein.size()));
        for (int j = 11; j >= 0; --j)
            if (z.Ringe[j] > 0) {
                w.nR = std::max(w.nR, j + 1);
                break;
            }
        for (int j = 2; j >= 0; --j)
            if (z.Teiler[j] > 0) {
                w.nT = std::max(w.nT, j + 1);
                break;
            }
    }
    return w;
}

QString sortedScoringLine(const SortedOutputOptions& o) {
    // Mode 0 names only the ranked target. The other modes list the chosen ring targets, then the
    // chosen Teiler targets.
    if (o.wertungsart == 0)
        return scheibenName(scheibe(o, o.aktuelleScheibe));
    // Flags count ring targets and Teiler targets apart, in slot order.
    QStringList ringe, teiler;
    int r = 0, t = 0;
    for (const _scheibe& s : o.scheiben) {
        // Both counters advance for every slot, named or not, so the flags stay aligned with their
        // targets even when an unnamed target is skipped. With rings A and B and Teiler C chosen
        // in mode 3, the line is "Pokalwertung A+B / C".
        const bool gewaehlt = s.Teilereingabe == 0 ? o.auswahl.Ringscheiben[r++] > 0
                                                   : o.auswahl.Teilerscheiben[t++] > 0;
        if (gewaehlt && s.Scheibenname[0] != '\0')
            (s.Teilereingabe == 0 ? ringe : teiler) << scheibenName(s);
    }
    const QString art = o.wertungsart == 3 ? QStringLiteral("Pokalwertung ")
                                           : QStringLiteral("Alternierende Wertung ");
    return art + ringe.join(u'+') + QStringLiteral(" / ") + teiler.join(u'+');
}

// Each chosen class name is followed by a blank and joined with "+ ": flags on X and Z give "X + Z
// ". When every class is chosen the text in alle is returned instead, and with no classes at all 0
// == 0 also returns alle.
QString sortedClassLine(const SortedOutputOptions& o, const QString& alle) {
    QString zeile;
    int gewaehlt = 0;
    for (int c = 0; c < o.klassen.size(); ++c) {
        if (o.klassenFlags[static_cast<std::size_t>(c)] == 0)
            continue;
        if (gewaehlt++ > 0)
            zeile += QStringLiteral("+ ");
        zeile += o.klassen[c] + u' ';
    }
    return gewaehlt == o.klassen.size() ? alle : zeile;
}

// ---- text listing -------------------------------------------------------------

QString sortedOutputText(std::span<const _zsort> rows, const SortedOutputOptions& o) {
    // Rank numbers are position plus one, so rows with equal results still get different numbers.
    // The class line is written only when the class system is on.
    const SortedOutputWidths w = sortedOutputWidths(rows);
    const bool tenths = zehntel(o);
    QString t;
    t += o.listenAnwender + kCrLf;
    t += QStringLiteral("Ergebnisliste ") + o.kopfzeile + kCrLf;
    t += QStringLiteral("Beteiligung: %1 Schützen").arg(o.beteiligung) + kCrLf;
    t += sortedScoringLine(o) + kCrLf;
    if (o.klassensystem >= 1)
        t += sortedClassLine(o, QStringLiteral("Alle Klassen"));
    t += kCrLf + kCrLf;
    const QString leer4 = QStringLiteral("    ");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const _zsort& z = rows[i];
        t += d("%3d  ", static_cast<int>(i) + 1);
        t += aufgefuellt(name(o, z), w.name) + u'\t';
        if (o.vereinsname)
            t += aufgefuellt(z.Verein, w.verein) + u'\t';
        // Mode 0 ring rows show ring slots plus JW. Mode 3 rows show Teiler, then rings, whatever
        // their kind. Other ring rows show rings, and every remaining row shows Teiler. Empty ring
        // slots keep their width, but empty Teiler slots are left out entirely.
        const bool ring = z.Zeilenart == 0;
        if (o.wertungsart == 0 && ring) {
            for (int j = 0; j < w.nR; ++j)
                t += z.Ringe[j] <= 0 ? leer4
                     : tenths        ? f("%3.1f ", z.Ringe[j] * 0.1)
                                     : d("%3d ", z.Ringe[j]);
            t += QStringLiteral("\tJW:");
            t += tenths ? f("%4.1f", z.JwErgebnis * 0.1) : QString::number(z.JwErgebnis);
        } else if (o.wertungsart == 3) {
            for (int j = 0; j < w.nT; ++j)
                if (z.Teiler[j] > 0)
                    t += f("%8.1f  ", z.Teiler[j] * 0.01);
            t += leer4;
            for (int j = 0; j < w.nR; ++j)
                t += z.Ringe[j] > 0 ? d("%3d   ", z.Ringe[j]) : QStringLiteral("      ");
        } else if (ring) {
            for (int j = 0; j < w.nR; ++j)
                t += z.Ringe[j] <= 0 ? leer4
                     : tenths        ? f("%5.1f ", z.Ringe[j] * 0.1)
                                     : d("%3d ", z.Ringe[j]);
        } else {
            for (int j = 0; j < w.nT; ++j)
                if (z.Teiler[j] > 0)
                    t += f("%8.1f    ", z.Teiler[j] * 0.01);
        }
        t += kCrLf;
    }
    return t;
}

// ---- HTML page ----------------------------------------------------------------

namespace {

// Every cell gets a trailing non-breaking space and its own CR LF.
QString zelle(const QString& attr, const QString& text) {
    return QStringLiteral("    <td %1>%2 &nbsp;</td>").arg(attr, text) + kCrLf;
}

// Mode 0 writes one cell per column, blank when empty, so the columns line up across rows. Mode 3
// writes a cell only for each positive Teiler but one for every ring slot. Modes 1 and 2 join all
// of a row's values into a single cell.
QString htmlWerte(const _zsort& z, const SortedOutputOptions& o, const SortedOutputWidths& w,
                  const QString& a) {
    const bool tenths = zehntel(o);
    QString h;
    const bool ring = z.Zeilenart == 0;
    if (o.wertungsart == 0 && ring) {
        for (int j = 0; j < w.nR; ++j)
            h += zelle(a, z.Ringe[j] <= 0 ? QStringLiteral(" ")
                          : tenths        ? f("&nbsp;%4.1f", z.Ringe[j] * 0.1)
                                          : d("&nbsp;%d", z.Ringe[j]));
        const QString jw = tenths ? f("%4.1f", z.JwErgebnis * 0.1) : QString::number(z.JwErgebnis);
        h += QStringLiteral("    <td %1>&nbsp; JW: &nbsp;%2&nbsp;</td>").arg(a, jw) + kCrLf;
    } else if (o.wertungsart == 0) {
        for (int j = 0; j < w.nT; ++j)
            h += QStringLiteral("    <td align=\"right\" %1>%2 &nbsp;</td>")
                     .arg(a, z.Teiler[j] > 0 ? f("&nbsp;%8.1f", z.Teiler[j] * 0.01)
                                             : QStringLiteral(" ")) +
                 kCrLf;
    } else if (o.wertungsart == 3) {
        for (int j = 0; j < w.nT; ++j)
            if (z.Teiler[j] > 0)
                h += zelle(a, f("&nbsp;%8.1f", z.Teiler[j] * 0.01));
        for (int j = 0; j < w.nR; ++j)
            h += zelle(a, z.Ringe[j] > 0 ? d("&nbsp;%3d", z.Ringe[j]) : QStringLiteral("&nbsp; "));
    } else {
        QString werte;
        if (ring) {
            for (int j = 0; j < w.nR; ++j)
                if (z.Ringe[j] > 0)
                    werte +=
                        tenths ? f("&nbsp;%5.1f", z.Ringe[j] * 0.1) : d("&nbsp;%3d", z.Ringe[j]);
        } else {
            for (int j = 0; j < w.nT; ++j)
                if (z.Teiler[j] > 0)
                    werte += f("&nbsp;%8.1f", z.Teiler[j] * 0.01);
        }
        h += zelle(a, werte);
    }
    return h;
}

} // namespace

// Rows with an empty name are skipped, but numbering still uses the position, so a skipped rank
// leaves a gap. Shading alternates only over the rows that are written. Unlike the text listing,
// the class line is always included. Umlauts are converted once, over the whole page, at the end.
QString sortedOutputHtml(std::span<const _zsort> rows, const SortedOutputOptions& o) {
    const SortedOutputWidths w = sortedOutputWidths(rows);
    QStringList p = htmlPageHead(o.listenAnwender, o.cssName);
    p << QStringLiteral(" <h2>Ergebnisse vom %1</h2>").arg(HtmlDatenText(o.kopfzeile))
      << QStringLiteral(" <h3>%1, %2</h3>")
             .arg(HtmlDatenText(sortedScoringLine(o)),
                  HtmlDatenText(sortedClassLine(o, QStringLiteral("alle Klassen"))))
      << QStringLiteral("</div>") << QStringLiteral("<h5><br></h5>") << htmlTableStart();
    QString seite = p.join(kCrLf) + kCrLf;
    bool dunkel = true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const _zsort& z = rows[i];
        if (z.Name.isEmpty())
            continue;
        const QString a =
            dunkel ? QStringLiteral("class=\"dunkel\"") : QStringLiteral("class=\"hell\"");
        dunkel = !dunkel;
        seite += QStringLiteral("   <tr>") + kCrLf;
        seite += QStringLiteral("    <td %1 style=\"width: 30px; text-align: center;\">%2<br></td>")
                     .arg(a)
                     .arg(i + 1) +
                 kCrLf;
        seite +=
            QStringLiteral("    <td %1>&nbsp;%2 &nbsp;</td>").arg(a, HtmlDatenText(name(o, z))) +
            kCrLf;
        if (o.vereinsname)
            seite +=
                QStringLiteral("    <td %1>&nbsp;%2 &nbsp;</td>").arg(a, HtmlDatenText(z.Verein)) +
                kCrLf;
        seite += htmlWerte(z, o, w, a);
        seite += QStringLiteral("   </tr>") + kCrLf;
    }
    seite += htmlPageFoot(o.zeitpunkt).join(kCrLf) + kCrLf;
    return HtmlUmlaute(seite);
}

// ---- dBASE table --------------------------------------------------------------

QByteArray sortedOutputDbase(std::span<const _zsort> rows, const SortedOutputOptions& o) {
    const SortedOutputWidths w = sortedOutputWidths(rows);
    const bool teilerScheibe = scheibe(o, o.aktuelleScheibe).Teilereingabe != 0;
    const bool tenths = zehntel(o);
    const int wVerein = o.vereinsname ? w.verein : 0;
    int nV = 0;
    switch (o.wertungsart) {
    case 0:
        nV = teilerScheibe ? w.nT : w.nR;
        break;
    case 3:
        nV = w.nT + w.nR;
        break;
    default:
        nV = std::max(w.nR, w.nT);
        break;
    }
    using T = DbaseTable::Type;
    DbaseTable tab;
    tab.addField(QStringLiteral("NR"), T::Numeric, 3);
    tab.addField(QStringLiteral("NAME"), T::Character, w.name);
    if (o.vereinsname)
        tab.addField(QStringLiteral("VEREIN"), T::Character, wVerein);
    // In mode 3 the first two value fields are named DIFF+TL and TEILER, and the rest are
    // numbered. With nT 2 and nR 4, nV is 6, giving DIFF+TL, TEILER and ERG 1 to ERG 4.
    if (o.wertungsart == 3) {
        tab.addField(QStringLiteral("DIFF+TL"), T::Numeric, 8, 2);
        tab.addField(QStringLiteral("TEILER"), T::Numeric, 8, 2);
        for (int v = 1; v <= nV - 2; ++v)
            tab.addField(QStringLiteral("ERG %1").arg(v), T::Numeric, 8, 0);
    } else {
        // Decimals are 2 in modes 1 to 3. In mode 0 they are 1 with tenths, 2 on a Teiler target
        // and 0 otherwise.
        const int dez = o.wertungsart != 0 ? 2 : tenths ? 1 : teilerScheibe ? 2 : 0;
        for (int v = 1; v <= nV; ++v)
            tab.addField(QStringLiteral("ERG %1").arg(v), T::Numeric, 8, dez);
    }
    // JERG exists only in mode 0 on a ring target, and each record then adds a value for it, so
    // the field and value counts match.
    const bool jerg = o.wertungsart == 0 && !teilerScheibe;
    if (jerg)
        tab.addField(QStringLiteral("JERG"), T::Numeric, 8, tenths ? 1 : 0);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const _zsort& z = rows[i];
        QStringList werte;
        // Missing values are passed as empty strings, and padded texts are cut to 8 characters to
        // fit the 8-wide fields.
        werte << d("%3d", static_cast<int>(i) + 1) << name(o, z).left(w.name);
        if (o.vereinsname)
            werte << z.Verein;
        const bool ring = z.Zeilenart == 0;
        if (o.wertungsart == 0) {
            for (int j = 0; j < nV; ++j) {
                if (ring)
                    werte << (z.Ringe[j] <= 0 ? QString()
                              : tenths        ? f("%5.1f", z.Ringe[j] * 0.1)
                                              : d("%4d", z.Ringe[j]));
                else
                    werte << (z.Teiler[j] > 0 ? f("%6.1f", z.Teiler[j] * 0.01) : QString());
            }
            if (jerg)
                werte << (z.JwErgebnis <= 0 ? QString()
                          : tenths          ? f("%8.1f", z.JwErgebnis * 0.1)
                                            : d("%8d", z.JwErgebnis));
        } else if (o.wertungsart == 3) {
            for (int j = 0; j < w.nT; ++j)
                werte << (z.Teiler[j] > 0 ? f("%8.1f    ", z.Teiler[j] * 0.01).left(8) : QString());
            for (int j = 0; j < w.nR; ++j)
                werte << (z.Ringe[j] > 0 ? d("%6d   ", z.Ringe[j]).left(8) : QString());
        } else {
            for (int j = 0; j < nV; ++j) {
                if (ring)
                    werte << (z.Ringe[j] <= 0 ? QString()
                              : tenths        ? f("%5.1f     ", z.Ringe[j] * 0.1).left(8)
                                              : d("%3d     ", z.Ringe[j]).left(8));
                else
                    werte << (z.Teiler[j] > 0 ? f("%8.1f    ", z.Teiler[j] * 0.01).left(8)
                                              : QString());
            }
        }
        tab.addRecord(werte);
    }
    // The table's date is taken from the snapshot's time, not the clock at write time.
    return tab.bytes(o.zeitpunkt.date());
}

// ---- final-participants file --------------------------------------------------

QByteArray sortedOutputFinal(std::span<const _zsort> rows) {
    // Writes a 16-byte tag and 4 zero bytes, then at most 19 records. Each record is a 40-byte
    // name field and Ringe[0] as 16 bits with the low byte first: 300 is written as 0x2C 0x01.
    // With 19 rows the file is 20 + 19 × 42 = 818 bytes.
    QByteArray b("FinErgFileNurTln", 16);
    b.append(4, '\0');
    const std::size_t anzahl = std::min<std::size_t>(rows.size(), 19);
    for (std::size_t i = 0; i < anzahl; ++i) {
        char feld[40];
        platform::toFeld(feld, rows[i].Name);
        b.append(feld, sizeof feld);
        // Only the low 16 bits of the ring value are kept.
        const auto ringe = static_cast<uint16_t>(rows[i].Ringe[0] & 0xFFFF);
        b.append(static_cast<char>(ringe & 0xFF));
        b.append(static_cast<char>(ringe >> 8));
    }
    return b;
}

// ---- the window's list -------------------------------------------------------

SortedViewCells sortedViewCells(const _zsort& z, const SortedOutputOptions& o) {
    SortedViewCells c;
    if (z.Zeilenart == 0) {
        const bool tenths = scheibe(o, o.anzeigeScheibe).Zehntelwertung != 0;
        for (int j = 0; j < 12; ++j)
            c.results += z.Ringe[j] <= 0 ? QStringLiteral("   ")
                         : tenths        ? f("%3.1f   ", z.Ringe[j] * 0.1)
                                         : d("%3d   ", z.Ringe[j]);
        if (z.JwErgebnis > 0)
            c.fifth = tenths ? f("%3.1f   ", z.JwErgebnis * 0.1) : QString::number(z.JwErgebnis);
    } else if (z.Zeilenart == 1) {
        for (int j = 0; j < 3; ++j)
            c.results +=
                z.Teiler[j] > 0 ? f("%6.1f         ", z.Teiler[j] * 0.01) : QStringLiteral("    ");
    } else {
        // Cup rows always print both leading Teiler slots, even when zero, then the ring sum and
        // each positive series, in the order of the mode 3 caption. A Teiler of 12345 shows as
        // "123.5".
        c.results = f("%6.1f      ", z.Teiler[0] * 0.01) + f("%6.1f      ", z.Teiler[1] * 0.01);
        // The ring sum counts as its ring target does, not as the list's target.
        const int ringScheibe = cupRingScheibe(o);
        c.results += ringScheibe >= 0 && scheibe(o, ringScheibe).Zehntelwertung != 0
                         ? f("%4.1f    ", z.Ringe[0] * 0.1)
                         : d("%3d    ", z.Ringe[0]);
        for (int j = 1; j < 12; ++j)
            if (z.Ringe[j] > 0)
                c.results += d("%3d   ", z.Ringe[j]);
    }
    return c;
}

SortedViewCells sortedViewCaptions(const SortedOutputOptions& o) {
    switch (o.wertungsart) {
    case 0:
        // The JW caption is only set when the ranked target takes rings.
        return {QStringLiteral("Ergebnisse"), scheibe(o, o.aktuelleScheibe).Teilereingabe == 0
                                                  ? QStringLiteral("JW")
                                                  : QString()};
    case 3:
        return {QStringLiteral(" D+T        Teiler  Ringsumme  Serien"), QString()};
    default:
        return {QStringLiteral(" Ergebnisse"), QString()};
    }
}

QString sortedReferenceTeilerLine(const SortedOutputOptions& o) {
    const _scheibe& s = scheibe(o, o.aktuelleScheibe);
    // The line is shown only in mode 0, on a Teiler target, with a positive reference Teiler;
    // otherwise it is empty.
    if (o.wertungsart != 0 || s.Teilereingabe == 0 || s.Bezugsteiler <= 0)
        return QString();
    return QStringLiteral("Bezugsteiler %1 = %2 ! Sortiert wurde nach der Differenz "
                          "Teilerergebnis - Bezugsteiler !")
        .arg(scheibenName(s))
        .arg(s.Bezugsteiler);
}

// ---- file names ---------------------------------------------------------------

QStringList sortedOutputFileTypes() {
    // sortedFileKind casts a position in this list to SortedFileKind, so this order fixes which
    // kind each ending maps to.
    return {QStringLiteral("Hypertext Markup Language(*.html)"), QStringLiteral("Textdatei(*.txt)"),
            QStringLiteral("Dbase-Datei(*.dbf)"), QStringLiteral("Final-Teilnehmerdatei(*.ftn)")};
}

QString sortedOutputFileName(const QString& chosen, const QString& typ) {
    const QStringList typen = sortedOutputFileTypes();
    // A type that is not in the list is passed on as an empty string.
    return platform::saveNameForType(chosen, typen.join(QStringLiteral(";;")),
                                     typen.contains(typ) ? typ : QString(),
                                     platform::KeptEnding::AnyType);
}

std::optional<SortedFileKind> sortedFileKind(const QString& name) {
    const QStringList typen = sortedOutputFileTypes();
    // Compares against each type's first extension, ignoring case, so "liste.HTML" gives position
    // 0. A name with no known ending gives nullopt.
    for (int i = 0; i < typen.size(); ++i)
        if (name.endsWith(u'.' + platform::typeExtensions(typen[i]).value(0), Qt::CaseInsensitive))
            return static_cast<SortedFileKind>(i);
    return std::nullopt;
}
