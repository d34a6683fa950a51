/*
 * Builds the frame lines shared by every HTML output page, as string lists without line ends. A
 * caller joins them with CR LF around its own table rows, in the order head, table start, rows,
 * foot. The data texts (the user's name and the style sheet name) go through HtmlDatenText here.
 */
#include "evaluation/HtmlPage.h"

#include "data/QuenAusgabeHilfen.h"
#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"

#include <QFileInfo>

QStringList htmlPageHead(const QString& listenAnwender, const QString& cssName) {
    QStringList p;
    p << QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">")
      << QStringLiteral("<html>") << QStringLiteral("<head>")
      << QStringLiteral("<meta name=\"generator\" content=\"Quendo.exe von Tölmanreiter\">")
      << QStringLiteral("<meta name=\"keywords\" lang=\"de\" content=\"Schießsport, %1\">")
             .arg(HtmlDatenText(listenAnwender))
      << QStringLiteral(" <title>") << QStringLiteral(" Ergebnisdaten von Quendo.exe,")
      << QStringLiteral(" einer Software für den Schießsport von Tölmanreiter")
      << QStringLiteral(" </title>");
    // With no active style sheet, the link line is left out entirely rather than written with an
    // empty href.
    if (!cssName.isEmpty())
        p << QStringLiteral(" <link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">")
                 .arg(HtmlDatenText(cssName));
    p << QStringLiteral("</head>") << QStringLiteral("<div style=\"text-align: center;\">")
      << QStringLiteral(" <h1>%1</h1>").arg(HtmlDatenText(listenAnwender));
    return p;
}

QStringList htmlTableStart() {
    // The attributes stand as written before, without the stray ";" after a
    // value that made HTML parsers stumble.
    return {QStringLiteral("<table align=\"center\" style=\"margin-left: auto; margin-right: "
                           "auto; text-align: left; width: auto ; height: auto;\" border= \"2\" "
                           "cellpadding= \"0\" cellspacing= \"0\">"),
            QStringLiteral(" <tbody>")};
}

// The stamp shows day and month without leading zeros, the hour padded with a blank to two places
// and the minute padded with a zero, so 9:05 prints as " 9:05".
QStringList htmlPageFoot(const QDateTime& t) {
    return {QStringLiteral("</tbody>"),
            QStringLiteral(" </table>"),
            QStringLiteral(" <div style=\"text-align: center;\"><h4><a "
                           "href=\"javascript:history.back()\""),
            QStringLiteral("   >Zur&uuml;ck zur &Uuml;bersicht</a></h4>"),
            QStringLiteral(" </div>"),
            QStringLiteral(" <h5 align=\"center\">%1</h5>")
                .arg(QString::asprintf("%d.%d.%4d, %2d:%02d", t.date().day(), t.date().month(),
                                       t.date().year(), t.time().hour(), t.time().minute())),
            QStringLiteral("</html>")};
}

QString htmlCssName() {
    const QString css = platform::fromFeld(CnfDat.AktivesCssFile);
    if (css.isEmpty())
        return QString();
    // Backslashes become slashes first, so QFileInfo finds the last part on every platform:
    // "styles\blau.css" gives "blau.css". The page links to this bare name, which resolves beside
    // the page.
    return QFileInfo(QString(css).replace(u'\\', u'/')).fileName();
}
