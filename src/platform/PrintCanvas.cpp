/*
 * Wraps one process-wide QPrinter and a QPainter into a canvas that places text by its top-left
 * corner in printer device pixels. begin opens a document, redirecting file output to a side file.
 * The drawing calls act only while the painter is active. newPage keeps pen, clip and font across
 * pages, and end copies the side file over the target only when it is whole.
 */
#include "platform/PrintCanvas.h"

#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/UiServices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPen>
#include <QPrinter>
#include <memory>

namespace platform {
namespace {

std::unique_ptr<QPrinter> gPrinter;

// The lists ask for "Times New Roman" by name; where the family is missing the
// metric twin takes its place, so that widths and line breaks stay as planned.
void substituteTimes() {
    // The static initializer runs the family check once per process, on the first canvas
    // constructed.
    static const bool done = [] {
        if (!QFontDatabase::families().contains(druckSchrift()))
            QFont::insertSubstitution(druckSchrift(), QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)done;
}

} // namespace

QPrinter& printer() {
    if (!gPrinter) {
        gPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The printer belongs to the application object's lifetime.
        qAddPostRoutine([] { gPrinter.reset(); });
    }
    return *gPrinter;
}

PrintCanvas::PrintCanvas(QPrinter& printer) : m_printer(printer) {
    substituteTimes();
    m_font = QFont(druckSchrift());
    m_font.setPointSize(10);
}

PrintCanvas::~PrintCanvas() {
    end();
}

bool PrintCanvas::begin(const QString& jobTitle, QPageLayout::Orientation orientation) {
    // Ending first lets a canvas that is still open start a new document without leaving the old
    // painter or side file behind.
    end();
    m_printer.setDocName(jobTitle);
    m_printer.setPageOrientation(orientation);
    m_target = m_printer.outputFileName();
    if (!m_target.isEmpty()) {
        // Example: output "liste.pdf" is printed into "liste.pdf.teil"; end() sets "liste.pdf" on
        // the printer again whatever happens.
        m_partial = m_target + QStringLiteral(".teil");
        m_printer.setOutputFileName(m_partial);
    }
    if (!m_painter.begin(&m_printer)) {
        // end() here puts the output file name back and removes the side file left by the failed
        // start.
        end();
        return false;
    }
    m_page = 1;
    clipToPage();
    m_font = QFont(druckSchrift());
    m_font.setPointSize(10);
    applyFont();
    setPenWidth(1);
    return true;
}

bool PrintCanvas::end() {
    // A painter that is not active counts as success, so a second end(), as from the destructor
    // after an explicit end, returns true once m_partial is cleared.
    bool ok = !m_painter.isActive() || m_painter.end();
    if (!m_partial.isEmpty()) {
        // The PDF engine reports no write error: a document counts as whole when
        // it ends with its trailer's end mark.
        m_printer.setOutputFileName(m_target);
        const auto pdf = readWholeFile(m_partial);
        ok = ok && pdf && pdf->trimmed().endsWith("%%EOF") && writeWholeFile(m_target, *pdf);
        // The side file is removed on success and failure alike, and m_partial is cleared so a
        // later end() skips this block.
        QFile::remove(m_partial);
        m_partial.clear();
    }
    return ok;
}

void PrintCanvas::newPage() {
    if (!m_painter.isActive())
        return;
    // The pen is saved before the page break and set again after it, and clip and font are applied
    // anew, so the next page draws with the same state as the previous one.
    const QPen pen = m_painter.pen();
    m_printer.newPage();
    ++m_page;
    m_painter.setPen(pen);
    clipToPage();
    applyFont();
}

// What lies beyond the printable area is cut off, as a printer does.
void PrintCanvas::clipToPage() {
    m_painter.setClipRect(QRect(0, 0, pageWidth(), pageHeight()));
}

int PrintCanvas::pageWidth() const {
    return m_printer.width();
}
int PrintCanvas::pageHeight() const {
    return m_printer.height();
}

void PrintCanvas::setFontSize(int points) {
    if (points == m_font.pointSize())
        return;
    m_font.setPointSize(points);
    applyFont();
}

void PrintCanvas::applyFont() {
    if (m_painter.isActive()) {
        m_painter.setFont(m_font);
        // The ascent is cached because text() adds it to y to turn a top-left position into the
        // baseline that QPainter draws at.
        m_ascent = m_painter.fontMetrics().ascent();
    } else {
        // Without an active painter the font is measured on the printer device, so widths and
        // ascent still match the printer's resolution.
        m_ascent = QFontMetrics(m_font, &m_printer).ascent();
    }
}

void PrintCanvas::setPenWidth(int pixels) {
    if (m_painter.isActive())
        m_painter.setPen(QPen(Qt::black, pixels));
}

void PrintCanvas::text(int x, int y, const QString& s) {
    if (m_painter.isActive() && !s.isEmpty())
        m_painter.drawText(QPoint(x, y + m_ascent), s);
}

void PrintCanvas::textRight(int xEnd, int y, const QString& s) {
    // Example: a text 300 pixels wide with xEnd 2000 starts at x 1700.
    text(xEnd - textWidth(s), y, s);
}

void PrintCanvas::textInColumn(int x, int y, int xNext, const QString& s) {
    const int frei = xNext - x - textWidth(QStringLiteral(" "));
    QString t = s;
    // Characters are removed from the end one at a time until the text fits. If not even a blank
    // fits, t ends empty and text() draws nothing.
    while (!t.isEmpty() && textWidth(t) > frei)
        t.chop(1);
    text(x, y, t);
}

int PrintCanvas::textWidth(const QString& s) const {
    if (m_painter.isActive())
        return m_painter.fontMetrics().horizontalAdvance(s);
    return QFontMetrics(m_font, &m_printer).horizontalAdvance(s);
}

int PrintCanvas::textHeight() const {
    if (m_painter.isActive())
        return m_painter.fontMetrics().height();
    return QFontMetrics(m_font, &m_printer).height();
}

void PrintCanvas::line(int x1, int y1, int x2, int y2) {
    if (m_painter.isActive())
        m_painter.drawLine(x1, y1, x2, y2);
}

void PrintCanvas::userName(const _drucklayout& l, int y, const QString& name) {
    if (l.KopfKlein < 1) {
        setFontSize(18);
        text(l.RandLinks, y, name);
    } else {
        setFontSize(12);
        text(l.RandLinks, y + l.EinheitY / 2, name);
    }
}

void PrintCanvas::rule(const _drucklayout& l, int y) {
    line(l.RandLinks - l.EinheitX, y, l.RandRechts, y);
}

void PrintCanvas::footer(const _drucklayout& l, int y) {
    setFontSize(7);
    textRight(l.RandRechts, y, fussText());
}

QString druckDatum() {
    const QDate d = heute();
    return QString::asprintf("%02d/%02d/%d", d.day(), d.month(), d.year());
}

QString blattText(int blatt) {
    return QString::asprintf("Blatt %d", blatt);
}

void reportPrintFailure(bool printed, QWidget* parent) {
    // A printer that cannot be opened prints nothing, as before; a document that
    // could not be written into its file is reported.
    if (!printed && !printer().outputFileName().isEmpty())
        fehler(QStringLiteral("Fehler beim Schreiben der Datei"), parent);
}

QString fussText() {
    return QStringLiteral(
        "ein Ausdruck von Quendo.exe, einer Software für den Schießsport von Tölmanreiter");
}

} // namespace platform
