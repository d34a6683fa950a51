// The annual ranking's collection of the period's list files and its
// computation, run without a thread over folders of generated lists.
#include "FreshGlobals.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QtTest>

namespace {

// Fresh globals in the current folder, replacing the ones before.
std::optional<FreshGlobals> gGlobals;
// Each test calls this again after creating its TestFolder, so the globals belong to that folder
// and not to the one init() saw; the previous instance is destroyed before the next is built.
void frisch() {
    gGlobals.reset();
    gGlobals.emplace();
}

// Keeps the list's order, so one comparison checks both which files were collected and their
// sequence.
QStringList namen(const std::vector<_jergfilelist>& l) {
    QStringList n;
    for (const auto& e : l)
        n << e.Dateiname;
    return n;
}

// Records what the computation reports.
struct Protokoll : TJwRueckmeldung {
    // Titles in the order the computation announced them.
    QStringList titel;
    // Stays -1 until a call passes a nonzero maximum; after that it holds the latest nonzero one.
    int maximum = -1;
    // Counts every progress call, including those whose maximum is 0.
    int meldungen = 0;
    // Negative means never stop; a value n of 0 or more requests a stop once n titles have been
    // announced, so 1 stops right after the first list's title.
    int stopNachTiteln = -1;
    void SetFortschritt(int, int max) override {
        ++meldungen;
        if (max != 0)
            maximum = max;
    }
    void SetDateiAnzeige(const QString& t) override { titel << t; }
    bool Abbrechen() const override {
        return stopNachTiteln >= 0 && titel.size() >= stopNachTiteln;
    }
};

// All 15 class slots are set to 1, so no participant with an in-range class is dropped; scheibe
// selects the target, and sortiert selects the ranked, filtered view instead of the raw table.
TJwEingaben eingaben(bool sortiert, int scheibe = 0) {
    uint8_t alle[15];
    std::fill(std::begin(alle), std::end(alle), 1);
    return JwEingabenAusGlobalen(scheibe, alle, sortiert);
}

// Copies the row's values into a QList so they compare against QList literals.
QList<int> werte(const _jwtln& z) {
    return QList<int>(z.Ergebnis.begin(), z.Ergebnis.end());
}

// Linear search by TlnNr that returns nullptr when the number has no row; the pointer refers into
// t and is valid only while t lives and is not resized.
const _jwtln* zeile(const std::vector<_jwtln>& t, int nr) {
    for (const auto& z : t)
        if (z.TlnNr == nr)
            return &z;
    return nullptr;
}

} // namespace

// Each slot builds its own TestFolder and globals, and init() has already reset the globals once
// before that.
class TestJahreswertung : public QObject {
    Q_OBJECT
private slots:
    void init() { frisch(); }
    void cleanup() {
        // Clears any injected read fault, so a test that fails before its own reset does not pass
        // the fault on to the next test.
        platform::setReadFaultAt(QString(), -1);
        gGlobals.reset(); // before the globals themselves go at exit
    }

    void collectsThePeriod() {
        TestFolder dir;
        frisch();
        // Four master participants and a period from 2016 to the end of '99, with both bounds
        // included, as the first-day and last-day lists show.
        fixture::stammMitTeilnehmern(4);
        fixture::setzeJwPeriode("01.01.16", "31.12.99");
        fixture::JwListe("Ze160101.erg", "Neujahr").schreibe(dir);      // first day
        fixture::JwListe("Ze991231.erg", "Silvester 99").schreibe(dir); // last day
        // An upper-case name and a list in the older format still count, and its title is read
        // from the file.
        fixture::JwListe("ZE170505.ERG", "Maifest", fixture::kV0601).schreibe(dir);
        // One day before the start, so it is outside the period.
        fixture::JwListe("Ze151231.erg", "zu alt").schreibe(dir);
        fixture::JwListe("Ze170601.erg", "fremd", "Fremde Datei").schreibe(dir);
        // This entry and the next three are left out: extra text in the name, no date digits,
        // another extension, and a folder that carries a list's name.
        fixture::JwListe("Ze170307 - Kopie.erg", "Kopie").schreibe(dir);
        fixture::JwListe("Ze1703xx.erg", "kein Datum").schreibe(dir);
        fixture::JwListe("Ze170801.txt", "keine Liste").schreibe(dir);
        QDir(dir.path()).mkdir("Ze170901.erg");

        // The return is 4, the number of master participants, not the number of lists; the names
        // come with the newest date first.
        QCOMPARE(SammleJwErgebnislisten(), 4);
        QCOMPARE(namen(JwDateiListe),
                 (QStringList{"Ze991231.erg", "ZE170505.ERG", "Ze160101.erg"}));
        QCOMPARE(JwDateiListe[1].Titel, QStringLiteral("Maifest"));
        // Collecting fills only the file list; the table is computed later.
        QVERIFY(JwTabelle.empty());

        // A bound that holds no date is an empty period.
        fixture::setzeJwPeriode("01.01.16", "bis heute");
        // The count is still the master's 4 while the list is empty.
        QCOMPARE(SammleJwErgebnislisten(), 4);
        QVERIFY(JwDateiListe.empty());
        fixture::setzeJwPeriode("", "31.12.99");
        SammleJwErgebnislisten();
        QVERIFY(JwDateiListe.empty());
    }

    void columnsFromOldToNew() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.00", "31.12.99");
        // Written out of date order; "99" sorts after "17" by its yyMMdd name, so the columns
        // below run 2016, 2017, 1999.
        fixture::JwListe("Ze991231.erg", "1999").wert(1, 91).schreibe(dir);
        fixture::JwListe("Ze160101.erg", "2016").wert(1, 92).wert(3, 70).schreibe(dir);
        fixture::JwListe("Ze170101.erg", "2017").wert(1, 93).schreibe(dir);
        SammleJwErgebnislisten();

        Protokoll p;
        const TJwErgebnis e = BerechneJahreswertung(eingaben(false), &p);
        QVERIFY(e.berechnet);
        // Every master participant has a row, in ascending number.
        QCOMPARE(e.zeilen.size(), std::size_t(3));
        QCOMPARE(e.zeilen[0].TlnNr, 1);
        QCOMPARE(e.zeilen[0].Name, QStringLiteral("Schütze 1, Vorname"));
        QCOMPARE(e.zeilen[0].Verein, QStringLiteral("SV 1"));
        // Participant 1's values 92, 93 and 91 in column order, oldest list first.
        QCOMPARE(werte(e.zeilen[0]), (QList<int>{92, 93, 91}));
        // Participant 2 shot in no list, yet keeps a row of three zeros.
        QCOMPARE(werte(e.zeilen[1]), (QList<int>{0, 0, 0}));
        QCOMPARE(werte(e.zeilen[2]), (QList<int>{70, 0, 0}));
        // One title per list, announced in the same order as the columns.
        QCOMPARE(p.titel, (QStringList{"2016", "2017", "1999"}));
        // 3 is the list count, passed as the progress maximum.
        QCOMPARE(p.maximum, 3);

        // A stop request ends the computation without a result.
        Protokoll stop;
        stop.stopNachTiteln = 1;
        QVERIFY(!BerechneJahreswertung(eingaben(false), &stop).berechnet);
        // Exactly one title was announced, so the stop is checked before the second list's title.
        QCOMPARE(stop.titel.size(), 1);
    }

    // A list the system fails to read is in the period, named by the computation,
    // and counts none of its values: part of it would rank some participants
    // without the result they shot there.
    void listNotReadWholeIsNamedNotCounted_data() {
        // Byte offset in Ze160101.erg at which the injected read fails.
        QTest::addColumn<qint64>("bei");
        QTest::newRow("first byte") << qint64(0);
        QTest::newRow("inside the header") << qint64(100);
        QTest::newRow("inside the second record") << qint64(1984 + 1044 + 10);
    }
    void listNotReadWholeIsNamedNotCounted() {
        QFETCH(qint64, bei);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.00", "31.12.99");
        fixture::JwListe("Ze160101.erg", "2016").wert(1, 92).wert(3, 70).schreibe(dir);
        fixture::JwListe("Ze170101.erg", "2017").wert(1, 93).wert(3, 71).schreibe(dir);
        // Injects the fault into the 2016 list alone; the 2017 list reads normally.
        platform::setReadFaultAt(dir.file("Ze160101.erg"), bei);
        SammleJwErgebnislisten();
        // At every offset the faulted list is still collected, so the fault only shows once the
        // computation reads it.
        QCOMPARE(namen(JwDateiListe), (QStringList{"Ze170101.erg", "Ze160101.erg"}));

        const TJwErgebnis e = BerechneJahreswertung(eingaben(false));
        // Cleared right away, so the second computation below reads the same file whole.
        platform::setReadFaultAt(QString(), -1);
        QVERIFY(e.berechnet);
        QCOMPARE(e.nichtGelesen, QStringList{dir.file("Ze160101.erg")});
        // The faulted list keeps its column, but every value in it is 0, even participant 1's 92.
        QCOMPARE(werte(e.zeilen[0]), (QList<int>{0, 93}));
        // Participant 3 likewise loses 70 and keeps 71.
        QCOMPARE(werte(e.zeilen[2]), (QList<int>{0, 71}));

        // Read whole, it counts and nothing is named.
        const TJwErgebnis ganz = BerechneJahreswertung(eingaben(false));
        QVERIFY(ganz.nichtGelesen.isEmpty());
        QCOMPARE(werte(ganz.zeilen[0]), (QList<int>{92, 93}));
    }

    void emptyPeriod() {
        TestFolder dir;
        frisch();
        // No list is written, so the period holds none.
        fixture::stammMitTeilnehmern(2);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        SammleJwErgebnislisten();
        Protokoll p;
        const TJwErgebnis roh = BerechneJahreswertung(eingaben(false), &p);
        // In the raw view each participant still has a row, with no columns at all.
        QCOMPARE(roh.zeilen.size(), std::size_t(2));
        QVERIFY(roh.zeilen[0].Ergebnis.empty());
        // A single progress call and no title, because there is no list to open.
        QCOMPARE(p.meldungen, 1);
        QVERIFY(p.titel.isEmpty());
        // The sorted view with best 1 drops every row, because nobody has a result.
        ZintDat.JwAnzahlBeste = 1;
        QVERIFY(BerechneJahreswertung(eingaben(true)).zeilen.empty());
    }

    void classesAndMaster() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(4);
        StammTln[4].Klasse = 200; // out of range: in no chosen class
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "L")
            .wert(1, 10)
            .wert(2, 20)
            .wert(4, 40)
            .wert(9, 90)
            .schreibe(dir);
        SammleJwErgebnislisten();
        // Zero-initialised, so no class slot is chosen until one is set below.
        uint8_t klassen[15] = {};
        klassen[1] = 1; // participant 1 (class 1) only
        const TJwErgebnis e = BerechneJahreswertung(JwEingabenAusGlobalen(0, klassen, false));
        QCOMPARE(e.zeilen.size(), std::size_t(1));
        QCOMPARE(e.zeilen[0].TlnNr, 1);
        std::fill(std::begin(klassen), std::end(klassen), 1);
        const TJwErgebnis alle = BerechneJahreswertung(JwEingabenAusGlobalen(0, klassen, false));
        QCOMPARE(alle.zeilen.size(),
                 std::size_t(3)); // 1, 2, 3: not 4 (bad class), not 9 (no master)
        QVERIFY(!zeile(alle.zeilen, 4) && !zeile(alle.zeilen, 9));
    }

    void duplicateRecordAndOldList() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe neu("Ze160101.erg", "neu");
        // Participant 2 is written three times (50, 55, then 60 on target 3); participant 1 is
        // written once with 0.
        neu.wert(2, 50).wert(2, 55).wert(1, 0).wert(2, 60, 3);
        neu.saetze().back().Bloecke[0].JwErgebnis = 0; // record only on target 3
        neu.schreibe(dir);
        // The older format kV0601, holding participant 1's 77 and participant 3's Teiler 4530,
        // both on target 3.
        fixture::JwListe alt("Ze160201.erg", "alt", fixture::kV0601);
        alt.wert(1, 77, 3).teiler(3, 4530, 3);
        alt.schreibe(dir);
        const QByteArray altVorher = dir.read("Ze160201.erg");
        SammleJwErgebnislisten();

        // Target 3 in ring mode; the columns run Ze160101, then Ze160201.
        CnfDat.Scheiben[3].Teilereingabe = 0;
        const TJwErgebnis ringe = BerechneJahreswertung(eingaben(false, 3));
        // Participant 1's only value on target 3 is the 77 in the older list.
        QCOMPARE(werte(*zeile(ringe.zeilen, 1)), (QList<int>{0, 77}));
        // The last record of a number in a file wins.
        QCOMPARE(werte(*zeile(ringe.zeilen, 2)), (QList<int>{60, 0}));

        CnfDat.Scheiben[3].Teilereingabe = 1;
        const TJwErgebnis teiler = BerechneJahreswertung(eingaben(false, 3));
        QCOMPARE(werte(*zeile(teiler.zeilen, 3)), (QList<int>{0, 4530}));
        QCOMPARE(zeile(teiler.zeilen, 3)->Teilerwerte, uint8_t(1));
        // Participant 2, written only with wert, still gets a Teilerwerte of 1.
        QCOMPARE(zeile(teiler.zeilen, 2)->Teilerwerte, uint8_t(1));
        // The older list is read in memory only; its file stays as it was.
        QCOMPARE(dir.read("Ze160201.erg"), altVorher);
    }

    void moreThanTwoHundredLists() {
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(1);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        const QDate start(2016, 1, 1);
        // One list per day from 1 January 2016, 250 in all, with participant 1 scoring i + 1 in
        // list i.
        for (int i = 0; i < 250; ++i)
            fixture::JwListe(start.addDays(i).toString("'Ze'yyMMdd'.erg'"), QString::number(i))
                .wert(1, i + 1)
                .schreibe(dir);
        SammleJwErgebnislisten();
        // All 250 are collected, and none are dropped past 200.
        QCOMPARE(JwDateiListe.size(), std::size_t(250));
        const TJwErgebnis e = BerechneJahreswertung(eingaben(false));
        QCOMPARE(e.zeilen[0].Ergebnis.size(), std::size_t(250));
        // The oldest list comes first, so its value 1 leads and the last day's 250 ends the row.
        QCOMPARE(e.zeilen[0].Ergebnis.front(), 1);
        QCOMPARE(e.zeilen[0].Ergebnis.back(), 250);
    }

    void countingRules_data() {
        // regel, n and m go into JwWenigerErgebnisse, JwAnzahlBeste and JwMindestanzahl; listen
        // holds participant 1's value in each list; the later columns are the expected row if it
        // is kept.
        QTest::addColumn<bool>("teiler");
        QTest::addColumn<int>("regel");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<QList<int>>("listen");
        QTest::addColumn<bool>("behalten");
        QTest::addColumn<QList<int>>("sortiert");
        QTest::addColumn<int>("summe");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<double>("schnitt");
        QTest::addColumn<double>("schnittGesamt");
        // Teiler values sort ascending with 0 last: 120 + 350 + 990 = 1460 over 3 results, and the
        // 0 is not a result.
        QTest::newRow("Teiler, N 3")
            << true << 0 << 3 << 3 << QList<int>{350, 0, 120, 990} << true
            << QList<int>{120, 350, 990, 0} << 1460 << 3 << 1460 << 1460.0 / 3 << 1460.0 / 3;
        // The same two results under rule 2 drop the row in Teiler mode, while the ring row "Regel
        // 2" keeps them.
        QTest::newRow("Teiler, zu wenige") << true << 2 << 3 << 1 << QList<int>{350, 0, 120}
                                           << false << QList<int>{} << 0 << 0 << 0 << 0.0 << 0.0;
        // Rule 0 needs N results: two against an N of 3 drop the row even though M is 2.
        QTest::newRow("Regel 0: zu wenige") << false << 0 << 3 << 2 << QList<int>{95, 0, 97}
                                            << false << QList<int>{} << 0 << 0 << 0 << 0.0 << 0.0;
        // N of 2 is met: 97 + 95 = 192, mean 96.
        QTest::newRow("Regel 0: genug") << false << 0 << 2 << 2 << QList<int>{95, 0, 97} << true
                                        << QList<int>{97, 95, 0} << 192 << 2 << 192 << 96.0 << 96.0;
        // Rule 1 keeps the row once the results reach M: 2 >= 2.
        QTest::newRow("Regel 1, M 2") << false << 1 << 3 << 2 << QList<int>{95, 0, 97} << true
                                      << QList<int>{97, 95, 0} << 192 << 2 << 192 << 96.0 << 96.0;
        // And it drops the row when they do not: 2 < 3.
        QTest::newRow("Regel 1, M 3") << false << 1 << 3 << 3 << QList<int>{95, 0, 97} << false
                                      << QList<int>{} << 0 << 0 << 0 << 0.0 << 0.0;
        // Rule 2 keeps two results against an N of 3 and divides by N, 192 / 3 = 64, while the
        // overall mean is 192 / 2 = 96.
        QTest::newRow("Regel 2") << false << 2 << 3 << 1 << QList<int>{95, 0, 97} << true
                                 << QList<int>{97, 95, 0} << 192 << 2 << 192 << 64.0 << 96.0;
        // Summe takes the best 2, 99 + 98 = 197, mean 98.5; all four add to 382, mean 95.5.
        QTest::newRow("beste 2 von 4")
            << false << 0 << 2 << 2 << QList<int>{90, 99, 95, 98} << true
            << QList<int>{99, 98, 95, 90} << 197 << 4 << 382 << 98.5 << 95.5;
        // Only zeros means no result, so even rule 2 drops the row.
        QTest::newRow("ohne Ergebnis") << false << 2 << 1 << 1 << QList<int>{0, 0} << false
                                       << QList<int>{} << 0 << 0 << 0 << 0.0 << 0.0;
    }
    void countingRules() {
        QFETCH(bool, teiler);
        QFETCH(int, regel);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(QList<int>, listen);
        QFETCH(bool, behalten);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(1);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        CnfDat.Scheiben[0].Teilereingabe = teiler ? 1 : 0;
        for (int i = 0; i < listen.size(); ++i) {
            // Names Ze160110.erg, Ze160111.erg and so on, all January 2016 days inside the period.
            fixture::JwListe l(QStringLiteral("Ze1601%1.erg").arg(i + 10), QString::number(i));
            teiler ? l.teiler(1, listen[i]) : l.wert(1, listen[i]);
            l.schreibe(dir);
        }
        SammleJwErgebnislisten();
        ZintDat.JwAnzahlBeste = n;
        ZintDat.JwMindestanzahl = m;
        ZintDat.JwWenigerErgebnisse = static_cast<uint8_t>(regel);
        const TJwErgebnis e = BerechneJahreswertung(eingaben(true));
        QCOMPARE(e.zeilen.size(), std::size_t(behalten ? 1 : 0));
        if (!behalten)
            return;
        const _jwtln& z = e.zeilen[0];
        QTEST(werte(z), "sortiert");
        QTEST(z.Summe, "summe");
        QTEST(z.AnzahlErgebnisse, "anzahl");
        QTEST(z.SummeGesamt, "gesamt");
        QFETCH(double, schnitt);
        QFETCH(double, schnittGesamt);
        // The expected doubles are narrowed to float to match the row's fields, so 1460.0 / 3
        // compares at float precision.
        QCOMPARE(z.Schnitt, static_cast<float>(schnitt));
        QCOMPARE(z.SchnittGesamt, static_cast<float>(schnittGesamt));
    }

    void order_data() {
        QTest::addColumn<bool>("teiler");
        QTest::addColumn<QList<int>>("werte"); // value of participants 1..n in one list
        QTest::addColumn<QList<int>>("erwartet");
        // Rings: 97 (participant 4), then 95 for 2 and 5 by number, then 90 for 1 and 3.
        QTest::newRow("Ringe absteigend, gleiche nach Nummer")
            << false << QList<int>{90, 95, 90, 97, 95} << QList<int>{4, 2, 5, 1, 3};
        // Teiler: 80 (participant 4), 120 (participant 2), then 500 for 1 and 3 by number.
        QTest::newRow("Teiler aufsteigend, gleiche nach Nummer")
            << true << QList<int>{500, 120, 500, 80} << QList<int>{4, 2, 1, 3};
    }
    void order() {
        QFETCH(bool, teiler);
        QFETCH(QList<int>, werte);
        TestFolder dir;
        frisch();
        fixture::stammMitTeilnehmern(static_cast<int>(werte.size()));
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        CnfDat.Scheiben[0].Teilereingabe = teiler ? 1 : 0;
        fixture::JwListe l("Ze160101.erg", "L");
        // Written in descending number, so the file order is not the answer.
        for (int nr = static_cast<int>(werte.size()); nr >= 1; --nr)
            teiler ? l.teiler(nr, werte[nr - 1]) : l.wert(nr, werte[nr - 1]);
        l.schreibe(dir);
        SammleJwErgebnislisten();
        // Best 1, so each row's sum is its one value and only the order is tested.
        ZintDat.JwAnzahlBeste = 1;
        const TJwErgebnis e = BerechneJahreswertung(eingaben(true));
        QList<int> nummern;
        for (const auto& z : e.zeilen)
            nummern << z.TlnNr;
        QTEST(nummern, "erwartet");
    }

    void takeOver() {
        // No folder or lists are used; the result is built by hand.
        TJwErgebnis e;
        e.berechnet = true;
        e.zeilen.resize(3);
        // Moves the rows into JwTabelle and sets JwTlnAnzahl to their count, 3.
        TakeOverJwResult(std::move(e));
        QCOMPARE(JwTabelle.size(), std::size_t(3));
        QCOMPARE(ZintDat.JwTlnAnzahl, 3);
    }
};

// Runs the slots under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestJahreswertung)
#include "tst_jahreswertung.moc"
