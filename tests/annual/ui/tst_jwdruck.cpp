// The printed annual ranking, read back from PDF: the page head with its class
// text, the class column and its cut, the value formats, the wrapping of many
// values, the pages of a long list and the window's "Drucken".
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "JwListen.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "annual/JwAusgaben.h"
#include "annual/ui/JwDruck.h"
#include "annual/ui/QuenJahreswertung.h"
#include "annual/ui/QuenJwFsAnzeige.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "platform/Clock.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QRegularExpression>
#include <QtTest>

namespace {

TJwAusgabeDaten daten(int listen) {
    TJwAusgabeDaten d;
    d.listen = listen;
    d.anwenderName = QStringLiteral("SG Tell");
    d.scheibenName = QStringLiteral("Luftgewehr");
    d.vonDatum = QStringLiteral("01.01.16");
    d.bisDatum = QStringLiteral("31.12.16");
    d.anzahlBeste = 3;
    return d;
}

_jwtln zeile(int nr, std::vector<int32_t> werte, int klasse = 0) {
    _jwtln z;
    z.TlnNr = nr;
    z.Name = QStringLiteral("Schütze%1, Anna").arg(nr);
    z.Verein = QStringLiteral("SV Tell");
    z.Ergebnis = std::move(werte);
    z.Klasse = klasse;
    return z;
}

bool enthaelt(const QString& text, const QString& muster) {
    return QRegularExpression(muster).match(text).hasMatch();
}

QStringList drucke(const TJwAusgabeDaten& d, const QString& name) {
    const QString pdf = pdfPfad(name + QStringLiteral(".pdf"));
    druckeInPdf(pdf);
    const bool ok = d.sortiert ? DruckeSortierteJahreswertung(d) : DruckeJahreswertung(d);
    if (!ok)
        return {};
    pdfSeiteAlsPng(pdf, 1, pdfPfad(name));
    return pdfSeiten(pdf);
}

} // namespace

class TestJwDruck : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(19, 5))); }
    void cleanupTestCase() { platform::setClockForTests(std::nullopt); }

    // Head, foot and the values of each kind of row; "." for a list without a
    // value; the average of the ring values only.
    void unsortedList() {
        TJwAusgabeDaten d = daten(3);
        d.zeilen = {zeile(1, {95, 0, 97})};
        d.zeilen.push_back(zeile(2, {1234, 0, 567}));
        d.zeilen.back().Teilerwerte = 1;
        const QString pdf = pdfPfad(QStringLiteral("jahreswertung_unsortiert.pdf"));
        druckeInPdf(pdf);
        QVERIFY(DruckeJahreswertung(d));
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        const QString t = seiten[0];
        QVERIFY2(t.contains(QStringLiteral("SG Tell")), qPrintable(t));
        QVERIFY(t.contains(
            QStringLiteral("Ergebnisse Jahreswertung Luftgewehr von 01.01.16 bis 31.12.16,")));
        QVERIFY(t.contains(QStringLiteral("09/03/2024")));
        QVERIFY(t.contains(QStringLiteral("Blatt 1")));
        QVERIFY(t.contains(QStringLiteral("Schnitt")));
        QVERIFY(t.contains(platform::fussText()));
        QVERIFY2(enthaelt(t, QStringLiteral("1\\s+Schütze1 Anna\\s+95\\s+\\.\\s+97\\s+96\\.00")),
                 qPrintable(t));
        QVERIFY(enthaelt(t, QStringLiteral("2\\s+Schütze2 Anna\\s+12\\.3\\s+\\.\\s+5\\.7\\s*\\n")));
        QCOMPARE(pdfTitel(pdf), QStringLiteral("Jahreswertung"));
        // Landscape: the foot ends beyond the width of a portrait page (595 points).
        const auto woerter = pdfWoerter(pdf);
        QVERIFY(findeWort(woerter, QStringLiteral("Tölmanreiter"))->box.right() > 700);
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("jahreswertung_unsortiert")));

        // Tenths: one decimal, the average scaled once; a Teiler target has no
        // "Schnitt" heading.
        d.zehntel = true;
        d.teilerScheibe = true;
        d.zeilen = {zeile(3, {955, 965, 0})};
        const QString t2 = drucke(d, QStringLiteral("jahreswertung_zehntel")).value(0);
        QVERIFY2(enthaelt(t2, QStringLiteral(
                                  "3\\s+Schütze3 Anna\\s+95\\.5\\s+96\\.5\\s+\\.\\s+96\\.00")),
                 qPrintable(t2));
        QVERIFY(!t2.contains(QStringLiteral("Schnitt")));
    }

    // The class text of the head and the class column after the name; a class
    // name longer than 24 characters is cut to 20, and every one to its column.
    void classes_data() {
        QTest::addColumn<int>("klassensystem");
        QTest::addColumn<QList<int>>("gewaehlt");
        QTest::addColumn<bool>("verein");
        QTest::addColumn<QString>("kopf");    // the head's line after the period
        QTest::addColumn<QString>("spalte1"); // after participant 1's name; "" none
        QTest::addColumn<QString>("spalte2");
        const QString lang = QStringLiteral("Jugendklasse mit seh"); // of 25 characters
        // 24 characters, wider than the column: what fits of it.
        const QString mittel = QStringLiteral("Altersklasse 1\\d*");
        QTest::newRow("ohne Klassen") << 0 << QList<int>{0, 2} << false << ",\\s"
                                      << ""
                                      << "";
        QTest::newRow("eine Klasse") << 1 << QList<int>{1} << false << ", Damen\\s"
                                     << ""
                                     << "";
        QTest::newRow("zwei Klassen")
            << 1 << QList<int>{0, 2} << false << ", Schützen \\+ Jugendklasse mit sehr lan\\s"
            << lang << mittel;
        QTest::newRow("alle Klassen")
            << 1 << QList<int>{0, 1, 2, 3, 4} << false << ", Alle Klassen" << lang << mittel;
        QTest::newRow("Verein statt Klasse")
            << 1 << QList<int>{0, 2} << true << ", Schützen \\+ Jugendklasse"
            << "SV Tell"
            << "SV Tell";
    }
    void classes() {
        QFETCH(int, klassensystem);
        QFETCH(QList<int>, gewaehlt);
        QFETCH(bool, verein);
        QFETCH(QString, kopf);
        QFETCH(QString, spalte1);
        QFETCH(QString, spalte2);
        TJwAusgabeDaten d = daten(1);
        d.klassensystem = klassensystem;
        d.verein = verein;
        d.klassenNamen = {"Schützen", "Damen", "Jugendklasse mit sehr lan",
                          "Altersklasse 12345678901", "Senioren"};
        for (int k : gewaehlt)
            d.klassenAuswahl[static_cast<std::size_t>(k)] = 1;
        d.zeilen = {zeile(1, {95}, 2), zeile(2, {96}, 3)};
        const QString t = drucke(d, QStringLiteral("jahreswertung_klassen")).value(0);
        QVERIFY2(enthaelt(t, QStringLiteral("31\\.12\\.16") + kopf), qPrintable(t));
        const QString nach1 = spalte1.isEmpty() ? QString() : spalte1 + QStringLiteral("\\s+");
        const QString nach2 = spalte2.isEmpty() ? QString() : spalte2 + QStringLiteral("\\s+");
        QVERIFY2(enthaelt(t, QStringLiteral("Schütze1 Anna\\s+") + nach1 + QStringLiteral("95\\s")),
                 qPrintable(t));
        QVERIFY(enthaelt(t, QStringLiteral("Schütze2 Anna\\s+") + nach2 + QStringLiteral("96\\s")));
        if (klassensystem == 0)
            QVERIFY(!t.contains(QStringLiteral("Schützen")));
    }

    // Many lists: a participant's values go on in further lines under the first
    // value column. Forty lines fill a page; a participant whose lines do not all
    // fit on it starts the next page.
    void valuesWrapAndPages() {
        TJwAusgabeDaten d = daten(45);
        std::vector<int32_t> werte;
        for (int k = 0; k < 45; ++k)
            werte.push_back(60 + k); // no participant number among them
        for (int nr = 1; nr <= 14; ++nr)
            d.zeilen.push_back(zeile(nr, werte));
        const QString pdf = pdfPfad(QStringLiteral("jahreswertung_umbruch.pdf"));
        druckeInPdf(pdf);
        QVERIFY(DruckeJahreswertung(d));
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        const auto woerter = pdfWoerter(pdf);
        // Participant 1: the first value of each line is under the first value.
        const PdfWort* erster = findeWort(woerter, QStringLiteral("60"), 1);
        QVERIFY(erster);
        int zeilenAnfaenge = 0;
        for (const PdfWort& w : woerter)
            if (w.seite == 1 && w.box.top() > erster->box.top() &&
                w.box.top() < erster->box.top() + 2.5 * erster->box.height() &&
                qAbs(w.box.left() - erster->box.left()) < 1.0)
                ++zeilenAnfaenge;
        QCOMPARE(zeilenAnfaenge, 2); // three lines: 19, 19 and 7 values
        // Thirteen participants of three lines each fill 39 lines; the fourteenth
        // needs three and starts page 2 with its head.
        QVERIFY(seiten[0].contains(QStringLiteral("Schütze13 Anna")));
        QVERIFY(!seiten[0].contains(QStringLiteral("Schütze14 Anna")));
        QVERIFY(seiten[1].contains(QStringLiteral("Blatt 2")));
        QVERIFY(enthaelt(seiten[1], QStringLiteral("14\\s+Schütze14 Anna\\s+60\\s+61")));
        QVERIFY(enthaelt(seiten[1], QStringLiteral("\\s104\\s+82\\.00")));
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("jahreswertung_umbruch")));
    }

    // Forty participants fill the first page, the 41st starts page 2, whose head
    // shows the user's name smaller and the page number 2. A participant without
    // any value takes no line when only those with a value are printed.
    void secondPage_data() {
        QTest::addColumn<bool>("sortiert");
        QTest::newRow("unsortiert") << false;
        QTest::newRow("sortiert") << true;
    }
    void secondPage() {
        QFETCH(bool, sortiert);
        TJwAusgabeDaten d = daten(1);
        d.sortiert = sortiert;
        d.nurMitErgebnis = true;
        for (int nr = 1; nr <= 41; ++nr) {
            d.zeilen.push_back(zeile(nr, {100 - nr}));
            d.zeilen.back().Summe = 100 - nr;
            if (nr == 20 && !sortiert)
                d.zeilen.push_back(zeile(99, {0}));
        }
        const QString pdf = pdfPfad(QStringLiteral("jahreswertung_seiten.pdf"));
        druckeInPdf(pdf);
        QVERIFY(sortiert ? DruckeSortierteJahreswertung(d) : DruckeJahreswertung(d));
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        QCOMPARE(pdfTitel(pdf), sortiert ? QStringLiteral("Sortierte Jahreswertung")
                                         : QStringLiteral("Jahreswertung"));
        QVERIFY(seiten[0].contains(QStringLiteral("Blatt 1")));
        QVERIFY(seiten[0].contains(QStringLiteral("Schütze40")));
        QVERIFY(!seiten[0].contains(QStringLiteral("Schütze99")));
        QVERIFY(seiten[1].contains(QStringLiteral("Blatt 2")));
        QVERIFY2(enthaelt(seiten[1], QStringLiteral("41\\s+Schütze41")), qPrintable(seiten[1]));
        QVERIFY(!seiten[1].contains(QStringLiteral("Schütze40")));
        const auto woerter = pdfWoerter(pdf);
        const PdfWort* name1 = findeWort(woerter, QStringLiteral("Tell"), 1);
        const PdfWort* name2 = findeWort(woerter, QStringLiteral("Tell"), 2);
        QVERIFY(name1 && name2);
        QVERIFY(name2->box.height() < name1->box.height() * 0.8); // size 12 after 18
        if (sortiert) {
            QVERIFY(seiten[1].contains(QStringLiteral("Jahreswertung von 01.01.16 bis 31.12.16")));
            QVERIFY(seiten[1].contains(
                QStringLiteral("Luftgewehr, sortiert nach den besten 3 Ergebnissen")));
        }
    }

    // The sorted list: place, stored name, club, sum, averages and count in their
    // formats for whole rings, tenths and Teiler rows.
    void sortedList() {
        TJwAusgabeDaten d = daten(3);
        d.sortiert = true;
        d.verein = true;
        _jwtln a = zeile(7, {});
        a.Summe = 286;
        a.Schnitt = 95.333f;
        a.AnzahlErgebnisse = 3;
        a.SchnittGesamt = 95.333f;
        _jwtln b = zeile(8, {});
        b.Summe = 12346;
        b.Schnitt = 6173.0f;
        b.AnzahlErgebnisse = 2;
        b.SchnittGesamt = 6173.0f;
        b.Teilerwerte = 1;
        d.zeilen = {a, b};
        const QString pdf = pdfPfad(QStringLiteral("jahreswertung_sortiert.pdf"));
        druckeInPdf(pdf);
        QVERIFY(DruckeSortierteJahreswertung(d));
        const QString t = pdfSeiten(pdf).value(0);
        QVERIFY2(t.contains(QStringLiteral("Summe (3)")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Schnitt (3)")));
        QVERIFY(t.contains(QStringLiteral("Schnitt gesamt")));
        QVERIFY(!t.contains(QStringLiteral("Blatt 2")));
        QVERIFY(enthaelt(
            t, QStringLiteral("1\\s+Schütze7, Anna\\s+SV Tell\\s+286\\s+95\\.33\\s+3\\s+95\\.33")));
        QVERIFY(enthaelt(
            t, QStringLiteral(
                   "2\\s+Schütze8, Anna\\s+SV Tell\\s+123\\.5\\s+61\\.73\\s+2\\s+61\\.73")));
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("jahreswertung_sortiert")));
        d.zehntel = true;
        d.zeilen = {a};
        d.zeilen[0].Summe = 2864;
        d.zeilen[0].Schnitt = d.zeilen[0].SchnittGesamt = 954.67f;
        const QString z = drucke(d, QStringLiteral("jahreswertung_sortiert_zehntel")).value(0);
        QVERIFY2(enthaelt(z, QStringLiteral("SV Tell\\s+286\\.4\\s+95\\.47\\s+3\\s+95\\.47")),
                 qPrintable(z));
    }

    // A long name, club or class is cut to its column in both lists: every word
    // left of the next column ends before it.
    void longTextsCut_data() {
        QTest::addColumn<bool>("sortiert");
        QTest::addColumn<bool>("verein");
        QTest::addColumn<bool>("klassen");
        QTest::addColumn<QStringList>("grenzen"); // the first word of each next column
        QTest::newRow("unsortiert, Klasse")
            << false << false << true << QStringList{"Leistungsklasse", "95"};
        QTest::newRow("unsortiert, Verein") << false << true << false << QStringList{"SG", "95"};
        QTest::newRow("unsortiert") << false << false << false << QStringList{"95"};
        QTest::newRow("sortiert, Verein") << true << true << false << QStringList{"SG", "286"};
        QTest::newRow("sortiert") << true << false << false << QStringList{"286"};
    }
    void longTextsCut() {
        QFETCH(bool, sortiert);
        QFETCH(bool, verein);
        QFETCH(bool, klassen);
        QFETCH(QStringList, grenzen);
        TJwAusgabeDaten d = daten(1);
        d.sortiert = sortiert;
        d.verein = verein;
        if (klassen) {
            d.klassensystem = 1;
            d.klassenNamen = {"Schützen", "Leistungsklasse WWWWWWWWWWWW"};
            d.klassenAuswahl[0] = d.klassenAuswahl[1] = 1;
        }
        // 30 characters each, as wide as the fields let them be.
        _jwtln z = zeile(14, {95}, 1);
        z.Name = QStringLiteral("MÜLLER-WESTERMANN, MAXIMILIAN");
        z.Verein = QStringLiteral("SG WILHELM-TELL MÜHLHAUSEN-OST");
        z.Summe = 286;
        z.Schnitt = z.SchnittGesamt = 95.33f;
        z.AnzahlErgebnisse = 3;
        d.zeilen = {z};
        const QString name =
            QStringLiteral("jahreswertung_lange_namen_%1")
                .arg(QString::fromUtf8(QTest::currentDataTag())
                         .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")));
        const QString pdf = pdfPfad(name + QStringLiteral(".pdf"));
        druckeInPdf(pdf);
        QVERIFY(sortiert ? DruckeSortierteJahreswertung(d) : DruckeJahreswertung(d));
        pdfSeiteAlsPng(pdf, 1, pdfPfad(name));
        const QList<PdfWort> woerter = pdfWoerter(pdf);
        QVERIFY(std::any_of(woerter.begin(), woerter.end(),
                            [](const PdfWort& w) { return w.text.startsWith("MÜLLER"); }));
        for (const QString& grenze : grenzen) {
            const PdfWort* g = findeWort(woerter, grenze);
            QVERIFY2(g, qPrintable(grenze));
            for (const PdfWort& w : woerter)
                if (w.seite == g->seite && std::abs(w.box.top() - g->box.top()) < 2 &&
                    w.box.left() < g->box.left())
                    QVERIFY2(
                        w.box.right() < g->box.left(),
                        qPrintable(QStringLiteral("\"%1\" reicht bis %2, \"%3\" beginnt bei %4")
                                       .arg(w.text)
                                       .arg(w.box.right())
                                       .arg(grenze)
                                       .arg(g->box.left())));
        }
    }

    // "Drucken" of the window prints the view shown, after the print dialog.
    void printFromTheWindow() {
        TestFolder dir;
        FreshWindows fenster;
        fixture::stammMitTeilnehmern(2);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "Januar").wert(1, 90).wert(2, 80).schreibe(dir);
        TJwFsAnzeigeDlg anzeige;
        RegistriereFormular(&JwFsAnzeigeDlg, &anzeige);
        RecordingUi ui;
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QVERIFY(w.Drucken1->isEnabled());
        const QString pdf = pdfPfad(QStringLiteral("jahreswertung_fenster.pdf"));
        QFile::remove(pdf);
        druckeInPdf(pdf);
        ui.printAnswers << false;
        w.Drucken1->trigger();
        QCOMPARE(ui.printDialogs, 1);
        QVERIFY(!QFile::exists(pdf));
        w.Drucken1->trigger();
        QCOMPARE(pdfTitel(pdf), QStringLiteral("Jahreswertung"));
        QVERIFY(
            enthaelt(pdfSeiten(pdf).value(0),
                     QStringLiteral("Schütze 1 Vorname\\s+Leistungsklasse II\\s+90\\s+90\\.00")));
        QFile::remove(pdf);
        ZintDat.JwSortiert = 1;
        w.ZeigeSortierteJahreswertung(0);
        w.Drucken1->trigger();
        QCOMPARE(pdfTitel(pdf), QStringLiteral("Sortierte Jahreswertung"));
        RegistriereFormular(&JwFsAnzeigeDlg, nullptr);
    }
};

QTEST_MAIN(TestJwDruck)
#include "tst_jwdruck.moc"
