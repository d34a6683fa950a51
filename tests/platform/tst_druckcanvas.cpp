// The print canvas: texts placed by their top-left corner in printer pixels,
// right-aligned texts, font sizes in points of "Times New Roman", pages, and the
// shared head and foot pieces, all read back from the PDF.
#include "PdfLesen.h"
#include "platform/Clock.h"
#include "platform/PrintCanvas.h"

#include <QPrinter>
#include <QtTest>

// Each test points the shared printer at a PDF file with druckeInPdf, draws through a PrintCanvas
// on platform::printer(), ends the canvas, and then checks what pdfWoerter, pdfSeiten or
// pdfSchriften read back from that file.
class TestDruckCanvas : public QObject {
    Q_OBJECT

    static _drucklayout layout(const platform::PrintCanvas& c) {
        // Builds the layout from the page size: one unit is a hundredth of the width across and a
        // seventieth of the height down. With a page 1000 wide, EinheitX is 10, RandLinks is 120
        // and RandRechts is 980. Fields not set here, such as KopfKlein, keep their
        // value-initialised state.
        _drucklayout l{};
        l.EinheitX = c.pageWidth() / 100;
        l.EinheitY = c.pageHeight() / 70;
        l.RandLinks = 12 * l.EinheitX;
        l.RandRechts = c.pageWidth() - 2 * l.EinheitX;
        l.RandOben = 2 * l.EinheitY;
        return l;
    }
    static QPointF pt(double x, double y) {
        // Converts printer pixels to the PDF's points, so positions the test computes can be
        // compared with the word boxes read from the file.
        return druckerZuPunkten(platform::printer(), QPointF(x, y));
    }

private slots:
    // Fixes the clock at a known moment before each test, so the date that druckDatum prints can
    // be checked exactly.
    void init() { platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(9, 0))); }
    // Hands the real clock back, so later tests are not affected by the frozen time.
    void cleanup() { platform::setClockForTests(std::nullopt); }

    void textSitsAtItsTopLeftCorner_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("spalte"); // x in units of width / 100
        QTest::addColumn<int>("zeile");  // y in units of height / 70
        // For this row the text starts at 20 width units across and 3 height units down.
        QTest::newRow("10 Punkt oben") << 10 << 20 << 3;
        QTest::newRow("18 Punkt Mitte") << 18 << 40 << 30;
        QTest::newRow("7 Punkt unten") << 7 << 70 << 66;
    }
    void textSitsAtItsTopLeftCorner() {
        QFETCH(int, groesse);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        const QString pdf = pdfPfad(QStringLiteral("canvas-text.pdf"));
        druckeInPdf(pdf);
        platform::PrintCanvas c(platform::printer());
        QVERIFY(c.begin(QStringLiteral("Probe"), QPageLayout::Portrait));
        // Uses the same units as layout(), so each row places the text on the same grid the print
        // code uses.
        const int x = spalte * (c.pageWidth() / 100), y = zeile * (c.pageHeight() / 70);
        c.setFontSize(groesse);
        c.text(x, y, QStringLiteral("Kleinkaliber"));
        // textRight anchors the end of the text at x, two units lower, so its box's right edge
        // should meet x.
        c.textRight(x, y + 2 * (c.pageHeight() / 70), QStringLiteral("Luftgewehr"));
        c.end();

        const auto woerter = pdfWoerter(pdf);
        const PdfWort* links = findeWort(woerter, QStringLiteral("Kleinkaliber"));
        const PdfWort* rechts = findeWort(woerter, QStringLiteral("Luftgewehr"));
        QVERIFY(links && rechts);
        const QPointF obenLinks = pt(x, y);
        // The word box starts at the glyphs' left side bearing and the font's
        // ascent, so allow a small part of the size.
        const double spiel = groesse * 0.2;
        QVERIFY(qAbs(links->box.left() - obenLinks.x()) < spiel);
        QVERIFY(qAbs(links->box.top() - obenLinks.y()) < spiel);
        QVERIFY(qAbs(rechts->box.right() - obenLinks.x()) < spiel);
        // Size in points: the box height of the serif font is about 1.15 times it.
        QVERIFY(qAbs(links->box.height() - groesse * 1.15) < groesse * 0.15);
    }

    void timesNewRomanIsAskedForAndItsTwinEmbedded() {
        const QString pdf = pdfPfad(QStringLiteral("canvas-schrift.pdf"));
        druckeInPdf(pdf);
        platform::PrintCanvas c(platform::printer());
        QVERIFY(c.begin(QStringLiteral("Probe"), QPageLayout::Portrait));
        c.text(100, 100, QStringLiteral("Schießsport"));
        c.end();
        // The canvas asks for this family, but the font that ends up embedded depends on what the
        // system supplies, so either name is accepted.
        QCOMPARE(platform::druckSchrift(), QStringLiteral("Times New Roman"));
        const QString schriften = pdfSchriften(pdf);
        QVERIFY2(schriften.contains(QStringLiteral("TimesNewRoman")) ||
                     schriften.contains(QStringLiteral("LiberationSerif")),
                 qPrintable(schriften));
        // value(0) gives an empty string when there is no page, so a missing page fails the check
        // instead of crashing.
        QVERIFY(pdfSeiten(pdf).value(0).contains(QStringLiteral("Schießsport")));
    }

    void pagesLinesAndTheSharedHeadPieces() {
        const QString pdf = pdfPfad(QStringLiteral("canvas-seiten.pdf"));
        druckeInPdf(pdf);
        platform::PrintCanvas c(platform::printer());
        QVERIFY(c.begin(QStringLiteral("Probe"), QPageLayout::Landscape));
        // Landscape has to swap the sides, so the width is larger here.
        QVERIFY(c.pageWidth() > c.pageHeight());
        _drucklayout l = layout(c);
        QCOMPARE(c.pageNumber(), 1);
        // The head text's size depends on KopfKlein: 18 on the first page with KopfKlein unset,
        // and 12 once it is 1. The size set here stays set for the following calls.
        c.userName(l, l.RandOben, QStringLiteral("Schützengilde"));
        QCOMPARE(c.fontSize(), 18);
        c.setPenWidth(2);
        c.rule(l, 5 * l.EinheitY);
        c.setFontSize(10);
        c.textRight(l.RandRechts - l.EinheitX, 6 * l.EinheitY, platform::blattText(c.pageNumber()));
        // footer leaves the canvas at 7 points, as the next check shows.
        c.footer(l, c.pageHeight() - l.EinheitY);
        QCOMPARE(c.fontSize(), 7);
        c.newPage();
        // This is set after newPage and before userName, so only the second page gets the smaller
        // head.
        l.KopfKlein = 1;
        QCOMPARE(c.pageNumber(), 2);
        c.userName(l, l.RandOben, QStringLiteral("Schützengilde"));
        QCOMPARE(c.fontSize(), 12);
        c.setFontSize(10);
        c.textRight(l.RandRechts - l.EinheitX, 6 * l.EinheitY, platform::blattText(c.pageNumber()));
        c.text(l.RandLinks, 8 * l.EinheitY, platform::druckDatum());
        c.end();

        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].contains(QStringLiteral("Blatt 1")));
        QVERIFY(seiten[1].contains(QStringLiteral("Blatt 2")));
        // The frozen clock's date, printed as day/month/year.
        QVERIFY(seiten[1].contains(QStringLiteral("07/03/2026")));
        // Only the first page draws the footer.
        QVERIFY(seiten[0].contains(platform::fussText()));

        const auto woerter = pdfWoerter(pdf);
        // The same name is looked up once on each page, so the two sizes can be compared.
        const PdfWort* gross = findeWort(woerter, QStringLiteral("Schützengilde"), 1);
        const PdfWort* klein = findeWort(woerter, QStringLiteral("Schützengilde"), 2);
        QVERIFY(gross && klein);
        // 18 against 12 points is a ratio of 1.5, so 1.4 still leaves room for rounding in the
        // boxes.
        QVERIFY(gross->box.height() > klein->box.height() * 1.4);
        // Later pages write the name half a unit lower.
        const double halbeEinheit = pt(0, l.EinheitY / 2).y() - pt(0, 0).y();
        QVERIFY2(qAbs(klein->box.top() - gross->box.top() - halbeEinheit) < 1.0,
                 qPrintable(QString::number(klein->box.top() - gross->box.top())));
        // The footer ends at the right edge.
        const PdfWort* fussEnde = findeWort(woerter, QStringLiteral("Tölmanreiter"), 1);
        QVERIFY(fussEnde);
        // The footer's last word should end within 1.5 points of the right margin.
        QVERIFY(qAbs(fussEnde->box.right() - pt(l.RandRechts, 0).x()) < 1.5);
    }

    void aPrinterThatCannotOpenPrintsNothing() {
        // The folder does not exist, so the printer cannot open its file.
        druckeInPdf(QStringLiteral("/nonexistent-folder/x.pdf"));
        platform::PrintCanvas c(platform::printer());
        // Takes in one warning of any wording from the failed open, so it does not fail the test
        // run.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
        QVERIFY(!c.begin(QStringLiteral("Probe"), QPageLayout::Portrait));
        QVERIFY(!c.isActive());
        // After begin has failed, drawing must do nothing and must not crash.
        c.text(10, 10, QStringLiteral("x")); // harmless without a document
    }
};

QTEST_MAIN(TestDruckCanvas)
#include "tst_druckcanvas.moc"
