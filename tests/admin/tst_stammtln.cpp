// The participants master window and the class names dialog, driven offscreen.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "GeschlechtFaelle.h"
#include "ListenBuilder.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenEinstLKlassen.h"
#include "admin/QuenStammTln.h"
#include "admin/QuenTlnLogik.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"

#include "platform/RadioGroup.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>
#include <cstring>
#include <optional>

using fixture::Tln;

// Each test starts from init with a fresh folder, fresh windows and a master holding participants
// 1, 2 and 5; the window is driven with F4 for a new entry, F5 to edit and F6 to save, as the
// tests below use them.
class TestStammTln : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
private slots:
    void init();
    void cleanup() { m_dir.reset(); }
    void newEntryTakesLowestFreeNumberAndClub();
    void typingAnExistingNumberShowsHim();
    void savingUnderAChangedNumberKeepsBoth();
    void removing_data();
    void removing();
    void removingWithoutSelectionDoesNothing();
    void emptyNumberIsRefused_data();
    void emptyNumberIsRefused();
    void sexByteKeptAsStored_data();
    void sexByteKeptAsStored();
    void listNeverScrollsSideways();
    void savingUnderATakenNumberInTheFieldKeepsHim();
    void fullMasterRefusesANewEntry();
    void failedWriteIsReported();
    void controlsFollowTheSettings();
    void emptyMaster();
    void birthDateKeys_data();
    void birthDateKeys();
    void exportFileName_data();
    void exportFileName();
    void exportWritesChosenFormat();
    void import_data();
    void import();
    void classNames_data();
    void classNames();
    void classNamesCancelChangesNothing();

private:
    // QVERIFY returns only from this helper, so a window that never becomes active is recorded as
    // a failure while the calling test goes on.
    void zeigen(QDialog& d) {
        d.show();
        QVERIFY(waitUntilActive(&d));
    }
    // The master as it is on disk.
    _tln2 ausDatei(int nr) {
        const TStammTabelle vorher = StammTln;
        ResetStammTln();
        ReadStammTlnDbf(ZintDat.StammDbfPfad);
        const _tln2 t = StammTln[nr];
        StammTln = vorher;
        return t;
    }
    std::unique_ptr<TestFolder> m_dir;
};

void TestStammTln::init() {
    m_dir.reset(); // the old folder restores the current directory first
    m_dir = std::make_unique<TestFolder>();
    m_frisch.emplace();
    // The club field is shown, and "SV Test" is the club a new entry gets, as the first test below
    // checks.
    CnfDat.VereinsnameAnzeigen = 1;
    ZintDat.AnwenderNameKopie = QStringLiteral("SV Test");
    // Numbers 1, 2 and 5 are taken, so 3 is the lowest free number.
    StammTln[1] = fixture::stammTln(Tln(1, "Adler, Anna", 1).mitVerein("SV A").mitKlasse(1));
    StammTln[2] = fixture::stammTln(Tln(2, "Berg, Bernd").mitVerein("SV B").mitKlasse(2));
    StammTln[5] = fixture::stammTln(Tln(5, "Ernst, Emil").mitAdresse("Weg 1", "12345", "Ort"));
}

void TestStammTln::newEntryTakesLowestFreeNumberAndClub() {
    RecordingUi ui;
    TStammTlnDlg d;
    zeigen(d);
    QCOMPARE(d.EditName->text(), QStringLiteral("Adler, Anna")); // first row shown
    // F4 proposes 3, the lowest number not in {1, 2, 5}, and the program's club; the name of the
    // row shown stays in the field.
    QTest::keyClick(&d, Qt::Key_F4);
    QCOMPARE(d.MaskEditSNr->text(), QStringLiteral("3"));
    QCOMPARE(d.EditVerein->text(), QStringLiteral("SV Test"));
    QCOMPARE(d.EditName->text(), QStringLiteral("Adler, Anna")); // kept, not cleared
    QVERIFY(d.EditName->isEnabled());
    d.EditName->setFocus();
    d.EditName->clear();
    // The first letter goes through the key path and the rest, with its umlaut, is inserted, so
    // the stored name has to keep the umlaut both in memory and after a round trip through the
    // file.
    QTest::keyClicks(d.EditName, QStringLiteral("C"));
    d.EditName->insert(QStringLiteral("äsar, Carl"));
    // Saving adds the row, selects it and locks the fields again.
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(StammTln[3].TlnNr, 3);
    QCOMPARE(platform::fromFeld(StammTln[3].Name), QStringLiteral("Cäsar, Carl"));
    QCOMPARE(d.ListView1->topLevelItemCount(), 4);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("3"));
    QVERIFY(!d.EditName->isEnabled());
    const _tln2 gelesen = ausDatei(3);
    QCOMPARE(platform::fromFeld(gelesen.Name), QStringLiteral("Cäsar, Carl"));
    QCOMPARE(platform::fromFeld(gelesen.Verein), QStringLiteral("SV Test"));
    QVERIFY(ui.messages.isEmpty());
}

void TestStammTln::typingAnExistingNumberShowsHim() {
    TStammTlnDlg d;
    zeigen(d);
    // In edit mode, typing an existing number and then leaving the field loads that participant
    // into the fields and selects his row.
    QTest::keyClick(&d, Qt::Key_F5);
    d.MaskEditSNr->setFocus();
    d.MaskEditSNr->selectAll();
    QTest::keyClicks(d.MaskEditSNr, QStringLiteral("5"));
    d.EditName->setFocus(); // leaving the number field
    QCOMPARE(d.EditName->text(), QStringLiteral("Ernst, Emil"));
    QCOMPARE(d.EditStr->text(), QStringLiteral("Weg 1"));
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("5"));
}

void TestStammTln::savingUnderAChangedNumberKeepsBoth() {
    RecordingUi ui;
    TStammTlnDlg d;
    zeigen(d);
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(1)); // participant 2
    QCOMPARE(d.EditName->text(), QStringLiteral("Berg, Bernd"));
    // Saving participant 2 under number 7 writes a copy, class included, and leaves 2 in place,
    // both in memory and in the file.
    QTest::mouseClick(d.ButtonBearbeiten, Qt::LeftButton);
    d.MaskEditSNr->setText(QStringLiteral("7"));
    QTest::mouseClick(d.ButtonSpeichern, Qt::LeftButton);
    QCOMPARE(platform::fromFeld(StammTln[2].Name), QStringLiteral("Berg, Bernd"));
    QCOMPARE(platform::fromFeld(StammTln[7].Name), QStringLiteral("Berg, Bernd"));
    QCOMPARE(int(StammTln[7].Klasse), 2);
    QCOMPARE(ausDatei(7).TlnNr, 7);
    QCOMPARE(ausDatei(2).TlnNr, 2);
}

void TestStammTln::removing_data() {
    QTest::addColumn<int>("zeile");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<int>("entfernt"); // number removed, 0 = none
    QTest::addColumn<QString>("danachGewaehlt");
    // The rows are ordered 1, 2, 5. Removing row 2 (participant 5) selects the new last row, 2;
    // removing row 1 (participant 2) selects its successor, 5; Cancel keeps three rows with 5
    // selected.
    QTest::newRow("last row selects the new last row")
        << 2 << int(platform::Answer::Ok) << 5 << "2";
    QTest::newRow("middle row selects its successor") << 1 << int(platform::Answer::Ok) << 2 << "5";
    QTest::newRow("cancel keeps him") << 2 << int(platform::Answer::Cancel) << 0 << "5";
}

void TestStammTln::removing() {
    QFETCH(int, zeile);
    QFETCH(int, antwort);
    QFETCH(int, entfernt);
    QFETCH(QString, danachGewaehlt);
    RecordingUi ui;
    // The one queued answer is consumed by the confirmation box.
    ui.answers << platform::Answer(antwort);
    TStammTlnDlg d;
    zeigen(d);
    QVERIFY(d.ButtonEntfernen->isEnabled());
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(zeile));
    QTest::mouseClick(d.ButtonBearbeiten, Qt::LeftButton);
    QTest::mouseClick(d.ButtonEntfernen, Qt::LeftButton);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, QStringLiteral("Stamm-Teilnehmer entfernen"));
    QVERIFY(ui.messages[0].text.startsWith(QStringLiteral("\nNr: ")));
    QVERIFY(ui.messages[0].text.endsWith(QStringLiteral("\nwirklich entfernen?")));
    QCOMPARE(d.ListView1->topLevelItemCount(), entfernt ? 2 : 3);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), danachGewaehlt);
    QVERIFY(!d.EditName->isEnabled());
    if (entfernt) {
        // A removed participant is marked with number -1, both in the table and in the rewritten
        // file.
        QCOMPARE(StammTln[entfernt].TlnNr, -1);
        QCOMPARE(ausDatei(entfernt).TlnNr, -1);
    }
}

void TestStammTln::removingWithoutSelectionDoesNothing() {
    RecordingUi ui;
    TStammTlnDlg d;
    zeigen(d);
    // With no row selected, Remove asks nothing and removes nothing.
    d.ListView1->clearSelection();
    QTest::mouseClick(d.ButtonEntfernen, Qt::LeftButton);
    QVERIFY(ui.messages.isEmpty());
    QCOMPARE(StammTln[1].TlnNr, 1);
}

void TestStammTln::emptyNumberIsRefused_data() {
    QTest::addColumn<bool>("leer"); // an empty master: no number is shown at all
    QTest::newRow("number field emptied while editing") << false;
    QTest::newRow("empty master, browsing") << true;
}

void TestStammTln::emptyNumberIsRefused() {
    QFETCH(bool, leer);
    RecordingUi ui;
    // Freeing number 1 makes it the number F4 proposes; the test then empties the field, so the
    // save sees no number at all. With an empty master there is no number even while browsing.
    StammTln[1].TlnNr = -1; // number 1 is free
    std::memset(StammTln[1].Name, 0, sizeof StammTln[1].Name);
    if (leer)
        ResetStammTln();
    const TStammTabelle vorher = StammTln;
    TStammTlnDlg d;
    zeigen(d);
    if (leer) {
        QTest::keyClick(&d, Qt::Key_F6);
    } else {
        QTest::keyClick(&d, Qt::Key_F4);
        d.EditName->setFocus();
        tippe(d.EditName, QStringLiteral("Neu, Nina"));
        d.MaskEditSNr->setFocus();
        d.MaskEditSNr->clear();
        // F6 is sent to the number field itself; the refusal has to leave the focus there and keep
        // the entry open, so the typed name is not lost.
        QTest::keyClick(d.MaskEditSNr, Qt::Key_F6); // saved while the number field has the focus
        QCOMPARE(QApplication::focusWidget(), d.MaskEditSNr);
        QVERIFY(d.EditName->isEnabled()); // still editing: nothing typed is lost
    }
    QCOMPARE(ui.texts(), QStringList{"Die Stamm-Nr. muss zwischen 1 und 999 liegen."});
    // The table is byte for byte unchanged, and no master file was written in the fresh folder.
    QVERIFY(std::memcmp(&vorher, &StammTln, sizeof vorher) == 0);
    QVERIFY(!QFile::exists(ZintDat.StammDbfPfad));
}

void TestStammTln::savingUnderATakenNumberInTheFieldKeepsHim() {
    RecordingUi ui;
    TStammTlnDlg d;
    zeigen(d);
    d.ListView1->setCurrentItem(d.ListView1->topLevelItem(2)); // participant 5
    QTest::keyClick(&d, Qt::Key_F4);
    d.EditName->setText(QStringLiteral("Neu, Nina"));
    d.MaskEditSNr->setFocus();
    // A taken number is typed into the new entry but the field is not left before F6: participant
    // 1 must keep his name and club, in memory and on disk, and his row is selected.
    tippe(d.MaskEditSNr, QStringLiteral("1")); // Adler's number, the field not yet left
    QTest::keyClick(d.MaskEditSNr, Qt::Key_F6);
    QCOMPARE(platform::fromFeld(StammTln[1].Name), QStringLiteral("Adler, Anna"));
    QCOMPARE(platform::fromFeld(StammTln[1].Verein), QStringLiteral("SV A"));
    QCOMPARE(platform::fromFeld(ausDatei(1).Name), QStringLiteral("Adler, Anna"));
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("1"));
}

void TestStammTln::fullMasterRefusesANewEntry() {
    RecordingUi ui;
    // Every number from 1 to 999 is taken, so F4 has no free number and must answer with one box
    // and leave the fields locked.
    for (int nr = 1; nr <= 999; ++nr)
        StammTln[nr] = fixture::stammTln(Tln(nr, QStringLiteral("T%1, X").arg(nr)));
    // Participant 1 gets a club of his own, so the check below can tell it apart from the
    // program's "SV Test".
    StammTln[1] = fixture::stammTln(Tln(1, "Adler, Anna").mitVerein("SV A"));
    const TStammTabelle vorher = StammTln;
    TStammTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F4);
    QCOMPARE(ui.messages.size(), 1);
    QVERIFY(!d.EditName->isEnabled());
    // The refused entry leaves the participant shown as he is, so a save while
    // browsing cannot give him the program's club.
    QCOMPARE(d.EditVerein->text(), QStringLiteral("SV A"));
    // A save while browsing after the refusal changes no byte of the table.
    QTest::keyClick(&d, Qt::Key_F6);
    QVERIFY(std::memcmp(&vorher, &StammTln, sizeof vorher) == 0);
}

void TestStammTln::failedWriteIsReported() {
    RecordingUi ui;
    // A folder at the master file's path makes the write fail; the save then reports exactly one
    // "Fehler" box.
    QVERIFY(QDir().mkdir(ZintDat.StammDbfPfad)); // a folder where the file belongs
    TStammTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F5);
    d.EditName->setText(QStringLiteral("Adler, Anne"));
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages[0].title, QStringLiteral("Fehler"));
    QCOMPARE(ui.messages[0].text, QStringLiteral("Fehler beim Schreiben der Datei!"));
}

void TestStammTln::controlsFollowTheSettings() {
    // With both settings 0 the class box and the club field are hidden; 2 and 5 are freed, and
    // with one participant left Remove is disabled.
    CnfDat.Klassensystem = 0;
    CnfDat.VereinsnameAnzeigen = 0;
    StammTln[2].TlnNr = -1;
    StammTln[5].TlnNr = -1;
    TStammTlnDlg d;
    zeigen(d);
    QVERIFY(!d.ComboBoxKlasse->isVisible());
    QVERIFY(!d.EditVerein->isVisible());
    QVERIFY(!d.ButtonEntfernen->isEnabled()); // the last participant stays
    QCOMPARE(d.windowTitle(), QStringLiteral("Stammteilnehmer Testanwender"));
    // The same window is shown again after the settings change and has to apply them anew: class
    // box and club field visible, the box holding five entries.
    d.hide();
    CnfDat.Klassensystem = 1;
    CnfDat.VereinsnameAnzeigen = 1;
    zeigen(d);
    QVERIFY(d.ComboBoxKlasse->isVisible());
    QCOMPARE(d.ComboBoxKlasse->count(), 5);
    QVERIFY(d.EditVerein->isVisible());
}

void TestStammTln::emptyMaster() {
    ResetStammTln();
    // Class indexes start at 0 for the first name (Edits[1] shows "Leistungsklasse II" below), so
    // LastKlasse 3 preselects the fourth name, "Leistungsklasse IV", even with an empty master.
    ZintDat.LetzteKlasse = 3;
    TStammTlnDlg d;
    zeigen(d);
    QCOMPARE(d.ListView1->topLevelItemCount(), 0);
    QVERIFY(d.ListView1->selectedItems().isEmpty());
    QVERIFY(!d.ButtonBearbeiten->isEnabled());
    QVERIFY(!d.ButtonEntfernen->isEnabled());
    QCOMPARE(d.ComboBoxKlasse->currentText(), QStringLiteral("Leistungsklasse IV"));
}

void TestStammTln::birthDateKeys_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("feld");
    // Digits, point and comma are kept as typed; every other key is swallowed, so "1a2 ä3-4/5"
    // leaves "12345", and Backspace still removes the last character.
    QTest::newRow("digits, point and comma as typed") << "12.03,1990"
                                                      << "12.03,1990";
    QTest::newRow("letters, blanks and umlauts swallowed") << "1a2 ä3-4/5"
                                                           << "12345";
}

void TestStammTln::birthDateKeys() {
    QFETCH(QString, getippt);
    QFETCH(QString, feld);
    TStammTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F5);
    d.EditGebDat->setFocus();
    d.EditGebDat->clear();
    // Each character goes as a key event whose key code is its upper-case code point and whose
    // text is the character itself, so umlauts arrive as real key presses.
    for (const QChar c : getippt) // key by key, umlauts included
        QTest::sendKeyEvent(QTest::Click, d.EditGebDat, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    QCOMPARE(d.EditGebDat->text(), feld);
    QTest::keyClick(d.EditGebDat, Qt::Key_Backspace);
    QCOMPARE(d.EditGebDat->text(), feld.chopped(1));
}

void TestStammTln::exportFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("ergebnis");
    // Filter 1 is CSV and filter 2 dBASE. The chosen type's own extension stays in any letter
    // case; any other name gets it appended, so "liste.dbf" with filter 1 becomes "liste.dbf.csv".
    QTest::newRow("csv appended") << "/x/liste" << 1 << "/x/liste.csv";
    QTest::newRow("csv kept") << "/x/liste.csv" << 1 << "/x/liste.csv";
    QTest::newRow("CSV kept") << "/x/liste.CSV" << 1 << "/x/liste.CSV";
    QTest::newRow("mixed kept") << "/x/liste.cSv" << 1 << "/x/liste.cSv";
    QTest::newRow("dbf to csv") << "/x/liste.dbf" << 1 << "/x/liste.dbf.csv";
    QTest::newRow("dbf appended") << "/x/liste" << 2 << "/x/liste.dbf";
    QTest::newRow("DBF kept") << "/x/liste.DBF" << 2 << "/x/liste.DBF";
    QTest::newRow("csv to dbf") << "/x/liste.csv" << 2 << "/x/liste.csv.dbf";
}

void TestStammTln::exportFileName() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(QString, ergebnis);
    QCOMPARE(ExportDateiname(name, filter), ergebnis);
}

void TestStammTln::exportWritesChosenFormat() {
    RecordingUi ui;
    // The name is queued without an extension, and the filter text is given exactly as the save
    // dialog offers it.
    ui.fileNames << m_dir->file("export");
    ui.selectedFilters << QStringLiteral("csv-Dateii (*.csv)");
    TStammTlnDlg d;
    zeigen(d);
    d.ExportClick();
    QVERIFY(QFile::exists(m_dir->file("export.csv")));
    // The CSV gets ".csv" appended, its first record begins with the number right-aligned in three
    // characters, and a "Meldung" box names the written path.
    QVERIFY(m_dir->read("export.csv").startsWith("  1;Frau;Adler, Anna;"));
    QCOMPARE(ui.messages.value(0).title, QStringLiteral("Meldung"));
    QCOMPARE(ui.messages.value(0).text,
             m_dir->file("export.csv") + QStringLiteral("\ngespeichert!"));
}

void TestStammTln::import_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("datei"); // the file offered; empty: none
    QTest::addColumn<QList<int>>("antworten");
    QTest::addColumn<QStringList>("zeilen"); // the list's numbers afterwards
    QTest::addColumn<QString>("meldung");    // the box after the question, if any
    using platform::Answer;
    const QStringList alt{"1", "2", "5"};
    // Participants 7 and 8, as the program writes them.
    const auto datei = [](int modus) {
        const TStammTabelle eigen = StammTln;
        ResetStammTln();
        StammTln[7] = fixture::stammTln(Tln(7, "Gast, Gerd").mitVerein("SV G"));
        StammTln[8] = fixture::stammTln(Tln(8, "Hahn, Hilde", 1));
        TestFolder ordner;
        const QString pfad = ordner.file("datei");
        const QByteArray d = WriteStammTln(modus, pfad) == 1 ? ordner.read("datei") : QByteArray();
        StammTln = eigen;
        return d;
    };
    QTest::newRow("csv replaces the master")
        << "(*.csv)" << datei(1) << QList<int>{int(Answer::Ok)} << QStringList{"7", "8"} << "";
    QTest::newRow("dbf replaces the master")
        << "(*.dbf)" << datei(2) << QList<int>{int(Answer::Ok)} << QStringList{"7", "8"} << "";
    QTest::newRow("question refused")
        << "(*.csv)" << datei(1) << QList<int>{int(Answer::Cancel)} << alt << "";
    // An empty array means no file is written at the chosen path, so reading fails and an error
    // box with the path follows.
    QTest::newRow("unreadable file") << "(*.dbf)" << QByteArray() << QList<int>{int(Answer::Ok)}
                                     << alt << "Fehler beim Einlesen der Datei";

    // A file cut inside its second record: the box says how many of how many
    // records were read before they replace the master, and may keep it.
    const QString unvollstaendig =
        QStringLiteral("Achtung!\nDie Datei\n%1\nist unvollständig: nur 1 von 2 Datensätzen "
                       "konnten gelesen werden.\nmit OK wird der bisherige Teilnehmerstamm "
                       "trotzdem überschrieben !");
    const QByteArray dbfGeschnitten = datei(2).chopped(60);
    // Two answers: the first confirms the overwrite question, the second answers the
    // incomplete-file box; Ok takes the single record read, Cancel keeps 1, 2, 5.
    QTest::newRow("cut dbf, taken")
        << "(*.dbf)" << dbfGeschnitten << QList<int>{int(Answer::Ok), int(Answer::Ok)}
        << QStringList{"7"} << unvollstaendig;
    QTest::newRow("cut dbf, master kept")
        << "(*.dbf)" << dbfGeschnitten << QList<int>{int(Answer::Ok), int(Answer::Cancel)} << alt
        << unvollstaendig;
    // The old DOS file keeps the participants it does not name.
    const QByteArray dosGeschnitten = QByteArray(144, 'K') +
                                      fixture::dosSatz(7, "Gast, Gerd", "Herr", 1) + '\x1A' +
                                      fixture::dosSatz(8, "Hahn, Hilde", "Frau", 1).left(100);
    QTest::newRow("cut DOS file, taken")
        << "(*.dat)" << dosGeschnitten << QList<int>{int(Answer::Ok), int(Answer::Ok)}
        << QStringList{"1", "2", "5", "7"} << unvollstaendig;
    QTest::newRow("cut DOS file, master kept")
        << "(*.dat)" << dosGeschnitten << QList<int>{int(Answer::Ok), int(Answer::Cancel)} << alt
        << unvollstaendig;
    // A separator and an end-of-file mark after the last record are no record.
    QTest::newRow("DOS file ending in a separator and an end-of-file mark")
        << "(*.dat)"
        << QByteArray(144, 'K') + fixture::dosSatz(7, "Gast, Gerd", "Herr", 1) + '\x1A' +
               fixture::dosSatz(8, "Hahn, Hilde", "Frau", 1) + "\x1A\x1A"
        << QList<int>{int(Answer::Ok)} << QStringList{"1", "2", "5", "7", "8"} << "";
}

void TestStammTln::import() {
    QFETCH(QString, filter);
    QFETCH(QByteArray, datei);
    QFETCH(QList<int>, antworten);
    QFETCH(QStringList, zeilen);
    QFETCH(QString, meldung);
    const QString pfad = m_dir->file("fremd.imp");
    // Only a non-empty column puts a file at the path; the path is offered either way.
    if (!datei.isEmpty())
        m_dir->write("fremd.imp", datei);
    const TStammTabelle vorher = StammTln;
    RecordingUi ui;
    ui.fileNames << pfad;
    ui.selectedFilters << filter;
    for (int a : antworten)
        ui.answers << platform::Answer(a);
    TStammTlnDlg d;
    zeigen(d);
    // The import starts from the window's action named "Import"; its file dialog opens in the data
    // folder, and its first box is always the overwrite question naming the path.
    d.findChild<QAction*>(QStringLiteral("Import"))->trigger();

    QCOMPARE(ui.fileDialogs.value(0).dir, ZintDat.Datenverzeichnis);
    QCOMPARE(ui.messages.value(0).title, QStringLiteral("Teilnehmerdatei öffnen"));
    QCOMPARE(ui.messages.value(0).text,
             QStringLiteral("Achtung!\nmit dem Öffnen der Datei\n%1\nwird der bisherige "
                            "Teilnehmerstamm überschrieben !")
                 .arg(pfad));
    // The number column of every row, in list order, must equal the expected numbers, and the
    // first of them must be selected.
    QStringList liste;
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i)
        liste << d.ListView1->topLevelItem(i)->text(0);
    QCOMPARE(liste, zeilen);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), zeilen.first());
    if (!meldung.isEmpty()) {
        QCOMPARE(ui.messages.size(), 2);
        // Two answers mean the second box is the incomplete-file question with Ok and Cancel; one
        // answer means it is an error box with Ok only.
        const bool frage = antworten.size() == 2;
        QCOMPARE(ui.messages[1].title,
                 frage ? QStringLiteral("Teilnehmerdatei öffnen") : QStringLiteral("Fehler"));
        QCOMPARE(int(ui.messages[1].buttons),
                 int(frage ? platform::Buttons::OkCancel : platform::Buttons::Ok));
        QCOMPARE(ui.messages[1].text, meldung.contains(u'%') ? meldung.arg(pfad) : meldung);
    } else {
        QCOMPARE(ui.messages.size(), 1);
    }
    // Only an import that was taken writes the master file, and it holds the
    // imported table; one that was not leaves the master as it was.
    const bool genommen = zeilen != QStringList{"1", "2", "5"};
    QCOMPARE(QFile::exists(ZintDat.StammDbfPfad), genommen);
    if (genommen) {
        // Participant 1 is in the file only when the DOS import kept him, 7 always bears the
        // imported name, and 8 only comes with a complete import.
        QCOMPARE(ausDatei(1).TlnNr, zeilen.contains("1") ? 1 : -1);
        QCOMPARE(platform::fromFeld(ausDatei(7).Name), QStringLiteral("Gast, Gerd"));
        QCOMPARE(ausDatei(8).TlnNr, zeilen.contains("8") ? 8 : -1);
    } else {
        // A refused or failed import leaves every byte of the table as before.
        QVERIFY(std::memcmp(StammTln.data(), vorher.data(), sizeof(_tln2) * StammTln.size()) == 0);
    }
}

void TestStammTln::classNames_data() {
    QTest::addColumn<QStringList>("eingabe");
    QTest::addColumn<QStringList>("namen"); // the named classes afterwards
    QTest::addColumn<QList<int>>("klassenVorher");
    QTest::addColumn<QList<int>>("klassenNachher");
    // Empty names drop out and the named ones close up in order; a stored class above the last
    // remaining index becomes that index, and 255 stays. For example A, "", C leaves A and C, so
    // class 2 becomes 1. With no names left, "Klasse 1" is the only name and every class but 255
    // becomes 0.
    QTest::newRow("gap closes, class 2 clamps to 1")
        << QStringList{"A", "", "C"} << QStringList{"A", "C"} << QList<int>{0, 1, 2}
        << QList<int>{0, 1, 1};
    QTest::newRow("all empty gives Klasse 1") << QStringList{} << QStringList{"Klasse 1"}
                                              << QList<int>{0, 3, 255} << QList<int>{0, 0, 255};
    QTest::newRow("order of named ones kept")
        << QStringList{"", "B", "", "D", "E"} << QStringList{"B", "D", "E"} << QList<int>{4, 2, 14}
        << QList<int>{2, 2, 2};
    QTest::newRow("nothing beyond the last stays")
        << QStringList{"A", "B", "C", "D", "E", "F"} << QStringList{"A", "B", "C", "D", "E", "F"}
        << QList<int>{5, 0, 255} << QList<int>{5, 0, 255};
}

void TestStammTln::classNames() {
    QFETCH(QStringList, eingabe);
    QFETCH(QStringList, namen);
    QFETCH(QList<int>, klassenVorher);
    QFETCH(QList<int>, klassenNachher);
    // Participants 1, 2 and 5 get the row's classes, in that order.
    const int nrn[3] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        StammTln[nrn[i]].Klasse = static_cast<uint8_t>(klassenVorher[i]);
    // A copy of participant 5 checks that rewriting the classes leaves his other fields alone.
    const _tln2 strasseVorher = StammTln[5];

    TQuenLKlassenlDlg d;
    zeigen(d);
    QCOMPARE(d.Edits[1]->text(), QStringLiteral("Leistungsklasse II"));
    for (int i = 0; i < 15; ++i)
        d.Edits[i]->setText(eingabe.value(i));
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    for (int k = 0; k < 15; ++k)
        QCOMPARE(platform::fromFeld(CnfDat.Klassenbezeichnungen[k]), namen.value(k));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(int(StammTln[nrn[i]].Klasse), klassenNachher[i]);
        // The master file is rewritten, with every number kept and the new class on disk.
        QCOMPARE(int(ausDatei(nrn[i]).TlnNr), nrn[i]);
        if (klassenNachher[i] != 255) // the master file too (its reader names no class 255)
            QCOMPARE(int(ausDatei(nrn[i]).Klasse), klassenNachher[i]);
    }
    QCOMPARE(platform::fromFeld(StammTln[5].Strasse), platform::fromFeld(strasseVorher.Strasse));
}

void TestStammTln::classNamesCancelChangesNothing() {
    const _cnfdat vorher = CnfDat;
    TQuenLKlassenlDlg d;
    zeigen(d);
    d.Edits[0]->setText(QStringLiteral("Neu"));
    // Escape closes without storing: the settings keep every byte and no master file is written.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QVERIFY(std::memcmp(&vorher, &CnfDat, sizeof vorher) == 0);
    QVERIFY(!QFile::exists(ZintDat.StammDbfPfad));
}

void TestStammTln::sexByteKeptAsStored_data() {
    // Rows come from the shared table in GeschlechtFaelle.h, one stored byte each with the radio
    // index expected for it.
    geschlechtFaelle();
}

void TestStammTln::sexByteKeptAsStored() {
    QFETCH(int, geschlecht);
    QFETCH(int, knopf);
    RecordingUi ui;
    StammTln[1].Geschlecht = static_cast<uint8_t>(geschlecht);
    TStammTlnDlg d;
    zeigen(d);
    QCOMPARE(d.RadioGroupGeschl->itemIndex(), knopf);
    QTest::keyClick(&d, Qt::Key_F5);
    tippe(d.EditName, QStringLiteral("Adler, Anne"));
    // After an edit and save the byte in memory is unchanged, whatever button it showed, while the
    // new name does reach the file.
    QTest::keyClick(&d, Qt::Key_F6);
    // The window keeps the byte (the dBASE file itself holds only "Herr" or "Frau").
    QCOMPARE(int(StammTln[1].Geschlecht), geschlecht);
    QCOMPARE(platform::fromFeld(ausDatei(1).Name), QStringLiteral("Adler, Anne"));
}

// The number column stays in sight: the columns fit the list, so a click on a
// name never scrolls it sideways, and no horizontal scroll bar is shown.
void TestStammTln::listNeverScrollsSideways() {
    // A long name makes the name column wide.
    StammTln[7] = fixture::stammTln(Tln(7, "Langenscheidt-Oberhausen, Maximiliane"));
    TStammTlnDlg d;
    zeigen(d);
    QTreeWidget* l = d.ListView1;
    const QTreeWidgetItem* zeile = l->findItems(QStringLiteral("7"), Qt::MatchExactly).value(0);
    QVERIFY(zeile);
    const QRect r = l->visualItemRect(zeile);
    // The click lands 4 pixels inside the row's right edge; it must select participant 7 without
    // moving the list sideways, and column 0 must start inside the viewport.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 4, r.center().y()));
    QCOMPARE(d.MaskEditSNr->text(), QStringLiteral("7"));
    QCOMPARE(l->horizontalScrollBar()->value(), 0);
    QVERIFY(!l->horizontalScrollBar()->isVisible());
    QVERIFY(l->columnViewportPosition(0) >= 0);
    d.hide();
    // Reshown with an empty master, the list still shows no horizontal scroll bar.
    ResetStammTln();
    zeigen(d);
    QVERIFY(!l->horizontalScrollBar()->isVisible());
}

QTEST_MAIN(TestStammTln)
#include "tst_stammtln.moc"
