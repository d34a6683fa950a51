#pragma once
// Reads printouts back: the program prints to a PDF file, and these helpers
// return its text (pdftotext -layout), the words with their boxes
// (pdftotext -bbox) and render a page as PNG (pdftoppm) for a person to see.
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPrinter;

// Points the program's printer at a PDF file (A4, default margins).
void druckeInPdf(const QString& pdfPath);
// A PDF path in the test output folder.
QString pdfPfad(const QString& name);

// The text of every page, laid out as printed (pages in order).
QStringList pdfSeiten(const QString& pdfPath);

struct PdfWort {
    int seite; // 1-based
    QString text;
    QRectF box; // in points, from the page's top-left corner
};
QList<PdfWort> pdfWoerter(const QString& pdfPath);
// The first word on a page (0: any page) whose text is `text`.
const PdfWort* findeWort(const QList<PdfWort>& woerter, const QString& text, int seite = 0);

// The document title (the print job's name), from pdfinfo.
QString pdfTitel(const QString& pdfPath);

// The fonts the PDF embeds (pdffonts), one name a line.
QString pdfSchriften(const QString& pdfPath);

// The straight stroked lines of one page (1-based), in points from the page's
// top-left corner, as drawn (pdftocairo -svg); what the printer clipped away is
// not among them.
QList<QLineF> pdfLinien(const QString& pdfPath, int seite);

// Renders one page as <pngBase>.png at 100 dpi; true when the file was written.
bool pdfSeiteAlsPng(const QString& pdfPath, int seite, const QString& pngBase);

// Printer device pixels -> points on the PDF page (the printable area starts at
// the page's margins).
QPointF druckerZuPunkten(const QPrinter& printer, QPointF pixel);
