#pragma once
// Small shared operations of the output side: participant names in the order an
// output wants, HTML texts, whole text files, the sample style sheet and its copy
// beside an HTML page, and the count of participants with results.
#include <QByteArray>
#include <QString>

// Turns a stored name "Surname, First names Suffix" into the order of an output:
// `reihenfolge` 0 or less surname first, 1 or more first name first.
QString FormatTlnName(int reihenfolge, const QString& name);

// Replaces the German letters by their HTML entities; every other character stays.
QString HtmlUmlaute(const QString& text);

// A data text (name, club, title, class or target name) ready to stand in an HTML
// page: "&", "<", ">" and '"' escaped, then the German letters as entities.
QString HtmlDatenText(const QString& text);

// Creates or replaces the file with exactly these bytes: 1 when every byte was
// written, 0 otherwise (also for a write-protected file, whose content stays).
int WriteTextDatei(const QString& path, const QByteArray& bytes);
// The same for a text, stored in Windows-1252.
int WriteTextDatei(const QString& path, const QString& text);
// What an export says, writing nothing, when the save dialog hands back a file
// type that none of its writers belongs to.
QString UnbekannterDateitypText(const QString& filter);

// Writes the sample style sheet (Windows-1252, CR LF, stamped with the clock's
// date and time): 1 on success, 0 otherwise.
int WriteMusterCss(const QString& path);
// The text of the sample style sheet as written now.
QByteArray MusterCssText();

// Copies the active style sheet of the settings into the folder of the HTML file.
// A missing or empty style sheet copies nothing and gives 1; one that could not be
// read whole, or a failed write, gives 0.
int KopiereCssDatei(const QString& htmlPath);

// Participants of the open list with at least one series value above 0 on any target.
int ZaehleTlnMitErgebnis();

// Whether a target may have combinations; every target may.
bool HatKombinationen(int scheibe);
