// The statistics of the open list: per target and class the participants with
// results, as the cell texts of the list window's grid.
#include "admin/QuenErgListStatistik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <cstring>

namespace {

// Target 0 a ring target of the defaults, 1 a Teiler target of the defaults, 2 a
// ring target the list added itself, 3..14 free.
void kopfSetzen() {
    // Zeroing the whole header leaves targets 3 to 14 with empty names and every flag 0, so the
    // cases only have to set what they use.
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
    platform::toFeld(ErgKopf.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr Meister"));
    ErgKopf.Scheiben[0].ImStamm = 1;
    platform::toFeld(ErgKopf.Scheiben[1].Scheibenname, QStringLiteral("Luftgewehr Teiler"));
    // Teilereingabe marks target 1 as the Teiler target. The cases below expect its cells to show
    // a bare count with no JW part, and only Teiler values to count in it.
    ErgKopf.Scheiben[1].Teilereingabe = 1;
    ErgKopf.Scheiben[1].ImStamm = 1;
    platform::toFeld(ErgKopf.Scheiben[2].Scheibenname, QStringLiteral("Eigene Scheibe"));
}

// "nr/klasse/target/what" joined by ";": what is s (a series), j (an annual value),
// t (a Teiler value), n (nothing).
void teilnehmerSetzen(const QString& angaben) {
    // Each call replaces the whole list, so a case never sees records from an earlier one.
    ErgebnisListe.Clear();
    // Example: "1/2/0/sj" adds TlnNr 1, class 2, with one series value and a JW result in block 0.
    // An empty string adds nothing, because empty parts are skipped.
    for (const QString& teil : angaben.split(u';', Qt::SkipEmptyParts)) {
        const QStringList f = teil.split(u'/');
        _ergsatz s;
        // The record is zeroed so that only the letters given make values non-zero; a block
        // without letters, or with n, has no result at all.
        std::memset(&s, 0, sizeof s);
        s.TlnNr = f[0].toInt();
        // The class goes through uint8_t: 15, 200 and 255 reach the list unchanged, so the code
        // under test has to reject them itself.
        s.Klasse = static_cast<uint8_t>(f[1].toInt());
        _ergblock& b = s.Bloecke[f[2].toInt()];
        for (const QChar w : f[3]) {
            if (w == u's')
                b.Serien[11] = 87;
            if (w == u'j')
                b.JwErgebnis = 350;
            if (w == u't')
                b.Teiler[2] = 4530;
        }
        ErgebnisListe.Add(s);
    }
}

} // namespace

class TestErgListStatistik : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetEinstellungen();
        // With Klassensystem 1 the rows come from Klassenbezeichnungen; withoutClassSystem
        // switches to 0 and to Klassenbezeichnungen2.
        CnfDat.Klassensystem = 1;
        const char* namen[5] = {"Schüler", "Jugend", "Junioren", "Herren", "Damen"};
        for (int k = 0; k < 5; ++k)
            platform::toFeld(CnfDat.Klassenbezeichnungen[k], QString::fromUtf8(namen[k]));
        kopfSetzen();
        ErgebnisListe.Clear();
    }

    // With class 1 unnamed, the rows are the five class slots, with "" for the gap, followed by a
    // separator and a total, so there are 7 rows and 7 cell rows.
    void targetsAndClassRows() {
        // A gap in the class names: the rows go up to the last named class.
        std::memset(CnfDat.Klassenbezeichnungen[1], 0, 30);
        const TErgListStatistik s = ErgListStatistik();
        QCOMPARE(s.scheiben[0], "Luftgewehr Meister");
        QCOMPARE(s.scheiben[2], "Eigene Scheibe");
        for (int t = 3; t < 15; ++t)
            QVERIFY(s.scheiben[t].isEmpty());
        QCOMPARE(s.zeilen, (QStringList{"Schüler", "", "Junioren", "Herren", "Damen", "", ""}));
        QCOMPARE(s.zellen.size(), std::size_t(7));
    }

    void cells_data() {
        QTest::addColumn<QString>("teilnehmer");
        // Example: "2,0=1   JW:  1" is row 2, target 0. Every cell the string does not name must
        // be empty.
        QTest::addColumn<QString>("erwartet"); // "row,target=text" joined by "|"
        // Rows: classes 0..4, separator 5, total 6.
        QTest::newRow("leer") << ""
                              << "";
        // One record in class 2 with both a series and JW gives count 1 and JW 1 in its class row,
        // a dashed separator, and the same counts in the total row.
        QTest::newRow("Serie und JW in Klasse 2")
            << "1/2/0/sj"
            << "2,0=1   JW:  1|5,0=-----------------|6,0=1   JW:  1";
        // Without a JW result the class row leaves the JW number blank, while the total row writes
        // 0.
        QTest::newRow("nur Serie") << "1/0/0/s"
                                   << "0,0=1   JW:   |5,0=-----------------|6,0=1   JW:  0";
        QTest::newRow("nur JW") << "1/4/0/j"
                                << "4,0=     JW:  1|5,0=-----------------|6,0=0   JW:  1";
        // Trace: class 0 holds 1 (sj) and 2 (s), so 2 series and 1 JW; class 3 holds 3 (j) and 4
        // (sj), so 1 series and 2 JW. The totals are 3 and 3.
        QTest::newRow("Summe ueber Klassen")
            << "1/0/0/sj;2/0/0/s;3/3/0/j;4/3/0/sj"
            << "0,0=2   JW:  1|3,0=1   JW:  2|5,0=-----------------|6,0=3   JW:  3";
        // In the Teiler target only the t record counts. The j and s records there add nothing,
        // and the separator is shorter than in a ring target.
        QTest::newRow("Teilerscheibe zaehlt jeden Teiler, ohne JW") << "1/1/1/t;2/1/1/j;3/1/1/s"
                                                                    << "1,1=1|5,1=---------|6,1=1";
        // Target 2 is a ring target but not from the defaults: it counts series (2) and shows no
        // JW text.
        QTest::newRow("eigene Ringscheibe ohne JW-Text") << "1/2/2/sj;2/2/2/s;3/2/2/j"
                                                         << "2,2=2|5,2=---------|6,2=2";
        // Records numbered 0 or -3 count nowhere, not even in the total, whatever results they
        // hold.
        QTest::newRow("leere Saetze zaehlen nicht") << "0/0/0/sj;-3/1/1/t"
                                                    << "";
        QTest::newRow("Klassenbyte 15 und mehr zaehlt nicht") << "1/15/0/sj;2/200/1/t;3/255/2/s"
                                                              << "";
        // Class 7 is within the accepted byte range but has no row, so it does not count in the
        // total either.
        QTest::newRow("Klasse ohne Zeile zaehlt nicht in die Summe") << "1/7/2/s"
                                                                     << "";
    }
    // All 7 × 15 cells are compared, so any text that is not expected fails the case.
    void cells() {
        QFETCH(QString, teilnehmer);
        QFETCH(QString, erwartet);
        teilnehmerSetzen(teilnehmer);
        const TErgListStatistik s = ErgListStatistik();
        QCOMPARE(s.zellen.size(), std::size_t(7));
        QMap<QString, QString> soll;
        for (const QString& e : erwartet.split(u'|', Qt::SkipEmptyParts))
            soll.insert(e.section(u'=', 0, 0), e.section(u'=', 1));
        for (int k = 0; k < 7; ++k)
            for (int t = 0; t < 15; ++t)
                QCOMPARE(s.zellen[k][t], soll.value(QStringLiteral("%1,%2").arg(k).arg(t)));
    }

    // Without the class system only the two named Klassenbezeichnungen2 entries become rows, with
    // no separator or total, and every cell stays empty even though the records hold results.
    void withoutClassSystem() {
        CnfDat.Klassensystem = 0;
        platform::toFeld(CnfDat.Klassenbezeichnungen2[0], QStringLiteral("Offen"));
        platform::toFeld(CnfDat.Klassenbezeichnungen2[1], QStringLiteral("Senioren"));
        teilnehmerSetzen("1/0/0/sj;2/1/1/t");
        const TErgListStatistik s = ErgListStatistik();
        QCOMPARE(s.zeilen, (QStringList{"Offen", "Senioren"}));
        for (const auto& zeile : s.zellen)
            for (const QString& zelle : zeile)
                QVERIFY(zelle.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestErgListStatistik)
#include "tst_erglist_statistik.moc"
