/*
 * Points the program's printer at a PDF file and reads the printout back by running the poppler
 * command-line tools pdftotext, pdfinfo, pdffonts, pdftocairo and pdftoppm, then parsing what they
 * print. Every reader goes through run, so a tool that is missing, fails or takes longer than a
 * minute gives empty output and thus an empty result. druckeInPdf must come before the program
 * prints, and the readers are then given the same path, usually one made by pdfPfad.
 */
#include "PdfLesen.h"

#include "TestFolder.h"
#include "platform/PrintCanvas.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTransform>

namespace {

// Reads standard output only and discards standard error; a timeout, a crash or a nonzero exit
// code all return an empty array, which the callers parse as text without content.
QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

} // namespace

void druckeInPdf(const QString& pdfPath) {
    // Removes an older file first, so that a PDF left by an earlier run is not read back when the
    // print writes nothing.
    QFile::remove(pdfPath);
    // Changes the QPrinter that platform::printer returns, so these settings hold for the
    // program's next print job through it.
    QPrinter& p = platform::printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdfPath);
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
}

QString pdfPfad(const QString& name) {
    return QDir(testOutputDir()).filePath(name);
}

QStringList pdfSeiten(const QString& pdfPath) {
    const QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
    // pdftotext ends every page with a form feed, so the split leaves a blank last piece that is
    // dropped: "A\fB\f" gives "A", "B", "" and then "A", "B". Empty output gives one empty piece,
    // so the result is an empty list.
    QStringList seiten = text.split(QLatin1Char('\f'));
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

QList<PdfWort> pdfWoerter(const QString& pdfPath) {
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")}));
    QList<PdfWort> woerter;
    // The alternation matches either the start of a page element or a whole word element, in
    // document order, so a page counter can tag each word that follows it.
    static const QRegularExpression re(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    int seite = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            // The first "<page " makes the counter 1, which gives the 1-based page numbers of
            // PdfWort.
            ++seite;
            continue;
        }
        const double x0 = m.captured(1).toDouble(), y0 = m.captured(2).toDouble();
        const double x1 = m.captured(3).toDouble(), y1 = m.captured(4).toDouble();
        // The bbox output is HTML, so a word's text arrives escaped; fromHtml turns entities such
        // as &amp; back into characters.
        woerter.append({seite, QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(),
                        QRectF(QPointF(x0, y0), QPointF(x1, y1))});
    }
    return woerter;
}

// A linear scan that returns a pointer into the list, valid only while that list lives unchanged;
// nullptr when no word matches.
const PdfWort* findeWort(const QList<PdfWort>& woerter, const QString& text, int seite) {
    for (const PdfWort& w : woerter)
        if (w.text == text && (seite == 0 || w.seite == seite))
            return &w;
    return nullptr;
}

QString pdfTitel(const QString& pdfPath) {
    // MultilineOption lets ^ and $ match at each line, so the Title line is found anywhere in
    // pdfinfo's output; without such a line the result is empty.
    static const QRegularExpression re(QStringLiteral("^Title:\\s*(.*)$"),
                                       QRegularExpression::MultilineOption);
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdfPath}));
    return re.match(info).captured(1).trimmed();
}

QString pdfSchriften(const QString& pdfPath) {
    return QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdfPath}));
}

QList<QLineF> pdfLinien(const QString& pdfPath, int seite) {
    const QString svg = QString::fromUtf8(
        run(QStringLiteral("pdftocairo"),
            {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(seite),
             QStringLiteral("-l"), QString::number(seite), pdfPath, QStringLiteral("-")}));
    // Glyphs are filled paths ("stroke:none"); a ruled line is a stroked "M x y L x y".
    static const QRegularExpression re(QStringLiteral(
        "<path style=\"[^\"]*stroke-width[^\"]*\" d=\"M ([-\\d.]+) ([-\\d.]+) L ([-\\d.]+) "
        "([-\\d.]+) \"(?: transform=\"matrix\\(([^)]*)\\)\")?"));
    QList<QLineF> linien;
    for (auto it = re.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        QTransform t;
        // Without a transform attribute the capture is empty and splits into one piece, so the
        // identity is kept. QTransform takes its six values in the order of SVG's
        // matrix(a,b,c,d,e,f): matrix(1,0,0,1,10,20) moves a line from (0,0)-(5,0) to
        // (10,20)-(15,20).
        if (const QStringList f = m.captured(5).split(QLatin1Char(',')); f.size() == 6)
            t = QTransform(f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble(),
                           f[4].toDouble(), f[5].toDouble());
        linien.append(t.map(QLineF(m.captured(1).toDouble(), m.captured(2).toDouble(),
                                   m.captured(3).toDouble(), m.captured(4).toDouble())));
    }
    return linien;
}

bool pdfSeiteAlsPng(const QString& pdfPath, int seite, const QString& pngBase) {
    // Removes an older PNG so that its existence afterwards shows that this call wrote it; run's
    // own result is ignored.
    QFile::remove(pngBase + QStringLiteral(".png"));
    // -singlefile makes pdftoppm write pngBase.png without the page number it would otherwise add
    // to the name.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-f"),
         QString::number(seite), QStringLiteral("-l"), QString::number(seite),
         QStringLiteral("-singlefile"), pdfPath, pngBase});
    return QFile::exists(pngBase + QStringLiteral(".png"));
}

// paintRect in points puts the printable area's top left at the margins; device pixels scale by 72
// over the resolution. At 1200 dpi, pixel (1200, 600) becomes (72, 36) points plus the margin
// offset.
QPointF druckerZuPunkten(const QPrinter& printer, QPointF pixel) {
    const QRectF rand = printer.pageLayout().paintRect(QPageLayout::Point);
    const double f = 72.0 / printer.resolution();
    return rand.topLeft() + pixel * f;
}
