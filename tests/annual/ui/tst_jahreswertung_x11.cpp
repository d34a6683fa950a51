// The annual ranking's export through Qt's own save dialog on an X display, the
// name typed and the type chosen as a person does (xdotool): a typed extension
// of any of the dialog's types stays, any other name gets the chosen type's, and
// the chosen type decides the writer.
#include "FreshGlobals.h"
#include "JwListen.h"
#include "ModalDriver.h"
#include "SaveDialogDriver.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "annual/JwAusgaben.h"
#include "annual/ui/QuenJahreswertung.h"
#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Each row opens the real QFileDialog and drives it through the X server with real key and mouse
// input. The row then checks which single file lands in the output folder and that its bytes match
// the writer of the chosen type.
class TestJahreswertungX11 : public QObject {
    Q_OBJECT
private slots:
    // A failure here stops every row of the class, and kSaveDialogTestsNeed is the text it
    // reports.
    void initTestCase() { QVERIFY2(saveDialogTestsCanRun(), kSaveDialogTestsNeed); }

    void typedNameAndType_data() {
        QTest::addColumn<QString>("typ"); // "" keeps the preset "Textdatei"
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("datei");
        // Index 1 is the type the dialog starts on, as the modal callback checks. In
        // exportEachType_data the same list pairs index 2 with .csv and index 3 with .dbf.
        const QStringList typen = JwDateitypen();
        QTest::newRow("liste mit Textdatei") << ""
                                             << "liste"
                                             << "liste.txt";
        // Keeping the starting text type, the upper-case .CSV stays as typed, and the file still
        // holds the text writer's bytes.
        QTest::newRow("liste.CSV mit Textdatei") << ""
                                                 << "liste.CSV"
                                                 << "liste.CSV";
        // .dbf is one of the dialog's own types, so the name stays liste.dbf. The chosen CSV type
        // still decides the writer, so a file named .dbf holds CSV bytes.
        QTest::newRow("liste.dbf mit csv-Datei") << typen[2] << "liste.dbf"
                                                 << "liste.dbf";
        // .doc is none of the dialog's types, so the chosen dBASE extension is appended, giving
        // liste.doc.dbf.
        QTest::newRow("fremde Endung mit Dbase") << typen[3] << "liste.doc"
                                                 << "liste.doc.dbf";
    }
    void typedNameAndType() {
        QFETCH(QString, typ);
        QFETCH(QString, getippt);
        QFETCH(QString, datei);
        TestFolder dir;
        FreshGlobals globals;
        fixture::stammMitTeilnehmern(3);
        fixture::setzeJwPeriode("01.01.16", "31.12.16");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("aus")));
        // The output folder is a fresh subfolder, so the entry list below can show that exactly
        // one file was written there.
        platform::toFeld(CnfDat.DatenpfadAusgaben, dir.file(QStringLiteral("aus")));
        fixture::JwListe("Ze160101.erg", "A").wert(1, 90).wert(2, 85).schreibe(dir);
        fixture::JwListe("Ze160102.erg", "B").wert(1, 92).wert(3, 80).schreibe(dir);
        TQuenJahreswertungDlg w;
        w.show();
        w.activateWindow();
        QVERIFY(waitUntilActive(&w));
        QTRY_VERIFY_WITH_TIMEOUT(w.AnsichtAktuell(), kFensterFristMs);

        RealFileDialogs ui;
        // The dialog is modal and blocks the click that opens it, so its handling must be
        // registered beforehand. The callback checks the preset name and type, then chooses the
        // type before typing the name.
        onNextModal([&](QWidget* fenster) {
            auto* dialog = qobject_cast<QFileDialog*>(fenster);
            QVERIFY(dialog);
            QCOMPARE(nameField(dialog), QStringLiteral("QuenJErg"));
            QCOMPARE(typeBox(dialog), JwDateitypen()[1]);
            if (!typ.isEmpty())
                chooseType(dialog, typ);
            typeName(dialog, getippt);
            QVERIFY(xKeys({QStringLiteral("Return")}));
        });
        // "Export" / "in Datei", clicked in the menu bar.
        QVERIFY(
            xClickAt(w.MainMenu1, w.MainMenu1->actionGeometry(w.Export1->menuAction()).center()));
        // The submenu must be open before its "in Datei" item has a geometry to click.
        QTRY_VERIFY_WITH_TIMEOUT(w.Export1->isVisible(), kFensterFristMs);
        QVERIFY(xClickAt(w.Export1, w.Export1->actionGeometry(w.inDatei1).center()));
        // Exactly one box is expected: the saved message, and no error.
        QTRY_COMPARE_WITH_TIMEOUT(ui.messages.size(), 1, kFensterFristMs);

        const QString pfad = dir.file(QStringLiteral("aus/") + datei);
        QCOMPARE(ui.messages.first(), savedMessage(pfad));
        QCOMPARE(QDir(dir.file(QStringLiteral("aus"))).entryList(QDir::Files), QStringList{datei});
        const TJwAusgabeDaten d = JwAusgabeDatenAusGlobalen();
        const QByteArray bytes = dir.read(QStringLiteral("aus/") + datei);
        // An empty row type means the preset type stayed. No row chooses HTML, so reaching that
        // case fails the row.
        switch (JwDateitypVonFilter(typ.isEmpty() ? JwDateitypen()[1] : typ).value()) {
        case JwDateityp::Text:
            QCOMPARE(bytes, platform::toWin1252(ErstelleJwText(d)));
            break;
        case JwDateityp::Csv:
            QCOMPARE(bytes, platform::toWin1252(ErstelleJwCsv(d)));
            break;
        case JwDateityp::Dbase:
            QCOMPARE(bytes, ErstelleJwDbf(d));
            break;
        case JwDateityp::Html:
            QFAIL("no row writes a page");
        }
        w.hide();
    }
};

// Real windows on an X display need a full QApplication, not a GUI-less one.
QTEST_MAIN(TestJahreswertungX11)
#include "tst_jahreswertung_x11.moc"
