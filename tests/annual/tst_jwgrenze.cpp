// The annual ranking's writers on a disk that fills at every byte of what they
// write, for real (a child process with a file-size limit): the value set
// afterwards in a list of the period, and the exports as text, CSV, HTML and
// dBASE. Under each limit the writer reports the failure and every file stays
// byte for byte; with the room it needs, it writes.
#include "FreshGlobals.h"
#include "JwListen.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "annual/JwAusgaben.h"
#include "annual/JwNachtrag.h"
#include "data/QuenEinstellungen.h"

#include <QtTest>
#include <functional>

using Schreiber = std::function<int(const TJwAusgabeDaten& d, const QString& pfad)>;
Q_DECLARE_METATYPE(Schreiber)

namespace {

// Three participants over four lists of the period.
TJwAusgabeDaten tabelle() {
    TJwAusgabeDaten d;
    d.listen = 4;
    d.anwenderName = QStringLiteral("SV Tell & Söhne");
    d.kopfzeile = QStringLiteral("Vereinsabend");
    d.scheibenName = QStringLiteral("Luftgewehr");
    d.verein = true;
    d.klassenNamen = {QStringLiteral("Schützenklasse"), QStringLiteral("Damenklasse")};
    d.klassenAuswahl.fill(1);
    d.vonDatum = QStringLiteral("01.01.16");
    d.bisDatum = QStringLiteral("31.12.16");
    d.zeitpunkt = QDateTime(QDate(2016, 3, 7), QTime(19, 5));
    for (int nr = 1; nr <= 3; ++nr) {
        _jwtln z;
        z.TlnNr = nr;
        z.Name = QStringLiteral("Schütze %1, Vorname").arg(nr);
        z.Verein = QStringLiteral("SV <Tell>");
        z.Ergebnis = {950 + nr, 940, 0, 930 + nr};
        z.Summe = z.SummeGesamt = 2820 + 2 * nr;
        z.AnzahlErgebnisse = 3;
        z.Schnitt = z.SchnittGesamt = float(z.Summe) / 3;
        z.Klasse = nr % 2;
        d.zeilen.push_back(z);
    }
    return d;
}

} // namespace

class TestJwGrenze : public QObject {
    Q_OBJECT
private slots:
    void exportsKeepTheOldFile_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Schreiber>("schreiber");
        QTest::newRow("Text") << "Jw.txt" << Schreiber(SpeichereJwText);
        QTest::newRow("CSV") << "Jw.csv" << Schreiber(SpeichereJwCsv);
        QTest::newRow("HTML") << "Jw.html" << Schreiber([](const auto& d, const QString& p) {
            return SpeichereJwHtml(d, p, false);
        });
        QTest::newRow("dBASE") << "Jw.dbf" << Schreiber(SpeichereJwDbf);
    }
    void exportsKeepTheOldFile() {
        if (!sweepInThisShard())
            QSKIP("swept by another shard");
        QFETCH(QString, datei);
        QFETCH(Schreiber, schreiber);
        TestFolder dir;
        FreshGlobals g;
        const TJwAusgabeDaten d = tabelle();
        dir.write(datei, "die alte Ausgabe");
        const QString pfad = dir.file(datei);
        const WriteLimitSweep r = sweepWriteLimits(dir.path(), [&] { return schreiber(d, pfad); });
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
        QVERIFY(r.limits > 100);
    }

    // Four bytes in place: a cut anywhere before their end leaves the list whole.
    void supplementKeepsTheList() {
        if (!sweepInThisShard())
            QSKIP("swept by another shard");
        TestFolder dir;
        FreshGlobals g;
        fixture::JwListe liste("Ze160301.erg", "März");
        liste.wert(3, 90).wert(7, -1).wert(9, 77);
        liste.schreibe(dir);
        ZintDat.NachtragTlnNr = 7;
        const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(0);
        const auto stelle = JwNachtragStelle(dir.file("Ze160301.erg"), ziel);
        QVERIFY(stelle);
        const WriteLimitSweep r = sweepWriteLimits(
            dir.path(),
            [&] { return WriteJwNachtrag(dir.file("Ze160301.erg"), ziel, 0x5A5A5A5A) ? 1 : 0; },
            stelle->offset + 4);
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
        QCOMPARE(JwNachtragStelle(dir.file("Ze160301.erg"), ziel)->wert, 0x5A5A5A5A);
    }
};

QTEST_GUILESS_MAIN(TestJwGrenze)
#include "tst_jwgrenze.moc"
