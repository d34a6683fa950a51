// The two combination windows driven offscreen: what they let the user combine,
// the factor input, and what "O&K" and "A&bbrechen" leave in the table.
#include "FensterBedienung.h"
#include "RecordingUi.h"
#include "ScheibenTabelle.h"
#include "admin/QuenErgListXSchbKbn.h"
#include "admin/QuenVgSchbKbn.h"
#include "data/QuenErgebnisliste.h"
#include "platform/Hilfe.h"
#include "platform/TextCodec.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {

// Picks the window by table: the defaults window for TargetTable::Defaults and the result-list
// window for any other value. Both are driven through CombinationEditorWindow, so one data-driven
// test body serves either table.
std::unique_ptr<CombinationEditorWindow> fenster(TargetTable table) {
    if (table == TargetTable::Defaults)
        return std::make_unique<TQuenVgSchbKbnDlg>();
    return std::make_unique<TQuenErgListXSchbKbnDlg>();
}

QByteArray tabellenBild(TargetTable table) {
    // Copies the raw bytes of the table's first 15 targets, so comparing a copy taken before with
    // one taken after shows whether a window wrote anything into the table.
    return QByteArray(reinterpret_cast<const char*>(scheibenOf(table)), sizeof(_scheibe) * 15);
}

// Compared character for character, including the "\n\r" breaks between the lines.
const QString kZehntelFehler = QStringLiteral(
    "Es können nur Ringscheiben\n\rmit gleicher Zehnteleinstellung\n\rkombiniert werden !");

} // namespace

class TestKombinationsfenster : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Clears the help hook after each test, so the recording lambda of twinsDiffer, which holds a
    // reference to a local list, cannot be called once that list is gone.
    void cleanup() { platform::setHilfeHookForTests({}); }

    void combineAndConvert_data();
    void combineAndConvert();
    void cancelLeavesTable_data() { combineAndConvert_data(); }
    void cancelLeavesTable();
    void openingKeepsFactorsWithTheirTargets_data();
    void openingKeepsFactorsWithTheirTargets();
    void factorInput_data();
    void factorInput();
    void enterTakesTypedFactor_data();
    void enterTakesTypedFactor();
    void wrongFactorLeft_data();
    void wrongFactorLeft();
    void sixthSelectionTakenBack();
    void noSelectableTarget();
    void sameNamesResolvedByRow();
    void twinsDiffer();
    void clickOnChosenTargetShowsItAnew();
    void factorInputTakesTheKeys();
};

void TestKombinationsfenster::init() {
    // Runs before every test function: settings, runtime data, the result-list header and the
    // result list all start empty.
    ResetEinstellungen();
    InitLaufzeitDaten();
    std::memset(&ErgKopf, 0, sizeof ErgKopf);
    ErgebnisListe.Clear();
    for (TargetTable t : {TargetTable::Defaults, TargetTable::OpenList}) {
        // Both tables get the same five targets. The flags read, in order, Teiler target, counts
        // tenths and selectable, as the tests' own comments use them.
        fuelleScheiben(t, {{"LG", 0, 0, 1},
                           {"LP", 0, 0, 1},
                           {"R zehntel", 0, 1, 0},
                           {"T", 1, 0, 0},
                           {"R", 0, 0, 0}});
        // LG, row 0, starts combined with row 4 ("R") at factor 100. Factors are stored in
        // hundredths, so 100 shows as "1.00" and 125 as "1.25".
        scheibenOf(t)[0].Kombinationen[0] = {4, {}, 100};
    }
}

void TestKombinationsfenster::combineAndConvert_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("defaults") << int(TargetTable::Defaults);
    QTest::newRow("open list") << int(TargetTable::OpenList);
}

void TestKombinationsfenster::combineAndConvert() {
    QFETCH(int, table);
    const auto tab = TargetTable(table);
    const TargetTable andere =
        tab == TargetTable::Defaults ? TargetTable::OpenList : TargetTable::Defaults;
    const QByteArray andereVorher = tabellenBild(andere);
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));

    // ListBox1 holds the two selectable targets. ListBox2 holds the other three in table order, so
    // its row 2 is "R", the preset combination.
    QCOMPARE(w->ListBox1->count(), 2);
    QCOMPARE(w->ListBox2->count(), 3);
    QCOMPARE(w->ListBox2->item(0)->text(), QStringLiteral("R zehntel"));
    QCOMPARE(auswahl(w->ListBox2), QList<int>({2}));
    // The conversion group stays off while only ring targets are combined.
    QVERIFY(!w->GroupBoxTlUr->isEnabled()); // combined with a ring target only
    QVERIFY(!w->Edit1->isEnabled());

    // LG counts no tenths, so "R zehntel" is refused with an error box and a beep, and the
    // selection stays as it was.
    klicke(w->ListBox2, 0); // ring target with tenths: refused
    QCOMPARE(ui.texts(), QStringList({kZehntelFehler}));
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
    QCOMPARE(ui.beeps, 1);
    QCOMPARE(auswahl(w->ListBox2), QList<int>({2}));

    klicke(w->ListBox2, 1); // Teiler target: taken, offered for conversion
    QCOMPARE(auswahl(w->ListBox2), QList<int>({1, 2}));
    // Only Teiler targets among the chosen ones are offered for conversion, so the combo box holds
    // "T" alone.
    QCOMPARE(w->ComboBox1->count(), 1);
    QCOMPARE(w->ComboBox1->itemText(0), QStringLiteral("T"));
    QVERIFY(w->GroupBoxTlUr->isEnabled());
    QCOMPARE(w->StaticText1->text(), QStringLiteral("LG"));
    QCOMPARE(w->StaticText1->textFormat(), Qt::PlainText); // a target name, never markup
    QCOMPARE(w->Edit1->text(), QStringLiteral("1.00"));

    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    w->Edit1->selectAll();
    // A typed comma becomes a point in the input.
    QTest::keyClicks(w->Edit1, QStringLiteral("1,25"));
    QCOMPARE(w->Edit1->text(), QStringLiteral("1.25"));

    // Another selectable target: the choice made for LG stays in the working copy.
    klicke(w->ListBox1, 1);
    // Switching to LP shows LP's own combinations, which are none, and turns the conversion group
    // off.
    QCOMPARE(auswahl(w->ListBox2), QList<int>());
    QVERIFY(!w->GroupBoxTlUr->isEnabled());
    // LP counts no tenths either, so this refusal raises the second box.
    klicke(w->ListBox2, 0); // LP has whole rings too
    QCOMPARE(ui.messages.size(), 2);
    klicke(w->ListBox1, 0);
    // Back on LG, both the selection and the typed 1.25 come from the working copy, not from the
    // table.
    QCOMPARE(auswahl(w->ListBox2), QList<int>({1, 2}));
    QCOMPARE(w->Edit1->text(), QStringLiteral("1.25"));

    QTest::mouseClick(w->OkButton, Qt::LeftButton);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    // "O&K" writes the combinations in table order: T (row 3) with 125, then R (row 4), then -1 to
    // end the list.
    const _kombi* k = scheibenOf(tab)[0].Kombinationen;
    QCOMPARE(int(k[0].Scheibe), 3);
    QCOMPARE(k[0].Teilerfaktor, 125);
    QCOMPARE(int(k[1].Scheibe), 4);
    QCOMPARE(int(k[2].Scheibe), -1);
    QCOMPARE(int(scheibenOf(tab)[1].Kombinationen[0].Scheibe), -1);
    // The other table must be unchanged byte for byte.
    QCOMPARE(tabellenBild(andere), andereVorher);
}

void TestKombinationsfenster::cancelLeavesTable() {
    QFETCH(int, table);
    const auto tab = TargetTable(table);
    // LG starts with T at 1.50 and R at 1.00.
    scheibenOf(tab)[0].Kombinationen[0] = {3, {}, 150};
    scheibenOf(tab)[0].Kombinationen[1] = {4, {}, 100};
    const QByteArray vorher = tabellenBild(tab);
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));
    klicke(w->ListBox2, 2);
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    w->Edit1->selectAll();
    QTest::keyClicks(w->Edit1, QStringLiteral("3"));
    klicke(w->ListBox1, 1);
    // A list click, a new factor and a switch of target all come before "A&bbrechen", and the
    // table must still hold the bytes from before.
    QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
    QCOMPARE(w->result(), int(QDialog::Rejected));
    QCOMPARE(tabellenBild(tab), vorher);

    // Shown again, the window starts from the table, not from the dropped copy.
    QVERIFY(zeigeAktiv(w.get()));
    QCOMPARE(auswahl(w->ListBox2), QList<int>({1, 2}));
    // The factor shown is the stored 150 of T, not the 3 typed before cancelling.
    QCOMPARE(w->Edit1->text(), QStringLiteral("1.50"));
}

void TestKombinationsfenster::openingKeepsFactorsWithTheirTargets_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QList<int>>("ziele");    // LG's slots, in stored order
    QTest::addColumn<QList<int>>("faktoren"); // their factors
    QTest::addColumn<QList<int>>("danach");   // LG's combined targets after "O&K"
    // 0 LG, 1 T1 and 3 T2 Teiler targets, 2 LP a selectable ring target.
    QTest::newRow("stored in descending order") << int(TargetTable::Defaults) << QList<int>{3, 1}
                                                << QList<int>{250, 150} << QList<int>{1, 3};
    // Slot 2 names LP, a selectable target; after "O&K" only the two Teiler targets remain.
    QTest::newRow("a target made selectable in between")
        << int(TargetTable::OpenList) << QList<int>{1, 2, 3} << QList<int>{150, 100, 250}
        << QList<int>{1, 3};
}

void TestKombinationsfenster::openingKeepsFactorsWithTheirTargets() {
    QFETCH(int, table);
    QFETCH(QList<int>, ziele);
    QFETCH(QList<int>, faktoren);
    const auto tab = TargetTable(table);
    fuelleScheiben(tab, {{"LG", 0, 0, 1}, {"T1", 1, 0, 0}, {"LP", 0, 0, 1}, {"T2", 1, 0, 0}});
    _kombi* k = scheibenOf(tab)[0].Kombinationen;
    for (int i = 0; i < ziele.size(); ++i)
        k[i] = {static_cast<int8_t>(ziele[i]), {}, faktoren[i]};
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));
    // The combo box starts at T1, with T1's factor 150, whichever slot T1 was stored in.
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("T1"));
    QCOMPARE(w->Edit1->text(), QStringLiteral("1.50"));
    // The second Teiler target shows and takes its own factor.
    w->ComboBox1->setFocus();
    QTest::keyClick(w->ComboBox1, Qt::Key_Down);
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("T2"));
    // Moving to T2 shows T2's 250, so each factor follows its target and not the slot it came
    // from.
    QCOMPARE(w->Edit1->text(), QStringLiteral("2.50"));
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    tippe(w->Edit1, QStringLiteral("3"));
    QTest::mouseClick(w->OkButton, Qt::LeftButton);
    QVERIFY(ui.messages.isEmpty());

    QList<int> danach;
    // Reads up to the five slots, stopping at the first -1. T1 must keep 150 and T2 must carry the
    // 300 typed above.
    for (int i = 0; i < 5 && k[i].Scheibe >= 0; ++i) {
        danach << k[i].Scheibe;
        QCOMPARE(k[i].Teilerfaktor, k[i].Scheibe == 1 ? 150 : 300);
    }
    QTEST(danach, "danach");
}

void TestKombinationsfenster::factorInput_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("angezeigt");
    QTest::addColumn<int>("faktor");
    QTest::addColumn<bool>("fehler");
    // Each row types into the emptied input and leaves it with Tab. A valid number is clamped to
    // 0.10..10.00, so "12" becomes 10.00 (1000) and "0" becomes 0.10 (10). Letters and the minus
    // sign are not taken at all. Text that is no number raises a box and leaves the stored 150 in
    // place.
    QTest::newRow("comma") << "1,25"
                           << "1.25" << 125 << false;
    QTest::newRow("below range") << "0.05"
                                 << "0.10" << 10 << false;
    QTest::newRow("above range") << "12"
                                 << "10.00" << 1000 << false;
    QTest::newRow("zero") << "0"
                          << "0.10" << 10 << false;
    QTest::newRow("letters swallowed") << "2a-"
                                       << "2" << 200 << false;
    QTest::newRow("two points keep the factor") << "1.2.3"
                                                << "1.2.3" << 150 << true;
    QTest::newRow("empty keeps the factor") << ""
                                            << "" << 150 << true;
}

void TestKombinationsfenster::factorInput() {
    QFETCH(QString, getippt);
    // Only slot 0 is set: LG combined with row 3 at 150.
    CnfDat.Scheiben[0].Kombinationen[0] = {3, {}, 150};
    RecordingUi ui;
    TQuenVgSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    QCOMPARE(w.Edit1->text(), QStringLiteral("1.50"));
    QTest::mouseClick(w.Edit1, Qt::LeftButton);
    w.Edit1->selectAll();
    // Delete empties the input before typing, so the empty row really leaves an empty text.
    QTest::keyClick(w.Edit1, Qt::Key_Delete);
    QTest::keyClicks(w.Edit1, getippt);
    // Tab leaves the input, and leaving is what checks the text.
    QTest::keyClick(w.Edit1, Qt::Key_Tab);

    QTEST(w.Edit1->text(), "angezeigt");
    QFETCH(bool, fehler);
    QCOMPARE(ui.texts(), fehler ? QStringList({"Fehlerhafte Eingabe"}) : QStringList());
    if (fehler) {
        QCOMPARE(ui.messages.at(0).title, QStringLiteral("Fehler"));
        QCOMPARE(ui.messages.at(0).buttons, platform::Buttons::Ok);
        // After the box the focus is back in the input.
        QVERIFY(w.Edit1->hasFocus());
    }
    // "O&K" after a box stores the factor held before, not the wrong text.
    QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    QTEST(CnfDat.Scheiben[0].Kombinationen[0].Teilerfaktor, "faktor");
    QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), 3);
}

void TestKombinationsfenster::enterTakesTypedFactor_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("geschlossen");
    QTest::addColumn<QString>("danach"); // typed after the box, then Enter; empty: cancelled
    QTest::addColumn<int>("faktor");
    QTest::newRow("a factor") << "2,5" << true << "" << 250;
    QTest::newRow("no number") << "1.2.3" << false << "" << 150;
    // After the box the factor is selected: what is typed replaces it.
    QTest::newRow("no number, then a factor") << "1.2.3" << false << "2,5" << 250;
}

// The list's "O&K" is the default button: Enter in the factor input closes the window.
void TestKombinationsfenster::enterTakesTypedFactor() {
    QFETCH(QString, getippt);
    QFETCH(bool, geschlossen);
    QFETCH(QString, danach);
    // The list window works on the header's target table, not on the settings.
    ErgKopf.Scheiben[0].Kombinationen[0] = {3, {}, 150};
    RecordingUi ui;
    TQuenErgListXSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    QTest::mouseClick(w.Edit1, Qt::LeftButton);
    tippe(w.Edit1, getippt);
    // Return in the input triggers "O&K", the default button, which takes a valid factor and
    // closes.
    QTest::keyClick(w.Edit1, Qt::Key_Return);
    QCOMPARE(!w.isVisible(), geschlossen);
    QCOMPARE(ui.texts(), geschlossen ? QStringList() : QStringList({"Fehlerhafte Eingabe"}));
    if (!geschlossen) {
        QVERIFY(w.Edit1->hasFocus());
        if (danach.isEmpty()) {
            QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
        } else {
            // After the box the wrong text stands selected, so "2,5" replaces it and Return then
            // closes with 250.
            QTest::keyClicks(w.Edit1, danach);
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QVERIFY(!w.isVisible());
            // The second Return takes a valid factor, so no further box appears.
            QCOMPARE(ui.texts(), QStringList({"Fehlerhafte Eingabe"})); // no second box
        }
    }
    QTEST(ErgKopf.Scheiben[0].Kombinationen[0].Teilerfaktor, "faktor");
}

void TestKombinationsfenster::wrongFactorLeft_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("weg"); // how the factor input is left: Tab, Klick, Enter, Abbrechen
    QTest::addColumn<QString>("danach"); // typed after the box, then "O&K"; empty: "A&bbrechen"
    QTest::addColumn<int>("faktor");
    const int vg = int(TargetTable::Defaults);
    const int liste = int(TargetTable::OpenList);
    // After the box the wrong factor is selected, as it is after Tab: what is typed
    // replaces it, however the input was left.
    QTest::newRow("defaults, Tab") << vg << "Tab"
                                   << "1,5" << 150;
    QTest::newRow("defaults, a click") << vg << "Klick"
                                       << "1,5" << 150;
    QTest::newRow("list, Tab") << liste << "Tab"
                               << "1,5" << 150;
    QTest::newRow("list, a click") << liste << "Klick"
                                   << "1,5" << 150;
    QTest::newRow("list, Enter") << liste << "Enter"
                                 << "1,5" << 150;
    // "A&bbrechen" closes without storing, also after the box.
    QTest::newRow("defaults, Tab, then Abbrechen") << vg << "Tab"
                                                   << "" << 250;
    QTest::newRow("list, Enter, then Abbrechen") << liste << "Enter"
                                                 << "" << 250;
    // "A&bbrechen" with the wrong factor still in the input: no box, nothing stored.
    QTest::newRow("defaults, Abbrechen") << vg << "Abbrechen"
                                         << "" << 250;
    QTest::newRow("list, Abbrechen") << liste << "Abbrechen"
                                     << "" << 250;
}

// "1..5" is no number: the box says so and the focus goes back to the factor.
void TestKombinationsfenster::wrongFactorLeft() {
    QFETCH(int, table);
    QFETCH(QString, weg);
    QFETCH(QString, danach);
    const auto tab = TargetTable(table);
    // The stored 250 is what every cancelled row must still find.
    scheibenOf(tab)[0].Kombinationen[0] = {3, {}, 250};
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));
    QTest::mouseClick(w->Edit1, Qt::LeftButton);
    // "1..5" has two points, so it is no number.
    tippe(w->Edit1, QStringLiteral("1..5"));
    if (weg == "Tab") {
        QTest::keyClick(w->Edit1, Qt::Key_Tab);
    } else if (weg == "Enter") {
        QTest::keyClick(w->Edit1, Qt::Key_Return);
    } else if (weg == "Klick") { // into the empty part of the right list
        // Clicks 5 pixels above the bottom of the viewport, below the list's rows, so the click
        // selects no target and only moves the focus out of the input.
        QWidget* leer = w->ListBox2->viewport();
        QTest::mouseClick(leer, Qt::LeftButton, {}, QPoint(10, leer->height() - 5));
    } else {
        // Cancelling with the wrong text still in the input shows no box, closes the window and
        // stores nothing.
        QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(ui.texts(), QStringList());
        QTEST(scheibenOf(tab)[0].Kombinationen[0].Teilerfaktor, "faktor");
        return;
    }
    QCOMPARE(ui.texts(), QStringList({"Fehlerhafte Eingabe"}));
    QCOMPARE(fokus(), w->Edit1);
    // However the input was left, the whole wrong text stands selected afterwards.
    QCOMPARE(w->Edit1->selectedText(), QStringLiteral("1..5"));
    if (danach.isEmpty()) {
        QTest::mouseClick(w->CancelBtn, Qt::LeftButton);
    } else {
        // Typing into the focused widget replaces the selection, so "1,5" shows as "1.5" and "O&K"
        // then stores 150.
        QTest::keyClicks(fokus(), danach);
        QCOMPARE(w->Edit1->text(), QStringLiteral("1.5"));
        QTest::mouseClick(w->OkButton, Qt::LeftButton);
    }
    QVERIFY(!w->isVisible());
    QCOMPARE(ui.texts(), QStringList({"Fehlerhafte Eingabe"})); // no second box
    QTEST(scheibenOf(tab)[0].Kombinationen[0].Teilerfaktor, "faktor");
}

void TestKombinationsfenster::sixthSelectionTakenBack() {
    // ListBox2 row r stands for table row r + 1 here, as the stored slots below show.
    fuelleMitTeilern(TargetTable::Defaults, 6);
    RecordingUi ui;
    TQuenVgSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    for (int r : {0, 1, 2, 4, 5})
        klicke(w.ListBox2, r);
    QVERIFY(ui.messages.isEmpty());
    // A sixth Teiler target goes beyond the five slots and is refused; the five chosen ones stay
    // selected.
    klicke(w.ListBox2, 3);
    QCOMPARE(ui.texts(), QStringList({"Zu jeder 'Anwählbaren Scheibe'\n\rkönnen maximal 5 "
                                      "'Nicht anwählbare'\n\rScheiben kombiniert werden !"}));
    QCOMPARE(ui.beeps, 1);
    QCOMPARE(auswahl(w.ListBox2), QList<int>({0, 1, 2, 4, 5}));
    QCOMPARE(w.ComboBox1->count(), 5);
    QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    QList<int> gespeichert;
    // Walks all five slots; each must be filled, in table order, without the refused row 4.
    for (const _kombi& k : CnfDat.Scheiben[0].Kombinationen)
        gespeichert << k.Scheibe;
    QCOMPARE(gespeichert, QList<int>({1, 2, 3, 5, 6}));
}

void TestKombinationsfenster::noSelectableTarget() {
    // With only Teiler targets there is no selectable target, so nothing can be chosen to combine.
    fuelleScheiben(TargetTable::OpenList, {{"A", 1, 0, 0}, {"B", 1, 0, 0}});
    const QByteArray vorher = tabellenBild(TargetTable::OpenList);
    RecordingUi ui;
    TQuenErgListXSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    QCOMPARE(w.ListBox1->count(), 0);
    klicke(w.ListBox2, 1);
    // A click in the right list selects nothing while no target on the left is chosen.
    QCOMPARE(auswahl(w.ListBox2), QList<int>());
    QVERIFY(!w.Edit1->isEnabled());
    QTest::mouseClick(w.OKBtn, Qt::LeftButton);
    // "O&K" leaves the table byte for byte as before.
    QCOMPARE(tabellenBild(TargetTable::OpenList), vorher);
}

void TestKombinationsfenster::sameNamesResolvedByRow() {
    // Two selectable targets of one name: the second counts tenths.
    fuelleScheiben(TargetTable::Defaults,
                   {{"LG", 0, 0, 1}, {"LG", 0, 1, 1}, {"R zehntel", 0, 1, 0}, {"R ganz", 0, 0, 0}});
    RecordingUi ui;
    TQuenVgSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    // Picks the second "LG", which counts tenths, so "R zehntel" is accepted and "R ganz" refused.
    klicke(w.ListBox1, 1);
    klicke(w.ListBox2, 0);
    klicke(w.ListBox2, 1);
    QCOMPARE(ui.texts(), QStringList({kZehntelFehler}));
    QCOMPARE(auswahl(w.ListBox2), QList<int>({0}));
    QTest::mouseClick(w.ButtonOK, Qt::LeftButton);
    // The choice goes to table row 1, and the first LG keeps no combination.
    QCOMPARE(int(CnfDat.Scheiben[1].Kombinationen[0].Scheibe), 2);
    QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), -1);
}

void TestKombinationsfenster::twinsDiffer() {
    // The list window's title is built from the header line set here.
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Vereinsmeisterschaft 2026"));
    QStringList themen;
    platform::setHilfeHookForTests([&](const QString& t) { themen << t; });
    TQuenVgSchbKbnDlg vg;
    TQuenErgListXSchbKbnDlg liste;
    QVERIFY(zeigeAktiv(&vg));
    QVERIFY(zeigeAktiv(&liste));
    QCOMPARE(vg.windowTitle(), QStringLiteral("Scheibenkombinationen"));
    QCOMPARE(liste.windowTitle(),
             QStringLiteral("Scheibenkombinationen für Vereinsmeisterschaft 2026"));
    QCOMPARE(vg.findChild<QPushButton*>("ButtonOK"), vg.ButtonOK);
    QCOMPARE(liste.findChild<QPushButton*>("OKBtn"), liste.OKBtn);
    // Only the list window makes its OK the default button.
    QVERIFY(!vg.ButtonOK->isDefault());
    QVERIFY(liste.OKBtn->isDefault());
    QTest::mouseClick(vg.ButtonHilfe, Qt::LeftButton);
    QTest::mouseClick(liste.ButtonHilfe, Qt::LeftButton);
    // Each window asks for its own help topic.
    QCOMPARE(
        themen,
        QStringList({"Quendo_2027_StammVorgabenScheibenKombiTeilerumrechnung.html",
                     "Quendo_2173_ErgebnislisteEinstellungenScheibenKombiTeilerumrechnung.html"}));
    // Enter takes the list's combinations; Esc drops the defaults' changes.
    klicke(liste.ListBox2, 1);
    // Return accepts the list window. T (row 3) is added to the preset R (row 4), and because
    // combinations are stored in table order, T lands in slot 0.
    QTest::keyClick(&liste, Qt::Key_Return);
    QCOMPARE(liste.result(), int(QDialog::Accepted));
    QCOMPARE(int(ErgKopf.Scheiben[0].Kombinationen[0].Scheibe), 3);
    klicke(vg.ListBox2, 1);
    // Esc rejects the defaults window, so slot 0 keeps the preset 4.
    QTest::keyClick(&vg, Qt::Key_Escape);
    QCOMPARE(vg.result(), int(QDialog::Rejected));
    QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), 4);
}

// Clicking the target already chosen shows its combinations anew: the factor
// box starts again at its first target.
void TestKombinationsfenster::clickOnChosenTargetShowsItAnew() {
    fuelleScheiben(TargetTable::Defaults, {{"LG", 0, 0, 1}, {"T1", 1, 0, 0}, {"T2", 1, 0, 0}});
    _kombi* k = CnfDat.Scheiben[0].Kombinationen;
    // LG starts with T1 at 150 and T2 at 250.
    k[0] = {1, {}, 150};
    k[1] = {2, {}, 250};
    RecordingUi ui;
    TQuenVgSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    w.ComboBox1->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is sent by hand, as a user's pick
    // would, to make the window show T2's factor.
    emit w.ComboBox1->activated(1);
    QCOMPARE(w.Edit1->text(), QStringLiteral("2.50"));
    // Clicking LG again, though it is already chosen, brings the combo box back to T1 and its
    // 1.50.
    klicke(w.ListBox1, 0);
    QCOMPARE(w.ComboBox1->currentIndex(), 0);
    QCOMPARE(w.Edit1->text(), QStringLiteral("1.50"));
    QVERIFY(ui.messages.isEmpty());
}

// After a click on a target the keys go to the factor box, not to the list;
// Tab leads on to the factor, which stands selected, so typing replaces it.
void TestKombinationsfenster::factorInputTakesTheKeys() {
    fuelleScheiben(TargetTable::Defaults, {{"LG", 0, 0, 1}, {"LP", 0, 0, 1}, {"T1", 1, 0, 0}});
    // LG starts with T1 (row 2) at 150.
    CnfDat.Scheiben[0].Kombinationen[0] = {2, {}, 150};
    RecordingUi ui;
    TQuenVgSchbKbnDlg w;
    QVERIFY(zeigeAktiv(&w));
    // Switching to LP and back to LG ends with the focus on the combo box.
    klicke(w.ListBox1, 1);
    klicke(w.ListBox1, 0);
    QCOMPARE(w.Edit1->text(), QStringLiteral("1.50"));
    QCOMPARE(QApplication::focusWidget(), w.ComboBox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Edit1);
    QCOMPARE(w.Edit1->selectedText(), QStringLiteral("1.50"));
    // The selected "1.50" is replaced by "2,5", which shows as "2.5" and is stored as 250.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2,5"));
    QCOMPARE(w.Edit1->text(), QStringLiteral("2.5"));
    QTest::mouseClick(w.OkButton, Qt::LeftButton);
    QCOMPARE(CnfDat.Scheiben[0].Kombinationen[0].Teilerfaktor, 250);
}

QTEST_MAIN(TestKombinationsfenster)
#include "tst_kombinationsfenster.moc"
