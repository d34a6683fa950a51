// The rules of the result entry mask without its window: formats, the Teiler
// order, the annual-result addition, a counted series put into a row, and a
// record filled in and read back.
#include "ListenFixture.h"
#include "scoring/EntryMaskModel.h"
#include "scoring/RingCounterRules.h"

#include <QtTest>
#include <cstring>

namespace {

using Texte = std::array<QString, entry_row::Fields>;

// Fills only the three Teiler fields, leaving every other field an empty QString. The sort check
// reads indexes 14 to 16, so it relies on entry_row::Teiler being 14.
Texte teilerTexte(const QString& a, const QString& b, const QString& c) {
    Texte t;
    t[entry_row::Teiler] = a;
    t[entry_row::Teiler + 1] = b;
    t[entry_row::Teiler + 2] = c;
    return t;
}

// Ring target 0 (whole rings) combined in slot 0 with a tenths default target and
// in slot 2 with a Teiler target (factor 2.00); a Teiler target with reference 10.
struct Scheiben {
    // Target indexes returned by the fixture, in the order they are created.
    int ringe, zehntel, teiler, bezug;
};
// Sets up targets and combinations in the global ErgKopf, which every later build() reads. The two
// class names feed the class-text checks at the end of the file.
Scheiben baueScheiben() {
    ListenFixture f;
    f.klassen({QStringLiteral("Schützenklasse"), QStringLiteral("Damenklasse")});
    Scheiben s{f.ringScheibe(QStringLiteral("Luftgewehr")),
               f.ringScheibe(QStringLiteral("LG Zehntel"), 0, 0, true),
               f.teilerScheibe(QStringLiteral("Teiler")),
               f.teilerScheibe(QStringLiteral("Bezug"), 10)};
    // Marking the tenths target with ImStamm is what makes combination row 1 show its
    // annual-result field and lets canAddJw() be true for the ring target.
    ErgKopf.Scheiben[s.zehntel].ImStamm = 1;
    ErgKopf.Scheiben[s.ringe].Kombinationen[0].Scheibe = static_cast<int8_t>(s.zehntel);
    ErgKopf.Scheiben[s.ringe].Kombinationen[2].Scheibe = static_cast<int8_t>(s.teiler);
    // The factor is stored in hundredths: 200 appears in the caption as "x 2.00".
    ErgKopf.Scheiben[s.ringe].Kombinationen[2].Teilerfaktor = 200;
    return s;
}

} // namespace

// QtTest runs each private slot as a test. A slot with a _data partner runs once per row that the
// partner adds.
class TestEntryMaskModel : public QObject {
    Q_OBJECT
private slots:
    void valuesAndTexts_data();
    void valuesAndTexts();
    void teilerInput_data();
    void teilerInput();
    void teilerSorting_data();
    void teilerSorting();
    void combinationRows();
    void fillAndReadBackKeepTheRecord();
    void readBackWritesOnlyShownBlocks();
    void counterTeilerBesideStoredHundredths();
    void addJw_data();
    void addJw();
    void addJwInCombinationRows();
    void takeSerie_data();
    void takeSerie();
    void lowestSerie_data();
    void lowestSerie();
    void classOutOfRangeIsEmpty();
};

// With whole rings the text is read as an integer, leading blanks are skipped, and blanks alone
// give 0. With tenths the value counts tenths: "95.4" gives 954, a comma works like a point, and a
// second decimal is cut off, so "95.47" also gives 954.
void TestEntryMaskModel::valuesAndTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<int>("wert");
    QTest::newRow("ganze Ringe") << "95" << false << 95;
    QTest::newRow("Blanks davor") << "  87" << false << 87;
    QTest::newRow("keine Ziffern") << "   " << false << 0;
    QTest::newRow("Zehntel") << "95.4" << true << 954;
    QTest::newRow("Zehntel 9.7 genau") << "9.7" << true << 97;
    QTest::newRow("Zehntel mit Komma") << "9,7" << true << 97;
    QTest::newRow("Zehntel abgeschnitten") << "95.47" << true << 954;
    QTest::newRow("Zehntel leer") << "" << true << 0;
}

void TestEntryMaskModel::valuesAndTexts() {
    QFETCH(QString, text);
    QFETCH(bool, zehntel);
    QFETCH(int, wert);
    QCOMPARE(RingValue(text, zehntel), wert);
    // The round trip through RingText runs only for rows whose trimmed input matches the formatted
    // text. Inputs such as "9,7" or "95.47" parse correctly but are not what RingText writes back.
    if (text.trimmed() == RingText(wert, zehntel))
        QCOMPARE(RingValue(RingText(wert, zehntel), zehntel), wert);
}

// TeilerValue returns hundredths even for text that TeilerInputAllowed rejects. "12.34" is refused
// for its second decimal yet reads as 1234, and "10000" is refused as too large yet reads as
// 1000000. "9999.9" is the largest accepted value here, a trailing point is accepted ("12." gives
// 1200), and a lone point or two points read as 0.
void TestEntryMaskModel::teilerInput_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("erlaubt");
    QTest::addColumn<int>("hundertstel");
    QTest::newRow("eine Stelle") << "12.3" << true << 1230;
    QTest::newRow("zwei Stellen") << "12.34" << false << 1234;
    QTest::newRow("zu gross") << "10000" << false << 1000000;
    QTest::newRow("Grenze") << "9999.9" << true << 999990;
    QTest::newRow("leer") << "" << true << 0;
    QTest::newRow("Blanks") << "   " << true << 0;
    QTest::newRow("Punkt allein") << "." << false << 0;
    QTest::newRow("zwei Punkte") << "1.2.3" << false << 0;
    QTest::newRow("Punkt am Ende") << "12." << true << 1200;
}

// Both functions are checked separately on the same text, since one can reject what the other
// still converts.
void TestEntryMaskModel::teilerInput() {
    QFETCH(QString, text);
    QFETCH(bool, erlaubt);
    QFETCH(int, hundertstel);
    QCOMPARE(TeilerInputAllowed(text), erlaubt);
    QCOMPARE(TeilerValue(text), hundertstel);
}

// "0" counts as an empty Teiler and always goes last. With reference 0 or 10 the order is 8.1 then
// 15.2, because 8.1 is also nearer to 10 (1.9 against 5.2). With reference 16 the distances are
// 0.8 for 15.2, 2.0 for 18 and 3.3 for 12.7. 18 and 14 are both 2 away from 16, so they keep their
// input order. Sorted texts come back with one decimal ("18" becomes "18.0"), and text that is not
// a number becomes "0".
void TestEntryMaskModel::teilerSorting_data() {
    QTest::addColumn<QStringList>("vorher");
    QTest::addColumn<int>("bezug");
    QTest::addColumn<QStringList>("nachher");
    QTest::newRow("aufsteigend, leer zuletzt")
        << QStringList{"0", "15.2", "8.1"} << 0 << QStringList{"8.1", "15.2", "0"};
    QTest::newRow("Bezugsteiler 10")
        << QStringList{"0", "15.2", "8.1"} << 10 << QStringList{"8.1", "15.2", "0"};
    QTest::newRow("Bezugsteiler 16 nach Abstand")
        << QStringList{"12.7", "15.2", "18"} << 16 << QStringList{"15.2", "18.0", "12.7"};
    QTest::newRow("gleicher Abstand behält Reihenfolge")
        << QStringList{"18", "14", "0"} << 16 << QStringList{"18.0", "14.0", "0"};
    QTest::newRow("keine Zahl zählt als leer")
        << QStringList{"abc", "", "3.5"} << 0 << QStringList{"3.5", "0", "0"};
}

// Sorts the array in place. Only the three Teiler fields are compared afterwards.
void TestEntryMaskModel::teilerSorting() {
    QFETCH(QStringList, vorher);
    QFETCH(int, bezug);
    QFETCH(QStringList, nachher);
    Texte t = teilerTexte(vorher[0], vorher[1], vorher[2]);
    TeilerSortieren(t, bezug);
    QCOMPARE((QStringList{t[14], t[15], t[16]}), nachher);
}

// Slot 4 names target 99, which lies beyond the targets set up, and the count of 2 shows that it
// gets no row. Row 0 is the main row. Combination rows are packed in slot order but keep their
// slot number: row 2 reports slot 2.
void TestEntryMaskModel::combinationRows() {
    const Scheiben s = baueScheiben();
    ErgKopf.Scheiben[s.ringe].Kombinationen[4].Scheibe = 99; // from a damaged file
    EntryMask m;
    m.build(s.ringe);
    QCOMPARE(m.kombiRowCount(), 2);
    QCOMPARE(m.row(1).scheibe, s.zehntel);
    QCOMPARE(m.row(1).slot, 0);
    QCOMPARE(m.row(1).hint, QStringLiteral("Ringscheibe LG Zehntel"));
    QVERIFY(m.row(1).jwVisible);
    QCOMPARE(m.row(1).serieLength, 5);
    QCOMPARE(m.row(2).scheibe, s.teiler);
    QCOMPARE(m.row(2).slot, 2);
    // The caption is padded with 30 trailing blanks.
    QCOMPARE(m.row(2).caption,
             QStringLiteral("= Teiler von Luftgewehr x 2.00") + QString(30, QLatin1Char(' ')));
    QCOMPARE(m.row(2).hint, QStringLiteral("Teilerscheibe Teiler, Teilergrenze: 500"));
    QVERIFY(!m.row(3).inUse());
    QVERIFY(!m.mainRow().jwVisible); // not a default target
    // The main ring target is not marked ImStamm, but its tenths combination is, so canAddJw() is
    // still true.
    QVERIFY(m.canAddJw());           // the combined one is

    // Rebuilding the same mask replaces its rows. A Teiler target with a reference shows only
    // Teiler fields, puts the reference in its caption, and allows no annual-result addition.
    m.build(s.bezug);
    QCOMPARE(m.mainRow().caption, QStringLiteral("Teilergrenze: 500, Bezugsteiler: 10    "));
    QVERIFY(m.mainRow().fieldVisible(entry_row::Teiler));
    QVERIFY(!m.mainRow().fieldVisible(0));
    QVERIFY(!m.canAddJw());
    m.build(s.teiler);
    // A plain Teiler target's caption carries only the limit and, like the one before, ends in
    // four blanks.
    QCOMPARE(m.mainRow().caption, QStringLiteral("Teilergrenze: 500    "));
}

// The counter's Teiler merged into a row whose stored Teiler show one decimal of
// their hundredths: the stored ones keep their hundredths wherever they land.
void TestEntryMaskModel::counterTeilerBesideStoredHundredths() {
    // The stored hundredths 1266 and 1524 are filled in as one-decimal texts. The counter then
    // brings 10.0 and 12.7, and the limit of 500 matches the Teiler limit in the captions.
    const Scheiben s = baueScheiben();
    _ergsatz satz{};
    satz.Bloecke[s.teiler].Teiler[0] = 1266;
    satz.Bloecke[s.teiler].Teiler[1] = 1524;
    EntryMask m;
    m.build(s.teiler);
    m.fill(satz);
    // Keeps a copy of the row from before the merge: carryTeilerFrom needs the texts as filled, so
    // it can give a moved stored Teiler back its hundredths.
    const EntryRow vorher = m.mainRow();
    std::array<QString, 10> zaehler;
    zaehler.fill(QStringLiteral("0.0"));
    zaehler[0] = QStringLiteral("10.0");
    zaehler[1] = QStringLiteral("12.7");
    BesteTeilerUebernehmen(m.mainRow().texts, zaehler, 500, 1.0, 0);
    m.mainRow().carryTeilerFrom(vorher);
    m.readBack(satz);
    // The first three slots end up as 10.0, the stored 12.66 and the counter's 12.7. Read as text,
    // 12.66 would have come back as 1270.
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[0], 1000);
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[1], 1266); // the stored one, not its text
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[2], 1270); // the counter's 12.7
}

// For each of the four targets, build, fill and readBack must leave every byte of the record as it
// was, blocks the mask does not show included. QVERIFY2 reports which target index failed.
void TestEntryMaskModel::fillAndReadBackKeepTheRecord() {
    const Scheiben s = baueScheiben();
    _ergsatz satz{};
    satz.TlnNr = 7;
    for (int i = 0; i < 12; ++i) {
        satz.Bloecke[s.ringe].Serien[i] = i < 5 ? 90 + i : 0;
        satz.Bloecke[s.zehntel].Serien[i] = i < 3 ? 954 + i : 0;
    }
    satz.Bloecke[s.ringe].JwErgebnis = 370;
    satz.Bloecke[s.zehntel].JwErgebnis = 2865;
    satz.Bloecke[s.teiler].Teiler[0] = 810;
    satz.Bloecke[s.teiler].Teiler[1] = 1520;
    satz.Bloecke[s.bezug].Teiler[0] = 1000;
    const _ergsatz vorher = satz;

    for (int t : {s.ringe, s.zehntel, s.teiler, s.bezug}) {
        EntryMask m;
        m.build(t);
        m.fill(satz);
        m.readBack(satz);
        QVERIFY2(std::memcmp(&satz, &vorher, sizeof satz) == 0, qPrintable(QString::number(t)));
    }
    EntryMask m;
    m.build(s.ringe);
    m.fill(satz);
    // Tenths values show with one decimal, a series holding zero shows as "0", and the tenths
    // annual result 2865 shows as "286.5".
    QCOMPARE(m.row(1).texts[0], QStringLiteral("95.4"));
    QCOMPARE(m.row(1).texts[3], QStringLiteral("0"));
    QCOMPARE(m.row(1).texts[entry_row::Jw], QStringLiteral("286.5"));
    QCOMPARE(m.row(2).texts[entry_row::Teiler + 1], QStringLiteral("15.2"));
    // A ring target that is not a default target keeps its annual result hidden
    // but stores what the field holds.
    m.mainRow().texts[entry_row::Jw] = QStringLiteral("381");
    // A comma in a tenths field is stored as 97 tenths.
    m.row(1).texts[1] = QStringLiteral("9,7");
    m.readBack(satz);
    QCOMPARE(satz.Bloecke[s.ringe].JwErgebnis, 381);
    QCOMPARE(satz.Bloecke[s.zehntel].Serien[1], 97);
}

// Entered as "0", "15.2" and "8.1", the Teiler are stored sorted with the empty one last: 810,
// 1520, 0. The texts in the mask are re-sorted to match.
void TestEntryMaskModel::readBackWritesOnlyShownBlocks() {
    const Scheiben s = baueScheiben();
    _ergsatz satz{};
    satz.Bloecke[s.teiler].Serien[0] = 55; // series of a Teiler target stay
    satz.Bloecke[s.bezug].Teiler[0] = 1230;
    EntryMask m;
    m.build(s.teiler);
    m.mainRow().texts[entry_row::Teiler] = QStringLiteral("0");
    m.mainRow().texts[entry_row::Teiler + 1] = QStringLiteral("15.2");
    m.mainRow().texts[entry_row::Teiler + 2] = QStringLiteral("8.1");
    m.readBack(satz);
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[0], 810);
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[1], 1520);
    QCOMPARE(satz.Bloecke[s.teiler].Teiler[2], 0);
    QCOMPARE(m.mainRow().texts[entry_row::Teiler], QStringLiteral("8.1")); // shown sorted
    // The Teiler target's series and the reference target's block are left untouched by a readBack
    // on the Teiler target.
    QCOMPARE(satz.Bloecke[s.teiler].Serien[0], 55);
    QCOMPARE(satz.Bloecke[s.bezug].Teiler[0], 1230);
}

// Judged by the rows, mode 0 adds the first JwSerien series in field order, mode 1 adds the best
// JwSerien series, and mode 2 adds the marked field to the annual result already there. Examples:
// the best 2 of 95, 98 and 97 make 195. The first 2 make 193. Marked series 96 added to 380 makes
// 476, and marking the annual-result field itself doubles 380 to 760. A zero sum, or no marked
// field in mode 2, leaves the annual result as it was. JwSerien 200 takes only the 12 series, so
// 12 × 90 = 1080. A tenths sum below 10 is padded to four characters, as in " 5.0".
void TestEntryMaskModel::addJw_data() {
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<int>("jwSerien");
    QTest::addColumn<QStringList>("serien");
    QTest::addColumn<QString>("jw");
    QTest::addColumn<int>("fokus");
    QTest::addColumn<QString>("erwartet");
    const QStringList drei{"95", "98", "97"};
    QTest::newRow("beste 2, ganze Ringe") << 1 << false << 2 << drei << "0" << -1 << "195";
    QTest::newRow("beste 2, Zehntel")
        << 1 << true << 2 << QStringList{"95.4", "98.1", "97.0"} << "0" << -1 << "195.1";
    QTest::newRow("erste 4, nur zwei da")
        << 0 << false << 4 << QStringList{"95", "96"} << "0" << -1 << "191";
    QTest::newRow("erste 2 in Feldfolge") << 0 << false << 2 << drei << "0" << -1 << "193";
    QTest::newRow("alles 0 lässt JW") << 0 << false << 4 << QStringList{} << "380" << -1 << "380";
    QTest::newRow("markierte Serie")
        << 2 << false << 4 << QStringList{"95", "96"} << "380" << 1 << "476";
    QTest::newRow("markiertes JW verdoppelt")
        << 2 << false << 4 << QStringList{"95"} << "380" << entry_row::Jw << "760";
    QTest::newRow("Fokus ausserhalb") << 2 << false << 4 << drei << "380" << -1 << "380";
    QTest::newRow("JwSerien aus der Datei begrenzt")
        << 0 << false << 200 << QStringList(12, "90") << "0" << -1 << "1080";
    QTest::newRow("Zehntel, markierte Serie")
        << 2 << true << 4 << QStringList{"9.5"} << "5.0" << 0 << "14.5";
    QTest::newRow("Zehntel, kleine Summe vierstellig")
        << 0 << true << 1 << QStringList{"5.0"} << "0" << -1 << " 5.0";
}

// Each row uses a fresh fixture with a single ring target. clear() runs before the texts are set,
// so series not listed in the row start out cleared.
void TestEntryMaskModel::addJw() {
    QFETCH(int, modus);
    QFETCH(bool, zehntel);
    QFETCH(int, jwSerien);
    QFETCH(QStringList, serien);
    QFETCH(QString, jw);
    QFETCH(int, fokus);
    QFETCH(QString, erwartet);
    ListenFixture f;
    const int t = f.ringScheibe(QStringLiteral("LG"), 0, 0, zehntel);
    ErgKopf.Scheiben[t].JwSerien = static_cast<uint8_t>(jwSerien);
    EntryMask m;
    m.build(t);
    m.clear();
    for (int i = 0; i < serien.size(); ++i)
        m.mainRow().texts[i] = serien[i];
    m.mainRow().texts[entry_row::Jw] = jw;
    m.addJw(modus, fokus);
    QCOMPARE(m.mainRow().texts[entry_row::Jw], erwartet);
}

// With JwSerien 2, mode 2 without a marked field gives 95.4 + 98.1 = 193.5. Mode 1 then replaces
// that sum with the best two, 98.1 + 97.0 = 195.1, rather than adding to it.
void TestEntryMaskModel::addJwInCombinationRows() {
    const Scheiben s = baueScheiben();
    ErgKopf.Scheiben[s.zehntel].JwSerien = 2;
    EntryMask m;
    m.build(s.ringe);
    m.clear();
    m.row(1).texts[0] = QStringLiteral("95.4");
    m.row(1).texts[1] = QStringLiteral("98.1");
    m.row(1).texts[2] = QStringLiteral("97.0");
    m.addJw(2, -1); // the marked-series mode adds the first series in a combination row
    QCOMPARE(m.row(1).texts[entry_row::Jw], QStringLiteral("193.5"));
    m.addJw(1, -1);
    QCOMPARE(m.row(1).texts[entry_row::Jw], QStringLiteral("195.1"));
    // The cleared Teiler row keeps its three-blank annual-result text.
    QCOMPARE(m.row(2).texts[entry_row::Jw], QStringLiteral("   ")); // Teiler row untouched
}

// The sum goes into the first series holding "0", trimmed, so " 94" lands in field 1 as "94". In a
// full row, a higher sum replaces the first of the lowest series: 92 stands at 3 and 6, and field
// 3 is taken. A sum equal to the lowest, or 0, is refused with -1. In tenths, 95.5 beats 95.4 at
// field 0. In an empty row, "  0" lands at field 0 as "0".
void TestEntryMaskModel::takeSerie_data() {
    QTest::addColumn<QStringList>("serien");
    QTest::addColumn<QString>("summe");
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("text");
    const QStringList voll{"95", "96", "97", "92", "98", "99", "92", "93", "94", "95", "96", "97"};
    QTest::newRow("erste leere") << QStringList{"95", "0", "96"} << " 94" << 1 << "94";
    QTest::newRow("voll, höher ersetzt die erste niedrigste") << voll << " 95" << 3 << "95";
    QTest::newRow("voll, gleich ersetzt nichts") << voll << "92" << -1 << "";
    QTest::newRow("voll, Summe 0 ersetzt nichts") << voll << "0" << -1 << "";
    QTest::newRow("voll, Zehntel") << QStringList(12, "95.4") << "95.5" << 0 << "95.5";
    QTest::newRow("leere Summe in leere Serie") << QStringList{} << "  0" << 0 << "0";
}

// takeSerie is static and needs only the row. Every field starts as "0" so that unlisted series
// count as empty. All twelve series fields are checked, so no field other than the returned one
// may change.
void TestEntryMaskModel::takeSerie() {
    QFETCH(QStringList, serien);
    QFETCH(QString, summe);
    QFETCH(int, feld);
    QFETCH(QString, text);
    EntryRow z;
    z.scheibe = 0;
    z.texts.fill(QStringLiteral("0"));
    for (int i = 0; i < serien.size(); ++i)
        z.texts[i] = serien[i];
    const EntryRow vorher = z;
    QCOMPARE(EntryMask::takeSerie(z, summe), feld);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(z.texts[i], i == feld ? text : vorher.texts[i]);
}

// The tied 91s at fields 2 and 4 give the first, 2. Twelve fields of 1200 give field 0.
void TestEntryMaskModel::lowestSerie_data() {
    QTest::addColumn<bool>("zehntel");
    QTest::addColumn<QStringList>("serien");
    QTest::addColumn<int>("index");
    QTest::newRow("Zehntel, erste belegt") << true << QStringList{"95.4"} << 1;
    QTest::newRow("alle belegt, niedrigste")
        << false
        << QStringList{"95", "96", "91", "97", "91", "98", "99", "93", "94", "95", "96", "97"} << 2;
    QTest::newRow("alle über 1100") << false << QStringList(12, "1200") << 0;
}

// No clear() here: fields not listed keep whatever build() left in them.
void TestEntryMaskModel::lowestSerie() {
    QFETCH(bool, zehntel);
    QFETCH(QStringList, serien);
    QFETCH(int, index);
    ListenFixture f;
    const int t = f.ringScheibe(QStringLiteral("LG"), 0, 0, zehntel);
    EntryMask m;
    m.build(t);
    for (int i = 0; i < serien.size(); ++i)
        m.mainRow().texts[i] = serien[i];
    QCOMPARE(m.lowestSerie(), index);
}

// baueScheiben is called for its two class names. Class 1 gives the second name, so classes count
// from 0. Class 200, beyond the two names, gives an empty text, and so does any class once
// Klassensystem is 0.
void TestEntryMaskModel::classOutOfRangeIsEmpty() {
    baueScheiben();
    CnfDat.TlnKlasseAnzeigen = 1;
    _ergsatz satz{};
    satz.Klasse = 1;
    QCOMPARE(KlasseText(satz), QStringLiteral("Damenklasse"));
    satz.Klasse = 200;
    QCOMPARE(KlasseText(satz), QString());
    CnfDat.Klassensystem = 0;
    satz.Klasse = 1;
    QCOMPARE(KlasseText(satz), QString());
}

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestEntryMaskModel)
#include "tst_EntryMaskModel.moc"
