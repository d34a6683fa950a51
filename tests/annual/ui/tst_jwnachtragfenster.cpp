// The two supplement dialogs driven offscreen: the value field's input filter,
// the annual window's "Bearbeiten" writing one list and patching its cell, and
// result entry's "Nachtrag Jahreswertung" over combined targets.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "annual/JwAnsicht.h"
#include "annual/JwNachtrag.h"
#include "annual/QuenJahreswertungDaten.h"
#include "annual/ui/JwWertEdit.h"
#include "annual/ui/QuenErgListXJwNachtrag.h"
#include "annual/ui/QuenJahreswertung.h"
#include "annual/ui/QuenJwFsAnzeige.h"
#include "annual/ui/QuenJwNachtrag.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "forms/QuenForms.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

namespace {

int32_t wert(const TestFolder& dir, const QString& datei, int nr, int scheibe) {
    ZintDat.NachtragTlnNr = nr;
    const auto s = JwNachtragStelle(dir.file(datei), JwNachtragZielAusGlobalen(scheibe));
    return s ? s->wert : -1;
}

QStringList eintraege(const QComboBox* c) {
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

} // namespace

class TestJwNachtragFenster : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_dir.emplace();
        m_fenster.emplace();
    }
    void cleanup() {
        m_fenster.reset();
        m_dir.reset();
    }

    // Keys as typed: "," becomes ".", a blank is dropped, and a key that leaves no
    // allowed value is taken back with the caret one place to the left.
    void inputField_data() {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("Komma") << "12,5"
                               << "12.5" << 4;
        QTest::newRow("drei Stellen") << "12.345"
                                      << "12.34" << 5;
        QTest::newRow("zu groß") << "10000"
                                 << "1000" << 4;
        QTest::newRow("Buchstabe") << "1a"
                                   << "1" << 1;
        QTest::newRow("Leerzeichen") << "1 2"
                                     << "12" << 2;
        QTest::newRow("Punkt zuerst") << ".5"
                                      << "5" << 1;
    }
    void inputField() {
        QFETCH(QString, tasten);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QWidget form;
        auto* e = new TJwWertEdit(&form);
        QVERIFY(zeigeAktiv(&form));
        e->setFocus();
        tippeZeichen(e, tasten);
        QCOMPARE(e->text(), text);
        QCOMPARE(e->cursorPosition(), caret);
        // A rejected key in the middle: the caret stays where the key was typed.
        if (text == QStringLiteral("12.34")) {
            e->setCursorPosition(1);
            QTest::keyClick(e, 'x');
            QCOMPARE(e->text(), text);
            QCOMPARE(e->cursorPosition(), 1);
        }
    }

    // "Bearbeiten" of the annual window: the dialog lists the period's lists by the
    // filter, shows the stored value, writes the typed one, and the window shows it.
    void editWritesAndShows() {
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "Januar").wert(1, 0).wert(2, 90).schreibe(*m_dir);
        fixture::JwListe("Ze160201.erg", "Februar").wert(2, 91).schreibe(*m_dir);
        fixture::JwListe("Ze160301.erg", "März").wert(1, 93).schreibe(*m_dir);
        TJwFsAnzeigeDlg anzeige;
        RegistriereFormular(&JwFsAnzeigeDlg, &anzeige);
        TQuenJwNachtragDlg dlg;
        RegistriereFormular(&QuenJwNachtragDlg, &dlg);
        TQuenJahreswertungDlg w;
        QVERIFY(zeigeAktiv(&w));
        QTRY_VERIFY(w.AnsichtAktuell());
        QVERIFY(w.Bearbeiten1->isEnabled());
        w.ListView1->selectRow(0);

        imFenster<TQuenJwNachtragDlg>([&](TQuenJwNachtragDlg* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Jahreswertungsergebnis bearbeiten"));
            QCOMPARE(d->Label1->text(), QStringLiteral("Nr. 1  Schütze 1, Vorname"));
            QCOMPARE(d->RadioGroup1->title(), QStringLiteral("Anzeigefilter Luftgewehr Meister"));
            QCOMPARE(d->Label2->text(),
                     QStringLiteral("Ergebnis Jahreswertung Luftgewehr Meister:"));
            QVERIFY(!d->CheckBoxEgSp->isEnabled());
            QCOMPARE(eintraege(d->ComboBox1), (QStringList{"Januar", "Februar", "März"}));
            QCOMPARE(d->Edit1->text(), QStringLiteral("0"));
            klicke(d->RadioGroup1->button(2)); // only lists with a value
            QCOMPARE(eintraege(d->ComboBox1), QStringList{"März"});
            QCOMPARE(d->Edit1->text(), QStringLiteral("93"));
            QCOMPARE(d->Edit1->selectedText(), QStringLiteral("93"));
            QCOMPARE(ZintDat.JwNachtragSpalte, 2);
            klicke(d->RadioGroup1->button(1)); // only lists without one
            QCOMPARE(eintraege(d->ComboBox1), QStringList{"Januar"});
            QCOMPARE(ZintDat.JwNachtragSpalte, 0);
            tippe(d->Edit1, QStringLiteral("95"));
            klicke(d->OKBtn);
        });
        w.Bearbeiten1->trigger();
        QCOMPARE(wert(*m_dir, "Ze160101.erg", 1, 0), 95);
        QCOMPARE(w.Modell()->Text(0, 2), QStringLiteral("95"));

        // A filter that leaves no list: nothing to edit, OK disabled.
        w.ListView1->selectRow(2);
        imFenster<TQuenJwNachtragDlg>([&](TQuenJwNachtragDlg* d) {
            QCOMPARE(eintraege(d->ComboBox1), (QStringList{"Januar", "Februar", "März"}));
            klicke(d->RadioGroup1->button(2));
            QCOMPARE(d->ComboBox1->count(), 0);
            QVERIFY(!d->OKBtn->isEnabled());
            QVERIFY(!d->Edit1->isEnabled());
            klicke(d->CancelBtn);
        });
        w.Bearbeiten1->trigger();
        RegistriereFormular(&QuenJwNachtragDlg, nullptr);
        RegistriereFormular(&JwFsAnzeigeDlg, nullptr);
    }

    // A Teiler target shows its stored hundredths whole (OK on the shown text keeps
    // the value) and stores the typed text exactly; a list that cannot be written is
    // reported, the dialog stays open and the window shows nothing new.
    void editTeilerAndWriteError() {
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        fixture::JwListe("Ze160101.erg", "Januar").teiler(2, 12345, 1).schreibe(*m_dir);
        fixture::JwListe("Ze160201.erg", "Februar", fixture::kV0601)
            .teiler(2, 0, 1)
            .schreibe(*m_dir);
        SammleJwErgebnislisten();
        ZintDat.AktuelleScheibe = 1;
        ZintDat.NachtragTlnNr = 2;
        RecordingUi ui;
        TQuenJwNachtragDlg d;
        QVERIFY(zeigeAktiv(&d));
        QCOMPARE(d.Edit1->text(), QStringLiteral("123.45"));
        klicke(d.OKBtn);
        QCOMPARE(wert(*m_dir, "Ze160101.erg", 2, 1), 12345);
        ZintDat.NachtragTlnNr = 2;
        QVERIFY(zeigeAktiv(&d));
        d.ComboBox1->setCurrentIndex(1); // the older list can be edited here
        QCOMPARE(d.Edit1->text(), QStringLiteral("  0.00"));
        tippe(d.Edit1, QStringLiteral("1,15"));
        klicke(d.OKBtn);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(wert(*m_dir, "Ze160201.erg", 2, 1), 115);
        QCOMPARE(ZintDat.JwNachtragWert, 1.15);

        ZintDat.NachtragTlnNr = 2;
        QVERIFY(zeigeAktiv(&d));
        QFile::setPermissions(m_dir->file("Ze160101.erg"), QFile::ReadOwner);
        ZintDat.JwNachtragWert = 0;
        tippe(d.Edit1, QStringLiteral("12.5"));
        klicke(d.OKBtn);
        QFile::setPermissions(m_dir->file("Ze160101.erg"), QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(ui.texts(), QStringList{"Fehler beim Schreiben der Datei!"});
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
        QVERIFY(d.isVisible());
        QCOMPARE(wert(*m_dir, "Ze160101.erg", 2, 1), 12345);
        QCOMPARE(ZintDat.JwNachtragWert, 0.0);
        // An empty field changes nothing.
        tippe(d.Edit1, QString());
        klicke(d.OKBtn);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(wert(*m_dir, "Ze160101.erg", 2, 1), 12345);
    }

    // F12 of result entry: one row per used combination slot, green where the
    // period has a free place, disabled in the button colour where it has none;
    // each value goes into the first free list, empty and disabled fields store nothing.
    void supplementForCombinedTargets() {
        fixture::stammMitTeilnehmern(9);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        std::copy(std::begin(CnfDat.Scheiben), std::end(CnfDat.Scheiben),
                  std::begin(ErgKopf.Scheiben));
        for (_kombi& k : ErgKopf.Scheiben[0].Kombinationen)
            k.Scheibe = -1;
        ErgKopf.Scheiben[0].Kombinationen[1].Scheibe = 2; // Luftpistole Meister: full
        ErgKopf.Scheiben[0].Kombinationen[3].Scheibe = 1; // Luftgewehr Teiler: free
        fixture::JwListe a("Ze160101.erg", "Januar");
        a.wert(7, 90).saetze()[0].Bloecke[2].JwErgebnis = 80;
        a.saetze()[0].Bloecke[1].Teiler[0] = 3000;
        a.schreibe(*m_dir);
        fixture::JwListe b("Ze160201.erg", "Februar");
        b.wert(7, 0).saetze()[0].Bloecke[2].JwErgebnis = 81;
        b.schreibe(*m_dir);
        const QByteArray januar = m_dir->read("Ze160101.erg");
        ZintDat.EingabeScheibe = 0;
        ZintDat.NachtragTlnNr = 7;

        TQuenErgListXJwNachtragDlg d;
        QVERIFY(zeigeAktiv(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Nachtrag Jahreswertung"));
        QCOMPARE(d.LabelTln->text(), QStringLiteral("Nr. 7  Schütze 7, Vorname"));
        QCOMPARE(d.LabelHauptscheibe->text(), QStringLiteral("Luftgewehr Meister"));
        QCOMPARE(d.ZeitraumVon, 160101);
        QCOMPARE(d.ZeitraumBis, 161231);
        QVERIFY(d.Label1->text().contains(QStringLiteral("( 01.01.16 bis 31.12.16 )")));
        const QColor gruen(0x2D, 0xFF, 0x2D);
        QVERIFY(d.Edit1->isEnabled());
        QCOMPARE(d.Edit1->palette().color(QPalette::Base), gruen);
        QCOMPARE(d.LabelK1->text(), QStringLiteral("Luftpistole Meister"));
        QVERIFY(d.EditK1->isVisible());
        QVERIFY(!d.EditK1->isEnabled());
        QCOMPARE(d.EditK1->palette().color(QPalette::Base), d.palette().color(QPalette::Button));
        QCOMPARE(d.LabelK2->text(), QStringLiteral("Luftgewehr Teiler"));
        QVERIFY(d.EditK2->isEnabled());
        QCOMPARE(d.EditK2->palette().color(QPalette::Base), gruen);
        QVERIFY(!d.EditK3->isVisible());
        QCOMPARE(d.LabelK3->text(), QString());
        QVERIFY(d.OKBtn->isEnabled());
        QCOMPARE(fokus(), d.Edit1);

        felder({QStringLiteral("95")});
        QCOMPARE(fokus(), d.EditK2); // Enter skips the disabled row
        tippe(d.EditK2, QStringLiteral("123,45"));
        klicke(d.OKBtn);
        QVERIFY(!d.isVisible());
        QCOMPARE(m_dir->read("Ze160101.erg"), januar);
        QCOMPARE(wert(*m_dir, "Ze160201.erg", 7, 0), 95);
        QCOMPARE(wert(*m_dir, "Ze160201.erg", 7, 1), 12345);
        QCOMPARE(wert(*m_dir, "Ze160201.erg", 7, 2), 81);

        // Now every place is taken: nothing can be entered, OK stays disabled.
        ZintDat.NachtragTlnNr = 7;
        QVERIFY(zeigeAktiv(&d));
        QVERIFY(!d.Edit1->isEnabled());
        QVERIFY(!d.EditK1->isEnabled());
        QVERIFY(!d.EditK2->isEnabled());
        QVERIFY(!d.OKBtn->isEnabled());
        d.reject();
    }

    // Both dialogs are part of the program's windows and have their help topic.
    void helpTopics() {
        QVERIFY(QFile::exists(QStringLiteral(":/help/") + TQuenJwNachtragDlg::hilfeThema()));
        QVERIFY(
            QFile::exists(QStringLiteral(":/help/") + TQuenErgListXJwNachtragDlg::hilfeThema()));
    }

private:
    std::optional<TestFolder> m_dir;
    std::optional<FreshWindows> m_fenster;
};

QTEST_MAIN(TestJwNachtragFenster)
#include "tst_jwnachtragfenster.moc"
