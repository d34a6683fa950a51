#pragma once
// The annual ranking's exports, window-free: the text (also for the clipboard),
// CSV, HTML and dBASE renderings of the table as it was last computed, in the
// view that is active. Renderers take everything they show as a value and
// return the bytes; the writers put them into files and report every byte.
#include "annual/JwAnsicht.h"
#include "annual/QuenJahreswertungDaten.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct TJwAusgabeDaten {
    std::vector<_jwtln> zeilen; // the table rows in use, in table order
    int listen = 0;             // L
    bool sortiert = false;
    int anzahlBeste = 0;         // N
    bool nurMitErgebnis = false; // JwAusgabe
    QString anwenderName;
    QString kopfzeile;          // of the list read last (ErgKopf)
    QString listenAnwender;     // of the list read last (ErgKopf)
    QString scheibenName;       // settings target AktuelleScheibe
    bool teilerScheibe = false; // AktuelleScheibe is a Teiler target
    bool zehntel = false;       // AnzeigeScheibe counts tenths
    bool verein = false;
    int namenReihenfolge = 0;
    int klassensystem = 0;
    std::vector<QString> klassenNamen; // the classes in use
    std::array<uint8_t, 15> klassenAuswahl{};
    QString vonDatum, bisDatum;
    QString cssName;     // file name of the active style sheet, "" for none
    QDateTime zeitpunkt; // time of writing
};

// A snapshot of JwTabelle, the settings and the run-time block.
TJwAusgabeDaten JwAusgabeDatenAusGlobalen();

// How many of the classes in use are chosen; none with the class system off.
int JwGewaehlteKlassen(const TJwAusgabeDaten& d);
// The chosen classes: "A + B " (text and CSV; "" with the class system off),
// "A+B" (HTML); "Alle Klassen" when every class in use is chosen, also when
// no class has a name.
QString JwKlassenText(const TJwAusgabeDaten& d, bool html);

QString ErstelleJwText(const TJwAusgabeDaten& d);
QString ErstelleJwCsv(const TJwAusgabeDaten& d);
QString ErstelleJwHtml(const TJwAusgabeDaten& d);
QByteArray ErstelleJwDbf(const TJwAusgabeDaten& d);

// 1 when every byte was written, 0 otherwise. The HTML writer copies the style
// sheet beside the page when the settings ask for it.
int SpeichereJwText(const TJwAusgabeDaten& d, const QString& path);
int SpeichereJwCsv(const TJwAusgabeDaten& d, const QString& path);
int SpeichereJwHtml(const TJwAusgabeDaten& d, const QString& path, bool cssMitkopieren);
int SpeichereJwDbf(const TJwAusgabeDaten& d, const QString& path);

// The save dialog's file types and what a chosen name and type become.
enum class JwDateityp { Html = 1, Text = 2, Csv = 3, Dbase = 4 };
// The save dialog's file types, in the order of JwDateityp.
QStringList JwDateitypen();
// The type of the dialog's chosen entry; none for a text that is none of them.
std::optional<JwDateityp> JwDateitypVonFilter(const QString& filter);
// The name with the type's extension appended unless it already ends in
// ".html", ".txt", ".dbf" or ".csv" (any case); the save dialog's rule
// (platform::KeptEnding::AnyType).
QString JwDateiname(const QString& name, JwDateityp typ);
