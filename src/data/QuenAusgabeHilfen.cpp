/*
 * Shared helpers for outputs: reordering names, escaping text for HTML, writing whole text files,
 * the sample style sheet and its copy, and a count over the open result list. Every text write
 * here goes through the two WriteTextDatei forms, the text form encoding to Windows-1252 first,
 * and each reports 1 or 0. HtmlDatenText builds on HtmlUmlaute, and WriteMusterCss writes what
 * MusterCssText returns.
 */
#include "data/QuenAusgabeHilfen.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QFileInfo>

QString FormatTlnName(int reihenfolge, const QString& name) {
    // A surname part, B first name, C suffix. Only blanks after the comma count,
    // so a surname with a blank ("von Berg") keeps its first name in B.
    QString a, b, c;
    // Every comma is counted, and a second comma sends all later characters to C.
    int kommas = 0;
    int blanks = 0;
    // Example: "Müller, Hans jun." gives A "Müller", B "Hans" and C "jun.". In "Müller, Hans
    // Peter", the second blank after the comma raises blanks to 2, so "Peter" goes to C. Blanks
    // after the comma are never copied.
    for (const QChar ch : name) {
        if (ch == u',')
            ++kommas;
        else if (ch == u' ' && kommas > 0)
            ++blanks;
        // A keeps everything before the first comma, blanks included.
        if (kommas == 0) {
            a += ch;
        } else if (ch != u' ' && ch != u',') {
            if (kommas == 1 && blanks < 2)
                b += ch;
            else
                c += ch;
        }
    }

    QString ergebnis;
    const QString fmt3 = QStringLiteral("%1 %2 %3");
    // With order 0, "Müller, Hans jun." becomes "Müller Hans jun.". With order 1, a missing suffix
    // or jun./sen. puts the first name first ("Hans Müller jun."), and any other C goes in between
    // ("Hans Peter Müller"). An A of "Dr." stays in front and puts C before B.
    if (reihenfolge <= 0)
        ergebnis = fmt3.arg(a, b, c);
    else if (a == u"Dr.")
        ergebnis = fmt3.arg(a, c, b);
    else if (b.isEmpty() && c.isEmpty())
        ergebnis = a;
    else if (c.isEmpty() || c == u"jun." || c == u"sen.")
        ergebnis = fmt3.arg(b, a, c);
    else
        ergebnis = fmt3.arg(b, c, a);

    // An empty B or C leaves blanks at the end of the three-part pattern; they are cut here, so
    // "Müller" with order 0 ends as "Müller".
    qsizetype ende = ergebnis.size();
    while (ende > 0 && ergebnis.at(ende - 1) == u' ')
        --ende;
    ergebnis.truncate(ende);
    return ergebnis;
}

QString HtmlUmlaute(const QString& text) {
    QString r;
    r.reserve(text.size() + 16);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case 0x00E4:
            r += QStringLiteral("&auml;");
            break;
        case 0x00C4:
            r += QStringLiteral("&Auml;");
            break;
        case 0x00F6:
            r += QStringLiteral("&ouml;");
            break;
        case 0x00D6:
            r += QStringLiteral("&Ouml;");
            break;
        case 0x00FC:
            r += QStringLiteral("&uuml;");
            break;
        case 0x00DC:
            r += QStringLiteral("&Uuml;");
            break;
        case 0x00DF:
            r += QStringLiteral("&szlig;");
            break;
        default:
            r += ch;
        }
    }
    return r;
}

// Escaping must come first: if the letters were turned into entities first, their '&' would be
// escaped again into "&amp;auml;".
QString HtmlDatenText(const QString& text) {
    QString r;
    r.reserve(text.size() + 16);
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '&':
            r += QStringLiteral("&amp;");
            break;
        case '<':
            r += QStringLiteral("&lt;");
            break;
        case '>':
            r += QStringLiteral("&gt;");
            break;
        case '"':
            r += QStringLiteral("&quot;");
            break;
        default:
            r += ch;
        }
    }
    return HtmlUmlaute(r);
}

int WriteTextDatei(const QString& path, const QByteArray& bytes) {
    // Text and HTML outputs do not lift the read-only attribute the user has set.
    return platform::writeWholeFile(path, bytes, platform::ReadOnlyFile::Keep) ? 1 : 0;
}

int WriteTextDatei(const QString& path, const QString& text) {
    return WriteTextDatei(path, platform::toWin1252(text));
}

QString UnbekannterDateitypText(const QString& filter) {
    return QStringLiteral("Unbekannter Dateityp:\n%1\nDie Datei wurde nicht gespeichert.")
        .arg(filter);
}

// Lines end in CR LF, and the text is encoded to Windows-1252 at the end, so each umlaut in the
// comments is one byte.
QByteArray MusterCssText() {
    const QDateTime t = platform::jetzt();
    const QDate d = t.date();
    const QTime z = t.time();
    QString s;
    s += QStringLiteral("/* QuenStandard.css erstellt am ");
    // Day and month are not padded, and the hour is padded with a blank: 7 March 2016 at 9:05
    // gives "7.3.2016,  9:05".
    s += QString::asprintf("%d.%d.%4d, %2d:%02d", d.day(), d.month(), d.year(), z.hour(),
                           z.minute());
    s += QStringLiteral(" von Quendo.exe, */\r\n");
    s += QStringLiteral("/* einer Software für den Schießsport von Tölmanreiter */\r\n\r\n");
    s += QStringLiteral("body {\r\n\tbackground-color: #bebebe;\r\n\tmargin-left: 5%;\r\n"
                        "\tmargin-right: 5%;\r\n\tmargin-top: 2%;\r\n\tmargin-bottom:auto;\r\n}"
                        "\r\n\r\n");
    s += QStringLiteral("a:link {                                     /* Link */\r\n");
    s += QStringLiteral("\tfont-weight: normal;\r\n\tcolor: #0000E0;\r\n"
                        "\ttext-decoration: none;\r\n}\r\n");
    s += QStringLiteral("a:visited {                                  /* besuchter Link */\r\n");
    s += QStringLiteral("\tfont-weight: normal;\r\n\tcolor: Gray;\r\n\ttext-decoration: none;\r\n}"
                        "\r\n");
    s += QStringLiteral(
        "a:hover {                                    /* Link beim Überfahren der Maus */\r\n");
    s += QStringLiteral("\tfont-weight: normal;\r\n\tcolor: Red;\r\n"
                        "\ttext-decoration: underline;\r\n}\r\n");
    s += QStringLiteral("a:active {                                   /* angeklickter Link */\r\n");
    s += QStringLiteral("\tfont-weight: normal;\r\n\tcolor: Green;\r\n\ttext-decoration: none\r\n}"
                        "\r\n");
    s += QStringLiteral("a:focus {                                    /* */\r\n");
    s += QStringLiteral("\tfont-weight: normal;\r\n\tcolor: Blue;\r\n\ttext-decoration: none\r\n}"
                        "\r\n\r\n");
    const QString tabs = QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t");
    const QString familie =
        QStringLiteral("\tfont-family: Verdana, Arial, Helvetica, sans-serif;\r\n");
    s += QStringLiteral(" h1{") + tabs + QStringLiteral("/* für 1. Kopfzeile */\r\n");
    // h1 writes its own font-family line, with a blank before the line end, so its bytes differ
    // from the shared `familie` line the other rules use.
    s += QStringLiteral("\tfont-family: Verdana, Arial, Helvetica, sans-serif; \r\n");
    s += QStringLiteral("\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 20px;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" h2{") + tabs + QStringLiteral("/* für 2. Kopfzeile */\r\n");
    s += familie;
    s += QStringLiteral("\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 16px;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" h3{") + tabs + QStringLiteral("/* für 3. Kopfzeile */\r\n");
    s += familie;
    s += QStringLiteral("\tfont-weight: bold;\r\n\tcolor: Black;\r\n\tfont-size: 14px;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" h4{") + tabs + QStringLiteral("/* für übrige Texte */\r\n");
    s += familie;
    s += QStringLiteral("\tfont-weight: normal;\r\n\tfont-size: 12px;\r\n\tcolor: Black;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" h5{") + tabs + QStringLiteral("/* Fusstext (C)-Meldung */\r\n");
    s += familie;
    s += QStringLiteral("\tfont-weight: bold;\r\n\tfont-size: 10px;\r\n\tcolor: Black;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" td{") + tabs + QStringLiteral("/* Tabelleninhalt */\r\n");
    s += familie;
    s += QStringLiteral("\tfont-weight: normal;\r\n\tfont-size: 12px;\r\n\tcolor: Black;\r\n"
                        "\tmargin: 1;\r\n}\r\n");
    s += QStringLiteral(" td.head{\r\n\tbackground-color: #b0b0b0;\r\n}\r\n");
    s += QStringLiteral(" td.hell{\r\n\tbackground-color: #e0e0e0;\r\n}\r\n");
    s += QStringLiteral(" td.dunkel{\r\n\tbackground-color: #d0d0d0;\r\n}\r\n");
    return platform::toWin1252(s);
}

int WriteMusterCss(const QString& path) {
    return WriteTextDatei(path, MusterCssText());
}

int KopiereCssDatei(const QString& htmlPath) {
    // An empty setting means there is no active style sheet, which counts as nothing to do and
    // gives 1.
    const QString css = platform::fromFeld(CnfDat.AktivesCssFile);
    if (css.isEmpty())
        return 1;
    const auto gelesen = platform::readWholeFile(css);
    // A style sheet that is there but could not be read whole is no copy to write.
    if (!gelesen)
        return QFileInfo::exists(css) ? 0 : 1;
    const QByteArray& inhalt = *gelesen;
    if (inhalt.isEmpty())
        return 1;
    // Example: page "C:/out/liste.htm" and sheet "D:/css/mein.css" give "C:/out/mein.css"; an
    // existing file of that name is replaced.
    const QString ziel = platform::joinPath(QFileInfo(htmlPath).path(), QFileInfo(css).fileName());
    return WriteTextDatei(ziel, inhalt);
}

int ZaehleTlnMitErgebnis() {
    int anzahl = 0;
    for (int i = 0; i < ErgebnisListe.Count(); ++i) {
        const _ergsatz& s = ErgebnisListe[i];
        // Rows with a participant number of 0 or below are skipped.
        if (s.TlnNr <= 0)
            continue;
        bool hatErgebnis = false;
        // Every series of every block is checked: one value above 0 anywhere is enough, and zero
        // or negative values do not count.
        for (const _ergblock& b : s.Bloecke)
            for (const int32_t serie : b.Serien)
                hatErgebnis = hatErgebnis || serie > 0;
        if (hatErgebnis)
            ++anzahl;
    }
    return anzahl;
}

// The target number is never looked at.
bool HatKombinationen(int) {
    return true;
}
