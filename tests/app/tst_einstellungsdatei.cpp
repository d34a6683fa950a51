// The settings file "Quenstd.kfg" on a disk that refuses its write (a file-size
// limit on this process): every occasion that writes it tells the user once,
// with the file's path, and leaves the old file whole; ending still ends.
#include "FensterBedienung.h"
#include "ListenBuilder.h"
#include "PosixWriteLimit.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenVgScheiben.h"
#include "annual/ui/QuenEinstJwBereich.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/TextCodec.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"
#include "scoring/QuenScheibe.h"

#include <QPushButton>
#include <QtTest>
#include <functional>

namespace {

// Room for the list below (its record is stored as result entry closes), never
// for the 7820 bytes of the settings.
constexpr qint64 kVollePlatte = 4000;

using Anlass = std::function<void()>;

// Result entry on a list, with the ring counter (no machine) and the target
// display open; then result entry closes, which closes both and writes the
// settings after the display has written them.
void ergebniseingabeMitZaehlerSchliessen() {
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    platform::toFeld(kopf.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr"));
    kopf.Scheiben[0].Anwaehlbar = 1;
    kopf.Scheiben[0].SchussProScheibe = 1;
    kopf.Scheiben[0].JwSerien = 4;
    const QString pfad = QDir::current().filePath(QStringLiteral("Ze260307.erg"));
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fixture::ergListe(kopf, {fixture::ergSatz(fixture::Tln(5, "Huber, Max"))}));
    f.close();
    ZintDat.ErgDateiPfad = pfad;
    QCOMPARE(ReadErgebnisliste(pfad), 1);
    ZintDat.EingabeScheibe = 0;
    CnfDat.Maschinentyp = 4;
    CnfDat.ZeigeNameFenster = 0;

    bool beideOffen = false;
    imFenster<TQuenErgListXErgebniseingabeDlg>([&](TQuenErgListXErgebniseingabeDlg* e) {
        felder({QStringLiteral("5")});
        QTest::keyClick(e, Qt::Key_F3);
        QWidget* zaehler = Formular(QuenRingzl_TlDlg);
        auto* anzeige = qobject_cast<TQuenScheibeDlg*>(Formular(QuenScheibeDlg));
        QTRY_VERIFY(zaehler->isVisible());
        // Beside the counter as it shows it for a machine (here there is none).
        anzeige->showFor(zaehler);
        QTRY_VERIFY(anzeige->isVisible());
        beideOffen = true;
        QVERIFY(aktiviere(e));
        {
            ScopedWriteLimit voll(kVollePlatte);
            e->Ende1->trigger();
        }
        QVERIFY(!zaehler->isVisible());
        QVERIFY(!anzeige->isVisible());
    });
    ZeigeModal(QuenErgListXErgebniseingabeDlg);
    QVERIFY(beideOffen);
}

} // namespace

class TestEinstellungsdatei : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        if (QuenForm1)
            ProgrammBeenden();
    }
    void failedWriteIsToldOnce_data();
    void failedWriteIsToldOnce();
};

void TestEinstellungsdatei::failedWriteIsToldOnce_data() {
    QTest::addColumn<Anlass>("anlass");
    QTest::addColumn<bool>("ende"); // the occasion is the end of the program

    QTest::newRow("Programmende") << Anlass([] {
        ScopedWriteLimit voll(kVollePlatte);
        ProgrammBeenden();
    }) << true;
    QTest::newRow("Ergebniseingabe mit Ringzähler und Scheibenspiegel schließen")
        << Anlass(ergebniseingabeMitZaehlerSchliessen) << false;
    QTest::newRow("Zeitraum der Jahreswertung, OK") << Anlass([] {
        imFenster<TQuenJwBereichDlg>([](TQuenJwBereichDlg* d) {
            ScopedWriteLimit voll(kVollePlatte);
            d->OKBtn->click();
        });
        ZeigeModal(QuenJwBereichDlg);
    }) << false;
    QTest::newRow("Vorgabe-Scheiben schließen") << Anlass([] {
        imFenster<TQuenVgScheibenDlg>([](TQuenVgScheibenDlg* d) {
            ScopedWriteLimit voll(kVollePlatte);
            d->ButtonOk->click();
        });
        ZeigeModal(QuenVgScheibenDlg);
    }) << false;
    QTest::newRow("Scheibenspiegel schließen") << Anlass([] {
        QWidget* anzeige = Formular(QuenScheibeDlg);
        anzeige->show();
        QVERIFY(QTest::qWaitForWindowExposed(anzeige));
        ScopedWriteLimit voll(kVollePlatte);
        anzeige->hide();
    }) << false;
}

void TestEinstellungsdatei::failedWriteIsToldOnce() {
    QFETCH(Anlass, anlass);
    QFETCH(bool, ende);
    TestFolder ordner;
    ResetEinstellungen();
    ProgrammStarten();
    RecordingUi ui;
    // What the program would write, and the file it must not lose meanwhile.
    platform::toFeld(CnfDat.VorgabeBezeichnung, QStringLiteral("Kreismeisterschaft"));
    const QByteArray alt = QByteArray("alte Einstellungen").leftJustified(7820, '\0');
    ordner.write("Quenstd.kfg", alt);

    anlass();

    QCOMPARE(ui.texts(), QStringList{QStringLiteral("Fehler beim Schreiben der Datei!\n%1")
                                         .arg(ordner.file("Quenstd.kfg"))});
    QCOMPARE(ui.messages[0].title, QStringLiteral("Fehler"));
    QCOMPARE(ordner.read("Quenstd.kfg"), alt);
    if (ende) {
        QCOMPARE(QuenForm1, nullptr); // the program ended all the same
        return;
    }
    // With room again, the next occasion writes what was kept in memory.
    ProgrammBeenden();
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(ordner.read("Quenstd.kfg").contains("Kreismeisterschaft"));
}

QTEST_MAIN(TestEinstellungsdatei)
#include "tst_einstellungsdatei.moc"
