// The annual ranking's exports: text, CSV, HTML and dBASE of both views,
// compared byte for byte with golden files, and the period helpers.
#include "DbfLesen.h"
#include "FreshGlobals.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "annual/JwAusgaben.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Fresh globals in the current folder, replacing the ones before.
std::optional<FreshGlobals> gGlobals;
// Rebuilds the globals for the current folder, destroying the old instance first.
void frisch() {
    gGlobals.reset();
    gGlobals.emplace();
}

// Golden files sit under the source tree named by QUENDO_TEST_SOURCE, not in the temporary test
// folder.
QString golden(const QString& name) {
    return QStringLiteral(QUENDO_TEST_SOURCE "/golden/") + name;
}

// The fixture: 3 participants x 3 lists, the club shown, all classes chosen
// but participant 3 outside the period's results of list B.
TJwAusgabeDaten vereinsabend(bool sortiert, bool teiler) {
    frisch();
    // A fixed clock keeps every date and time in the exports the same on each run.
    platform::setClockForTests(QDateTime(QDate(2016, 3, 7), QTime(19, 5)));
    // The ampersand and umlaut here, and the angle brackets in a club name below, exercise
    // escaping in each format.
    platform::toFeld(CnfDat.AnwenderName, QStringLiteral("SV Tell & Söhne"));
    platform::toFeld(CnfDat.JwVonDatum, QStringLiteral("01.01.16"));
    platform::toFeld(CnfDat.JwBisDatum, QStringLiteral("31.12.16"));
    CnfDat.VereinsnameAnzeigen = 1;
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Müller, Jürgen"))
                                        .mitVerein(QStringLiteral("SV <Tell>"))
                                        .mitKlasse(0));
    // This name contains a semicolon, the CSV separator; the expected CSV rows show it as a comma.
    StammTln[2] = fixture::stammTln(fixture::Tln(2, QStringLiteral("Huber; Max"))
                                        .mitVerein(QStringLiteral("SG Au"))
                                        .mitKlasse(1));
    StammTln[3] = fixture::stammTln(fixture::Tln(3, QStringLiteral("Ohne, Ergebnis"))
                                        .mitVerein(QStringLiteral("SG Au"))
                                        .mitKlasse(1));
    // Teiler values go on target 1 and rings on target 0; the same index becomes the shown target
    // below.
    const int s = teiler ? 1 : 0;
    auto liste = [&](const char* datei, const char* titel, int w1, int w2) {
        fixture::JwListe l(QString::fromLatin1(datei), QString::fromLatin1(titel));
        teiler ? l.teiler(1, w1, s) : l.wert(1, w1, s);
        teiler ? l.teiler(2, w2, s) : l.wert(2, w2, s);
        // Written into the current folder, the TestFolder the caller created, where the collection
        // below finds them.
        l.schreibe(QDir::currentPath());
    };
    if (teiler) {
        liste("Ze160110.erg", "A", 12340, 500);
        liste("Ze160210.erg", "B", 12360, 0);
        liste("Ze160310.erg", "C", 0, 990);
    } else {
        // Tenth scoring is set only in the ring case; classLineAndColumn turns it off again.
        CnfDat.Scheiben[0].Zehntelwertung = 1;
        liste("Ze160110.erg", "A", 955, 1000);
        liste("Ze160210.erg", "B", 956, 0);
        liste("Ze160310.erg", "C", 0, 987);
    }
    // The return, the master participant count, becomes JwTlnAnzahl.
    ZintDat.JwTlnAnzahl = SammleJwErgebnislisten();
    ZintDat.AktuelleScheibe = ZintDat.AnzeigeScheibe = s;
    ZintDat.JwSortiert = sortiert ? 1 : 0;
    ZintDat.JwAnzahlBeste = 2;
    // Best 2 under rule 2; each participant with values has exactly two across the three lists.
    ZintDat.JwWenigerErgebnisse = 2;
    ErgKopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    platform::toFeld(ErgKopf.ListenAnwender, QStringLiteral("SV Tell"));
    // Computed and taken over into the globals before the export data is read from them.
    TakeOverJwResult(
        BerechneJahreswertung(JwEingabenAusGlobalen(s, ZintDat.JwKlassenAuswahl, sortiert)));
    return JwAusgabeDatenAusGlobalen();
}

// With QUENDO_GOLDEN_NEU set, the actual bytes overwrite the golden file first, so the run
// refreshes it and the comparison then holds; otherwise a missing golden file fails with its path.
void vergleiche(const QByteArray& ist, const QString& name) {
    const QString pfad = golden(name);
    if (qEnvironmentVariableIsSet("QUENDO_GOLDEN_NEU")) {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ist);
    }
    const auto soll = platform::readWholeFile(pfad);
    QVERIFY2(soll, qPrintable(pfad));
    QCOMPARE(ist, *soll);
}

} // namespace

class TestJwAusgaben : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // Restores the real clock for the tests that follow.
        platform::setClockForTests(std::nullopt);
        gGlobals.reset(); // before the globals themselves go at exit
    }

    void golden_data() {
        QTest::addColumn<bool>("sortiert");
        QTest::addColumn<bool>("teiler");
        QTest::addColumn<QString>("name");
        QTest::newRow("unsortiert Zehntel") << false << false << "unsortiert_zehntel";
        QTest::newRow("sortiert Zehntel") << true << false << "sortiert_zehntel";
        QTest::newRow("unsortiert Teiler") << false << true << "unsortiert_teiler";
        QTest::newRow("sortiert Teiler") << true << true << "sortiert_teiler";
    }
    // Covers all four combinations of sorted or unsorted and rings or Teiler.
    void golden() {
        QFETCH(bool, sortiert);
        QFETCH(bool, teiler);
        QFETCH(QString, name);
        TestFolder dir;
        const TJwAusgabeDaten d = vereinsabend(sortiert, teiler);
        // Text, CSV and HTML are compared after conversion to Windows-1252; the dBASE bytes are
        // compared as built.
        vergleiche(platform::toWin1252(ErstelleJwText(d)), name + ".txt");
        vergleiche(platform::toWin1252(ErstelleJwCsv(d)), name + ".csv");
        vergleiche(platform::toWin1252(ErstelleJwHtml(d)), name + ".html");
        vergleiche(ErstelleJwDbf(d), name + ".dbf");
        // The writers put exactly those bytes into the files.
        QCOMPARE(SpeichereJwText(d, dir.file("a.txt")), 1);
        QCOMPARE(dir.read("a.txt"), platform::toWin1252(ErstelleJwText(d)));
        QCOMPARE(SpeichereJwDbf(d, dir.file("a.dbf")), 1);
        QCOMPARE(dir.read("a.dbf"), ErstelleJwDbf(d));
    }

    void htmlIsClean() {
        TestFolder dir;
        // The test fails rather than being skipped when xmllint is not installed.
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        QVERIFY2(!xmllint.isEmpty(),
                 "xmllint (libxml2-utils, from scripts/packages.sh) is missing");
        for (bool sortiert : {false, true}) {
            const TJwAusgabeDaten d = vereinsabend(sortiert, false);
            QCOMPARE(SpeichereJwHtml(d, dir.file("j.html"), false), 1);
            const QString html = QString::fromLatin1(dir.read("j.html"));
            // The user name's & and ö must appear as named entities, and the club's < and >
            // likewise.
            QVERIFY(html.contains(QStringLiteral("SV Tell &amp; S&ouml;hne")));
            QVERIFY(html.contains(QStringLiteral("SV &lt;Tell&gt;")));
            QProcess p;
            // --noout prints nothing on success, so any stderr text is a parse complaint; the wait
            // allows 20 seconds.
            p.start(xmllint,
                    {QStringLiteral("--html"), QStringLiteral("--noout"), dir.file("j.html")});
            QVERIFY(p.waitForFinished(20000));
            QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), QString());
            QCOMPARE(p.exitCode(), 0);
        }
    }

    void dbaseReadable() {
        TestFolder dir;
        const TJwAusgabeDaten d = vereinsabend(true, true);
        QCOMPARE(SpeichereJwDbf(d, dir.file("j.dbf")), 1);
        // Read back from disk; on failure the reader's message is reported.
        const DbfGelesen g = LeseDbfUnabhaengig(dir.file("j.dbf"));
        QVERIFY2(g.ok, qPrintable(g.fehler));
        QCOMPARE(
            g.felder.join(u'|'),
            QStringLiteral("NR|NAME|VEREIN|SUMME(2)|SCHNITT(2)|ERGEBNISSE|SCHNITT GE|ERG 1|ERG 2"));
        // In the sorted Teiler view participant 2 leads: 500 and 990 show as 5.0 and 9.9 and add
        // to 14.9 over 2 results, mean 7.45.
        QCOMPARE(g.saetze.value(0).join(u'|'),
                 QStringLiteral("2|Huber; Max|SG Au|14.9|7.45|2|7.45|5.0|9.9"));
    }

    void rowWithoutResult() {
        // With JwAusgabe set, participant 3 (no value) is left out everywhere.
        TestFolder dir;
        TJwAusgabeDaten d = vereinsabend(false, false);
        // The unsorted view lists participant 3 by default.
        QVERIFY(ErstelleJwText(d).contains(QStringLiteral("Ohne Ergebnis")));
        d.nurMitErgebnis = true;
        QVERIFY(!ErstelleJwText(d).contains(QStringLiteral("Ohne Ergebnis")));
        QVERIFY(!ErstelleJwCsv(d).contains(QStringLiteral("Ohne Ergebnis")));
        const QByteArray dbf = ErstelleJwDbf(d);
        // Byte 4 of a dBASE header starts the record count; 2 means only participants 1 and 2
        // remain.
        QCOMPARE(int(uchar(dbf[4])), 2); // records
    }

    // The class line and the class column follow the class system: off, it has
    // neither (as the printout); on with no class named, every class in use (none)
    // is chosen, which the line says as "Alle Klassen".
    void classLineAndColumn_data() {
        QTest::addColumn<int>("klassensystem");
        QTest::addColumn<bool>("namen");
        QTest::addColumn<QString>("zeile");    // the text's class line
        QTest::addColumn<QString>("textTln");  // the text's row of participant 2
        QTest::addColumn<QString>("csvTln");   // the CSV's row of participant 2
        QTest::addColumn<QString>("htmlKopf"); // the HTML page's class heading
        // With the class system off, the text row has no class field and the CSV row no class
        // column; list B, where this participant has no value, shows "." in the text and an empty
        // CSV field.
        QTest::newRow("Klassensystem aus") << 0 << true << ""
                                           << "   2  Huber; Max    1000\t.\t987\t\r\n"
                                           << "   2;Huber, Max;;1000;;987;993.50\r\n"
                                           << " <h3>Luftgewehr Meister, Alle Klassen</h3>";
        // With it on, class 1 appears as "Leistungsklasse II" in both rows, and 993.50 is (1000 +
        // 987) / 2.
        QTest::newRow("Klassensystem an")
            << 1 << true << "Alle Klassen"
            << "   2  Huber; Max    \tLeistungsklasse II  1000\t.\t987\t\r\n"
            << "   2;Huber, Max;;Leistungsklasse II;1000;;987;993.50\r\n"
            << " <h3>Luftgewehr Meister, Alle Klassen</h3>";
        // With the names cleared, the class field vanishes again even though the system is on, and
        // the line still reads "Alle Klassen".
        QTest::newRow("keine Klasse benannt") << 1 << false << "Alle Klassen"
                                              << "   2  Huber; Max    1000\t.\t987\t\r\n"
                                              << "   2;Huber, Max;;1000;;987;993.50\r\n"
                                              << " <h3>Luftgewehr Meister, Alle Klassen</h3>";
    }
    void classLineAndColumn() {
        QFETCH(int, klassensystem);
        QFETCH(bool, namen);
        TestFolder dir;
        // Only the globals it leaves behind matter here: they are changed below and the export
        // data is rebuilt from them.
        vereinsabend(false, false);
        CnfDat.VereinsnameAnzeigen = 0;
        CnfDat.Scheiben[0].Zehntelwertung = 0;
        CnfDat.Klassensystem = static_cast<uint8_t>(klassensystem);
        if (!namen)
            for (auto& k : CnfDat.Klassenbezeichnungen)
                platform::toFeld(k, QString());
        const TJwAusgabeDaten d = JwAusgabeDatenAusGlobalen();
        const QStringList text = ErstelleJwText(d).split(QStringLiteral("\r\n"));
        QTEST(text.value(3), "zeile");
        const QString tln = ErstelleJwText(d).section(QStringLiteral("\r\n"), 5, 5) + "\r\n";
        QTEST(tln, "textTln");
        const QStringList csv = ErstelleJwCsv(d).split(QStringLiteral("\r\n"));
        QTEST(csv.value(2), "zeile");
        QTEST(csv.value(4) + "\r\n", "csvTln");
        const QString html = ErstelleJwHtml(d);
        // The HTML has this empty h5 line in every row of the table, whether the class system is
        // on or off.
        QVERIFY(html.contains(QStringLiteral(" <h5><br></h5>\r\n")));
        QFETCH(QString, htmlKopf);
        QVERIFY2(html.contains(htmlKopf + "\r\n"), qPrintable(html));
    }

    void fileName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("ergebnis");
        // Type 2 appends .txt to a bare name but keeps a name that already ends in .CSV.
        QTest::newRow("Text") << "liste" << 2 << "liste.txt";
        QTest::newRow("CSV bleibt") << "liste.CSV" << 2 << "liste.CSV";
        QTest::newRow("HTML") << "liste" << 1 << "liste.html";
        // Type 4 appends .dbf even after another extension.
        QTest::newRow("dBASE") << "liste.dat" << 4 << "liste.dat.dbf";
    }
    void fileName() {
        QFETCH(QString, name);
        QFETCH(int, typ);
        QTEST(JwDateiname(name, static_cast<JwDateityp>(typ)), "ergebnis");
    }

    void sportingYear_data() {
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("von");
        // A September start, seen in March: September has not come yet this year, so the sport
        // year began 01.09.15.
        QTest::newRow("März 2016") << QDate(2016, 3, 10) << 9 << "01.09.15";
        QTest::newRow("Oktober 2016") << QDate(2016, 10, 1) << 9 << "01.09.16";
        QTest::newRow("Monat 0 wie 1") << QDate(2016, 3, 10) << 0 << "01.01.16";
        // The two-digit year wraps: January 2000 with a February start gives 01.02.99.
        QTest::newRow("Januar 2000") << QDate(2000, 1, 5) << 2 << "01.02.99";
        // Today in the sport year's first month: it began on the first of this month.
        // A first month still to come began last year, one gone by this year.
        QTest::newRow("1. September, Beginn September") << QDate(2016, 9, 1) << 9 << "01.09.16";
        QTest::newRow("30. September, Beginn September") << QDate(2016, 9, 30) << 9 << "01.09.16";
        QTest::newRow("September, Beginn August") << QDate(2016, 9, 15) << 8 << "01.08.16";
        QTest::newRow("September, Beginn Oktober") << QDate(2016, 9, 15) << 10 << "01.10.15";
        QTest::newRow("Januar 2000, Beginn Januar") << QDate(2000, 1, 1) << 1 << "01.01.00";
        QTest::newRow("Dezember, Beginn Dezember") << QDate(2016, 12, 31) << 12 << "01.12.16";
    }
    void sportingYear() {
        QFETCH(QDate, heute);
        QFETCH(int, monat);
        frisch();
        // Noon of the row's day, which SetBeginnSportjahr and SetBisSystemdatum both read.
        platform::setClockForTests(QDateTime(heute, QTime(12, 0)));
        CnfDat.SportjahrBeginnMonat = static_cast<uint8_t>(monat);
        SetBeginnSportjahr();
        QTEST(platform::fromFeld(CnfDat.JwVonDatum), "von");
        SetBisSystemdatum();
        QCOMPARE(platform::fromFeld(CnfDat.JwBisDatum), heute.toString(QStringLiteral("dd.MM.yy")));
    }

    void clamping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listen");
        QTest::addColumn<int>("monat");
        QTest::addColumn<int>("anzahl");
        // Month: 0 and 13 clamp to 1 and 12, blank gives 1, and " 3 " trims to 3. Count: at least
        // 1 and at most the list count 5; blank means all lists, and with no lists it is 1.
        QTest::newRow("0") << "0" << 5 << 1 << 1;
        QTest::newRow("13") << "13" << 5 << 12 << 5;
        QTest::newRow("leer") << "  " << 5 << 1 << 5;
        QTest::newRow("mitten") << " 3 " << 5 << 3 << 3;
        QTest::newRow("keine Liste") << "" << 0 << 1 << 1;
    }
    void clamping() {
        QFETCH(QString, text);
        QFETCH(int, listen);
        // Both parse the same text; only the count depends on listen.
        QTEST(JwMonatAusText(text), "monat");
        QTEST(JwAnzahlAusText(text, listen), "anzahl");
    }
};

// Runs the slots under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestJwAusgaben)
#include "tst_jwausgaben.moc"
