// The printed sorted list, read back from PDF: values per mode, the second line
// of a row with more than six values, and the pages a long list goes on to.
#include "ListenFixture.h"
#include "PdfLesen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/ui/EvaluationPrintouts.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>

namespace {

// Every word of the printout stands above the foot's text, which closes each page.
void nichtsImFuss(const QString& pdf) {
    const QList<PdfWort> woerter = pdfWoerter(pdf);
    QMap<int, double> fuss; // page -> top of the foot's text
    for (const PdfWort& w : woerter)
        if (w.text == QStringLiteral("Ausdruck"))
            fuss[w.seite] = w.box.top();
    for (const PdfWort& w : woerter) {
        const double oben = fuss.value(w.seite, -1);
        QVERIFY2(oben > 0, qPrintable(QStringLiteral("Seite %1 ohne Fuß").arg(w.seite)));
        if (std::abs(w.box.top() - oben) > 1)
            QVERIFY2(w.box.top() < oben - 2,
                     qPrintable(QStringLiteral("\"%1\" auf Seite %2 im Fuß bei %3 pt")
                                    .arg(w.text)
                                    .arg(w.seite)
                                    .arg(w.box.top())));
    }
}

// Pages (1-based) on which a word occurs, with the count on each.
QMap<int, int> seitenMit(const QList<PdfWort>& woerter, const QString& anfang) {
    QMap<int, int> seiten;
    for (const PdfWort& w : woerter)
        if (w.text.startsWith(anfang))
            ++seiten[w.seite];
    return seiten;
}

// Profile 0 (the current one) prints every row and every value of the targets,
// the first `klassen` classes of each marked and put out as one block.
void profilAlles(std::initializer_list<int> scheiben, int klassen, bool jw = false) {
    _druckprofil& p = CnfDat.Druckprofile[0];
    p = _druckprofil{};
    p.RingErgebnisseAlle = p.RingTeilnehmerAlle = 1;
    p.JwDrucken = jw ? 1 : 0;
    for (int t : scheiben) {
        std::fill(std::begin(p.Klassen[t]), std::begin(p.Klassen[t]) + klassen, 1);
        p.KlassenGemeinsam[t] = 1;
    }
    ZintDat.AktuellesDruckprofil = 0;
}

// The cup ranking of the first ring target and the first Teiler target over
// every class; its number of rows.
int pokalDerErstenScheiben() {
    ZintDat.Wertungsart = 3;
    _wertungauswahl& w = ZintDat.WertungAuswahlPokal;
    w = {};
    w.Ringscheiben[0] = 1;
    w.Teilerscheiben[0] = 1;
    std::fill(std::begin(w.Klassen), std::end(w.Klassen), 1);
    return ErstelleRanglistePokal(w);
}

} // namespace

class TestErgebnislisteDruck : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(19, 5))); }
    void cleanupTestCase() { platform::setClockForTests(std::nullopt); }

    // Mode 0 on a ring target: the values close up, the seventh starts a second
    // line at the first value column, the annual value at the right.
    void standardRings() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        const int s = f.ringScheibe(QStringLiteral("Luftgewehr"));
        f.tln(1, QStringLiteral("Adler, Anna"))
            .serien(s, {91, 92, 93, 94, 95, 96, 97, 98})
            .jw(s, 380);
        f.tln(2, QStringLiteral("Bauer, Bernd")).serien(s, {90, 0, 89});
        platform::toFeld(CnfDat.AnwenderName, QStringLiteral("SG Tell"));
        platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Vereinsabend"));
        ZintDat.Wertungsart = 0;
        ZintDat.AktuelleScheibe = s;
        const int n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        const QString pdf = pdfPfad(QStringLiteral("ergebnisliste_standard.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(ErgebnislisteDrucken(n), 1);
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        const QString t = seiten[0];
        QVERIFY2(t.contains(QStringLiteral("Ergebnisliste Luftgewehr")), qPrintable(t));
        QVERIFY(t.contains(QStringLiteral("Alle Klassen")));
        QVERIFY(QRegularExpression(
                    QStringLiteral("1\\s+Adler Anna\\s+98\\s+97\\s+96\\s+95\\s+94\\s+93\\s*\\n"))
                    .match(t)
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\\n\\s+92\\s+91\\s+JW\\s+380\\s*\\n"))
                    .match(t)
                    .hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("2\\s+Bauer Bernd\\s+90\\s+89\\s*\\n"))
                    .match(t)
                    .hasMatch());
        // The second line starts at the first value column.
        const auto woerter = pdfWoerter(pdf);
        QCOMPARE(findeWort(woerter, QStringLiteral("92"))->box.left(),
                 findeWort(woerter, QStringLiteral("98"))->box.left());
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("ergebnisliste_standard")));
    }

    // A long list goes on to further pages, each with its head and foot; nothing
    // is lost.
    void pageBreak() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        const int s = f.ringScheibe(QStringLiteral("Luftgewehr"));
        for (int i = 1; i <= 120; ++i)
            f.tln(i, QStringLiteral("Schütze%1, Max").arg(i, 3, 10, QLatin1Char('0')))
                .serien(s, {200 - i});
        ZintDat.Wertungsart = 0;
        ZintDat.AktuelleScheibe = s;
        const int n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        const QString pdf = pdfPfad(QStringLiteral("ergebnisliste_lang.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(ErgebnislisteDrucken(n), 1);
        const QStringList seiten = pdfSeiten(pdf);
        QVERIFY(seiten.size() >= 2);
        int gefunden = 0;
        for (const QString& seite : seiten) {
            QVERIFY(seite.contains(QStringLiteral("Ergebnisliste Luftgewehr")));
            QVERIFY(seite.contains(QStringLiteral("ein Ausdruck von Quendo.exe")));
            gefunden += static_cast<int>(seite.count(QStringLiteral("Schütze")));
        }
        QCOMPARE(gefunden, 120);
        QVERIFY(seiten.last().contains(QStringLiteral("Schütze001 Max")) ||
                seiten.last().contains(QStringLiteral("Schütze120 Max")));
        // Every page has its number, on the user's line, clear of the date.
        for (int i = 0; i < seiten.size(); ++i)
            QVERIFY2(seiten[i].contains(QStringLiteral("Blatt %1\n").arg(i + 1)),
                     qPrintable(seiten[i]));
        const auto woerter = pdfWoerter(pdf);
        const PdfWort* blatt = findeWort(woerter, QStringLiteral("Blatt"), 1);
        const PdfWort* datum = findeWort(woerter, QStringLiteral("09/03/2024"), 1);
        QVERIFY(blatt && datum);
        QVERIFY(blatt->box.bottom() < datum->box.top());
    }

    // The cup ranking: key, best Teiler and the ring values each in a column of
    // its own, six to a line.
    void cup() {
        const Vereinsabend v = BaueVereinsabend();
        (void)v;
        const int n = pokalDerErstenScheiben();
        const QString pdf = pdfPfad(QStringLiteral("ergebnisliste_pokal.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(ErgebnislisteDrucken(n), 1);
        const QString t = pdfSeiten(pdf).value(0);
        QVERIFY2(t.contains(QStringLiteral("Pokalwertung Luftgewehr / Luftgewehr Teiler")),
                 qPrintable(t));
        QVERIFY(QRegularExpression(
                    QStringLiteral("1\\s+Huber Anna\\s+27\\.1\\s+12\\.1\\s+285\\s+95\\s+97\\s+93"))
                    .match(t)
                    .hasMatch());
    }

    // A cup row takes one line while its series fit on the four series columns;
    // more series go on in a second line under the series, never under the key.
    void cupSecondLine() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        const int s = f.ringScheibe(QStringLiteral("Luftgewehr"));
        const int t = f.teilerScheibe(QStringLiteral("LG Teiler"));
        f.tln(1, QStringLiteral("Adler, Anna")).serien(s, {91, 92, 93}).teiler(t, {1210});
        f.tln(2, QStringLiteral("Bauer, Bernd"))
            .serien(s, {81, 82, 83, 84, 85, 86})
            .teiler(t, {2000});
        f.tln(3, QStringLiteral("Christ, Carl")).serien(s, {71}).teiler(t, {9500});
        const int n = pokalDerErstenScheiben();
        QCOMPARE(n, 3);
        const QString pdf = pdfPfad(QStringLiteral("ergebnisliste_pokal_zeilen.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(ErgebnislisteDrucken(n), 1);
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("ergebnisliste_pokal_zeilen")));
        const auto woerter = pdfWoerter(pdf);
        auto wort = [&woerter](const char* text) {
            const PdfWort* p = findeWort(woerter, QString::fromUtf8(text));
            return p ? p->box : QRectF();
        };
        const QRectF adler = wort("Adler"), bauer = wort("Bauer"), christ = wort("Christ");
        QVERIFY(!adler.isNull() && !bauer.isNull() && !christ.isNull());
        const double zeile = bauer.top() - adler.top(); // Anna's row takes one line
        QCOMPARE(qRound(wort("93").top()), qRound(adler.top()));
        // Bernd: key, Teiler, sum and four series on his line, two series below.
        for (const char* v : {"119.0", "20.0", "501", "81", "84"})
            QCOMPARE(qRound(wort(v).top()), qRound(bauer.top()));
        QCOMPARE(qRound(wort("85").top()), qRound(bauer.top() + zeile));
        QCOMPARE(qRound(wort("85").left()), qRound(wort("81").left()));
        QCOMPARE(qRound(wort("86").left()), qRound(wort("82").left()));
        QCOMPARE(qRound(christ.top()), qRound(bauer.top() + 2 * zeile));
        // The series stand right of the sum, the sum right of the key and Teiler.
        QVERIFY(wort("81").left() > wort("501").right());
        QVERIFY(wort("501").left() > wort("20.0").right());
        QVERIFY(wort("20.0").left() > wort("119.0").right());
    }

    // The complete output: blocks that do not fit start a new page ("Blatt 2"),
    // a ring row with seven values takes two lines, and no row is lost.
    void completeOutput() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen"), QStringLiteral("Damen")});
        const int a = f.ringScheibe(QStringLiteral("Luftgewehr"));
        const int b = f.ringScheibe(QStringLiteral("Luftpistole"));
        f.tln(1, QStringLiteral("Adler, Anna"), 1)
            .serien(a, {91, 92, 93, 94, 95, 96, 97})
            .jw(a, 380);
        for (int i = 2; i <= 40; ++i)
            f.tln(i, QStringLiteral("Schütze%1, Max").arg(i, 3, 10, QLatin1Char('0')))
                .serien(a, {50 + i})
                .serien(b, {40 + i});
        profilAlles({a, b}, 15, true);
        const QString pdf = pdfPfad(QStringLiteral("komplettausgabe.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(KomplettausgabeDrucken(), 1);
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[1].contains(QStringLiteral("Blatt 2")));
        QVERIFY(seiten[1].contains(QStringLiteral("Luftpistole")));
        QVERIFY(!seiten[0].contains(QStringLiteral("Luftpistole")));
        QVERIFY(QRegularExpression(QStringLiteral("1\\s+Adler Anna")).match(seiten[0]).hasMatch());
        QVERIFY(QRegularExpression(QStringLiteral("\\n\\s+91\\s+JW\\s+380"))
                    .match(seiten[0])
                    .hasMatch());
        QCOMPARE(seiten[0].count(QStringLiteral(" Max")), 39);
        QCOMPARE(seiten[1].count(QStringLiteral(" Max")), 39);
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("komplettausgabe_druck")));
    }

    // Class names that do not fit wrap to the next line ("+" stays behind), and a
    // block taller than a page goes on under its target line.
    void completeOutputLongBlock() {
        ListenFixture f;
        QStringList klassen;
        for (int k = 0; k < 8; ++k)
            klassen << QStringLiteral("Altersklasse Nummer %1 lang").arg(k + 1);
        f.klassen(klassen);
        const int a = f.ringScheibe(QStringLiteral("Luftgewehr"));
        for (int i = 1; i <= 90; ++i)
            f.tln(i, QStringLiteral("Schütze%1, Max").arg(i, 3, 10, QLatin1Char('0')),
                  static_cast<uint8_t>(i % 7))
                .serien(a, {100 - i / 2});
        profilAlles({a}, 7);
        const QString pdf = pdfPfad(QStringLiteral("komplettausgabe_lang.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(KomplettausgabeDrucken(), 1);
        const QStringList seiten = pdfSeiten(pdf);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(QRegularExpression(QStringLiteral("lang\\s+\\+\\s*\\n\\s*Altersklasse"))
                    .match(seiten[0])
                    .hasMatch());
        QVERIFY(seiten[0].contains(QStringLiteral("(90)")));
        QVERIFY(seiten[1].contains(QStringLiteral("Luftgewehr")));
        QCOMPARE(seiten[0].count(QStringLiteral(" Max")) + seiten[1].count(QStringLiteral(" Max")),
                 90);
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("komplettausgabe_klassen")));
    }
    // "JW", "Ringe" and "Teiler" follow the row's last value: on a row that takes
    // a second line, they stand on it.
    void labelFollowsLastValue_data() {
        QTest::addColumn<int>("wertungsart");
        QTest::addColumn<QString>("marke");
        QTest::newRow("Standard: JW") << 0 << QStringLiteral("JW");
        QTest::newRow("Alternierend: Ringe") << 1 << QStringLiteral("Ringe");
    }
    void labelFollowsLastValue() {
        QFETCH(int, wertungsart);
        QFETCH(QString, marke);
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        const int s = f.ringScheibe(QStringLiteral("Luftgewehr"));
        f.teilerScheibe(QStringLiteral("Luftgewehr Teiler"));
        f.tln(1, QStringLiteral("Adler, Anna"))
            .serien(s, {81, 82, 83, 84, 85, 86, 87, 88})
            .jw(s, 380);
        ZintDat.Wertungsart = static_cast<uint8_t>(wertungsart);
        ZintDat.AktuelleScheibe = s;
        int n = 0;
        if (wertungsart == 0) {
            n = ErstelleRangliste(s, ErgKopf.Scheiben[s].Klassenauswahl);
        } else {
            _wertungauswahl& w = ZintDat.WertungAuswahlAltRinge;
            w = {};
            w.Ringscheiben[0] = 1;
            std::fill(std::begin(w.Klassen), std::end(w.Klassen), 1);
            n = ErstelleRanglisteAlternierend(w);
        }
        const QString pdf = pdfPfad(QStringLiteral("ergebnisliste_marke_%1.pdf").arg(wertungsart));
        druckeInPdf(pdf);
        QCOMPARE(ErgebnislisteDrucken(n), 1);
        const auto woerter = pdfWoerter(pdf);
        const PdfWort* erste = findeWort(woerter, QStringLiteral("88"));
        const PdfWort* letzte = findeWort(woerter, QStringLiteral("81"));
        const PdfWort* m = findeWort(woerter, marke);
        QVERIFY(erste && letzte && m);
        QVERIFY(letzte->box.top() > erste->box.bottom());
        QCOMPARE(qRound(m->box.top()), qRound(letzte->box.top()));
        QVERIFY(m->box.left() > letzte->box.right());
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("ergebnisliste_marke_%1").arg(wertungsart)));
    }

    // A block is never split: one that does not fit below the blocks before it
    // moves whole to the next page, and one taller than a page starts on a fresh
    // page rather than in the foot. Nothing is printed into the foot.
    void completeOutputBlocksWhole_data() {
        QTest::addColumn<int>("vorher");     // rows of the first block
        QTest::addColumn<int>("zeilen");     // rows of the second block
        QTest::addColumn<int>("erste");      // page of the second block's first row
        QTest::addColumn<bool>("beisammen"); // all its rows on that page
        QTest::newRow("passt noch") << 30 << 10 << 1 << true;
        QTest::newRow("passt nicht mehr ganz") << 42 << 10 << 2 << true;
        QTest::newRow("höher als eine Seite") << 42 << 70 << 2 << false;
        QTest::newRow("höher als eine Seite, als erster Block") << 0 << 70 << 1 << false;
    }
    void completeOutputBlocksWhole() {
        QFETCH(int, vorher);
        QFETCH(int, zeilen);
        QFETCH(int, erste);
        QFETCH(bool, beisammen);
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        const int a = f.ringScheibe(QStringLiteral("Luftgewehr"));
        const int b = f.ringScheibe(QStringLiteral("Luftpistole"));
        for (int i = 1; i <= vorher; ++i)
            f.tln(i, QStringLiteral("Alpha%1, Max").arg(i, 3, 10, QLatin1Char('0')))
                .serien(a, {100 + i});
        for (int i = 1; i <= zeilen; ++i)
            f.tln(100 + i, QStringLiteral("Beta%1, Max").arg(i, 3, 10, QLatin1Char('0')))
                .serien(b, {100 + i});
        profilAlles({a, b}, 1);
        const QString name = QStringLiteral("komplettausgabe_block_%1_%2").arg(vorher).arg(zeilen);
        const QString pdf = pdfPfad(name + QStringLiteral(".pdf"));
        druckeInPdf(pdf);
        QCOMPARE(KomplettausgabeDrucken(), 1);
        const auto woerter = pdfWoerter(pdf);
        const QMap<int, int> beta = seitenMit(woerter, QStringLiteral("Beta"));
        QVERIFY(!beta.isEmpty());
        QCOMPARE(beta.firstKey(), erste);
        int summe = 0;
        for (int n : beta)
            summe += n;
        QCOMPARE(summe, zeilen);
        if (beisammen)
            QCOMPARE(beta.size(), 1);
        // The target line heads its rows on every page they stand on.
        for (auto it = beta.begin(); it != beta.end(); ++it)
            QVERIFY(findeWort(woerter, QStringLiteral("Luftpistole"), it.key()));
        if (erste > 1)
            QVERIFY(!findeWort(woerter, QStringLiteral("Luftpistole"), erste - 1));
        nichtsImFuss(pdf);
        for (int s = 1; s <= pdfSeiten(pdf).size(); ++s)
            pdfSeiteAlsPng(pdf, s, pdfPfad(name + QStringLiteral("_%1").arg(s)));
    }

    // A zero in the sixth position does not gather the later values in one spot:
    // positions 7 to 12 take the second line, each under its own column, and the
    // annual value follows on that line.
    void completeOutputSecondLineColumns() {
        ListenFixture f;
        f.klassen({QStringLiteral("Schützen")});
        // Ranked by the sum of two series: the series keep their order behind it.
        const int a = f.ringScheibe(QStringLiteral("Luftgewehr"), 2);
        f.tln(1, QStringLiteral("Adler, Anna"))
            .serien(a, {71, 72, 73, 74, 75, 0, 77, 78})
            .jw(a, 380);
        profilAlles({a}, 1, true);
        const QString pdf = pdfPfad(QStringLiteral("komplettausgabe_zweite_zeile.pdf"));
        druckeInPdf(pdf);
        QCOMPARE(KomplettausgabeDrucken(), 1);
        const auto woerter = pdfWoerter(pdf);
        const PdfWort* w71 = findeWort(woerter, QStringLiteral("71"));
        const PdfWort* w72 = findeWort(woerter, QStringLiteral("72"));
        const PdfWort* w77 = findeWort(woerter, QStringLiteral("77"));
        const PdfWort* w78 = findeWort(woerter, QStringLiteral("78"));
        const PdfWort* jw = findeWort(woerter, QStringLiteral("JW"));
        QVERIFY(w71 && w72 && w77 && w78 && jw);
        QVERIFY(w77->box.top() > w71->box.bottom());
        QCOMPARE(qRound(w78->box.top()), qRound(w77->box.top()));
        QCOMPARE(qRound(w77->box.left()), qRound(w71->box.left()));
        QCOMPARE(qRound(w78->box.left()), qRound(w72->box.left()));
        QCOMPARE(qRound(jw->box.top()), qRound(w77->box.top()));
        pdfSeiteAlsPng(pdf, 1, pdfPfad(QStringLiteral("komplettausgabe_zweite_zeile")));
    }
};

QTEST_MAIN(TestErgebnislisteDruck)
#include "tst_ergebnislistedruck.moc"
