// The two target editors driven offscreen: the inputs shown per target kind,
// saving, new and removed targets, the tenths questions, and what closing leaves
// in the settings file or the list file.
#include "FensterBedienung.h"
#include "FreshWindows.h"
#include "ListenBuilder.h"
#include "ModalDriver.h"
#include "RecordingUi.h"
#include "ScheibenTabelle.h"
#include "TestFolder.h"
#include "admin/QuenErgListXSchbKbn.h"
#include "admin/QuenErgListXScheiben.h"
#include "admin/QuenVgScheiben.h"
#include "forms/QuenForms.h"
#include "platform/Hilfe.h"
#include "platform/RadioGroup.h"
#include "platform/TextCodec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// Builds the editor for the given table: the defaults editor for TargetTable::Defaults and the
// open-list editor for any other value. Both are handed back as TargetEditorWindow, so a
// data-driven test runs the same clicks on either window.
std::unique_ptr<TargetEditorWindow> fenster(TargetTable table) {
    if (table == TargetTable::Defaults)
        return std::make_unique<TQuenVgScheibenDlg>();
    return std::make_unique<TQuenErgListXScheibenDlg>();
}

// A list file with targets "LG" (ring, from the defaults), "LP" (ring), "TL"
// (Teiler) and one participant whose block k holds k + 1.
QByteArray listenDatei(TestFolder& folder) {
    // Writes the open list this file's tests start from, returns its bytes and points
    // ZintDat.ErgDateiPfad at it. The three targets get the same shots (10), Teiler limit (500)
    // and selectable flag. Each combination slot of each target is set to target -1.
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsmeisterschaft"));
    const char* namen[] = {"LG", "LP", "TL"};
    for (int s = 0; s < 3; ++s) {
        platform::toFeld(kopf.Scheiben[s].Scheibenname, QString::fromLatin1(namen[s]));
        kopf.Scheiben[s].Anwaehlbar = 1;
        kopf.Scheiben[s].SchussProScheibe = 10;
        kopf.Scheiben[s].Teilergrenze = 500;
        for (_kombi& k : kopf.Scheiben[s].Kombinationen)
            k = {-1, {}, 100};
    }
    // Only LG is marked as made in the master, and only TL takes Teiler input.
    // listRefusesRemovingDefaultTarget marks LP as well after loading.
    kopf.Scheiben[0].ImStamm = 1;
    kopf.Scheiben[2].Teilereingabe = 1;
    // The count of one matches the single record handed to ergListe below.
    kopf.SatzAnzahl = 1;
    _ergsatz satz = fixture::ergSatz(fixture::Tln(5, QStringLiteral("Huber, Max")));
    // Blocks 0 to 14 hold 1 to 15 in their first series, so a block that moves is still
    // recognisable. After target 1 is removed, block 1 holds 3 and block 14 holds 0.
    for (int k = 0; k < 15; ++k)
        satz.Bloecke[k].Serien[0] = k + 1;
    // The returned bytes are kept in m_liste, so a test can compare the file after closing against
    // exactly what was written.
    const QByteArray bytes = fixture::ergListe(kopf, {satz});
    folder.write(QStringLiteral("Ze260307.erg"), bytes);
    ZintDat.ErgDateiPfad = folder.file(QStringLiteral("Ze260307.erg"));
    return bytes;
}

// Text of the last box when a ring target is switched to whole rings. tenthsQuestions expects it,
// or its tenths twin, as the final message.
const QString kZweiteBoxGanz = QStringLiteral(
    "Mit dem Speichern der Umstellung auf ganze Ringe \nwerden evtl. vorhandene Kombinationen "
    "\nmit weiteren Ringscheiben aufgehoben!\nBitte diese unter 'Kombinationen + "
    "Teilerumrechnung'\nneu einstellen!");
// The replace works on a copy made by QString(...), so kZweiteBoxGanz keeps its wording.
const QString kZweiteBoxZehntel = QString(kZweiteBoxGanz).replace("ganze Ringe", "Zehntelringe");

} // namespace

// Drives both target editors offscreen with a fresh folder and fresh windows per test. RecordingUi
// instances catch boxes and beeps instead of showing them.
class TestScheibenfenster : public QObject {
    Q_OBJECT
    std::optional<FreshWindows> m_frisch;
private slots:
    // The folder must exist before the settings and list paths point into it. The list is then
    // written and loaded with ReadErgebnisliste, which must return 1, so each test starts from the
    // same open list.
    void init();
    void cleanup();

    void inputsPerKind_data();
    void inputsPerKind();
    void defaultsSaveClampsAndCloseWritesSettings();
    void emptyNameShowsProposal();
    void newTargetUpToFifteen();
    void proposedNameTypedOver_data();
    void proposedNameTypedOver();
    void removeOnlyOnYes_data();
    void removeOnlyOnYes();
    void listRemovalRewritesWholeList();
    void listRefusesRemovingDefaultTarget();
    void tenthsQuestions_data();
    void tenthsQuestions();
    void combinationsButton();
    void captionsAndHelp();
    void clickOnChosenRowDropsTyping_data();
    void clickOnChosenRowDropsTyping();
    void newTargetStaysNewAcrossRows();

private:
    std::unique_ptr<TestFolder> m_folder;
    QByteArray m_liste;
};

void TestScheibenfenster::init() {
    m_folder = std::make_unique<TestFolder>();
    m_frisch.emplace();
    ZintDat.KfgDateiPfad = m_folder->file(QStringLiteral("Quenstd.kfg"));
    m_liste = listenDatei(*m_folder);
    QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
}

// The help hook is cleared because captionsAndHelp installs one that captures a local list by
// reference. A later help call would otherwise write through a dangling reference. Resetting the
// folder drops its files.
void TestScheibenfenster::cleanup() {
    platform::setHilfeHookForTests({});
    m_folder.reset();
}

// Each row passes the table as an int, which the test casts back to TargetTable.
void TestScheibenfenster::inputsPerKind_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("defaults") << int(TargetTable::Defaults);
    QTest::newRow("open list") << int(TargetTable::OpenList);
}

// Fills two targets: slot 0 is a selectable ring target and slot 1 a non-selectable Teiler target.
// The test then checks which inputs each kind shows, in both editors.
void TestScheibenfenster::inputsPerKind() {
    QFETCH(int, table);
    const auto tab = TargetTable(table);
    // 0 ring selectable, 1 Teiler not selectable (as in the defaults)
    fuelleScheiben(tab, {{"Ring", 0, 0, 1}, {"Teiler", 1, 0, 0}});
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));
    const bool vorgaben = tab == TargetTable::Defaults;
    // Only the defaults editor has the JmErg input. The tenths choice group has a different object
    // name in each editor, and RadioGroupZehntelWahl must be that object.
    QCOMPARE(w->MaskEditJmErg != nullptr, vorgaben);
    QCOMPARE(w->findChild<platform::RadioGroup*>(vorgaben ? "RadioGroupZehntelStamm"
                                                          : "RadioGroupZehntel"),
             w->RadioGroupZehntelWahl);

    // Three groups of widgets: those shown only for selectable targets, those shown only for ring
    // targets (JmErg only in the defaults), and those shown only for Teiler targets.
    const QList<QWidget*> anwaehlbarNur{w->ComboBoxSchbSpiegel,      w->LabelSchbSpiegel,
                                        w->ComboBoxStreifentyp,      w->LabelStreifentyp,
                                        w->MaskEditSchussProScheibe, w->CheckBoxSchbAzg};
    QList<QWidget*> ringNur{w->RadioGroupZehntelWahl, w->RadioGroupAuswertmodus, w->MaskEdit1,
                            w->LabelSerien, w->RadioGroup2};
    if (vorgaben)
        ringNur << w->MaskEditJmErg << w->LabelJmErg;
    const QList<QWidget*> teilerNur{w->MaskEditTeilergrenze, w->LabelTeilergrenze,
                                    w->MaskEditBezugsteiler, w->LabelBezugsteiler};
    // A failed QVERIFY2 returns from this lambda only, so the test goes on but is marked failed.
    // The object name in the message tells which widget broke the rule.
    auto pruefe = [&](bool anwaehlbar, bool ring) {
        for (QWidget* x : anwaehlbarNur)
            QVERIFY2(x->isVisible() == anwaehlbar, qPrintable(x->objectName()));
        for (QWidget* x : ringNur)
            QVERIFY2(x->isVisible() == ring, qPrintable(x->objectName()));
        for (QWidget* x : teilerNur)
            QVERIFY2(x->isVisible() == !ring, qPrintable(x->objectName()));
    };

    // Target 0: selectable ring target; it cannot be made non-selectable or removed.
    pruefe(true, true);
    QVERIFY(!w->RadioButtonSchbNAZ->isEnabled());
    QVERIFY(!w->ButtonEntfernen->isEnabled());
    QVERIFY(w->ButtonKombinationen->isEnabled());

    // Row 1 is the non-selectable Teiler target. Every selectable-only and ring-only input hides,
    // the Teiler inputs show, NAZ is checked and removal is allowed.
    klicke(w->ListBox1, 1);
    pruefe(false, false);
    QVERIFY(w->RadioButtonSchbNAZ->isChecked());
    QVERIFY(w->ButtonEntfernen->isEnabled());
    // Making the target selectable and picking kind 0 turns the row into the same view as row 0,
    // though nothing is saved.
    klicke(w->RadioButtonSchbAZ);
    klicke(w->RadioGroup1->button(0));
    pruefe(true, true);
    // "summiert werden" follows the kind of sorting only in the defaults, where
    // "nach der Summe von" shows the stored choice again.
    klicke(w->RadioGroupAuswertmodus->button(1));
    // Choosing option 1 of RadioGroup2 and leaving mode 1 disables RadioGroup2 only in the
    // defaults. On returning to mode 1, the defaults show the stored 0 again, while the list still
    // shows the unsaved 1.
    klicke(w->RadioGroup2->button(1));
    klicke(w->RadioGroupAuswertmodus->button(0));
    QCOMPARE(w->RadioGroup2->isEnabled(), !vorgaben);
    klicke(w->RadioGroupAuswertmodus->button(1));
    QVERIFY(w->RadioGroup2->isEnabled());
    QCOMPARE(w->RadioGroup2->itemIndex(), vorgaben ? 0 : 1);

    // Leaving the row drops the unsaved input.
    klicke(w->ListBox1, 0);
    klicke(w->ListBox1, 1);
    pruefe(false, false);
    // None of these clicks may raise a box.
    QVERIFY(ui.messages.isEmpty());
}

// Edits the fourth default target and target 0 and saves each. The saved inputs come back
// corrected, and the settings file is written only once the window is closed with OK.
void TestScheibenfenster::defaultsSaveClampsAndCloseWritesSettings() {
    RecordingUi ui;
    TQuenVgScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    QCOMPARE(zeilen(w.ListBox1), QStringList({"Luftgewehr Meister", "Luftgewehr Teiler",
                                              "Luftpistole Meister", "Luftpistole Teiler"}));
    klicke(w.ListBox1, 3); // Teiler target
    QCOMPARE(w.MaskEditTeilergrenze->text(), QStringLiteral("500"));
    tippe(w.EditScheibenName, QStringLiteral("LP Zehnerteiler"));
    tippe(w.MaskEditTeilergrenze, QStringLiteral("1000"));
    tippe(w.MaskEditBezugsteiler, QStringLiteral("700"));
    klicke(w.RadioButtonSchbAZ);
    tippe(w.MaskEditSchussProScheibe, QStringLiteral("0"));
    klicke(w.ButtonSpeichern);
    // Worked numbers: a limit of 1000 with a reference of 700 comes back as 1400, and 0 shots per
    // target comes back as 1.
    QCOMPARE(w.MaskEditTeilergrenze->text(), QStringLiteral("1400"));
    QCOMPARE(w.MaskEditSchussProScheibe->text(), QStringLiteral("1"));
    QCOMPARE(w.ListBox1->item(3)->text(), QStringLiteral("LP Zehnerteiler"));

    klicke(w.ListBox1, 0);
    tippe(w.MaskEditJmErg, QStringLiteral("20"));
    klicke(w.ButtonSpeichern);
    // The JmErg value 20 comes back as 12 and is stored as JwSerien of target 0.
    QCOMPARE(w.MaskEditJmErg->text(), QStringLiteral("12"));
    QVERIFY(!QFile::exists(ZintDat.KfgDateiPfad)); // nothing written before closing

    // OK closes the window and writes CnfDat whole. The file must equal its raw bytes, sizeof
    // CnfDat long.
    klicke(w.ButtonOk);
    QVERIFY(!w.isVisible());
    const _scheibe& s = CnfDat.Scheiben[3];
    QCOMPARE(platform::fromFeld(s.Scheibenname), QStringLiteral("LP Zehnerteiler"));
    QCOMPARE(s.Teilergrenze, 1400);
    QCOMPARE(int(s.Bezugsteiler), 700);
    QCOMPARE(int(s.Anwaehlbar), 1);
    QCOMPARE(int(s.SchussProScheibe), 1);
    QCOMPARE(int(CnfDat.Scheiben[0].JwSerien), 12);
    QCOMPARE(m_folder->read(QStringLiteral("Quenstd.kfg")),
             QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat));
    QVERIFY(ui.messages.isEmpty());
}

// A saved empty name is replaced by "Scheibe n", where n is the row index plus 1: row 2 gives
// "Scheibe 3". The focus goes back to the name field, and the next slot keeps its name.
void TestScheibenfenster::emptyNameShowsProposal() {
    RecordingUi ui;
    TQuenVgScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 2);
    tippe(w.EditScheibenName, QString());
    klicke(w.ButtonSpeichern);
    QCOMPARE(w.EditScheibenName->text(), QStringLiteral("Scheibe 3"));
    QCOMPARE(w.ListBox1->item(2)->text(), QStringLiteral("Scheibe 3"));
    QVERIFY(w.EditScheibenName->hasFocus());
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[2].Scheibenname), QStringLiteral("Scheibe 3"));
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[3].Scheibenname),
             QStringLiteral("Luftpistole Teiler"));
}

// With 13 slots filled, "Neu" adds row 13 named "Scheibe 14". New and Remove stay off until it is
// saved. Its slot stays empty until then, and a 15th target turns "Neu" off for good.
void TestScheibenfenster::newTargetUpToFifteen() {
    fuelleNummeriert(TargetTable::Defaults, 13);
    RecordingUi ui;
    TQuenVgScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 4);
    QVERIFY(w.ButtonNeu->isEnabled());
    klicke(w.ButtonNeu);
    QCOMPARE(w.ListBox1->count(), 14);
    QCOMPARE(w.ListBox1->currentRow(), 13);
    QCOMPARE(w.EditScheibenName->text(), QStringLiteral("Scheibe 14"));
    QVERIFY(w.EditScheibenName->hasFocus());
    QVERIFY(!w.ButtonNeu->isEnabled());
    QVERIFY(!w.ButtonEntfernen->isEnabled());
    QCOMPARE(w.MaskEditBezugsteiler->text(), QStringLiteral("0"));
    QVERIFY(CnfDat.Scheiben[13].Scheibenname[0] == '\0'); // free until saved
    klicke(w.ButtonSpeichern);
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[13].Scheibenname), QStringLiteral("Scheibe 14"));
    QVERIFY(w.ButtonNeu->isEnabled());
    klicke(w.ButtonNeu);
    tippe(w.EditScheibenName, QStringLiteral("Letzte"));
    klicke(w.ButtonSpeichern);
    QCOMPARE(w.ListBox1->count(), 15);
    QVERIFY(!w.ButtonNeu->isEnabled());
}

// t is the slot checked afterwards. With 5 slots filled, "Neu" lands in slot 5 and proposes
// "Scheibe 6".
void TestScheibenfenster::proposedNameTypedOver_data() {
    QTest::addColumn<bool>("neu"); // "Neu"; else target 3 saved without a name
    QTest::addColumn<int>("t");
    QTest::newRow("Neu proposes Scheibe n") << true << 5;
    QTest::newRow("an empty name shows Scheibe n") << false << 2;
}

// Where the window proposes "Scheibe n" and puts the focus on the name, the name
// the user types replaces the proposal.
void TestScheibenfenster::proposedNameTypedOver() {
    QFETCH(bool, neu);
    QFETCH(int, t);
    fuelleNummeriert(TargetTable::Defaults, 5);
    RecordingUi ui;
    TQuenVgScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    if (neu) {
        klicke(w.ListBox1, 0);
        klicke(w.ButtonNeu);
    } else {
        klicke(w.ListBox1, t);
        tippe(w.EditScheibenName, QString());
        klicke(w.ButtonSpeichern);
    }
    // The proposal is "Scheibe t+1": for example 6 for slot 5, or 3 for slot 2.
    QCOMPARE(w.EditScheibenName->text(), QStringLiteral("Scheibe %1").arg(t + 1));
    QCOMPARE(fokus(), w.EditScheibenName);
    // The keys go to whatever has the focus, without clearing it first. Reading back exactly
    // "Luftpistole" shows the typed text replaced the proposal rather than being appended to it.
    QTest::keyClicks(fokus(), QStringLiteral("Luftpistole"));
    klicke(w.ButtonSpeichern);
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[t].Scheibenname), QStringLiteral("Luftpistole"));
    QCOMPARE(w.ListBox1->item(t)->text(), QStringLiteral("Luftpistole"));
}

// Only Yes removes. No and a closed box (Cancel) both keep the target.
void TestScheibenfenster::removeOnlyOnYes_data() {
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("entfernt");
    QTest::newRow("yes") << int(platform::Answer::Yes) << true;
    QTest::newRow("no") << int(platform::Answer::No) << false;
    QTest::newRow("box closed") << int(platform::Answer::Cancel) << false;
}

void TestScheibenfenster::removeOnlyOnYes() {
    QFETCH(int, antwort);
    QFETCH(bool, entfernt);
    RecordingUi ui;
    // RecordingUi answers the coming box with the queued answer.
    ui.answers << platform::Answer(antwort);
    TQuenVgScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 1);
    klicke(w.ButtonEntfernen);
    // Exactly one Yes/No warning with one beep, whatever the answer.
    QCOMPARE(ui.messages.size(), 1);
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("Warnung"));
    QCOMPARE(ui.messages.at(0).buttons, platform::Buttons::YesNo);
    QCOMPARE(ui.messages.at(0).text,
             QStringLiteral("Achtung !,\n\rWenn in einer Ergebnisliste Ergebnisse für diese "
                            "Scheibe\n\rvorhanden sind, gehen diese mit dem Entfernen der Scheibe "
                            "verloren!\n\rScheibe trotzdem entfernen ?"));
    QCOMPARE(ui.beeps, 1);
    // The four default rows drop to three. Targets after the removed one move up, so slot 1 then
    // holds "Luftpistole Meister".
    QCOMPARE(w.ListBox1->count(), entfernt ? 3 : 4);
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[1].Scheibenname),
             entfernt ? QStringLiteral("Luftpistole Meister")
                      : QStringLiteral("Luftgewehr Teiler"));
    if (entfernt) {
        // The removed target was combined with target 0: that combination is gone,
        // the one of the moved target follows it.
        QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), -1);
        QCOMPARE(int(CnfDat.Scheiben[1].Kombinationen[0].Scheibe), 2);
        // The selection stays on row 1, which now shows the target that moved up.
        QCOMPARE(w.ListBox1->currentRow(), 1);
        QCOMPARE(w.EditScheibenName->text(), QStringLiteral("Luftpistole Meister"));
    }
}

// Removing LP from the open list and closing rewrites the whole file, with the same size as
// before.
void TestScheibenfenster::listRemovalRewritesWholeList() {
    RecordingUi ui;
    ui.answers << platform::Answer::Yes;
    TQuenErgListXScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 1);
    klicke(w.ButtonEntfernen);
    QCOMPARE(ui.messages.at(0).text,
             QStringLiteral("Achtung !,\n\rWenn Ergebnisse für diese Scheibe vorhanden sind,\n\r"
                            "gehen diese mit dem Entfernen der Scheibe verloren!\n\rScheibe "
                            "trotzdem entfernen ?"));
    QCOMPARE(zeilen(w.ListBox1), QStringList({"LG", "TL"}));
    w.close(); // the system menu closes like "B&eenden"

    const QByteArray datei = m_folder->read(QStringLiteral("Ze260307.erg"));
    QCOMPARE(datei.size(), m_liste.size());
    // The header bytes on disk must equal the in-memory ErgKopf.
    QCOMPARE(QByteArray(datei.constData(), sizeof ErgKopf),
             QByteArray(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf));
    QCOMPARE(platform::fromFeld(datei.constData() + 180 + 120, 31), QStringLiteral("TL"));
    // The single record follows the header. Its blocks moved down with the targets: block 1 holds
    // 3 (formerly block 2), block 13 holds 15, and the freed block 14 holds 0.
    const _ergsatz* satz = reinterpret_cast<const _ergsatz*>(datei.constData() + sizeof ErgKopf);
    QCOMPARE(satz->Bloecke[0].Serien[0], 1);
    QCOMPARE(satz->Bloecke[1].Serien[0], 3);
    QCOMPARE(satz->Bloecke[13].Serien[0], 15);
    QCOMPARE(satz->Bloecke[14].Serien[0], 0);
}

void TestScheibenfenster::listRefusesRemovingDefaultTarget() {
    // Marked after loading, so only the in-memory header says LP was made in the master.
    ErgKopf.Scheiben[1].ImStamm = 1;
    RecordingUi ui;
    TQuenErgListXScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 1);
    klicke(w.ButtonEntfernen);
    // Removal is refused with an OK-only warning and one beep, and all three rows remain.
    QCOMPARE(ui.texts(), QStringList({"Achtung !,\n\rgewählte Scheibe wurde im Stamm erstellt!\n\r"
                                      "Das Entfernen ist deshalb hier nicht möglich.\n\r"}));
    QCOMPARE(ui.messages.at(0).title, QStringLiteral("Warnung"));
    QCOMPARE(ui.messages.at(0).buttons, platform::Buttons::Ok);
    QCOMPARE(ui.beeps, 1);
    QCOMPARE(w.ListBox1->count(), 3);

    // Closing without a removal writes the header in place and leaves the records alone.
    tippe(w.EditScheibenName, QStringLiteral("Luftpistole"));
    klicke(w.ButtonSpeichern);
    klicke(w.ButtonOk);
    // The expected file is the original with only its header bytes replaced by the edited ErgKopf.
    QByteArray erwartet = m_liste;
    erwartet.replace(0, sizeof ErgKopf,
                     QByteArray(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf));
    QCOMPARE(m_folder->read(QStringLiteral("Ze260307.erg")), erwartet);
    QCOMPARE(platform::fromFeld(ErgKopf.Scheiben[1].Scheibenname), QStringLiteral("Luftpistole"));
}

// ergebnis is written into series 3 of block 1 of the only record. Expected outcomes: in the
// defaults, two Info boxes and the switch is kept. In a list without results, one Info box and it
// is kept. In a list with results, Fehler then Info, and the choice goes back to 0.
void TestScheibenfenster::tenthsQuestions_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("ergebnis"); // series value of the list's target 1
    QTest::addColumn<QStringList>("titel");
    QTest::addColumn<int>("danach"); // what the group shows after the click

    QTest::newRow("defaults warn")
        << int(TargetTable::Defaults) << 0 << QStringList({"Info", "Info"}) << 1;
    QTest::newRow("list without results")
        << int(TargetTable::OpenList) << 0 << QStringList({"Info"}) << 1;
    QTest::newRow("list with results")
        << int(TargetTable::OpenList) << 95 << QStringList({"Fehler", "Info"}) << 0;
}

void TestScheibenfenster::tenthsQuestions() {
    QFETCH(int, table);
    QFETCH(int, ergebnis);
    QFETCH(int, danach);
    const auto tab = TargetTable(table);
    // Clears the first series that listenDatei filled with k + 1, so only the value set next
    // counts as a result.
    for (int k = 0; k < 15; ++k)
        ErgebnisListe[0].Bloecke[k].Serien[0] = 0;
    ErgebnisListe[0].Bloecke[1].Serien[3] = ergebnis;
    RecordingUi ui;
    auto w = fenster(tab);
    QVERIFY(zeigeAktiv(w.get()));
    // Row 2 in the defaults and row 1 (LP) in the list, both ring targets with Zehntelwertung 0.
    klicke(w->ListBox1, 1 + (tab == TargetTable::Defaults ? 1 : 0)); // a ring target
    const int vorher = scheibenOf(tab)[w->modell().selectedSlot()].Zehntelwertung;
    QCOMPARE(vorher, 0);
    klicke(w->RadioGroupZehntelWahl->button(1));
    QStringList titel;
    for (const auto& m : ui.messages)
        titel << m.title;
    QTEST(titel, "titel");
    QCOMPARE(w->RadioGroupZehntelWahl->itemIndex(), danach);
    // The last box always matches the choice the group ends on.
    QCOMPARE(ui.messages.last().text, danach == 1 ? kZweiteBoxZehntel : kZweiteBoxGanz);
    if (tab == TargetTable::Defaults)
        QCOMPARE(ui.messages.at(0).text,
                 QStringLiteral("Die Umstellung ganze Ringe/Zehntelringe sollte nur für "
                                "Ringscheiben vorgenommen werden,\nfür die im eingestellten "
                                "Jahreswertungszeitraum noch keine Ergebnisse vorhanden sind!"));
    if (ergebnis > 0)
        QCOMPARE(
            ui.messages.at(0).text,
            QStringLiteral("Für die Scheibe LP sind bereits Ergebnisse vorhanden.\n deshalb ist "
                           "eine Umstellung ganze Ringe/ Zehntelringe nicht möglich!"));
    // Clicking the choice shown again asks nothing.
    const auto anzahl = ui.messages.size();
    // Clicking the choice already shown raises no further box.
    klicke(w->RadioGroupZehntelWahl->button(danach));
    QCOMPARE(ui.messages.size(), anzahl);
    // The change is stored only by saving.
    QCOMPARE(int(scheibenOf(tab)[w->modell().selectedSlot()].Zehntelwertung), 0);
    klicke(w->ButtonSpeichern);
    // Only saving stores the choice, as 1 or 0 depending on the row.
    QCOMPARE(int(scheibenOf(tab)[w->modell().selectedSlot()].Zehntelwertung), danach);

    // A Teiler target never asks.
    ui.messages.clear();
    // Row 3 in the defaults and row 2 (TL) in the list are Teiler targets.
    klicke(w->ListBox1, tab == TargetTable::Defaults ? 3 : 2);
    // setItemIndex sets the choice without a click, so it raises no box, and the click below
    // switches from 0 to 1.
    w->RadioGroupZehntelWahl->setItemIndex(0);
    klicke(w->RadioGroup1->button(0));
    klicke(w->RadioGroupZehntelWahl->button(1));
    QVERIFY(ui.messages.isEmpty());
}

// Registers a local combinations dialog so that the list editor opens this instance, then
// unregisters it after the button.
void TestScheibenfenster::combinationsButton() {
    // The list editor stores the shown target before its combinations open.
    TQuenErgListXSchbKbnDlg kombi;
    RegistriereFormular(&QuenErgListXSchbKbnDlg, &kombi);
    RecordingUi ui;
    TQuenErgListXScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ListBox1, 2);
    klicke(w.RadioButtonSchbNAZ);
    tippe(w.EditScheibenName, QStringLiteral("Teiler kombiniert"));
    QStringList rechtsBeimOeffnen;
    // Runs once the dialog is modal. It records the names listed on the right, then clicks OK,
    // which ends the dialog's exec.
    onNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(&kombi));
        for (int r = 0; r < kombi.ListBox2->count(); ++r)
            rechtsBeimOeffnen << kombi.ListBox2->item(r)->text();
        kombi.OKBtn->click();
    });
    klicke(w.ButtonKombinationen);
    RegistriereFormular(&QuenErgListXSchbKbnDlg, nullptr);
    // The unsaved name and the non-selectable choice were stored before the dialog opened: the
    // name is listed, and Anwaehlbar of slot 2 is 0.
    QCOMPARE(rechtsBeimOeffnen, QStringList({"Teiler kombiniert"}));
    QCOMPARE(int(ErgKopf.Scheiben[2].Anwaehlbar), 0);
}

// Both editors differ in caption and save text; the list editor adds an ampersand mnemonic. The
// help button of each editor and F1 in the list each send a topic to the hook, in the order of the
// clicks.
void TestScheibenfenster::captionsAndHelp() {
    QStringList themen;
    platform::setHilfeHookForTests([&](const QString& t) { themen << t; });
    RecordingUi ui;
    TQuenVgScheibenDlg vg;
    TQuenErgListXScheibenDlg liste;
    QVERIFY(zeigeAktiv(&vg));
    QVERIFY(zeigeAktiv(&liste));
    QCOMPARE(vg.windowTitle(), QStringLiteral("Vorgaben Scheiben und Kombinationen"));
    QCOMPARE(liste.windowTitle(),
             QStringLiteral("Scheiben bearbeiten/ergänzen für Vereinsmeisterschaft"));
    QCOMPARE(vg.ButtonSpeichern->text(), QStringLiteral("Speichern"));
    QCOMPARE(liste.ButtonSpeichern->text(), QStringLiteral("&Speichern"));
    QVERIFY(vg.StaticText8->text().startsWith("Ist eine Scheibe als 'Anwählbar' markiert"));
    QCOMPARE(vg.ComboBoxSchbSpiegel->count(), 5);
    QCOMPARE(vg.ComboBoxSchbSpiegel->currentText(), QStringLiteral("Luftgewehr"));
    klicke(vg.ListBox1, 2);
    QCOMPARE(vg.ComboBoxSchbSpiegel->currentText(), QStringLiteral("Luftpistole"));
    vg.ComboBoxSchbSpiegel->setFocus();
    // One step down from "Luftpistole" is saved as Scheibenspiegel 2.
    QTest::keyClick(vg.ComboBoxSchbSpiegel, Qt::Key_Down);
    klicke(vg.ButtonSpeichern);
    QCOMPARE(int(CnfDat.Scheiben[2].Scheibenspiegel), 2);
    klicke(vg.ButtonHilfe);
    klicke(liste.ButtonHilfe);
    QTest::keyClick(liste.EditScheibenName, Qt::Key_F1);
    QCOMPARE(themen, QStringList({"Quendo_2027_StammVorgabenScheibenKominationen.html",
                                  "Quendo_2172_ErgebnislisteEinstellungenScheibenKombi.html",
                                  "Quendo_2172_ErgebnislisteEinstellungenScheibenKombi.html"}));
}

// Runs the same check on both editors.
void TestScheibenfenster::clickOnChosenRowDropsTyping_data() {
    QTest::addColumn<int>("table");
    QTest::newRow("defaults") << int(TargetTable::Defaults);
    QTest::newRow("open list") << int(TargetTable::OpenList);
}

// Clicking the row that is already chosen shows the stored target again: what
// was typed and not saved is dropped.
void TestScheibenfenster::clickOnChosenRowDropsTyping() {
    QFETCH(int, table);
    RecordingUi ui;
    auto w = fenster(TargetTable(table));
    QVERIFY(zeigeAktiv(w.get()));
    // Remembers what row 1 shows as stored before typing over it.
    klicke(w->ListBox1, 1);
    const QString name = w->EditScheibenName->text();
    const QString schuss = w->MaskEditSchussProScheibe->text();
    tippe(w->EditScheibenName, QStringLiteral("Getippt"));
    tippe(w->MaskEditSchussProScheibe, QStringLiteral("7"));
    klicke(w->ListBox1, 1);
    QCOMPARE(w->EditScheibenName->text(), name);
    QCOMPARE(w->MaskEditSchussProScheibe->text(), schuss);
    // The row stays chosen; only its inputs are reloaded.
    QCOMPARE(w->ListBox1->currentRow(), 1);
}

// "Neu", a look at another row, back and saved: the new target still gets its
// class choice reset (in the list also in print profiles 0-2).
void TestScheibenfenster::newTargetStaysNewAcrossRows() {
    RecordingUi ui;
    // Marks classes in all five print profiles and in the list's slot 3 as chosen, so a reset
    // shows up.
    for (int p = 0; p < 5; ++p)
        std::memset(CnfDat.Druckprofile[p].Klassen[3], 1, 15);
    std::memset(ErgKopf.Scheiben[3].Klassenauswahl, 1, 15);
    TQuenErgListXScheibenDlg w;
    QVERIFY(zeigeAktiv(&w));
    klicke(w.ButtonNeu);
    // The list holds three targets, so the new one lands in row 3.
    QCOMPARE(w.ListBox1->currentRow(), 3);
    klicke(w.ListBox1, 0);
    klicke(w.ListBox1, 3);
    tippe(w.EditScheibenName, QStringLiteral("Gast"));
    w.RadioGroup1->setItemIndex(0); // a ring target
    klicke(w.ButtonSpeichern);
    QCOMPARE(platform::fromFeld(ErgKopf.Scheiben[3].Scheibenname), QStringLiteral("Gast"));
    // A target added in the list is not marked as made in the master.
    QCOMPARE(int(ErgKopf.Scheiben[3].ImStamm), 0);
    // True only when entry 0 is 1 and entries 1 to 14 are 0, e.g. {1,0,…,0}.
    const auto nurKlasse0 = [](const uint8_t* k) {
        for (int c = 0; c < 15; ++c)
            if (k[c] != (c == 0 ? 1 : 0))
                return false;
        return true;
    };
    QVERIFY(nurKlasse0(ErgKopf.Scheiben[3].Klassenauswahl));
    // Profiles 0 to 2 are reset; profile 3 keeps its marks.
    for (int p = 0; p < 3; ++p)
        QVERIFY(nurKlasse0(CnfDat.Druckprofile[p].Klassen[3]));
    QVERIFY(!nurKlasse0(CnfDat.Druckprofile[3].Klassen[3]));
    // Saved once, it is no longer new: a later save leaves the choices alone.
    std::memset(ErgKopf.Scheiben[3].Klassenauswahl, 1, 15);
    klicke(w.ButtonSpeichern);
    // After the first save the target is no longer new, so its class choice survives the second
    // save.
    QVERIFY(!nurKlasse0(ErgKopf.Scheiben[3].Klassenauswahl));
}

QTEST_MAIN(TestScheibenfenster)
#include "tst_scheibenfenster.moc"
