// The master's export through Qt's own save dialog on an X display, typed and
// clicked as a person does (xdotool): the name keeps only the chosen type's own
// extension and gets it appended otherwise, and the dialog asks about the very
// file that is then written; Enter on one of the dialog's tool buttons does
// what its click does.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "SaveDialogDriver.h"
#include "TestFolder.h"
#include "XServerInput.h"
#include "admin/QuenStammTln.h"
#include "data/QuenStammDaten.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class TestStammTlnX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void typedPathInAnotherFolderTakesTheChosenType();
    void typedNameAndType_data();
    void typedNameAndType();
    void enterOnAToolButtonOfTheDialog_data();
    void enterOnAToolButtonOfTheDialog();

private:
    // Opens the master window, chooses "E&xport" with its key and runs `imDialog`
    // in the save dialog; returns once the window has shown its box.
    static void exportiere(RealFileDialogs& ui, const std::function<void(QFileDialog*)>& imDialog);
};

void TestStammTlnX11::exportiere(RealFileDialogs& ui,
                                 const std::function<void(QFileDialog*)>& imDialog) {
    TStammTlnDlg d;
    wennSichtbar(&d, [&] {
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            imDialog(dialog);
        });
        if (xKeys({QStringLiteral("alt+x")})) // "E&xport"
            QTRY_VERIFY_WITH_TIMEOUT(!ui.messages.isEmpty(), kFensterFristMs);
        d.done(QDialog::Rejected); // also when a step failed
    });
    d.exec();
}

void TestStammTlnX11::initTestCase() {
    QVERIFY2(saveDialogTestsCanRun(), kSaveDialogTestsNeed);
}

// The whole path of a file in a folder the dialog does not show, typed without an
// extension: with the preset CSV type the dialog asks about the CSV file (No);
// switched to dBASE it asks about the dBASE file, and that file is written.
void TestStammTlnX11::typedPathInAnotherFolderTakesTheChosenType() {
    TestFolder ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("dateien")));
    ordner.write(QStringLiteral("dateien/stamm_export.csv"), "alte csv");
    ordner.write(QStringLiteral("dateien/stamm_export.dbf"), "alte dbf");
    FreshWindows frisch;
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Adler, Anna"), 1));
    ZintDat.StammDbfPfad = ordner.file(QStringLiteral("QuenStammTln.dbf"));
    const QString ziel = ordner.file(QStringLiteral("dateien/stamm_export"));
    const QString csv = ziel + QStringLiteral(".csv");
    const QString dbf = ziel + QStringLiteral(".dbf");

    RealFileDialogs ui;
    QStringList fragen;
    exportiere(ui, [&](QFileDialog* dialog) {
        QCOMPARE(typeBox(dialog), QStringLiteral("csv-Dateii (*.csv)"));
        QVERIFY(dialog->directory() != QFileInfo(ziel).dir());
        typeName(dialog, ziel);
        answerNextQuestion(fragen, QMessageBox::No);
        QVERIFY(xKeys({QStringLiteral("Return")}));
        QTRY_COMPARE_WITH_TIMEOUT(fragen.size(), 1, kFensterFristMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), dialog, // No: it stays
                                  kFensterFristMs);
        chooseType(dialog, QStringLiteral("QuenTlnStamm(*.dbf)"));
        answerNextQuestion(fragen, QMessageBox::Yes);
        QVERIFY(xClick(acceptButton(dialog)));
        QTRY_COMPARE_WITH_TIMEOUT(fragen.size(), 2, kFensterFristMs);
    });
    if (QTest::currentTestFailed())
        return;

    QVERIFY(!QFile::exists(csv + QStringLiteral(".dbf")));
    QCOMPARE(ui.messages, QStringList{QStringLiteral("Meldung: %1\ngespeichert!").arg(dbf)});
    QCOMPARE(ordner.read(QStringLiteral("dateien/stamm_export.csv")), QByteArray("alte csv"));
    QVERIFY(WriteStammTln(2, ordner.file(QStringLiteral("vergleich.dbf"))));
    QCOMPARE(ordner.read(QStringLiteral("dateien/stamm_export.dbf")),
             ordner.read(QStringLiteral("vergleich.dbf")));
    // Each question named the file it was about, with its folder.
    QCOMPARE(fragen.size(), 2);
    QVERIFY2(fragen[0].contains(QDir::toNativeSeparators(csv)), qPrintable(fragen[0]));
    QVERIFY2(fragen[1].contains(QDir::toNativeSeparators(dbf)), qPrintable(fragen[1]));
}

// A name typed into the dialog with a type chosen there: the chosen type's own
// extension stays in any case of letters; any other name, one with the other
// type's extension included, gets it appended. The file of that name is written
// in the chosen type's format.
void TestStammTlnX11::typedNameAndType_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("datei");
    const QString csv = QStringLiteral("csv-Dateii (*.csv)");
    const QString dbf = QStringLiteral("QuenTlnStamm(*.dbf)");
    QTest::newRow("csv angehängt") << "liste" << csv << "liste.csv";
    QTest::newRow("CSV bleibt") << "liste.CSV" << csv << "liste.CSV";
    QTest::newRow("dbf mit csv-Typ") << "liste.dbf" << csv << "liste.dbf.csv";
    QTest::newRow("dbf angehängt") << "liste" << dbf << "liste.dbf";
    QTest::newRow("DbF bleibt") << "liste.DbF" << dbf << "liste.DbF";
    QTest::newRow("csv mit dbf-Typ") << "liste.csv" << dbf << "liste.csv.dbf";
}

void TestStammTlnX11::typedNameAndType() {
    QFETCH(QString, getippt);
    QFETCH(QString, typ);
    QFETCH(QString, datei);
    TestFolder ordner;
    QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("aus")));
    FreshWindows frisch;
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Adler, Anna"), 1));
    StammTln[2] = fixture::stammTln(fixture::Tln(2, QStringLiteral("Bauer, Bernd"), 0));
    ZintDat.StammDbfPfad = ordner.file(QStringLiteral("QuenStammTln.dbf"));

    RealFileDialogs ui;
    exportiere(ui, [&](QFileDialog* dialog) {
        chooseType(dialog, typ);
        typeName(dialog, ordner.file(QStringLiteral("aus/") + getippt));
        QVERIFY(xKeys({QStringLiteral("Return")}));
    });
    if (QTest::currentTestFailed())
        return;

    const QString pfad = ordner.file(QStringLiteral("aus/") + datei);
    QCOMPARE(ui.messages, QStringList{QStringLiteral("Meldung: %1\ngespeichert!").arg(pfad)});
    QCOMPARE(QDir(ordner.file(QStringLiteral("aus"))).entryList(QDir::Files), QStringList{datei});
    const int art = typ.contains(QStringLiteral("*.csv")) ? 1 : 2;
    QVERIFY(WriteStammTln(art, ordner.file(QStringLiteral("vergleich"))));
    QCOMPARE(ordner.read(QStringLiteral("aus/") + datei), ordner.read(QStringLiteral("vergleich")));
}

void TestStammTlnX11::enterOnAToolButtonOfTheDialog_data() {
    QTest::addColumn<QString>("knopf"); // the dialog's tool button, by its object name
    QTest::newRow("Neuen Ordner erstellen") << "newFolderButton";
    QTest::newRow("Übergeordnetes Verzeichnis") << "toParentButton";
    QTest::newRow("Details") << "detailModeButton";
    QTest::newRow("Liste") << "listModeButton";
}

// In the save dialog of the export the scorer tabs from the name to one of the
// dialog's tool buttons and presses Enter: the button does what its click does
// (a new folder, the folder above, the view as details or as a list), the
// dialog stays open, and nothing is written.
void TestStammTlnX11::enterOnAToolButtonOfTheDialog() {
    QFETCH(QString, knopf);
    constexpr int kWirkungMs = 3000; // what a click does, the dialog has done by then
    TestFolder ordner;
    FreshWindows frisch;
    StammTln[1] = fixture::stammTln(fixture::Tln(1, QStringLiteral("Adler, Anna"), 1));
    ZintDat.StammDbfPfad = ordner.file(QStringLiteral("QuenStammTln.dbf"));

    RealFileDialogs ui;
    TStammTlnDlg d;
    bool geprueft = false;
    bool beendet = false;
    wennSichtbar(&d, [&] {
        onNextModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            // The scorer cancels the export in the end, also when a step failed.
            const auto abbrechen = qScopeGuard([&] {
                beendet = true;
                if (dlg && dlg->isVisible())
                    dlg->reject();
            });
            QVERIFY(dlg);
            QVERIFY(QTest::qWaitForWindowExposed(dlg, kFensterFristMs));
            dlg->setDirectory(ordner.path()); // where the export would go
            const QDir start = dlg->directory();
            auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* ziel = dlg->findChild<QToolButton*>(knopf);
            QVERIFY(name && ziel && ziel->isEnabled());
            if (knopf == "listModeButton") { // the details shown first
                QVERIFY(xClick(dlg->findChild<QToolButton*>(QStringLiteral("detailModeButton"))));
                QTRY_COMPARE_WITH_TIMEOUT(dlg->viewMode(), QFileDialog::Detail, kFensterFristMs);
            }
            QVERIFY(xClick(name));
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), name, kFensterFristMs);
            QVERIFY(xType(QStringLiteral("stamm_export")));
            QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("stamm_export"),
                                      kFensterFristMs);
            for (int i = 0; i < 30 && QApplication::focusWidget() != ziel; ++i) {
                QWidget* vorher = QApplication::focusWidget();
                QVERIFY(xKeys({QStringLiteral("Tab")}));
                QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() != vorher, kFensterFristMs);
            }
            QCOMPARE(QApplication::focusWidget(), ziel);
            QVERIFY(xKeys({QStringLiteral("Return")}));
            if (knopf == "newFolderButton")
                QTRY_COMPARE_WITH_TIMEOUT(
                    QDir(start.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1,
                    kWirkungMs);
            else if (knopf == "toParentButton")
                QTRY_COMPARE_WITH_TIMEOUT(dlg->directory().absolutePath(),
                                          QFileInfo(start.absolutePath()).absolutePath(),
                                          kWirkungMs);
            else
                QTRY_COMPARE_WITH_TIMEOUT(dlg->viewMode(),
                                          knopf == "detailModeButton" ? QFileDialog::Detail
                                                                      : QFileDialog::List,
                                          kWirkungMs);
            QTest::qWait(200); // what else Enter would do, it has done by now
            QVERIFY(dlg->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), dlg);
            geprueft = true;
        });
        if (xKeys({QStringLiteral("alt+x")})) // "E&xport"
            QTRY_VERIFY_WITH_TIMEOUT(beendet && QApplication::activeModalWidget() == &d,
                                     4 * kFensterFristMs);
        d.done(QDialog::Rejected); // also when a step failed
    });
    d.exec();
    QVERIFY(geprueft);
    // Nothing was exported: no file beside the master's folder contents, no box.
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(ui.messages, QStringList());
}

QTEST_MAIN(TestStammTlnX11)
#include "tst_stammtln_x11.moc"
