// The heading, the participants and the participant chooser of the open list.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "GeschlechtFaelle.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "TestFolder.h"
#include "admin/QuenErgListXKopfzl.h"
#include "admin/QuenErgListXTln.h"
#include "admin/QuenErgListXTlnZeigen.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "platform/TextCodec.h"

#include "platform/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <optional>

using fixture::Tln;

// Drives three dialogs of the open result list through real key presses and clicks, then checks
// the in-memory list `ErgebnisListe`, the master table `StammTln` and the bytes of the list file.
// Each test starts from the same two-record list that `init` builds.
class TestErgListXTln : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
private slots:
    void init();
    // Destroying the folder after each test takes the test's list file and master file with it.
    void cleanup() { m_dir.reset(); }
    void headingChangesOnlyTheTitleBytes();
    void headingCancelWritesNothing();
    void headingWithoutItsFileChangesNothing();
    void newParticipantGoesInNumberOrder();
    void existingNumberUpdatesWithoutSecondRecord();
    void newNumberProposal_data();
    void newNumberProposal();
    void withoutMasterCopyTheMasterStays();
    void badNumbers_data();
    void badNumbers();
    void removingTheOnlyParticipant();
    void chooserReturnsChoiceOrMinusOne();
    void chooserSortsByName();
    void rowsMatchRecordsByNumber();
    void leavingTheNumberKeepsTheFocusInTheInputs();
    void sexByteKeptAsStored_data();
    void sexByteKeptAsStored();
    void newParticipantAsksBeforeReplacingAnother_data();
    void newParticipantAsksBeforeReplacingAnother();

private:
    // Waits until the dialog is the active window, because the key clicks below go to the focused
    // widget and would be lost before that.
    void zeigen(QDialog& d) {
        d.show();
        QVERIFY(waitUntilActive(&d));
    }
    // Keeps the file and memory in step: the same records are written to the list file and added,
    // in the given order, to `ErgebnisListe`. A test can then compare either one against the
    // other. The title is always "Vereinsabend", which the dialog window titles below repeat.
    void listeSchreiben(const std::vector<_ergsatz>& saetze) {
        ErgKopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsabend"));
        m_dir->write("Ze260307.erg", fixture::ergListe(ErgKopf, saetze));
        ErgebnisListe.Clear();
        for (std::size_t i = 0; i < saetze.size(); ++i)
            ErgebnisListe.Add(saetze[i], static_cast<int>(i));
    }
    // Clicks the row whose number column shows `nr`.
    void klickeNr(QTreeWidget* l, const QString& nr) {
        // Searches only column 0 and needs an exact match, so "5" cannot hit the row of 57.
        const auto treffer = l->findItems(nr, Qt::MatchExactly, 0);
        QVERIFY(!treffer.isEmpty());
        const QRect r = l->visualItemRect(treffer.first());
        // Item views take mouse events on their viewport, and the point comes from the item's
        // visual rectangle, so the click lands wherever the current sort has placed the row.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }
    std::unique_ptr<TestFolder> m_dir;
};

// Record 3 carries a series score of 95 and record 57 a divisor of 4530. Tests that edit a
// participant can then check that saving keeps the results. Only master slot 57 is filled, with an
// address, and slot 3 stays empty.
void TestErgListXTln::init() {
    m_dir.reset();
    m_dir = std::make_unique<TestFolder>();
    m_frisch.emplace();
    CnfDat.VereinsnameAnzeigen = 1;
    ResetStammTln();
    ZintDat.ErgDateiPfad = m_dir->file("Ze260307.erg");
    _ergsatz a = fixture::ergSatz(Tln(3, "Adler, Anna", 1).mitVerein("SV A").mitKlasse(1));
    a.Bloecke[0].Serien[0] = 95;
    _ergsatz b = fixture::ergSatz(Tln(57, "Zorn, Zeno").mitVerein("SV Z").mitKlasse(4));
    b.Bloecke[2].Teiler[0] = 4530;
    listeSchreiben({a, b});
    StammTln[57] = fixture::stammTln(
        Tln(57, "Zorn, Zeno").mitVerein("SV Z").mitAdresse("Hauptstr. 5", "80331", "München"));
}

// The in-memory title is changed first: the window title follows memory, while the edit field
// shows the title read from the file.
void TestErgListXTln::headingChangesOnlyTheTitleBytes() {
    const QByteArray vorher = m_dir->read("Ze260307.erg");
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Nur im Speicher"));
    TQuenErgListXKopfzlDlg d;
    zeigen(d);
    QCOMPARE(d.windowTitle(), QStringLiteral("Kopfzeile Nur im Speicher"));
    QCOMPARE(d.Edit1->text(), QStringLiteral("Vereinsabend")); // the file's title counts
    // Nothing is selected and the cursor stands at the start: typing adds to the title.
    QTest::keyClicks(d.Edit1, QStringLiteral("2. "));
    QCOMPARE(d.Edit1->text(), QStringLiteral("2. Vereinsabend"));
    d.Edit1->setText(QStringLiteral("Königsschießen 2026"));
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    const QByteArray nachher = m_dir->read("Ze260307.erg");
    // Only bytes 80 to 179 may change: the header's title field. Everything before and after it
    // must match the old file byte for byte.
    QCOMPARE(nachher.size(), vorher.size());
    QCOMPARE(nachher.left(80), vorher.left(80));
    QCOMPARE(nachher.mid(180), vorher.mid(180));
    // "Königsschießen 2026" is 19 characters and 19 bytes in Windows-1252, so 81 NUL bytes pad it
    // to the 100-byte field.
    QByteArray titel = platform::toWin1252(QStringLiteral("Königsschießen 2026"));
    titel.append(QByteArray(100 - titel.size(), '\0'));
    QCOMPARE(nachher.mid(80, 100), titel);
}

void TestErgListXTln::headingCancelWritesNothing() {
    const QByteArray vorher = m_dir->read("Ze260307.erg");
    TQuenErgListXKopfzlDlg d;
    zeigen(d);
    d.Edit1->setText(QStringLiteral("Anders"));
    // Escape closes the dialog without writing; the file must be byte-identical afterwards.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
    QCOMPARE(m_dir->read("Ze260307.erg"), vorher);
}

void TestErgListXTln::headingWithoutItsFileChangesNothing() {
    RecordingUi ui;
    TQuenErgListXKopfzlDlg d;
    zeigen(d);
    // The file is removed only after the dialog is open, so the failure happens when OK writes.
    QVERIFY(QFile::remove(ZintDat.ErgDateiPfad));
    d.Edit1->setText(QStringLiteral("Anders"));
    QTest::mouseClick(d.OKBtn, Qt::LeftButton);
    // A failed write leaves the in-memory title unchanged, does not create the file again and
    // shows exactly one error message.
    QCOMPARE(platform::fromFeld(ErgKopf.Kopfzeile), QStringLiteral("Vereinsabend"));
    QVERIFY(!QFile::exists(ZintDat.ErgDateiPfad));
    QCOMPARE(ui.texts(), QStringList{"Fehler beim Schreiben der Datei!"});
}

void TestErgListXTln::newParticipantGoesInNumberOrder() {
    RecordingUi ui;
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // The list dialog's title is "Teilnehmer " plus the list title, and the copy-into-master box
    // starts checked.
    QCOMPARE(d.windowTitle(), QStringLiteral("Teilnehmer Vereinsabend"));
    QVERIFY(d.CheckBox1->isChecked());
    // F4 starts a new participant. It proposes one above the highest number (57 gives 58) and the
    // class of the last record (index 4 for Zorn).
    QTest::keyClick(&d, Qt::Key_F4);
    QCOMPARE(d.MaskEditSNr->text(), QStringLiteral("58"));
    QCOMPARE(d.ComboBoxKlasse->currentIndex(), 4);
    d.MaskEditSNr->setText(QStringLiteral("10"));
    d.EditName->setText(QStringLiteral("Neu, Nora"));
    d.EditVerein->setText(QStringLiteral("SV N"));
    // Radio index 1 must end up as the sex value 1 that the expected record `neu` carries below.
    d.RadioGroupGeschl->setItemIndex(1);
    d.ComboBoxKlasse->setCurrentIndex(2);
    // F6 saves. Number 10 lands between 3 and 57 at index 1, not at the end, and its row becomes
    // the selection.
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(ErgebnisListe.Count(), 3);
    QCOMPARE(ErgebnisListe[1].TlnNr, 10);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("10"));
    QCOMPARE(platform::fromFeld(StammTln[10].Name), QStringLiteral("Neu, Nora")); // copied
    // Reading the master file back from disk shows that the copy reached the file. Slot 57's
    // address survives both the save and the reload.
    QVERIFY(ReadStammTlnDbf(ZintDat.StammDbfPfad) == 1);
    QCOMPARE(StammTln[10].TlnNr, 10);
    QCOMPARE(platform::fromFeld(StammTln[57].Ort), QStringLiteral("München"));

    QTest::keyClick(&d, Qt::Key_F2); // closing writes the whole list
    QVERIFY(!d.isVisible());
    // The expected records are rebuilt exactly as `init` made them, so the comparison checks the
    // whole file, results included, in number order.
    _ergsatz neu = fixture::ergSatz(Tln(10, "Neu, Nora", 1).mitVerein("SV N").mitKlasse(2));
    _ergsatz a = fixture::ergSatz(Tln(3, "Adler, Anna", 1).mitVerein("SV A").mitKlasse(1));
    a.Bloecke[0].Serien[0] = 95;
    _ergsatz b = fixture::ergSatz(Tln(57, "Zorn, Zeno").mitVerein("SV Z").mitKlasse(4));
    b.Bloecke[2].Teiler[0] = 4530;
    QCOMPARE(m_dir->read("Ze260307.erg"), fixture::ergListe(ErgKopf, {a, neu, b}));
    QVERIFY(ui.messages.isEmpty());
}

void TestErgListXTln::existingNumberUpdatesWithoutSecondRecord() {
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // F5 edits; focus is moved to and from the number field because leaving it is what loads the
    // participant.
    QTest::keyClick(&d, Qt::Key_F5);
    d.MaskEditSNr->setFocus();
    d.MaskEditSNr->setText(QStringLiteral("57"));
    d.EditName->setFocus(); // leaving the number field shows participant 57
    QCOMPARE(d.EditName->text(), QStringLiteral("Zorn, Zeno"));
    d.EditName->setText(QStringLiteral("Zorn, Zacharias"));
    QTest::mouseClick(d.ButtonSpeichern, Qt::LeftButton);
    // Saving under an existing number replaces that record in place. The count stays 2, the
    // divisor 4530 is kept, and the master gets the new name while keeping the street.
    QCOMPARE(ErgebnisListe.Count(), 2);
    QCOMPARE(platform::fromFeld(ErgebnisListe[1].Name), QStringLiteral("Zorn, Zacharias"));
    QCOMPARE(ErgebnisListe[1].Bloecke[2].Teiler[0], 4530);
    QCOMPARE(platform::fromFeld(StammTln[57].Name), QStringLiteral("Zorn, Zacharias"));
    QCOMPARE(platform::fromFeld(StammTln[57].Strasse), QStringLiteral("Hauptstr. 5"));
}

void TestErgListXTln::newNumberProposal_data() {
    QTest::addColumn<QList<int>>("nummern"); // the list's records
    QTest::addColumn<QList<int>>("klassen");
    QTest::addColumn<QString>("vorschlag");
    QTest::addColumn<int>("klasse"); // index in the class box
    // Each row gives the records' numbers and classes, the expected proposal and the class index.
    // For example, {3, 57} with classes {4, 2} proposes 58 and class 2, which is the class of the
    // last record.
    QTest::newRow("one above the last") << QList<int>{3, 57} << QList<int>{4, 2} << "58" << 2;
    // Class 9 is past the end of the class box, so the proposal falls back to index 4, the box's
    // last entry.
    QTest::newRow("class beyond the box: the last class")
        << QList<int>{4} << QList<int>{9} << "5" << 4;
    QTest::newRow("empty list: 1 and the first class") << QList<int>{} << QList<int>{} << "1" << 0;
}

void TestErgListXTln::newNumberProposal() {
    QFETCH(QList<int>, nummern);
    QFETCH(QList<int>, klassen);
    QFETCH(QString, vorschlag);
    QFETCH(int, klasse);
    std::vector<_ergsatz> saetze;
    for (int i = 0; i < nummern.size(); ++i)
        saetze.push_back(fixture::ergSatz(Tln(nummern[i], "X, Y").mitKlasse(klassen[i])));
    listeSchreiben(saetze);
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // Index 3 is chosen before F4, so each case shows that F4 replaces the current choice.
    d.ComboBoxKlasse->setCurrentIndex(3);
    QTest::keyClick(&d, Qt::Key_F4);
    QCOMPARE(d.MaskEditSNr->text(), vorschlag);
    QCOMPARE(d.ComboBoxKlasse->currentIndex(), klasse);
    // After F4 nothing is selected, the number field is enabled and it has the focus, ready for
    // typing.
    QVERIFY(d.ListView1->selectedItems().isEmpty());
    QVERIFY(d.MaskEditSNr->isEnabled());
    QCOMPARE(QApplication::focusWidget(), d.MaskEditSNr);
}

void TestErgListXTln::withoutMasterCopyTheMasterStays() {
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // Unchecked, saving changes only the list. Master slot 3 stays empty (`TlnNr` -1) and no
    // master file is created.
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    QVERIFY(!d.CheckBox1->isChecked());
    QTest::keyClick(&d, Qt::Key_F5);
    d.EditName->setText(QStringLiteral("Adler, Annette"));
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(platform::fromFeld(ErgebnisListe[0].Name), QStringLiteral("Adler, Annette"));
    QCOMPARE(StammTln[3].TlnNr, -1);
    QVERIFY(!QFile::exists(ZintDat.StammDbfPfad));
    // After a save the inputs are locked again until the next F4 or F5.
    QVERIFY(!d.EditName->isEnabled());
    d.hide();
    d.show(); // shown again, the copy into the master is offered again
    QVERIFY(d.CheckBox1->isChecked());
}

void TestErgListXTln::badNumbers_data() {
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<QString>("meldung");
    // "1x" is refused as a whole, and the message quotes the text.
    QTest::newRow("not a number") << "1x"
                                  << "'1x' ist kein gültiger Integerwert";
    // Numbers must fit the master's range of 1 to 999, so 1000 is refused.
    QTest::newRow("beyond the master") << "1000"
                                       << "Die Stamm-Nr. muss zwischen 1 und 999 liegen.";
}

void TestErgListXTln::badNumbers() {
    QFETCH(QString, nummer);
    QFETCH(QString, meldung);
    RecordingUi ui;
    TQuenErgListXTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F4);
    d.MaskEditSNr->setText(nummer);
    QTest::keyClick(&d, Qt::Key_F6);
    // A refused number adds no record and shows exactly one message. Master slot 1 also stays
    // empty, so "1x" was not saved as 1.
    QCOMPARE(ErgebnisListe.Count(), 2);
    QCOMPARE(ui.texts(), QStringList{meldung});
    QCOMPARE(StammTln[1].TlnNr, -1);
}

void TestErgListXTln::removingTheOnlyParticipant() {
    RecordingUi ui;
    listeSchreiben({fixture::ergSatz(Tln(4, "Solo, Sam"))});
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // Answers are used in order: the first remove is cancelled, the second confirmed.
    ui.answers << platform::Answer::Cancel << platform::Answer::Ok;
    QTest::mouseClick(d.ButtonEntfernen, Qt::LeftButton);
    QCOMPARE(ErgebnisListe.Count(), 1); // cancelled
    QTest::mouseClick(d.ButtonEntfernen, Qt::LeftButton);
    // `value(1)` is the second prompt, the one that was confirmed; its text lists number and name.
    QCOMPARE(ui.messages.value(1).title, QStringLiteral("Teilnehmer entfernen"));
    QCOMPARE(ui.messages.value(1).text, QStringLiteral("\nNr: 4\nSolo, Sam\nwirklich entfernen?"));
    // With the last record gone, the number field is cleared, the club field shows "Testanwender"
    // and removing is disabled.
    QCOMPARE(ErgebnisListe.Count(), 0);
    QVERIFY(d.MaskEditSNr->text().isEmpty());
    QCOMPARE(d.EditVerein->text(), QStringLiteral("Testanwender"));
    QVERIFY(!d.ButtonEntfernen->isEnabled());
    d.close();
    // Closing writes the list even when it is empty: only the header remains.
    QCOMPARE(m_dir->read("Ze260307.erg"), fixture::ergListe(ErgKopf, {}));
}

void TestErgListXTln::chooserReturnsChoiceOrMinusOne() {
    TQuenErgListXTlnZeigenDlg d;
    // The preselection is read from `TlnAuswahlIndex` when the dialog is shown, so it must be set
    // before `zeigen`; index 1 is record 57.
    ZintDat.TlnAuswahlIndex = 1;
    zeigen(d);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("57"));
    // Return picks the selected row and puts its number, not its index, into `AuswahlNr`.
    QTest::keyClick(&d, Qt::Key_Return);
    QCOMPARE(d.AuswahlNr, 57);
    // Shown again and closed without a choice: -1, not the earlier number.
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_Escape);
    QCOMPARE(d.AuswahlNr, -1);
    // Closing by `close()` also counts as no choice.
    zeigen(d);
    d.close();
    QCOMPARE(d.AuswahlNr, -1);
}

void TestErgListXTln::chooserSortsByName() {
    listeSchreiben({fixture::ergSatz(Tln(2, "zeller, Zoe")), fixture::ergSatz(Tln(9, "Ähm, Ä")),
                    fixture::ergSatz(Tln(10, "Ast, Bea")),
                    fixture::ergSatz(Tln(100, "asam, Cem"))});
    TQuenErgListXTlnZeigenDlg d;
    ZintDat.TlnAuswahlIndex = 0;
    zeigen(d);
    // The click is 5 pixels inside section 1 of the header, the name column.
    QTest::mouseClick(d.ListView1->header()->viewport(), Qt::LeftButton, {},
                      QPoint(d.ListView1->header()->sectionPosition(1) + 5, 5));
    QCOMPARE(d.SortSpalte, 1);
    QStringList namen;
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i)
        namen << d.ListView1->topLevelItem(i)->text(1);
    // a-z as A-Z; "Ä" has a code above every letter.
    QCOMPARE(namen, (QStringList{"asam, Cem", "Ast, Bea", "zeller, Zoe", "Ähm, Ä"}));
    // Index 0 was preselected, and the selection stays on that record (number 2) after the rows
    // are re-sorted.
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("2"));
    d.close();
    zeigen(d); // the sort column is kept
    QCOMPARE(d.ListView1->topLevelItem(0)->text(1), QStringLiteral("asam, Cem"));
    // The number column sorts by value, not by text.
    QTest::mouseClick(d.ListView1->header()->viewport(), Qt::LeftButton, {},
                      QPoint(d.ListView1->header()->sectionPosition(0) + 5, 5));
    QStringList nummern;
    for (int i = 0; i < d.ListView1->topLevelItemCount(); ++i)
        nummern << d.ListView1->topLevelItem(i)->text(0);
    // Sorting as text would give "10", "100", "2", "9".
    QCOMPARE(nummern, (QStringList{"2", "9", "10", "100"}));
}

// A list may hold records numbered 0 (kept by the reader, or from an older
// list): no row shows them, so rows are matched to records by number.
void TestErgListXTln::rowsMatchRecordsByNumber() {
    RecordingUi ui;
    _ergsatz a = fixture::ergSatz(Tln(3, "Adler, Anna", 1).mitVerein("SV A").mitKlasse(1));
    _ergsatz leer = fixture::ergSatz(Tln(0, ""));
    _ergsatz b = fixture::ergSatz(Tln(57, "Zorn, Zeno").mitVerein("SV Z").mitKlasse(4));
    listeSchreiben({a, leer, b});
    StammTln[1] = fixture::stammTln(Tln(1, "Eins, Erster").mitVerein("SV E"));
    TQuenErgListXTlnDlg d;
    zeigen(d);
    // Three records but two rows: the record numbered 0 has no row.
    QCOMPARE(d.ListView1->topLevelItemCount(), 2);
    klickeNr(d.ListView1, "57");
    QCOMPARE(d.MaskEditSNr->text(), QStringLiteral("57"));
    QCOMPARE(d.EditName->text(), QStringLiteral("Zorn, Zeno"));
    QCOMPARE(d.ComboBoxKlasse->currentIndex(), 4);
    QTest::keyClick(&d, Qt::Key_F5);
    tippe(d.EditName, QStringLiteral("Zorn, Zacharias"));
    QTest::keyClick(&d, Qt::Key_F6);
    // Editing row 57, the second row, writes record index 2 rather than index 1. The record
    // numbered 0 stays empty and untouched.
    QCOMPARE(ErgebnisListe.Count(), 3);
    QCOMPARE(platform::fromFeld(ErgebnisListe[2].Name), QStringLiteral("Zorn, Zacharias"));
    QCOMPARE(ErgebnisListe[1].TlnNr, 0);
    QVERIFY(platform::fromFeld(ErgebnisListe[1].Name).isEmpty());
    QCOMPARE(platform::fromFeld(StammTln[57].Name), QStringLiteral("Zorn, Zacharias"));
    // Master slot 1 keeps its own name, so nothing from the edit was written there.
    QCOMPARE(platform::fromFeld(StammTln[1].Name), QStringLiteral("Eins, Erster"));
    QVERIFY(ui.messages.isEmpty());

    // The chooser preselects the row of the record the caller names.
    TQuenErgListXTlnZeigenDlg w;
    // Index 2 is the record of 57, and it is shown in the chooser's second row.
    ZintDat.TlnAuswahlIndex = 2;
    zeigen(w);
    QCOMPARE(w.ListView1->selectedItems().value(0)->text(0), QStringLiteral("57"));
    w.close();

    // Removing the row of 57 removes record 57, not the record at its row.
    klickeNr(d.ListView1, "57");
    // One Ok answers the single remove prompt.
    ui.answers << platform::Answer::Ok;
    QTest::mouseClick(d.ButtonEntfernen, Qt::LeftButton);
    QCOMPARE(ui.messages.value(0).text,
             QStringLiteral("\nNr: 57\nZorn, Zacharias\nwirklich entfernen?"));
    QCOMPARE(ErgebnisListe.Count(), 2);
    // Record 3 and the record numbered 0 remain. The inputs then show Adler, the first participant
    // left with a row.
    QCOMPARE(ErgebnisListe[0].TlnNr, 3);
    QCOMPARE(ErgebnisListe[1].TlnNr, 0);
    QCOMPARE(d.EditName->text(), QStringLiteral("Adler, Anna"));
}

void TestErgListXTln::leavingTheNumberKeepsTheFocusInTheInputs() {
    TQuenErgListXTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), d.MaskEditSNr);
    tippe(d.MaskEditSNr, QStringLiteral("57"));
    // Tab out of the number field loads and selects participant 57. The focus stays inside the
    // input group, so typing can go on.
    QTest::keyClick(d.MaskEditSNr, Qt::Key_Tab);
    QCOMPARE(d.ListView1->selectedItems().value(0)->text(0), QStringLiteral("57"));
    QCOMPARE(d.EditName->text(), QStringLiteral("Zorn, Zeno"));
    QVERIFY(QApplication::focusWidget() != d.ListView1);
    QVERIFY(d.GroupBoxEingabe->isAncestorOf(QApplication::focusWidget()));
}

void TestErgListXTln::sexByteKeptAsStored_data() {
    // The rows come from `geschlechtFaelle`: a stored sex value and the radio button expected to
    // show it.
    geschlechtFaelle();
}

void TestErgListXTln::sexByteKeptAsStored() {
    QFETCH(int, geschlecht);
    QFETCH(int, knopf);
    listeSchreiben({fixture::ergSatz(Tln(4, "Solo, Sam", geschlecht))});
    TQuenErgListXTlnDlg d;
    zeigen(d);
    QCOMPARE(d.RadioGroupGeschl->itemIndex(), knopf);
    QTest::keyClick(&d, Qt::Key_F5);
    tippe(d.EditName, QStringLiteral("Solo, Samuel"));
    // Only the name is changed. The stored sex value must come back unchanged in both the list and
    // the master, whichever button showed it.
    QTest::keyClick(&d, Qt::Key_F6);
    QCOMPARE(platform::fromFeld(ErgebnisListe[0].Name), QStringLiteral("Solo, Samuel"));
    QCOMPARE(int(ErgebnisListe[0].Geschlecht), geschlecht);
    QCOMPARE(int(StammTln[4].Geschlecht), geschlecht);
}

void TestErgListXTln::newParticipantAsksBeforeReplacingAnother_data() {
    QTest::addColumn<QString>("stammName"); // master slot 12; empty = free
    QTest::addColumn<bool>("frage");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("danach"); // the master's name afterwards
    // Each row gives the name already in master slot 12 (empty means free), whether a question is
    // expected, the scripted answer and slot 12's name afterwards.
    QTest::newRow("slot free: copied") << "" << false << 0 << "Gast, Gerd";
    QTest::newRow("same name: copied") << "Gast, Gerd" << false << 0 << "Gast, Gerd";
    QTest::newRow("another, Ja: copied")
        << "Berg, Bert" << true << int(platform::Answer::Yes) << "Gast, Gerd";
    // Answering Nein still saves the list record; only the master slot is left as it was.
    QTest::newRow("another, Nein: list only")
        << "Berg, Bert" << true << int(platform::Answer::No) << "Berg, Bert";
}

void TestErgListXTln::newParticipantAsksBeforeReplacingAnother() {
    QFETCH(QString, stammName);
    QFETCH(bool, frage);
    QFETCH(int, antwort);
    QFETCH(QString, danach);
    RecordingUi ui;
    if (!stammName.isEmpty())
        StammTln[12] = fixture::stammTln(
            Tln(12, stammName).mitVerein("SV B").mitAdresse("Bergweg 1", "80331", "München"));
    if (frage)
        ui.answers << static_cast<platform::Answer>(antwort);
    TQuenErgListXTlnDlg d;
    zeigen(d);
    QTest::keyClick(&d, Qt::Key_F4);
    tippe(d.MaskEditSNr, QStringLiteral("12"));
    QTest::keyClick(d.MaskEditSNr, Qt::Key_Tab);
    tippe(d.EditName, QStringLiteral("Gast, Gerd"));
    QTest::keyClick(&d, Qt::Key_F6);
    // The list always gets the new record, at index 1 between 3 and 57.
    QCOMPARE(ErgebnisListe.Count(), 3);
    QCOMPARE(platform::fromFeld(ErgebnisListe[1].Name), QStringLiteral("Gast, Gerd"));
    QCOMPARE(platform::fromFeld(StammTln[12].Name), danach);
    if (frage) {
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.messages[0].title, QStringLiteral("Stamm-Teilnehmer überschreiben"));
        QCOMPARE(ui.messages[0].text,
                 QStringLiteral("Achtung!\nIm Stamm ist unter Nr: 12\nBerg, Bert\neingetragen.\n"
                                "Mit Gast, Gerd überschreiben?"));
        QCOMPARE(ui.messages[0].buttons, platform::Buttons::YesNo);
        QCOMPARE(ui.messages[0].icon, platform::Icon::Question);
        // The street is "Bergweg 1" after both answers: even after Ja, the master entry keeps its
        // old street.
        QCOMPARE(platform::fromFeld(StammTln[12].Strasse), QStringLiteral("Bergweg 1"));
    } else {
        QVERIFY(ui.messages.isEmpty());
    }
    // A later change asks again only while the master slot belongs to another.
    const bool nochmal = danach != QStringLiteral("Gast, Gerd");
    QTest::keyClick(&d, Qt::Key_F5);
    tippe(d.EditVerein, QStringLiteral("SV G"));
    QTest::keyClick(&d, Qt::Key_F6); // no scripted answer: Nein
    // Expect one question per save in which the slot belonged to someone else.
    QCOMPARE(ui.messages.size(), (frage ? 1 : 0) + (nochmal ? 1 : 0));
    // When that second question is refused, the master keeps the club "SV B"; otherwise the new
    // club "SV G" is written.
    QCOMPARE(platform::fromFeld(StammTln[12].Verein), nochmal ? QString("SV B") : QString("SV G"));
}

QTEST_MAIN(TestErgListXTln)
#include "tst_erglistxtln.moc"
