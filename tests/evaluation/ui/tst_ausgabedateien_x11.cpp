// The files of the sorted output and of the complete output through Qt's own
// save dialog on an X display, the name typed and the type chosen as a person
// does (xdotool): a typed extension of any of the dialog's types stays whatever
// type is chosen, and the name's ending chooses the writer; a change of the type
// renames only what the dialog itself proposed.
#include "FensterBedienung.h"
#include "ListenFixture.h"
#include "SaveDialogDriver.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "evaluation/SortedOutput.h"
#include "evaluation/ui/QuenErgListXDruckAll.h"
#include "evaluation/ui/QuenErgListXSortAusgb.h"
#include "platform/Clock.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

class TestAusgabedateienX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(saveDialogTestsCanRun(), kSaveDialogTestsNeed); }
    void init() {
        m_ordner = std::make_unique<TestFolder>();
        platform::setClockForTests(QDateTime(QDate(2024, 3, 9), QTime(19, 5)));
        QVERIFY(BaueVereinsabendDatei(m_ordner->file(QStringLiteral("Ze240309.erg")), m_v));
        CnfDat.VereinsnameAnzeigen = 1;
        QVERIFY(QDir(m_ordner->path()).mkdir(QStringLiteral("aus")));
        platform::toFeld(CnfDat.DatenpfadAusgaben, m_ordner->file(QStringLiteral("aus")));
    }
    void cleanup() {
        m_ordner.reset();
        platform::setClockForTests(std::nullopt);
    }

    // The sorted output: the name's ending chooses the writer, the chosen type
    // gives its extension to a name without one.
    void sortedOutput_data() {
        QTest::addColumn<QString>("typVorher"); // chosen before typing ("" keeps HTML)
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("typNachher"); // chosen after typing ("" none)
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("art");
        const QString text = QStringLiteral("Textdatei(*.txt)");
        const QString dbf = QStringLiteral("Dbase-Datei(*.dbf)");
        QTest::newRow("LISTE.DBF mit HTML-Typ") << ""
                                                << "LISTE.DBF"
                                                << ""
                                                << "LISTE.DBF" << int(SortedFileKind::Dbase);
        QTest::newRow("liste mit Textdatei") << text << "liste"
                                             << ""
                                             << "liste.txt" << int(SortedFileKind::Text);
        QTest::newRow("Typ nach getippter Endung gewechselt")
            << ""
            << "LISTE.DBF" << text << "LISTE.DBF" << int(SortedFileKind::Dbase);
        QTest::newRow("Typ nach Namen ohne Endung gewechselt")
            << ""
            << "liste" << dbf << "liste.dbf" << int(SortedFileKind::Dbase);
    }
    void sortedOutput() {
        QFETCH(QString, typVorher);
        QFETCH(QString, getippt);
        QFETCH(QString, typNachher);
        QFETCH(QString, datei);
        QFETCH(int, art);
        RealFileDialogs ui;
        TQuenErgListXSortAusgbDlg f;
        ZintDat.Wertungsart = 0;
        ZintDat.AktuelleScheibe = m_v.luftgewehr;
        QVERIFY(zeigeAktivX(f));
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Ergebnisse speichern unter"));
            QCOMPARE(nameField(dialog), QStringLiteral("QuenErg"));
            if (!typVorher.isEmpty())
                chooseType(dialog, typVorher);
            typeName(dialog, getippt);
            if (!typNachher.isEmpty()) {
                chooseType(dialog, typNachher);
                QCOMPARE(nameField(dialog), getippt); // what was typed stays
            }
            QVERIFY(xClick(acceptButton(dialog)));
        });
        QVERIFY(waehleInDatei(f));
        QTRY_COMPARE_WITH_TIMEOUT(ui.messages.size(), 1, kFensterFristMs);

        const QString pfad = m_ordner->file(QStringLiteral("aus/") + datei);
        QCOMPARE(ui.messages.first(), savedMessage(pfad));
        QCOMPARE(QDir(m_ordner->file(QStringLiteral("aus"))).entryList(QDir::Files),
                 QStringList{datei});
        const QString vergleich = m_ordner->file(QStringLiteral("vergleich"));
        switch (SortedFileKind(art)) {
        case SortedFileKind::Dbase:
            QCOMPARE(f.DbfDateiSpeichern(vergleich), 1);
            // dBASE III: version 3, then the date of writing 2024-03-09.
            QCOMPARE(m_ordner->read(QStringLiteral("aus/") + datei).left(4),
                     QByteArray("\x03\x18\x03\x09", 4));
            break;
        case SortedFileKind::Text:
            QCOMPARE(f.TextdateiSpeichern(vergleich), 1);
            break;
        default:
            QFAIL("no row writes another kind");
        }
        QCOMPARE(m_ordner->read(QStringLiteral("aus/") + datei),
                 m_ordner->read(QStringLiteral("vergleich")));
    }

    // The dialog's own proposal follows the type: "QuenErg" with the HTML type
    // asks about QuenErg.html; after "Nein" and the dBASE type it writes
    // QuenErg.dbf, and QuenErg.html stays as it was.
    void proposalFollowsTheType() {
        m_ordner->write(QStringLiteral("aus/QuenErg.html"), "alte Seite");
        RealFileDialogs ui;
        TQuenErgListXSortAusgbDlg f;
        ZintDat.Wertungsart = 0;
        ZintDat.AktuelleScheibe = m_v.luftgewehr;
        QVERIFY(zeigeAktivX(f));
        QStringList fragen;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog, kFensterFristMs));
            answerNextQuestion(fragen, QMessageBox::No);
            QVERIFY(xClick(acceptButton(dialog)));
            QTRY_COMPARE_WITH_TIMEOUT(fragen.size(), 1, kFensterFristMs);
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), dialog, // No: it stays
                                      kFensterFristMs);
            chooseType(dialog, QStringLiteral("Dbase-Datei(*.dbf)"));
            QVERIFY(xClick(acceptButton(dialog)));
        });
        QVERIFY(waehleInDatei(f));
        QTRY_COMPARE_WITH_TIMEOUT(ui.messages.size(), 1, kFensterFristMs);

        const QString html = m_ordner->file(QStringLiteral("aus/QuenErg.html"));
        const QString dbf = m_ordner->file(QStringLiteral("aus/QuenErg.dbf"));
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen[0].contains(QDir::toNativeSeparators(html)), qPrintable(fragen[0]));
        QCOMPARE(ui.messages.first(), savedMessage(dbf));
        QCOMPARE(m_ordner->read(QStringLiteral("aus/QuenErg.html")), QByteArray("alte Seite"));
        QCOMPARE(f.DbfDateiSpeichern(m_ordner->file(QStringLiteral("vergleich.dbf"))), 1);
        QCOMPARE(m_ordner->read(QStringLiteral("aus/QuenErg.dbf")),
                 m_ordner->read(QStringLiteral("vergleich.dbf")));
    }

    // The complete output: "x.csv" typed with the preset "Textdatei" is written
    // as CSV; the overwrite question names that file, and x.txt stays untouched.
    void completeOutputCsvWithTextType() {
        _druckprofil& p = CnfDat.Druckprofile[0];
        platform::toFeld(p.Profilname, QStringLiteral("Verein"));
        p.Klassen[m_v.luftgewehr][0] = 1;
        p.Klassen[m_v.luftgewehr][2] = 1;
        ZintDat.AktuellesDruckprofil = 0;
        ZintDat.AktuelleScheibe = m_v.luftgewehr;
        m_ordner->write(QStringLiteral("aus/x.csv"), "alte csv");
        m_ordner->write(QStringLiteral("aus/x.txt"), "alter Text");
        RealFileDialogs ui;
        TQuenErgListXDruckAllDlg f;
        QVERIFY(zeigeAktivX(f));
        QStringList fragen;
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            QCOMPARE(typeBox(dialog), QStringLiteral("Textdatei(*.txt)"));
            typeName(dialog, QStringLiteral("x.csv"));
            answerNextQuestion(fragen, QMessageBox::Yes);
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        QVERIFY(xClick(f.DateiButton));
        QTRY_COMPARE_WITH_TIMEOUT(ui.messages.size(), 1, kFensterFristMs);

        const QString csv = m_ordner->file(QStringLiteral("aus/x.csv"));
        QCOMPARE(fragen.size(), 1);
        QVERIFY2(fragen[0].contains(QDir::toNativeSeparators(csv)), qPrintable(fragen[0]));
        QCOMPARE(ui.messages.first(), savedMessage(csv));
        QCOMPARE(m_ordner->read(QStringLiteral("aus/x.txt")), QByteArray("alter Text"));
        QCOMPARE(f.KomplettausgabeCsvSpeichern(m_ordner->file(QStringLiteral("vergleich.csv"))), 1);
        const QByteArray geschrieben = m_ordner->read(QStringLiteral("aus/x.csv"));
        QCOMPARE(geschrieben, m_ordner->read(QStringLiteral("vergleich.csv")));
        // CSV: fields separated by ";", lines ending in CR alone.
        QVERIFY(geschrieben.contains(";Ringe\r"));
        QVERIFY(!geschrieben.contains("\r\n"));
        f.hide();
    }

private:
    // On an X display without a window manager a shown window becomes the
    // active one when it asks to.
    static bool zeigeAktivX(QWidget& f) {
        f.show();
        f.activateWindow();
        return waitUntilActive(&f);
    }
    // "Export" / "in Datei" of the sorted output, clicked in its menu bar.
    bool waehleInDatei(TQuenErgListXSortAusgbDlg& f) {
        QMenuBar* leiste = f.MainMenu1;
        if (!xClickAt(leiste, leiste->actionGeometry(f.Export1->menuAction()).center()))
            return false;
        if (!QTest::qWaitFor([&] { return f.Export1->isVisible(); }, kFensterFristMs))
            return false;
        return xClickAt(f.Export1, f.Export1->actionGeometry(f.Datei1).center());
    }

    std::unique_ptr<TestFolder> m_ordner;
    Vereinsabend m_v{};
};

QTEST_MAIN(TestAusgabedateienX11)
#include "tst_ausgabedateien_x11.moc"
