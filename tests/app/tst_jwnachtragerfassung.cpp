// F12 of result entry with the program's own supplement dialog: a value stored
// into the list that is open in result entry shows in the mask at once, and the
// next store of the participant keeps it.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "annual/JwNachtrag.h"
#include "annual/ui/JwWertEdit.h"
#include "annual/ui/QuenErgListXJwNachtrag.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "scoring/EntryMaskModel.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Holds the one test slot; it sets the globals CnfDat, ZintDat and ErgebnisListe, and the result
// entry and supplement dialogs it opens then work on them.
class TestJwNachtragErfassung : public QObject {
    Q_OBJECT
private slots:
    void supplementIntoTheOpenList();
};

void TestJwNachtragErfassung::supplementIntoTheOpenList() {
    TestFolder dir;
    FreshWindows fenster;
    RecordingUi ui;
    fixture::stammMitTeilnehmern(3);
    fixture::setzeJwPeriode("01.01.16", "31.12.16");
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
    // The header takes every target from the settings, then target 0 alone has Zehntelwertung
    // cleared; entry works on target 0, as EingabeScheibe = 0 sets below.
    std::copy(std::begin(CnfDat.Scheiben), std::end(CnfDat.Scheiben), std::begin(kopf.Scheiben));
    kopf.Scheiben[0].Zehntelwertung = 0;
    std::vector<_ergsatz> saetze;
    for (int nr = 1; nr <= 3; ++nr)
        saetze.push_back(
            fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Schütze %1, Vorname").arg(nr))));
    dir.write(QStringLiteral("Ze160301.erg"), fixture::ergListe(kopf, saetze));
    ZintDat.ErgDateiPfad = dir.file(QStringLiteral("Ze160301.erg"));
    // The list must be read into ErgebnisListe before the entry dialog opens; 1 is the success
    // result this test expects.
    QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
    ZintDat.EingabeScheibe = 0;
    CnfDat.BeiTlnWechsel = 1;

    // Registering this instance makes F12 open it; it is unregistered at the end before nachtrag
    // leaves scope.
    TQuenErgListXJwNachtragDlg nachtrag;
    RegistriereFormular(&QuenErgListXJwNachtragDlg, &nachtrag);
    TQuenErgListXErgebniseingabeDlg e;
    QVERIFY(zeigeAktiv(&e));
    e.EditSNr->selectAll();
    // Participant 2 is chosen; with no supplement stored yet, row 0's Jw field shows 0.
    felder({QStringLiteral("2")});
    QVERIFY(e.JWNachtrag121->isEnabled());
    auto* jw = qobject_cast<QLineEdit*>(e.Feld(0, entry_row::Jw));
    QVERIFY(jw);
    QCOMPARE(jw->text(), QStringLiteral("0"));

    // The handler is set before F12 is pressed, so it runs once the dialog opens: it checks that
    // the label names participant 2, then types 95 and confirms.
    imFenster<TQuenErgListXJwNachtragDlg>([](TQuenErgListXJwNachtragDlg* d) {
        QCOMPARE(d->LabelTln->text(), QStringLiteral("Nr. 2  Schütze 2, Vorname"));
        QVERIFY(d->Edit1->isEnabled());
        tippeZeichen(d->Edit1, QStringLiteral("95"));
        QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    });
    QTest::keyClick(&e, Qt::Key_F12);
    QVERIFY(aktiviere(&e));
    QCOMPARE(jw->text(), QStringLiteral("95"));
    // Index 1 is participant 2's record, the second of the three pushed, so the value reached the
    // list in memory and not only the mask.
    QCOMPARE(ErgebnisListe[1].Bloecke[0].JwErgebnis, 95);

    // A series typed now and stored with the next number keeps the supplement.
    auto* serie = qobject_cast<QLineEdit*>(e.Feld(0, 0));
    serie->setFocus();
    tippeZeichen(serie, QStringLiteral("97"));
    QTest::keyClick(&e, Qt::Key_F9);
    // Participant 2 is where JwNachtragStelle looks for the supplement in the stored file.
    ZintDat.NachtragTlnNr = 2;
    const auto stelle = JwNachtragStelle(ZintDat.ErgDateiPfad, JwNachtragZielAusGlobalen(0));
    QVERIFY(stelle);
    QCOMPARE(stelle->wert, 95);
    const QByteArray datei = dir.read(QStringLiteral("Ze160301.erg"));
    // Record 1's first block byte in the file holds the series 97 stored with F9.
    QCOMPARE(datei.at(ErgSatzOffset(1) + offsetof(_ergsatz, Bloecke)), char(97));
    QVERIFY(ui.messages.isEmpty());
    e.hide();
    RegistriereFormular(&QuenErgListXJwNachtragDlg, nullptr);
}

QTEST_MAIN(TestJwNachtragErfassung)
#include "tst_jwnachtragerfassung.moc"
