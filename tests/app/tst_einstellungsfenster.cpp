// The settings dialogs, the sound dialog and the info window as the program
// runs them: created at start-up, opened modally from the main window's menu,
// their changes written to the settings file at exit; and the sounds of the
// sound folder loaded at start and released at exit.
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "SoundDateien.h"
#include "TestFolder.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSounds.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

namespace {

void starte() {
    ResetEinstellungen();
    ProgrammStarten();
    QuenForm1->show();
    QVERIFY(waitUntilActive(QuenForm1));
}

QAction* aktion(const char* name) {
    return QuenForm1->findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class TestEinstellungsFenster : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // A test's folder is gone by now: the settings cannot be written there,
        // and the box that says so goes to a recorder.
        RecordingUi ui;
        ProgrammBeenden();
    }

    void menuOpensTheWindowModally_data() {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<quintptr>("variable");
        auto row = [](const char* befehl, const char* titel, const void* variable) {
            QTest::newRow(befehl) << befehl << QString::fromUtf8(titel)
                                  << reinterpret_cast<quintptr>(variable);
        };
        row("ActionVGBezErgListen", "Vorgabe Bezeichnung Ergebnislisten", &QuenVgErgListDlg);
        row("ActionVGSortierteAusgaben", "Vorgaben Ausgabe", &QuenVgAusgabenDlg);
        row("ActionEinstErgeingabe", "Einstellung Ergebniseingabe", &QuenEinstAnzgDlg);
        row("ActionEinstAnzgVereinsname", "Einstellung Anzeige Vereinsname", &QuenEinstVrNameDlg);
        row("ActionEinstHtml", "Einstellungen Html-Ausgabe", &QuenEinstHtmlDlg);
        row("Pfadfr1", "Sound-Einstgellungen", &QuenEinstSoundPfadDlg);
        row("ActionInfo", "Info", &QuenInfoDlg);
    }
    void menuOpensTheWindowModally() {
        QFETCH(QString, befehl);
        QFETCH(QString, titel);
        QFETCH(quintptr, variable);
        TestFolder ordner;
        starte();
        QWidget* fenster = FormularZuVariable(reinterpret_cast<const void*>(variable));
        QVERIFY(fenster);
        QAction* a = aktion(befehl.toLatin1().constData());
        QVERIFY(a);
        QWidget* gezeigt = nullptr;
        onNextModal([&](QWidget* w) {
            gezeigt = w;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        if (a->isVisible()) {
            QVERIFY(a->isEnabled());
            a->trigger();
        } else {
            QuenForm1->Pfadfr1Click(); // the item is hidden: only its handler is left
        }
        QCOMPARE(gezeigt, fenster);
        QCOMPARE(fenster->windowTitle(), titel);
        QVERIFY(!fenster->isVisible());
    }

    void changeIsWrittenAtExit() {
        TestFolder ordner;
        starte();
        QCOMPARE(CnfDat.VereinsnameAnzeigen, uint8_t(0));
        onNextModal([](QWidget* w) {
            QTest::mouseClick(w->findChild<QCheckBox*>("CheckBox1"), Qt::LeftButton, {},
                              QPoint(w->findChild<QCheckBox*>("CheckBox1")->width() - 5, 5));
            w->findChild<QPushButton*>("OKBtn")->click();
        });
        aktion("ActionEinstAnzgVereinsname")->trigger();
        QCOMPARE(CnfDat.VereinsnameAnzeigen, uint8_t(1));
        ProgrammBeenden();
        const QByteArray datei = ordner.read("Quenstd.kfg");
        QCOMPARE(datei.size(), qsizetype(sizeof(_cnfdat)));
        QCOMPARE(datei.at(offsetof(_cnfdat, VereinsnameAnzeigen)), char(1));
    }

    void soundsAreLoadedAtStartAndReleasedAtExit() {
        TestFolder ordner; // a first start: the sound folder is the data folder
        schreibeSounds(ordner.path(), {"S_FS.wav", "S_9.wav", "S_9_5.wav"});
        starte();
        QCOMPARE(CnfDat.SoundAnzahl, uint8_t(3));
        QCOMPARE(SoundRing[9], soundInhalt("S_9.wav"));
        QCOMPARE(SoundRingZehntel[9][5], soundInhalt("S_9_5.wav"));
        QCOMPARE(SoundFehlschuss, soundInhalt("S_FS.wav"));
        ProgrammBeenden();
        QVERIFY(SoundRing[9].isEmpty());
        QVERIFY(SoundRingZehntel[9][5].isEmpty());
        QVERIFY(SoundFehlschuss.isEmpty());
        QCOMPARE(ordner.read("Quenstd.kfg").at(offsetof(_cnfdat, SoundAnzahl)), char(3));
    }
};

QTEST_MAIN(TestEinstellungsFenster)
#include "tst_einstellungsfenster.moc"
