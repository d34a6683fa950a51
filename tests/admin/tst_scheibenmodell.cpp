// The editing rules of the target and combination tables, without a window:
// clamps, new and removed targets with the records' result blocks, tenths
// changes, combinations with their factors.
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "ScheibenTabelle.h"
#include "TestFolder.h"
#include "admin/CombinationEditorModel.h"
#include "admin/TargetEditorModel.h"
#include "data/QuenErgebnisliste.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QtTest>
#include <cstring>
#include <optional>

namespace {

// A record whose block k holds the value k + 1 in every field.
_ergsatz satzMitBloecken(int tlnNr) {
    _ergsatz satz{};
    satz.TlnNr = tlnNr;
    platform::toFeld(satz.Name, QStringLiteral("Muster, Max"));
    // Block k gets the value k + 1 so a shifted block can be traced to its old slot: after target
    // 4 is removed, block 4 holding 6 came from block 5.
    for (int k = 0; k < 15; ++k) {
        _ergblock& b = satz.Bloecke[k];
        for (int32_t& v : b.Serien)
            v = k + 1;
        b.JwErgebnis = k + 1;
        for (int32_t& v : b.Teiler)
            v = k + 1;
    }
    return satz;
}

// Takes what the editor currently shows for its selected row as the starting input, which each
// case then edits before saving.
TargetInput eingabe(const TargetEditorModel& m) {
    return m.shown();
}

} // namespace

// Qt Test runs each private slot as a case, with init before every one; the `_data` slots supply
// rows that the matching case reads through QFETCH and QTEST.
class TestScheibenModell : public QObject {
    Q_OBJECT
    std::optional<FreshGlobals> m_frisch;
private slots:
    void init();

    void clamps_data();
    void clamps();
    void emptyNameStoresProposal();
    void nonSelectableClearsCombinations();
    void newDisabledAtFifteenAndSlotFreedByRemoval();
    void removalShiftsHeaderAndEveryRecord();
    void removalRenumbersCombinations();
    void listFileAfterRemovalByteExact();
    void listHeaderWrittenInPlace();
    void defaultsWriteSettingsFile();
    void newTargetClassChoiceOnlyOnFirstSave();
    void newTargetForgottenOnRowChange();
    void defaultsResetClassChoiceOnEverySave();
    void tenthsChange_data();
    void tenthsChange();

    void factorParser_data();
    void factorParser();
    void factorsStayWithTheirSlot();
    void ringTargetsOfOtherTenthsRefused();
    void cancelLeavesTableOkTakesCopy();
};

void TestScheibenModell::init() {
    // emplace destroys the previous FreshGlobals before building a new one, so no case sees
    // globals left behind by the case before it.
    m_frisch.emplace();
}

void TestScheibenModell::clamps_data() {
    // Each row types text into one target's fields, saves it, and lists the integer the table must
    // then hold.
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("schuss");
    QTest::addColumn<QString>("sortierung"); // empty with nachSumme: 1
    QTest::addColumn<QString>("grenze");
    QTest::addColumn<QString>("bezug");
    QTest::addColumn<QString>("jw");
    QTest::addColumn<int>("schussGespeichert");
    QTest::addColumn<int>("sortGespeichert");
    QTest::addColumn<int>("grenzeGespeichert");
    QTest::addColumn<int>("bezugGespeichert");
    QTest::addColumn<int>("jwGespeichert"); // -1: untouched (stays 4)

    // vg stands for the defaults table and li for the open list; the rows show that the two clamp
    // the limit and the reference differently.
    const int vg = int(TargetTable::Defaults);
    const int li = int(TargetTable::OpenList);
    QTest::newRow("defaults in range") << vg << "10"
                                       << "3"
                                       << "1000"
                                       << "300"
                                       << "5" << 10 << 3 << 1000 << 300 << 5;
    // Values below range are raised: shots 0 to 1, empty sorting to 1, limit 50 to 100, annual
    // series 0 to 1; reference 0 stays 0.
    QTest::newRow("defaults low") << vg << "0"
                                  << ""
                                  << "50"
                                  << "0"
                                  << "0" << 1 << 1 << 100 << 0 << 1;
    // Values above range are capped: shots 99 to 15, sorting 99 to 12, limit 99999 to 9999,
    // reference 1200 to 999, annual series 20 to 12.
    QTest::newRow("defaults high") << vg << "99"
                                   << "99"
                                   << "99999"
                                   << "1200"
                                   << "20" << 15 << 12 << 9999 << 999 << 12;
    // The limit is raised to twice the reference: 700 × 2 = 1400 replaces the typed 1000.
    QTest::newRow("defaults reference doubles limit") << vg << "1"
                                                      << "0"
                                                      << "1000"
                                                      << "700"
                                                      << "1" << 1 << 1 << 1400 << 700 << 1;
    // In the list table 50 is an accepted limit, while the defaults row above raises 50 to 100.
    QTest::newRow("list limit 50 stays") << li << "5"
                                         << "2"
                                         << "50"
                                         << "0"
                                         << "" << 5 << 2 << 50 << 0 << -1;
    // List table: the limit 5 is raised to 10, empty shots become 1, an empty reference is stored
    // as 0.
    QTest::newRow("list limit 5 becomes 10") << li << ""
                                             << ""
                                             << "5"
                                             << ""
                                             << "" << 1 << 1 << 10 << 0 << -1;
    QTest::newRow("list shots and sum bounded") << li << "99"
                                                << "13"
                                                << "9999"
                                                << "1200"
                                                << "" << 15 << 12 << 9999 << 999 << -1;
    // The reference is capped first (1200 to 999), then the limit is raised to twice the capped
    // value: 999 × 2 = 1998.
    QTest::newRow("list reference 1200 gives 1998") << li << "1"
                                                    << "1"
                                                    << "100"
                                                    << "1200"
                                                    << "" << 1 << 1 << 1998 << 999 << -1;
}

void TestScheibenModell::clamps() {
    QFETCH(int, table);
    QFETCH(QString, schuss);
    QFETCH(QString, sortierung);
    QFETCH(QString, grenze);
    QFETCH(QString, bezug);
    QFETCH(QString, jw);
    const auto tab = TargetTable(table);
    fuelleScheiben(tab, {{"Ring", 0, 0, 1}, {"Teiler", 1, 0, 1}});
    // Preset to 4 so that rows marked -1 can show that a save in the list table leaves the annual
    // series count as it was.
    scheibenOf(tab)[1].JwSerien = 4;
    TargetEditorModel m(tab);
    m.start();
    m.select(1);
    TargetInput in = eingabe(m);
    in.schuss = schuss;
    // With sorting by sum selected, an empty sorting field is stored as 1, as the "defaults low"
    // row expects.
    in.nachSumme = true;
    in.sortierung = sortierung;
    in.teilergrenze = grenze;
    in.bezugsteiler = bezug;
    in.jwSerien = jw;
    // save takes the input by reference and rewrites it, so the checks below read back both the
    // stored target and the corrected text.
    QVERIFY(m.save(in));

    const _scheibe& s = scheibenOf(tab)[1];
    QTEST(int(s.SchussProScheibe), "schussGespeichert");
    QTEST(int(s.Sortierung), "sortGespeichert");
    QTEST(int(s.Teilergrenze), "grenzeGespeichert");
    QTEST(int(s.Bezugsteiler), "bezugGespeichert");
    QFETCH(int, jwGespeichert);
    QCOMPARE(int(s.JwSerien), jwGespeichert < 0 ? 4 : jwGespeichert);
    // What the window shows afterwards is what was stored.
    QCOMPARE(in.teilergrenze, QString::number(s.Teilergrenze));
    QCOMPARE(in.schuss, QString::number(s.SchussProScheibe));
    QCOMPARE(in.sortierung, QString::number(s.Sortierung));
    // The list table shows the reference exactly as typed, while the defaults table shows the
    // clamped stored number.
    QCOMPARE(in.bezugsteiler,
             tab == TargetTable::Defaults ? QString::number(s.Bezugsteiler) : bezug);
    // A save marks the target with ImStamm 1 in the defaults table and 0 in the open list.
    QCOMPARE(int(s.ImStamm), tab == TargetTable::Defaults ? 1 : 0);
}

void TestScheibenModell::emptyNameStoresProposal() {
    fuelleScheiben(TargetTable::Defaults,
                   {{"A", 0, 0, 1}, {"B", 0, 0, 1}, {"C", 0, 0, 1}, {"D", 0, 0, 1}});
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    // Row 2 is the third target, so the proposal built for an empty name is "Scheibe 3".
    m.select(2);
    TargetInput in = eingabe(m);
    in.name.clear();
    QVERIFY(m.save(in));
    QCOMPARE(in.name, QStringLiteral("Scheibe 3"));
    QCOMPARE(m.names(), QStringList({"A", "B", "Scheibe 3", "D"}));
    // A name longer than a field holds is cut to 30 characters.
    in.name = QString(40, u'x');
    QVERIFY(m.save(in));
    QCOMPARE(m.name(2), QString(30, u'x'));
}

void TestScheibenModell::nonSelectableClearsCombinations() {
    fuelleScheiben(TargetTable::Defaults, {{"A", 0, 0, 1}, {"B", 0, 0, 1}, {"C", 1, 0, 0}});
    // Combination slot 0 of targets 0 and 1 points at target 2 with factor 250, so the case can
    // see which target's slots get cleared.
    CnfDat.Scheiben[0].Kombinationen[0] = {2, {}, 250};
    CnfDat.Scheiben[1].Kombinationen[0] = {2, {}, 250};
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    // Target 0 stays selectable whatever the input says.
    TargetInput in = eingabe(m);
    in.anwaehlbar = false;
    QVERIFY(m.save(in));
    QCOMPARE(int(CnfDat.Scheiben[0].Anwaehlbar), 1);
    QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), 2);

    // Target 1 can be made non-selectable; then every combination slot it holds is reset to no
    // target (-1) with factor 100.
    m.select(1);
    in = eingabe(m);
    in.anwaehlbar = false;
    QVERIFY(m.save(in));
    QCOMPARE(int(CnfDat.Scheiben[1].Anwaehlbar), 0);
    for (const _kombi& k : CnfDat.Scheiben[1].Kombinationen) {
        QCOMPARE(int(k.Scheibe), -1);
        QCOMPARE(k.Teilerfaktor, 100);
    }
}

void TestScheibenModell::newDisabledAtFifteenAndSlotFreedByRemoval() {
    // Fourteen filled targets leave exactly one free slot out of fifteen.
    fuelleNummeriert(TargetTable::Defaults, 14);
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    QVERIFY(m.canAdd());
    // addNew hands back the new row's slot, 14 here; once all fifteen are used it returns -1 and
    // canAdd is false.
    QCOMPARE(m.addNew(), 14);
    QVERIFY(m.isNew());
    TargetInput in = eingabe(m);
    in.name = QStringLiteral("Z14");
    QVERIFY(m.save(in));
    QCOMPARE(m.rows(), 15);
    QVERIFY(!m.canAdd());
    QCOMPARE(m.addNew(), -1);

    // Removing row 3 keeps the selection on slot 3, now holding the former target 4, and empties
    // slot 14 so a new target can be added again.
    m.select(3);
    QVERIFY(m.canRemove());
    m.remove();
    QVERIFY(m.canAdd());
    QCOMPARE(m.selectedSlot(), 3);
    QCOMPARE(m.name(14), QString());
    QStringList namen = m.names();
    QCOMPARE(namen.size(), 14);
    // removeDuplicates returns 0, so the shift copied no name twice.
    QCOMPARE(namen.removeDuplicates(), 0);
    QVERIFY(!namen.contains("Z3"));
    // The last row removed: the new last row is chosen.
    m.select(13);
    m.remove();
    // With 14 rows, removing row 13 leaves 13 rows, so the selection falls back to row 12.
    QCOMPARE(m.selectedSlot(), 12);

    // Target 0, or a single target, cannot be removed.
    m.select(0);
    QVERIFY(!m.canRemove());
    m.remove();
    // The remove call on target 0 did nothing: Z0 is kept and the count stays at 13 from the two
    // earlier removals.
    QCOMPARE(m.name(0), QStringLiteral("Z0"));
    QCOMPARE(m.rows(), 13);
    fuelleNummeriert(TargetTable::Defaults, 1);
    m.select(1);
    QVERIFY(!m.canRemove());
}

void TestScheibenModell::removalShiftsHeaderAndEveryRecord() {
    // The open list is the case where a removal also moves the result blocks of every record,
    // which blocksMoved reports.
    fuelleNummeriert(TargetTable::OpenList, 15);
    for (int s = 0; s < 15; ++s)
        ErgKopf.Scheiben[s].Teilergrenze = 100 + s;
    ErgebnisListe.Add(satzMitBloecken(1), 0);
    _ergsatz leer = satzMitBloecken(0); // an unused record keeps its bytes
    ErgebnisListe.Add(leer, 1);
    ErgebnisListe.Add(satzMitBloecken(7), 2);

    TargetEditorModel m(TargetTable::OpenList);
    m.start();
    m.select(4);
    // blocksMoved is false until a removal has moved the records' blocks.
    QVERIFY(!m.blocksMoved());
    m.remove();
    QVERIFY(m.blocksMoved());

    for (int s = 0; s < 14; ++s) {
        // Below the removed slot nothing moves; from slot 4 on each slot holds the next one, e.g.
        // slot 4 now holds Z5 with limit 105.
        const int vorher = s < 4 ? s : s + 1;
        QCOMPARE(m.name(s), QStringLiteral("Z%1").arg(vorher));
        QCOMPARE(ErgKopf.Scheiben[s].Teilergrenze, 100 + vorher);
    }
    const QByteArray frei(sizeof(_scheibe), '\0');
    // A freed header slot must equal an all-zero target whose combination slots point at -1,
    // compared byte by byte.
    _scheibe erwartetFrei{};
    for (_kombi& k : erwartetFrei.Kombinationen)
        k.Scheibe = -1;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&ErgKopf.Scheiben[14]), sizeof(_scheibe)),
             QByteArray(reinterpret_cast<const char*>(&erwartetFrei), sizeof(_scheibe)));

    for (int r : {0, 2}) {
        const _ergsatz& satz = ErgebnisListe[r];
        for (int k = 0; k < 14; ++k) {
            // Block k of a used record holds the old block k or k + 1: block 4 now holds 6, the
            // value of the old block 5.
            const int wert = (k < 4 ? k : k + 1) + 1;
            QCOMPARE(satz.Bloecke[k].Serien[11], wert);
            QCOMPARE(satz.Bloecke[k].JwErgebnis, wert);
            QCOMPARE(satz.Bloecke[k].Teiler[2], wert);
        }
        // The last block, with nothing behind it to move in, is cleared to zero bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&satz.Bloecke[14]), sizeof(_ergblock)),
                 QByteArray(sizeof(_ergblock), '\0'));
    }
    // The record with TlnNr 0 counts as unused, so its blocks are not shifted.
    QCOMPARE(std::memcmp(&ErgebnisListe[1], &leer, sizeof leer), 0);
}

void TestScheibenModell::removalRenumbersCombinations() {
    // 0 selects and combines 2, 3 and 4 (factors 120, 130, 140); 3 is removed.
    fuelleScheiben(
        TargetTable::Defaults,
        {{"LG", 0, 0, 1}, {"LP", 0, 0, 1}, {"T2", 1, 0, 0}, {"T3", 1, 0, 0}, {"T4", 1, 0, 0}});
    // k points into the live defaults table, so after remove the checks read the model's changes
    // directly.
    _kombi* k = CnfDat.Scheiben[0].Kombinationen;
    k[0] = {3, {}, 130};
    k[1] = {2, {}, 120};
    k[2] = {4, {}, 140};
    CnfDat.Scheiben[1].Kombinationen[0] = {4, {}, 150};
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    m.select(3);
    m.remove();

    // The slot that pointed at the removed target 3 is dropped and the others close up in order:
    // {2, 120} first, then the former 4 as 3 with 140, then an empty slot.
    QCOMPARE(int(k[0].Scheibe), 2);
    QCOMPARE(k[0].Teilerfaktor, 120);
    QCOMPARE(int(k[1].Scheibe), 3); // the former target 4, now in slot 3
    QCOMPARE(k[1].Teilerfaktor, 140);
    QCOMPARE(int(k[2].Scheibe), -1);
    QCOMPARE(m.name(3), QStringLiteral("T4"));
    // Combinations of other targets are renumbered as well: target 1's link to 4 becomes 3 and
    // keeps its factor 150.
    QCOMPARE(int(CnfDat.Scheiben[1].Kombinationen[0].Scheibe), 3);
    QCOMPARE(CnfDat.Scheiben[1].Kombinationen[0].Teilerfaktor, 150);
}

void TestScheibenModell::listFileAfterRemovalByteExact() {
    TestFolder folder;
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Vereinsmeisterschaft"));
    for (int s = 0; s < 6; ++s) {
        platform::toFeld(kopf.Scheiben[s].Scheibenname, QStringLiteral("Z%1").arg(s));
        kopf.Scheiben[s].Anwaehlbar = 1;
        kopf.Scheiben[s].Teilergrenze = 100 + s;
    }
    // Two records follow the header in the file built below.
    kopf.SatzAnzahl = 2;
    const _ergsatz a = satzMitBloecken(3);
    const _ergsatz b = satzMitBloecken(9);
    const QString pfad = folder.file(QStringLiteral("Ze260307.erg"));
    folder.write(QStringLiteral("Ze260307.erg"), fixture::ergListe(kopf, {a, b}));
    // write uses this path to find the list file it rewrites.
    ZintDat.ErgDateiPfad = pfad;
    QCOMPARE(ReadErgebnisliste(pfad), 1);

    TargetEditorModel m(TargetTable::OpenList);
    m.start();
    // Removing row 2 of six targets leaves five, in slots 0 to 4.
    m.select(2);
    m.remove();
    QCOMPARE(m.write(), 1);

    // The expected file, shifted by hand: targets 3..5 and blocks 3..14 one down.
    _ergkopf k2 = kopf;
    // Slots 3 to 14 move down one, so slot 2 holds the former Z3 and slot 13 the former slot 14.
    std::memmove(&k2.Scheiben[2], &kopf.Scheiben[3], sizeof(_scheibe) * 12);
    std::memset(&k2.Scheiben[14], 0, sizeof(_scheibe));
    // Only five targets remain after the shift, so slots 5 to 14 must be empty targets whose
    // combinations point at -1.
    for (int s = 5; s < 15; ++s) {
        std::memset(&k2.Scheiben[s], 0, sizeof(_scheibe));
        for (_kombi& k : k2.Scheiben[s].Kombinationen)
            k.Scheibe = -1;
    }
    std::vector<_ergsatz> saetze{a, b};
    for (_ergsatz& satz : saetze) {
        for (int k = 2; k < 14; ++k)
            satz.Bloecke[k] = satzMitBloecken(1).Bloecke[k + 1];
        // The last block is cleared, as in the in-memory shift.
        satz.Bloecke[14] = {};
    }
    QCOMPARE(folder.read(QStringLiteral("Ze260307.erg")), fixture::ergListe(k2, saetze));
}

void TestScheibenModell::listHeaderWrittenInPlace() {
    TestFolder folder;
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Pokal"));
    platform::toFeld(kopf.Scheiben[0].Scheibenname, QStringLiteral("LG"));
    kopf.SatzAnzahl = 1;
    const QByteArray vorher = fixture::ergListe(kopf, {satzMitBloecken(4)});
    folder.write(QStringLiteral("Ze260308.erg"), vorher);
    ZintDat.ErgDateiPfad = folder.file(QStringLiteral("Ze260308.erg"));
    QCOMPARE(ReadErgebnisliste(ZintDat.ErgDateiPfad), 1);
    // A record changed in memory only stays as it is on disk: only the header is written.
    ErgebnisListe[0].Bloecke[0].Serien[0] = 77;

    TargetEditorModel m(TargetTable::OpenList);
    m.start();
    TargetInput in = m.shown();
    in.name = QStringLiteral("Luftgewehr");
    QVERIFY(m.save(in));
    QCOMPARE(m.write(), 1);
    QByteArray erwartet = vorher;
    // The expected file is the old one with only the header bytes at its start replaced by the
    // current ErgKopf, so the 77 above never reaches disk.
    erwartet.replace(0, sizeof ErgKopf,
                     QByteArray(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf));
    QCOMPARE(folder.read(QStringLiteral("Ze260308.erg")), erwartet);
    // The name of target 0 lies 180 bytes into the file, in a 31-byte field.
    QCOMPARE(platform::fromFeld(erwartet.constData() + 180, 31), QStringLiteral("Luftgewehr"));

    // No list file: nothing is written, and nothing else happens.
    ZintDat.ErgDateiPfad = folder.file(QStringLiteral("Ze990101.erg"));
    // write returns 0 when the list file does not exist, and it does not create one.
    QCOMPARE(m.write(), 0);
    QVERIFY(!QFile::exists(ZintDat.ErgDateiPfad));
}

void TestScheibenModell::defaultsWriteSettingsFile() {
    TestFolder folder;
    ZintDat.KfgDateiPfad = folder.file(QStringLiteral("Quenstd.kfg"));
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    m.select(1);
    m.remove();
    QCOMPARE(m.write(), 1);
    // For the defaults table, write stores all of CnfDat as raw bytes in the settings file.
    QCOMPARE(folder.read(QStringLiteral("Quenstd.kfg")),
             QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat));
    // After removing row 1, slot 1 holds the name the shift brought down from the next slot of the
    // fresh defaults table.
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[1].Scheibenname),
             QStringLiteral("Luftpistole Meister"));
}

void TestScheibenModell::newTargetClassChoiceOnlyOnFirstSave() {
    fuelleScheiben(TargetTable::OpenList, {{"LG", 0, 0, 1}});
    // Marker value 7 in class row 1 of all five print profiles shows which profiles the first save
    // overwrites.
    for (int p = 0; p < 5; ++p)
        std::memset(CnfDat.Druckprofile[p].Klassen[1], 7, 15);
    // Stale values in slot 1 that addNew must clear: the class choice, ImStamm and a combination
    // pointing at target 0.
    std::memset(ErgKopf.Scheiben[1].Klassenauswahl, 7, 15);
    ErgKopf.Scheiben[1].ImStamm = 1;
    ErgKopf.Scheiben[1].Kombinationen[0] = {0, {}, 250};
    TargetEditorModel m(TargetTable::OpenList);
    m.start();
    QCOMPARE(m.addNew(), 1);
    QCOMPARE(int(ErgKopf.Scheiben[1].ImStamm), 0);
    for (const _kombi& k : ErgKopf.Scheiben[1].Kombinationen) {
        QCOMPARE(int(k.Scheibe), -1);
        QCOMPARE(k.Teilerfaktor, 100);
    }
    TargetInput in = eingabe(m);
    in.name = QStringLiteral("Neuer Teiler");
    in.teilereingabe = 1;
    QVERIFY(m.save(in));
    // The first save of a new target sets its class choice to all ones and does the same in print
    // profiles 0 to 2, while profiles 3 and 4 keep their marker.
    const QByteArray alle(15, '\1');
    auto zeile = [](const uint8_t* p) { return QByteArray(reinterpret_cast<const char*>(p), 15); };
    QCOMPARE(zeile(ErgKopf.Scheiben[1].Klassenauswahl), alle);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(zeile(CnfDat.Druckprofile[p].Klassen[1]), alle);
    for (int p = 3; p < 5; ++p)
        QCOMPARE(zeile(CnfDat.Druckprofile[p].Klassen[1]), QByteArray(15, '\7'));

    // A later save leaves the class choice alone, also when the kind changes.
    ErgKopf.Scheiben[1].Klassenauswahl[3] = 0;
    in.teilereingabe = 0;
    QVERIFY(m.save(in));
    QCOMPARE(int(ErgKopf.Scheiben[1].Klassenauswahl[3]), 0);
    // The print profiles also keep what the first save wrote.
    QCOMPARE(int(CnfDat.Druckprofile[0].Klassen[1][3]), 1);
}

void TestScheibenModell::newTargetForgottenOnRowChange() {
    fuelleScheiben(TargetTable::OpenList, {{"LG", 0, 0, 1}, {"LP", 0, 0, 1}});
    std::memset(ErgKopf.Scheiben[0].Klassenauswahl, 1, 15);
    TargetEditorModel m(TargetTable::OpenList);
    m.start();
    QCOMPARE(m.addNew(), 2);
    // Selecting another row drops the new state, so saving target 0 must not apply the first-save
    // class reset to it.
    m.select(0);
    QVERIFY(!m.isNew());
    TargetInput in = eingabe(m);
    QVERIFY(m.save(in));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(ErgKopf.Scheiben[0].Klassenauswahl), 15),
             QByteArray(15, '\1'));
}

void TestScheibenModell::defaultsResetClassChoiceOnEverySave() {
    fuelleScheiben(TargetTable::Defaults, {{"LG", 0, 0, 1}});
    // In the defaults table every save resets the class choice to class 0 only, whatever was set
    // before.
    std::memset(CnfDat.Scheiben[0].Klassenauswahl, 1, 15);
    TargetEditorModel m(TargetTable::Defaults);
    m.start();
    TargetInput in = eingabe(m);
    QVERIFY(m.save(in));
    QByteArray nurKlasse0(15, '\0');
    nurKlasse0[0] = 1;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(CnfDat.Scheiben[0].Klassenauswahl), 15),
             nurKlasse0);
}

// Each row puts results into block 1 of one record and asks what changing target 1's tenths
// setting to neu would mean.
void TestScheibenModell::tenthsChange_data() {
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("teiler");
    QTest::addColumn<int>("serie"); // a value in series 5 of the target's block
    QTest::addColumn<int>("jw");
    QTest::addColumn<int>("tlnNr");
    QTest::addColumn<int>("neu");
    QTest::addColumn<int>("erwartet");
    const int vg = int(TargetTable::Defaults);
    const int li = int(TargetTable::OpenList);
    // neu 0 equals the current setting, so there is no change to judge.
    QTest::newRow("no change") << li << 0 << 0 << 0 << 1 << 0 << int(TenthsChange::None);
    QTest::newRow("Teiler target never asks")
        << li << 1 << 95 << 0 << 1 << 1 << int(TenthsChange::None);
    QTest::newRow("list without results")
        << li << 0 << 0 << 0 << 1 << 1 << int(TenthsChange::Allowed);
    QTest::newRow("list with a series")
        << li << 0 << 95 << 0 << 1 << 1 << int(TenthsChange::Refused);
    QTest::newRow("list with an annual result")
        << li << 0 << 0 << 1 << 1 << 1 << int(TenthsChange::Refused);
    // The record with TlnNr 0 is unused, so its series and annual result do not block the change.
    QTest::newRow("results of an empty record")
        << li << 0 << 95 << 1 << 0 << 1 << int(TenthsChange::Allowed);
    // The defaults table only warns, even though the open list filled below holds results for
    // target 1.
    QTest::newRow("defaults only warn")
        << vg << 0 << 95 << 0 << 1 << 1 << int(TenthsChange::Warned);
}

void TestScheibenModell::tenthsChange() {
    QFETCH(int, table);
    QFETCH(int, teiler);
    QFETCH(int, serie);
    QFETCH(int, jw);
    QFETCH(int, tlnNr);
    QFETCH(int, neu);
    const auto tab = TargetTable(table);
    fuelleScheiben(tab, {{"LG", 0, 0, 1}, {"X", teiler, 0, 1}});
    // The open list is always filled as well, because the results in ErgebnisListe belong to the
    // list's targets.
    fuelleScheiben(TargetTable::OpenList, {{"LG", 0, 0, 1}, {"X", teiler, 0, 1}});
    _ergsatz satz{};
    satz.TlnNr = tlnNr;
    satz.Bloecke[1].Serien[5] = serie;
    satz.Bloecke[1].JwErgebnis = jw;
    satz.Bloecke[0].Serien[0] = 100; // results of another target do not count
    ErgebnisListe.Add(satz, 0);
    TargetEditorModel m(tab);
    m.start();
    m.select(1);
    QTEST(int(m.tenthsChange(neu)), "erwartet");
}

void TestScheibenModell::factorParser_data() {
    // Factors are held as integer hundredths: 1.25 gives 125. An out-of-range value is clamped to
    // 10 to 1000, and the limit is returned as replacement text.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");
    QTest::addColumn<int>("wert");
    QTest::addColumn<QString>("ersatz");
    QTest::newRow("comma") << "1,25" << true << 125 << "";
    QTest::newRow("point") << "1.5" << true << 150 << "";
    // Digits past the second decimal are cut, not rounded: 0.105 gives 10, not 11.
    QTest::newRow("third decimal cut") << "0.105" << true << 10 << "";
    // The digits are read as text, so 8.03 gives exactly 803 hundredths.
    QTest::newRow("read exactly, not through a float") << "8.03" << true << 803 << "";
    QTest::newRow("upper bound") << "10.00" << true << 1000 << "";
    // Below the lower bound of 10 the value is raised and the text "0.10" offered instead.
    QTest::newRow("below range") << "0.05" << true << 10 << "0.10";
    QTest::newRow("zero") << "0" << true << 10 << "0.10";
    QTest::newRow("above range") << "12" << true << 1000 << "10.00";
    // Text that is not one number with at most one separator is invalid, with value 0 and no
    // replacement text.
    QTest::newRow("two points") << "1.2.3" << false << 0 << "";
    QTest::newRow("empty") << "" << false << 0 << "";
    QTest::newRow("letters") << "1x" << false << 0 << "";
}

void TestScheibenModell::factorParser() {
    QFETCH(QString, text);
    const FactorParse r = CombinationEditorModel::parseFactor(text);
    QTEST(r.gueltig, "gueltig");
    QTEST(r.wert, "wert");
    QTEST(r.ersatz, "ersatz");
}

void TestScheibenModell::factorsStayWithTheirSlot() {
    fuelleScheiben(TargetTable::Defaults,
                   {{"LG", 0, 0, 1}, {"T1", 1, 0, 0}, {"T2", 1, 0, 0}, {"R3", 0, 0, 0}});
    // Target 0 combines T1 with factor 1.50 and T2 with 2.50 in its first two slots.
    CnfDat.Scheiben[0].Kombinationen[0] = {1, {}, 150};
    CnfDat.Scheiben[0].Kombinationen[1] = {2, {}, 250};
    CombinationEditorModel m(TargetTable::Defaults);
    m.start();
    // Marked rows and apply take positions in combinableRows, not target numbers: positions 0 and
    // 1 are targets 1 and 2.
    QCOMPARE(m.selectableRows(), QList<int>({0}));
    QCOMPARE(m.combinableRows(), QList<int>({1, 2, 3}));
    QCOMPARE(m.markedRows(0), QList<int>({0, 1}));
    QCOMPARE(m.factorTargets(0), QList<int>({1, 2}));
    // The stored 250 hundredths is shown as "2.50".
    QCOMPARE(m.factorText(0, 2), QStringLiteral("2.50"));

    // The first is deselected, the ring target added: T2 moves into slot 0.
    m.apply(0, {1, 2});
    const auto& k = m.combinationCopy()[0];
    QCOMPARE(int(k[0].Scheibe), 2);
    QCOMPARE(k[0].Teilerfaktor, 150);
    QCOMPARE(int(k[1].Scheibe), 3);
    QCOMPARE(k[1].Teilerfaktor, 250);
    // Only T2 is listed for a factor, not ring target 3, and its text is now slot 0's "1.50".
    QCOMPARE(m.factorTargets(0), QList<int>({2}));
    QCOMPARE(m.factorText(0, 2), QStringLiteral("1.50"));
    QVERIFY(m.setFactor(0, 2, 125));
    QCOMPARE(k[0].Teilerfaktor, 125);
    // setFactor fails for target 1, which is no longer combined with target 0.
    QVERIFY(!m.setFactor(0, 1, 300));

    // More than five selected rows: only five slots exist.
    fuelleMitTeilern(TargetTable::Defaults, 6);
    m.start();
    // Six positions are applied to five combination slots, so only the first five are kept.
    m.apply(0, {0, 1, 2, 3, 4, 5});
    QCOMPARE(m.markedRows(0), QList<int>({0, 1, 2, 3, 4}));
}

void TestScheibenModell::ringTargetsOfOtherTenthsRefused() {
    fuelleScheiben(TargetTable::OpenList, {{"LG ganz", 0, 0, 1},
                                           {"TL", 1, 1, 1},
                                           {"R zehntel", 0, 1, 0},
                                           {"R ganz", 0, 0, 0},
                                           {"T", 1, 0, 0}});
    CombinationEditorModel m(TargetTable::OpenList);
    m.start();
    // Positions in this list are targets 2, 3 and 4.
    QCOMPARE(m.combinableRows(), QList<int>({2, 3, 4}));
    // For target 0, without tenths, position 0 ("R zehntel", a ring target with tenths) is
    // refused, "R ganz" matches and Teiler target "T" is accepted.
    QCOMPARE(m.mismatchedRows(0, {0, 1, 2}), QList<int>({0}));
    // A Teiler target on the left takes every target.
    QCOMPARE(m.mismatchedRows(1, {0, 1, 2}), QList<int>());
}

void TestScheibenModell::cancelLeavesTableOkTakesCopy() {
    fuelleScheiben(TargetTable::OpenList, {{"LG", 0, 0, 1}, {"T1", 1, 0, 0}, {"T2", 1, 0, 0}});
    ErgKopf.Scheiben[0].Kombinationen[0] = {1, {}, 150};
    // The header's bytes before editing, to show that an editor dropped without applying leaves
    // the table as it was.
    const QByteArray vorher(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf);
    {
        CombinationEditorModel m(TargetTable::OpenList);
        m.start();
        // Position 1 of the combinable targets 1 and 2 is target 2, which replaces target 1 in
        // slot 0 of the editor's copy.
        m.apply(0, {1});
        QVERIFY(m.setFactor(0, 2, 300));
        // dropped without "O&K"
    }
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&ErgKopf), sizeof ErgKopf), vorher);

    CombinationEditorModel m(TargetTable::OpenList);
    m.start();
    m.apply(0, {1});
    QVERIFY(m.setFactor(0, 2, 300));
    // applyToTable copies the edited combinations into the open list's header, with no other
    // combinations for target 0.
    m.applyToTable();
    QCOMPARE(int(ErgKopf.Scheiben[0].Kombinationen[0].Scheibe), 2);
    QCOMPARE(ErgKopf.Scheiben[0].Kombinationen[0].Teilerfaktor, 300);
    QCOMPARE(int(ErgKopf.Scheiben[0].Kombinationen[1].Scheibe), -1);
    QCOMPARE(int(CnfDat.Scheiben[0].Kombinationen[0].Scheibe), 1); // the other table untouched
}

// Runs the cases with no GUI application object, since the models are used without a window.
QTEST_GUILESS_MAIN(TestScheibenModell)
#include "tst_scheibenmodell.moc"
