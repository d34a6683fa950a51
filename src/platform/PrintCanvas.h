#pragma once
// The print canvas every printed list draws through. Positions are device
// pixels of the printer's printable area (origin at its top-left corner), texts
// are placed by their top-left corner, fonts are "Times New Roman" in points,
// and the pen width is in device pixels. Each list divides the printable page
// into its own units (width / N, height / M) and keeps them in a `_drucklayout`.
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QString>
#include <cstdint>

class QPrinter;
class QWidget;

// The page layout of one print job, handed by value to the page-head routines.
struct _drucklayout {
    char Listentitel[100]; // title text, NUL-terminated Windows-1252
    int32_t EinheitX;      // horizontal unit in device pixels
    int32_t EinheitY;      // vertical unit in device pixels
    int32_t KopfKlein;     // page index: 0 on the first page, +1 on every new page
    int32_t RandLinks;     // x of the first text column
    int32_t RandRechts;    // right edge: printable width - 2 units
    int32_t RandOben;      // y of the page head's first line
    int32_t ZeilenProSeite;
    int32_t Spalten[20]; // x positions of the columns
};

namespace platform {

// The program's one printer (the printer the print dialogs choose and the
// printed lists print on); it keeps the user's choice until the program ends.
QPrinter& printer();

// The family every printed list asks for. Where it is not installed (Linux),
// its metric twin "Liberation Serif" stands in, so the page geometry holds.
inline QString druckSchrift() {
    return QStringLiteral("Times New Roman");
}

// y + f units, cut toward zero: the printed lists step their lines this way.
inline int cutToInt(double v) {
    return static_cast<int>(v);
}

class PrintCanvas {
public:
    explicit PrintCanvas(QPrinter& printer);
    ~PrintCanvas();
    PrintCanvas(const PrintCanvas&) = delete;
    PrintCanvas& operator=(const PrintCanvas&) = delete;

    // Starts the document on the printer: job title, orientation, then font
    // "Times New Roman", pen width 1. False when the printer cannot be opened
    // (then nothing is printed).
    bool begin(const QString& jobTitle, QPageLayout::Orientation orientation);
    // Ends the document (spools it); the canvas may begin another afterwards.
    // False when it could not be completed. A document printed into a file is
    // written beside it first and takes the file's place only when whole, so a
    // full disk leaves the old file as it was.
    bool end();
    bool isActive() const { return m_painter.isActive(); }

    void newPage();
    // 1 on the first page, one more for each new page.
    int pageNumber() const { return m_page; }

    // The printable area in device pixels.
    int pageWidth() const;
    int pageHeight() const;

    void setFontSize(int points);
    int fontSize() const { return m_font.pointSize(); }
    void setPenWidth(int pixels);

    // Text with its top-left corner at (x, y).
    void text(int x, int y, const QString& s);
    // Text that ends at x (its width measured on the printer).
    void textRight(int xEnd, int y, const QString& s);
    // Text in a column that ends where the next one begins: cut to the
    // characters that leave a blank's width free before `xNext`, so that a long
    // name never runs into what stands right of it.
    void textInColumn(int x, int y, int xNext, const QString& s);
    int textWidth(const QString& s) const;
    int textHeight() const;
    void line(int x1, int y1, int x2, int y2);

    // Pieces of the page heads and feet that the printed lists share:
    // the user's name: on the first page (KopfKlein < 1) in size 18 at
    // (RandLinks, y), on later pages in size 12 half a unit lower.
    void userName(const _drucklayout& l, int y, const QString& name);
    // A rule across the page from RandLinks - EinheitX to RandRechts.
    void rule(const _drucklayout& l, int y);
    // The program's footer line in size 7, ending at RandRechts.
    void footer(const _drucklayout& l, int y);

private:
    void applyFont();
    void clipToPage();
    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    int m_ascent = 0;
    int m_page = 0;
    QString m_target;  // the file the printer prints into; empty for a printer
    QString m_partial; // where the document grows until it is whole
};

// Every print path calls this after its print: "Fehler beim Schreiben der Datei"
// (title "Fehler") when a print into a file failed.
void reportPrintFailure(bool printed, QWidget* parent);

// Today's date as the printed lists show it ("%02d/%02d/%d": day, month, year).
QString druckDatum();
// The page number text "Blatt %d".
QString blattText(int blatt);
// The footer text of the printed lists.
QString fussText();

} // namespace platform
