// Every file the evaluation puts out (the sorted ranking as text, HTML, dBASE and
// final-participants file; the complete output as text, CSV and HTML) on a disk
// that fills at every byte of what it writes, for real: the write runs in a child
// process whose files may not grow past a limit. The old file stays byte for byte
// and the failure is reported; with the room it needs, the file is written.
#include "ListenFixture.h"
#include "PosixWriteLimit.h"
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenSortliste.h"
#include "evaluation/CompleteOutput.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/SortedOutput.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <functional>
#include <span>

using Ausgabe = std::function<QByteArray()>;
Q_DECLARE_METATYPE(Ausgabe)

namespace {

// The club evening ranked on its ring target, as the sorted output window has it.
std::span<const _zsort> rangliste() {
    const Vereinsabend v = BaueVereinsabend();
    platform::toFeld(ErgKopf.ListenAnwender, QStringLiteral("SG Tell Übungsabend"));
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("09.03.24 Vereinsabend"));
    ZintDat.Wertungsart = 0;
    ZintDat.AktuelleScheibe = v.luftgewehr;
    ZintDat.AnzeigeScheibe = v.luftgewehr;
    const int n = ErstelleRangliste(v.luftgewehr, ErgKopf.Scheiben[v.luftgewehr].Klassenauswahl);
    return {Sortliste.data(), static_cast<std::size_t>(n)};
}

// The complete output of the club evening under the first print profile.
template <class Render> QByteArray komplett(Render render) {
    BaueVereinsabend();
    CnfDat.Druckprofile[0].RingErgebnisse = 12;
    CnfDat.Druckprofile[0].RingTeilnehmer = 10;
    CnfDat.Druckprofile[0].TeilerErgebnisse = 3;
    CnfDat.Druckprofile[0].TeilerTeilnehmer = 10;
    std::memset(CnfDat.Druckprofile[0].Klassen, 1, sizeof CnfDat.Druckprofile[0].Klassen);
    const CompleteOutputOptions o = CompleteOutputOptionsAusListe(0);
    return platform::toWin1252(render(completeOutputBlocks(o), o));
}

} // namespace

class TestAusgabegrenze : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(21, 15))); }
    void cleanup() { platform::setClockForTests(std::nullopt); }

    void fullDisksKeepTheOldOutput_data() {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<Ausgabe>("ausgabe");
        QTest::newRow("Rangliste Text") << "Rangliste.txt" << Ausgabe([] {
            const auto rows = rangliste();
            return platform::toWin1252(sortedOutputText(rows, SortedOutputOptionsAusListe()));
        });
        QTest::newRow("Rangliste HTML") << "Rangliste.html" << Ausgabe([] {
            const auto rows = rangliste();
            return platform::toWin1252(sortedOutputHtml(rows, SortedOutputOptionsAusListe()));
        });
        QTest::newRow("Rangliste dBASE") << "Rangliste.dbf" << Ausgabe([] {
            const auto rows = rangliste();
            return sortedOutputDbase(rows, SortedOutputOptionsAusListe());
        });
        QTest::newRow("Final-Teilnehmerdatei")
            << "Finale.ftn" << Ausgabe([] { return sortedOutputFinal(rangliste()); });
        QTest::newRow("Komplettausgabe Text") << "Komplett.txt" << Ausgabe([] {
            return komplett([](const auto& b, const auto& o) { return completeOutputText(b, o); });
        });
        QTest::newRow("Komplettausgabe CSV") << "Komplett.csv" << Ausgabe([] {
            return komplett([](const auto& b, const auto& o) { return completeOutputCsv(b, o); });
        });
        QTest::newRow("Komplettausgabe HTML") << "Komplett.html" << Ausgabe([] {
            return komplett([](const auto& b, const auto& o) { return completeOutputHtml(b, o); });
        });
    }
    void fullDisksKeepTheOldOutput() {
        if (!sweepInThisShard())
            QSKIP("swept by another shard");
        QFETCH(QString, datei);
        QFETCH(Ausgabe, ausgabe);
        TestFolder dir;
        ListenFixture fixture;
        const QByteArray neu = ausgabe();
        QVERIFY(neu.size() > 100);
        dir.write(datei, "die alte Ausgabe");
        const QString pfad = dir.file(datei);
        const WriteLimitSweep r =
            sweepWriteLimits(dir.path(), [&] { return WriteTextDatei(pfad, neu); });
        QVERIFY2(r.failure.isEmpty(), qPrintable(r.failure));
        QCOMPARE(dir.read(datei), neu);
    }
};

QTEST_GUILESS_MAIN(TestAusgabegrenze)
#include "tst_ausgabegrenze.moc"
