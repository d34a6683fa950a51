// Result entry on a disk that refuses the record's write (a file-size limit on
// this process): nothing typed is lost and nothing looks stored that is not. The
// mask stays marked; a participant or target change and closing the window ask
// whether to drop the values, and only a Yes lets them go.
#include "EingabeListe.h"
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "PosixWriteLimit.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "scoring/QuenErgListXErgebniseingabe.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace eingabeliste;

class TestErgebniseingabeSchreibfehler : public QObject {
    Q_OBJECT
private slots:
    void failedStoreKeepsTheValues_data();
    void failedStoreKeepsTheValues();
};

void TestErgebniseingabeSchreibfehler::failedStoreKeepsTheValues_data() {
    QTest::addColumn<QString>("wechsel");
    QTest::addColumn<bool>("verwerfen");
    for (const char* w : {"Nummer", "Scheibe", "Teilnehmer", "Schliessen"}) {
        QTest::addRow("%s, behalten", w) << QString::fromLatin1(w) << false;
        QTest::addRow("%s, verwerfen", w) << QString::fromLatin1(w) << true;
    }
}

void TestErgebniseingabeSchreibfehler::failedStoreKeepsTheValues() {
    QFETCH(QString, wechsel);
    QFETCH(bool, verwerfen);
    TestFolder ordner;
    RecordingUi ui;
    FreshWindows frisch;
    ordner.write(kListe, baueListe());
    ZintDat.ErgDateiPfad = ordner.file(kListe);
    QVERIFY(ReadErgebnisliste(ZintDat.ErgDateiPfad));
    ZintDat.EingabeScheibe = Ringe;
    CnfDat.BeiTlnWechsel = 1;
    TQuenErgListXErgebniseingabeDlg dlg;
    QVERIFY(zeigeAktiv(&dlg));
    tippe(dlg.EditSNr, QStringLiteral("5"));
    QTest::keyClick(dlg.EditSNr, Qt::Key_Return);
    QTest::keyClick(dlg.ComboBoxScheiben, Qt::Key_Return);
    QLineEdit* serie = qobject_cast<QLineEdit*>(dlg.Feld(0, 0));
    QCOMPARE(fokus(), serie);
    QTest::keyClicks(serie, QStringLiteral("88"));
    const QByteArray vorher = ordner.read(kListe);
    {
        // The write breaks off ten bytes into participant 5's record.
        ScopedWriteLimit voll(ErgSatzOffset(3) + 10);
        if (wechsel == QLatin1String("Scheibe"))
            dlg.ComboBoxScheiben->setFocus(Qt::TabFocusReason);
        else
            QTest::keyClick(&dlg, Qt::Key_F9);
        QCOMPARE(ui.messages.size(), 1); // one box for one failed store
        QCOMPARE(ui.messages[0].title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages[0].text, QStringLiteral("Fehler beim Schreiben der Datei!"));
        QCOMPARE(ordner.read(kListe), vorher);
        QCOMPARE(ErgebnisListe[3].Bloecke[Ringe].Serien[0], 0); // rankings read this
        QCOMPARE(dlg.MaskeGeaendert, 1);
        QCOMPARE(serie->text(), QStringLiteral("88"));

        ui.answers << (verwerfen ? platform::Answer::Yes : platform::Answer::No);
        if (wechsel == QLatin1String("Nummer")) {
            tippe(dlg.EditSNr, QStringLiteral("1"));
            QTest::keyClick(dlg.EditSNr, Qt::Key_Return);
        } else if (wechsel == QLatin1String("Scheibe")) {
            QTest::keyClick(dlg.ComboBoxScheiben, Qt::Key_Down);
        } else if (wechsel == QLatin1String("Teilnehmer")) {
            QTest::keyClick(&dlg, Qt::Key_F2); // no chooser here: only the question
        } else {
            QTest::keyClick(&dlg, Qt::Key_Escape);
        }
        // Closing writes the settings too, which the full disk refuses as well.
        const bool geschlossen = verwerfen && wechsel == QLatin1String("Schliessen");
        if (geschlossen)
            QCOMPARE(ui.messages.last().text,
                     QStringLiteral("Fehler beim Schreiben der Datei!\n") + ZintDat.KfgDateiPfad);
        const RecordingUi::Message frage =
            ui.messages.at(ui.messages.size() - (geschlossen ? 2 : 1));
        QCOMPARE(frage.title, QStringLiteral("Fehler"));
        QCOMPARE(frage.text,
                 QStringLiteral("Fehler beim Schreiben der Datei!\n\rDie Ergebnisse von "
                                "Nr. 5 sind nicht gespeichert!\n\rErgebnisse verwerfen ?"));
        QCOMPARE(frage.buttons, platform::Buttons::YesNo);
        QCOMPARE(ordner.read(kListe), vorher);
        QCOMPARE(ErgebnisListe[3].Bloecke[Ringe].Serien[0], 0);
    }
    if (verwerfen) {
        if (wechsel == QLatin1String("Nummer"))
            QCOMPARE(dlg.AktuellerSatz, 0);
        else if (wechsel == QLatin1String("Scheibe"))
            QCOMPARE(ZintDat.EingabeScheibe, int(Zehntel));
        else if (wechsel == QLatin1String("Teilnehmer"))
            QCOMPARE(serie->text(), QStringLiteral("0")); // the mask shows the file again
        else
            QVERIFY(!dlg.isVisible());
        QCOMPARE(ordner.read(kListe), vorher);
        return;
    }
    // Nothing changed: participant 5 with 88 in the mask, still marked.
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.AktuellerSatz, 3);
    QCOMPARE(dlg.EditSNr->text(), QStringLiteral("5"));
    QCOMPARE(ZintDat.EingabeScheibe, int(Ringe));
    QCOMPARE(serie->text(), QStringLiteral("88"));
    QCOMPARE(dlg.MaskeGeaendert, 1);

    // With room on the disk again the next occasion stores it.
    const int boxen = ui.messages.size();
    QTest::keyClick(&dlg, Qt::Key_F9);
    QCOMPARE(dlg.MaskeGeaendert, 0);
    QCOMPARE(wertImSatz(ordner.read(kListe), 3, Ringe, 0), 88);
    QCOMPARE(ErgebnisListe[3].Bloecke[Ringe].Serien[0], 88);
    QCOMPARE(ui.messages.size(), boxen);
}

QTEST_MAIN(TestErgebniseingabeSchreibfehler)
#include "tst_ErgebniseingabeSchreibfehler.moc"
