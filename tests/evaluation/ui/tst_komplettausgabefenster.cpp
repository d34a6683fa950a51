// The complete output window: the profile in the controls, the "Alle" boxes,
// the class marks per target, the clamps shown on leaving a field, the names
// dialog, and the header written when the window closes.
#include "FensterBedienung.h"
#include "ListenFixture.h"
#include "ModalDriver.h"
#include "PdfLesen.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "data/QuenAusgabeHilfen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/ui/QuenErgListXDruckAll.h"
#include "evaluation/ui/QuenErgListXDruckProfilNamen.h"
#include "forms/QuenForms.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestKomplettausgabeFenster : public QObject {
    Q_OBJECT
private slots:
    void init() {
        m_ordner = std::make_unique<TestFolder>();
        QVERIFY(BaueVereinsabendDatei(m_ordner->file(QStringLiteral("Ze240309.erg")), m_v));
        _druckprofil& p = CnfDat.Druckprofile[0];
        platform::toFeld(p.Profilname, QStringLiteral("Verein"));
        p.RingTeilnehmer = 5;
        p.RingErgebnisse = 3;
        p.TeilerTeilnehmer = 2;
        p.TeilerErgebnisse = 1;
        p.Klassen[m_v.luftgewehr][0] = 1;
        p.Klassen[m_v.luftgewehr][2] = 1;
        p.KlassenGemeinsam[m_v.luftgewehr] = 1;
        platform::toFeld(CnfDat.Druckprofile[1].Profilname, QStringLiteral("Zweites"));
        ZintDat.AktuellesDruckprofil = 0;
        ZintDat.AktuelleScheibe = m_v.luftgewehr;
        m_fenster = std::make_unique<TQuenErgListXDruckAllDlg>();
        QVERIFY(zeigeAktiv(m_fenster.get()));
    }
    void cleanup() {
        if (m_fenster)
            m_fenster->hide();
        m_fenster.reset();
        m_ordner.reset();
    }

    void profileShown() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        QCOMPARE(f.windowTitle(), QStringLiteral("Ausgabe aller Ergebnisse sortiert Vereinsabend"));
        QCOMPARE(f.ComboBoxProfil->count(), 2);
        QCOMPARE(f.MaskEditTlnRKl->text(), QStringLiteral("5"));
        QCOMPARE(auswahl(f.ListBoxKlassen), (QList<int>{0, 2}));
        QCOMPARE(f.RadioGroupAmK->itemIndex(), 1);
        QVERIFY(f.RadioGroupAmK->isEnabled());
        QVERIFY(f.RadioGroupAmK->title().endsWith(QStringLiteral("Luftgewehr")));
        f.grab().save(QDir(testOutputDir()).filePath(QStringLiteral("komplettausgabe.png")));
    }

    // Checking "Alle" empties and disables the field; unchecking shows the
    // stored number, not what was typed last.
    void allShowsTheStoredNumber() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        f.MaskEditErgRKl->setFocus();
        tippe(f.MaskEditErgRKl, QStringLiteral("7"));
        klicke(f.CheckBoxAllRErg);
        QVERIFY(!f.MaskEditErgRKl->isEnabled());
        QCOMPARE(f.MaskEditErgRKl->text(), QString());
        QCOMPARE(CnfDat.Druckprofile[0].RingErgebnisse, 7); // taken over on leaving the field
        CnfDat.Druckprofile[0].RingErgebnisse = 4;
        klicke(f.CheckBoxAllRErg);
        QVERIFY(f.MaskEditErgRKl->isEnabled());
        QCOMPARE(f.MaskEditErgRKl->text(), QStringLiteral("4"));
    }

    // Leaving a number field stores and shows the clamped value.
    void clampOnLeaving() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        f.MaskEditErgTKl->setFocus();
        tippe(f.MaskEditErgTKl, QStringLiteral("7"));
        f.MaskEditTlnTKl->setFocus();
        QCOMPARE(f.MaskEditErgTKl->text(), QStringLiteral("3"));
        QCOMPARE(CnfDat.Druckprofile[0].TeilerErgebnisse, 3);
    }

    // Another target keeps the class marks and the grouping of the one left.
    void targetClickKeepsClasses() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        klicke(f.ListBoxKlassen, 1); // Damenklasse too
        klicke(f.ListBoxAllScheiben, m_v.teiler);
        QCOMPARE(auswahl(f.ListBoxKlassen), QList<int>{});
        QVERIFY(!f.RadioGroupAmK->isEnabled());
        const uint8_t* zeile = CnfDat.Druckprofile[0].Klassen[m_v.luftgewehr];
        QCOMPARE(QList<int>(zeile, zeile + 4), (QList<int>{1, 1, 1, 0}));
        QCOMPARE(CnfDat.Druckprofile[0].KlassenGemeinsam[m_v.luftgewehr], 1);
        klicke(f.ListBoxAllScheiben, m_v.luftgewehr);
        QCOMPARE(auswahl(f.ListBoxKlassen), (QList<int>{0, 1, 2}));
    }

    // The names dialog takes the controls over first, so nothing typed is lost.
    void profileNamesLoseNothing() {
        TQuenListXEinstProfilNamenDlg namen;
        RegistriereFormular(&QuenListXEinstProfilNamenDlg, &namen);
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        klicke(f.CheckBox1);
        onNextModal([](QWidget* w) {
            auto* d = qobject_cast<TQuenListXEinstProfilNamenDlg*>(w);
            QVERIFY(d);
            QCOMPARE(d->Edit2->text(), QStringLiteral("Zweites"));
            tippe(d->Edit1, QString());
            klicke(d->OKBtn);
        });
        f.Profilnamen1->trigger();
        RegistriereFormular(&QuenListXEinstProfilNamenDlg, nullptr);
        QCOMPARE(platform::fromFeld(CnfDat.Druckprofile[0].Profilname), QStringLiteral("Zweites"));
        QCOMPARE(platform::fromFeld(CnfDat.Druckprofile[1].Profilname), QString());
        QCOMPARE(f.ComboBoxProfil->count(), 1);
        QCOMPARE(f.ComboBoxProfil->currentText(), QStringLiteral("Zweites"));
    }

    // The clipboard gets the text; closing writes the header.
    void clipboardAndClose() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        klicke(f.ZAButton);
        QVERIFY(QGuiApplication::clipboard()->text().contains(
            QStringLiteral("\r\nLuftgewehr\r\nSchützenklasse + Jugend: (2) \r\n")));
        ErgKopf.Namensfolge = 1;
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(!f.isVisible());
        QCOMPARE(static_cast<uint8_t>(m_ordner->read(QStringLiteral("Ze240309.erg")).at(40)), 1);
    }

    // A name without an extension takes that of the chosen file type; a type
    // that is none of them writes nothing and says so.
    void exportByType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("datei"); // "" for nothing written
        QTest::newRow("HTML") << "Hypertext Markup Language(*.html)"
                              << "aus.html";
        QTest::newRow("Text") << "Textdatei(*.txt)"
                              << "aus.txt";
        QTest::newRow("CSV") << "CSV-Datei (*.csv)"
                             << "aus.csv";
        QTest::newRow("unbekannt") << "Alle Dateien (*)"
                                   << "";
    }
    void exportByType() {
        QFETCH(QString, filter);
        QFETCH(QString, datei);
        RecordingUi ui;
        ui.fileNames << m_ordner->file(QStringLiteral("aus"));
        ui.selectedFilters << filter;
        klicke(m_fenster->DateiButton);
        const QStringList dateien =
            QDir(m_ordner->path()).entryList({QStringLiteral("aus*")}, QDir::Files);
        if (datei.isEmpty()) {
            QCOMPARE(dateien, QStringList());
            QCOMPARE(ui.texts(), QStringList{UnbekannterDateitypText(filter)});
        } else {
            QCOMPARE(dateien, QStringList{datei});
            QCOMPARE(ui.messages.value(0).title, QStringLiteral("Info"));
        }
    }

    // The arrow keys move to another target as a click does: the class list
    // shows its row, and the marks made next are stored for it.
    void arrowKeysChooseTarget() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        QCOMPARE(f.ListBoxAllScheiben->currentRow(), m_v.luftgewehr);
        f.ListBoxAllScheiben->setFocus();
        QTest::keyClick(f.ListBoxAllScheiben, Qt::Key_Down);
        QCOMPARE(f.ListBoxAllScheiben->currentRow(), m_v.luftgewehr + 1);
        QCOMPARE(f.LetzteScheibe, m_v.luftgewehr + 1);
        QCOMPARE(auswahl(f.ListBoxKlassen), QList<int>{});
        QVERIFY(f.RadioGroupAmK->title().endsWith(QStringLiteral("Luftgewehr Zehntel")));
        klicke(f.ListBoxKlassen, 2);
        klicke(f.ListBoxAllScheiben, m_v.luftgewehr);
        const _druckprofil& p = CnfDat.Druckprofile[0];
        QCOMPARE(QList<int>(p.Klassen[m_v.luftgewehr + 1], p.Klassen[m_v.luftgewehr + 1] + 3),
                 (QList<int>{0, 0, 1}));
        QCOMPARE(QList<int>(p.Klassen[m_v.luftgewehr], p.Klassen[m_v.luftgewehr] + 3),
                 (QList<int>{1, 0, 1}));
    }

    // A print into a file that cannot be written is reported; the header is
    // written all the same.
    void printFailureReported() {
        TQuenErgListXDruckAllDlg& f = *m_fenster;
        RecordingUi ui;
        QDir(m_ordner->path()).mkdir(QStringLiteral("belegt.pdf"));
        druckeInPdf(m_ordner->file(QStringLiteral("belegt.pdf")));
        ErgKopf.Namensfolge = 1;
        klicke(f.DruckenBtn);
        QCOMPARE(ui.printDialogs, 1);
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("Fehler beim Schreiben der Datei")});
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
        QCOMPARE(static_cast<uint8_t>(m_ordner->read(QStringLiteral("Ze240309.erg")).at(40)), 1);
        druckeInPdf(m_ordner->file(QStringLiteral("liste.pdf")));
        klicke(f.DruckenBtn);
        QCOMPARE(ui.messages.size(), 1);
        QVERIFY(pdfSeiten(m_ordner->file(QStringLiteral("liste.pdf")))
                    .value(0)
                    .contains(QStringLiteral("Ergebnisliste Vereinsabend")));
    }

private:
    std::unique_ptr<TestFolder> m_ordner;
    std::unique_ptr<TQuenErgListXDruckAllDlg> m_fenster;
    Vereinsabend m_v{};
};

QTEST_MAIN(TestKomplettausgabeFenster)
#include "tst_komplettausgabefenster.moc"
