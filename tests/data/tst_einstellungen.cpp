// The settings block: its defaults byte for byte, reading and writing the
// settings file, the start-up load order and the repairs done on reading.
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/TextCodec.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cstring>

namespace {

QByteArray image() {
    return QByteArray(reinterpret_cast<const char*>(&CnfDat), sizeof CnfDat);
}

// Builds expected block images by offset, independent of the struct definition.
struct Bild {
    // Starts as 7820 zero bytes, the length of every block image these tests compare, so any
    // offset that no helper sets is expected to be zero.
    QByteArray b = QByteArray(7820, '\0');
    // Converts the UTF-8 text to Windows-1252 and overwrites that many bytes from off, so b keeps
    // its size. No terminating NUL is written: the string ends where the buffer already holds a
    // zero, which is why expected images start from the all-zero buffer.
    void text(int off, const char* utf8) {
        const QByteArray t = platform::toWin1252(QString::fromUtf8(utf8));
        b.replace(off, t.size(), t);
    }
    // Stores only the low byte of v, so 0xFF becomes the single byte 255.
    void u8(int off, int v) { b[off] = static_cast<char>(v); }
    // Copies the four bytes of v in host byte order, the same layout the qint32 fields have inside
    // the in-memory block.
    void i32(int off, qint32 v) { std::memcpy(b.data() + off, &v, 4); }
};

// A valid settings file image with every byte random except the identifier,
// a valid period start and a named print profile 0.
QByteArray zufallsBild(quint32 seed) {
    // A fixed seed makes each image reproducible, and different seeds (4711, 5, 6, 7, 99) give the
    // tests distinct images.
    QRandomGenerator rng(seed);
    QByteArray b(7820, '\0');
    for (char& c : b)
        c = static_cast<char>(rng.bounded(256));
    // Aggregate initialisation puts the random bytes into the member in place of the zero-filled
    // default.
    Bild x{b};
    // The 21 bytes include the trailing NUL, so the file's identifier is the whole C string and
    // not merely a prefix of something longer.
    x.b.replace(0, 21, QByteArray("Quendo_cnfdat_V06.01\0", 21));
    // The period start must be a valid date. Otherwise the read resets it (see periodCheck), and
    // the block would no longer match the file byte for byte.
    x.b.replace(3152, 9, QByteArray("01.02.03\0", 9));
    // A non-empty name for profile 0 keeps the read from reinitialising the print profiles (see
    // profilesReinitialised), which would change the random bytes there.
    x.b.replace(3511, 6, QByteArray("Eigen\0", 6));
    return x.b;
}

} // namespace

class TestEinstellungen : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Disarms the injected write fault after every test, so a test that stops early cannot leave
    // later writes failing.
    void cleanup() { platform::setWriteFaultAfter(-1); }
    void defaultsByteForByte();
    void defaultsKeepUntouchedFields();
    void runtimeData();
    void fileRoundTripIsByteIdentical();
    void refusedFileLeavesBlock_data();
    void refusedFileLeavesBlock();
    void loadOrder_data();
    void loadOrder();
    void periodCheck_data();
    void periodCheck();
    void profilesReinitialised();
    void colourRepair_data();
    void colourRepair();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
};

// Every test starts from a reset block and a fixed clock, so the date strings and defaults that
// derive from "today" are predictable.
void TestEinstellungen::init() {
    ResetEinstellungen();
    platform::setClockForTests(QDateTime(QDate(2026, 3, 7), QTime(10, 0)));
}

void TestEinstellungen::defaultsByteForByte() {
    TestFolder dir;
    // The runtime data must be initialised before the defaults, because the defaults copy the data
    // folder path into the block at offsets 6251 and 7252.
    InitLaufzeitDaten();
    const QSize screen(1600, 1000); // the target mirror's place follows the screen
    // The screen size is passed explicitly because the defaults place the target mirror from it:
    // 1600 / 2 = 800 goes to 3412 and 1000 / 4 = 250 goes to 3416.
    SetStandardEinstellungen(screen);

    Bild e;
    e.text(0, "Quendo_cnfdat_V06.01");
    e.text(95, "Testanwender");
    e.text(165, "X. Übungsschiessen");
    e.u8(352, 1);
    const char* klassen[] = {"Leistungsklasse I", "Leistungsklasse II", "Leistungsklasse III",
                             "Leistungsklasse IV", "Leistungsklasse V"};
    for (int k = 0; k < 5; ++k)
        e.text(354 + 30 * k, klassen[k]);
    e.u8(1340, 1); // Klassensystem
    e.u8(1341, 1);
    e.u8(1342, 1);
    e.u8(1344, 1); // JwBerechnung
    // Each of the 15 target records is 120 bytes, starting at 1352, so the last one ends at 1352 +
    // 15·120 = 3152, where the period start begins. The five class entries at t+80 in steps of 8
    // end at t+120.
    for (int s = 0; s < 15; ++s) {
        const int t = 1352 + 120 * s;
        e.i32(t + 52, 500);
        e.u8(t + 57, 1);
        e.u8(t + 58, 1);
        e.u8(t + 59, 4);
        e.u8(t + 60, 1);
        for (int k = 0; k < 5; ++k) {
            e.u8(t + 80 + 8 * k, 0xFF);
            e.i32(t + 84 + 8 * k, 100);
        }
    }
    // Overwrites the 0xFF of class entry 0 at t+80 with the target's combination value, so a
    // Meister target has one class entry set differently from the other four.
    auto meister = [&](int s, const char* name, int kombi) {
        const int t = 1352 + 120 * s;
        e.text(t, name);
        e.u8(t + 62, 1);
        e.u8(t + 63, 1);
        e.u8(t + 80, kombi);
    };
    // Sets t+60 back to 0 after the loop above set it to 1, and sets the 15 bytes t+63..t+77 to 1.
    // The order of these calls relative to the loop matters.
    auto teiler = [&](int s, const char* name) {
        const int t = 1352 + 120 * s;
        e.text(t, name);
        e.u8(t + 50, 1);
        e.u8(t + 60, 0);
        e.u8(t + 62, 1);
        for (int c = 0; c < 15; ++c)
            e.u8(t + 63 + c, 1);
    };
    meister(0, "Luftgewehr Meister", 1);
    teiler(1, "Luftgewehr Teiler");
    meister(2, "Luftpistole Meister", 3);
    teiler(3, "Luftpistole Teiler");
    // The pistol targets (2 and 3) get extra values. t+58 is raised from the common 1 to 5, so
    // this loop must run after the loop that sets the common values.
    for (int s : {2, 3}) {
        const int t = 1352 + 120 * s;
        e.u8(t + 51, 1);
        e.u8(t + 56, 3);
        e.u8(t + 58, 5);
    }
    e.text(3152, "01.01.01");
    e.text(3164, "31.12.01");
    e.u8(3177, 1);
    e.u8(3277, 1);
    e.i32(3412, screen.width() / 2);
    e.i32(3416, screen.height() / 4);
    e.i32(3420, 100);
    e.u8(3429, 1);
    e.u8(3430, 1);
    e.text(3431, "Text");
    e.i32(3444, 500);
    const char* profile[] = {"Standarddruck", "Kurzausdruck", "Profil 3", "Profil 4", "Profil 5"};
    const int werte0[] = {12, 1, 10, 1, 1, 1, 10, 1, 1};
    const int werte[] = {2, 0, 5, 0, 1, 0, 5, 0, 0};
    // Five profiles of 548 bytes each start at 3511 and end at 3511 + 5·548 = 6251, where the data
    // folder text begins. Only profile 0 uses the first row of values.
    for (int p = 0; p < 5; ++p) {
        const int base = 3511 + 548 * p;
        e.text(base, profile[p]);
        for (int k = 0; k < 9; ++k)
            e.u8(base + 31 + k, p == 0 ? werte0[k] : werte[k]);
    }
    e.text(6251, dir.path().toUtf8().constData());
    e.u8(7251, 1);
    e.text(7252, dir.path().toUtf8().constData());
    // Of the 12 four-byte shot colours starting at 7772, only entries 8..11 are set by the
    // defaults. The last one ends at 7772 + 48 = 7820, the end of the block.
    e.i32(7772 + 4 * 8, 0xFE18);
    e.i32(7772 + 4 * 9, 0x80FF);
    e.i32(7772 + 4 * 10, 0xF4);
    e.i32(7772 + 4 * 11, 0x80FFFF);

    // The byte-by-byte loop, rather than one comparison of the arrays, reports the first differing
    // offset together with both values.
    const QByteArray got = image();
    for (int i = 0; i < 7820; ++i)
        if (got[i] != e.b[i])
            QFAIL(qPrintable(QStringLiteral("byte %1: %2 expected %3")
                                 .arg(i)
                                 .arg(quint8(got[i]))
                                 .arg(quint8(e.b[i]))));
}

void TestEinstellungen::defaultsKeepUntouchedFields() {
    TestFolder dir;
    InitLaufzeitDaten();
    // Filling with 0x5A instead of 0 makes bytes that the defaults never write distinguishable
    // from bytes they clear.
    std::memset(&CnfDat, 0x5A, sizeof CnfDat);
    // This call uses the overload without a screen size, and the checks below cover only bytes
    // whose expected value does not depend on it.
    SetStandardEinstellungen();
    const QByteArray b = image();
    // Untouched: second class table, class names 5..14, sport year, shot colours 0..7,
    // target names, tenths and reference Teiler of free slots, reserved bytes.
    for (int off : {804, 1253, 354 + 30 * 5, 3176, 3179, 3180, 3280, 3448, 7753, 7756, 7772,
                    1352 + 120 * 5, 1352 + 120 * 5 + 31, 1352 + 120 * 5 + 47, 1352 + 120 * 5 + 48,
                    1352 + 120 * 5 + 63, 25, 3181})
        QVERIFY2(quint8(b[off]) == 0x5A, qPrintable(QString::number(off)));
    // Cleared by the defaults: reserved 3178, 3449.., 3503.., the active style sheet, whole
    // profiles.
    for (int off : {3178, 3449, 3497, 3503, 3510, 6751, 7250, 3511 + 100, 3511 + 548 * 4 + 547})
        QVERIFY2(b[off] == 0, qPrintable(QString::number(off)));
}

// Checks what InitLaufzeitDaten derives: file paths inside the test folder, today's date in long
// and short form from the fixed clock, counts, and lookup tables. Out-of-range indices such as 7,
// 255 and -1 give an empty QString.
void TestEinstellungen::runtimeData() {
    TestFolder dir;
    InitLaufzeitDaten();
    QCOMPARE(ZintDat.Datenverzeichnis, dir.path());
    QCOMPARE(ZintDat.KfgDateiPfad, dir.file("Quenstd.kfg"));
    QCOMPARE(ZintDat.CnfDateiPfad, dir.file("Quenstd.cnf"));
    QCOMPARE(ZintDat.StammDbfPfad, dir.file("QuenStammTln.dbf"));
    QCOMPARE(ZintDat.DatumHeute, QStringLiteral("07.03.2026"));
    QCOMPARE(ZintDat.DatumHeuteKurz, QStringLiteral("07.03.26"));
    QCOMPARE(ZintDat.AnzahlScheiben, 15);
    QCOMPARE(ZintDat.AnzahlSerien, 12);
    QCOMPARE(ZintDat.AnwenderNameKopie, QStringLiteral("Testanwender"));
    QCOMPARE(ZintDat.ErgKennung0704, QStringLiteral("Ergebnisdatei für Quendo.exe, V0704"));
    QCOMPARE(StreifentypName(6), QStringLiteral("KK 100m Gewehr / 25 m Pistole"));
    QCOMPARE(StreifentypName(7), QString());
    QCOMPARE(StreifentypName(255), QString());
    QCOMPARE(MaschinenName(4), QStringLiteral("Betrieb ohne Ringlesemaschine"));
    QCOMPARE(MaschinenName(-1), QString());
    QCOMPARE(ScheibenspiegelName(4), QStringLiteral("KK Gewehr 100 m"));
    // All three evaluation presets start with the same pattern: only the first ring target, only
    // the first Teiler target, and class 14 set.
    for (const _wertungauswahl* w :
         {&ZintDat.WertungAuswahlAltRinge, &ZintDat.WertungAuswahlAltTeiler,
          &ZintDat.WertungAuswahlPokal}) {
        QCOMPARE(int(w->Ringscheiben[0]), 1);
        QCOMPARE(int(w->Ringscheiben[1]), 0);
        QCOMPARE(int(w->Teilerscheiben[0]), 1);
        QCOMPARE(int(w->Teilerscheiben[14]), 0);
        QCOMPARE(int(w->Klassen[14]), 1);
    }
}

// A random image reaches every byte. If reading or writing repaired, converted or dropped any
// field, the written copy would differ from the original. The user-name copy must also be
// refreshed from the 70 bytes at offset 95.
void TestEinstellungen::fileRoundTripIsByteIdentical() {
    TestFolder dir;
    InitLaufzeitDaten();
    const QByteArray original = zufallsBild(4711);
    dir.write("Quenstd.kfg", original);
    QCOMPARE(ReadEinstellungen(dir.file("Quenstd.kfg")), 1);
    QCOMPARE(WriteEinstellungen(dir.file("kopie.kfg")), 1);
    QCOMPARE(dir.read("kopie.kfg"), original);
    QCOMPARE(ZintDat.AnwenderNameKopie, platform::fromFeld(original.constData() + 95, 70));
}

void TestEinstellungen::refusedFileLeavesBlock_data() {
    // "" = no file, "dir" = a folder of that name, "leer" = a file of 0 bytes
    QTest::addColumn<QByteArray>("datei");
    // Only the version differs from an accepted file, so the identifier check alone causes the
    // refusal.
    QByteArray fremd = zufallsBild(5);
    fremd.replace(0, 21, QByteArray("Quendo_cnfdat_V05.00\0", 21));
    QByteArray verlaengert = zufallsBild(6);
    // Byte 20 is the NUL after the 20-character identifier. Replacing it with '0' leaves the
    // accepted identifier as a prefix, which must still be refused because the whole string is
    // compared.
    verlaengert[20] = '0'; // "...V06.010": compared as a whole C string
    QTest::newRow("other identifier") << fremd;
    QTest::newRow("identifier not ending") << verlaengert;
    QTest::newRow("empty file") << QByteArray("leer");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("folder") << QByteArray("dir");
}

void TestEinstellungen::refusedFileLeavesBlock() {
    QFETCH(QByteArray, datei);
    TestFolder dir;
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    // A folder under the file's name makes opening it as a file fail, a different path from a
    // missing file.
    if (datei == "dir")
        QDir(dir.path()).mkdir("Quenstd.kfg");
    else if (!datei.isEmpty())
        dir.write("Quenstd.kfg", datei == "leer" ? QByteArray() : datei);
    // The snapshot is taken after the defaults, so a refused read must return 0 and change neither
    // the block nor the user-name copy.
    const QByteArray vorher = image();
    QCOMPARE(ReadEinstellungen(dir.file("Quenstd.kfg")), 0);
    QCOMPARE(image(), vorher);
    QCOMPARE(ZintDat.AnwenderNameKopie, QStringLiteral("Testanwender"));
}

void TestEinstellungen::loadOrder_data() {
    QTest::addColumn<QByteArray>("kfg"); // "" = no file, "dir" = a folder of that name
    QTest::addColumn<QByteArray>("cnf");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("anwender");     // AnwenderName afterwards
    QTest::addColumn<QString>("ersteScheibe"); // name of target 0 afterwards

    // The two files differ only in user name and in the name of target 0, so these two values show
    // which file was loaded. Both have a valid period start and a named profile 0, so no repair
    // changes them.
    Bild kfg;
    kfg.text(0, "Quendo_cnfdat_V06.01");
    kfg.text(95, "SV Kfg");
    kfg.text(3152, "01.01.10");
    kfg.text(3511, "P");
    // The copy is taken before target 0 is named "Aus kfg", so cnf holds its own target name
    // instead.
    Bild cnf = kfg;
    cnf.text(95, "SV Cnf");
    cnf.text(1352, "Aus cnf");
    kfg.text(1352, "Aus kfg");
    // fremd keeps kfg's content with another identifier, so it is refused.
    Bild fremd = kfg;
    fremd.text(0, "Quendo_cnfdat_V05.00");

    QTest::newRow("kfg read") << kfg.b << cnf.b << 1 << "SV Kfg"
                              << "Aus kfg";
    QTest::newRow("bad kfg, good cnf") << fremd.b << cnf.b << 1 << "SV Cnf"
                                       << "Aus cnf";
    QTest::newRow("no kfg, good cnf") << QByteArray() << cnf.b << 1 << "SV Cnf"
                                      << "Aus cnf";
    QTest::newRow("folder as kfg, good cnf") << QByteArray("dir") << cnf.b << 1 << "SV Cnf"
                                             << "Aus cnf";
    QTest::newRow("both bad") << fremd.b << fremd.b << 0 << "Testanwender"
                              << "Luftgewehr Meister";
    QTest::newRow("none at all") << QByteArray() << QByteArray() << 0 << "Testanwender"
                                 << "Luftgewehr Meister";
    // A short file fills only its length over the defaults: the targets beyond it
    // are the default targets, not an empty block.
    QTest::newRow("short kfg") << kfg.b.left(200) << cnf.b << 1 << "SV Kfg"
                               << "Luftgewehr Meister";
    // Ten bytes do not even hold the 21-byte identifier, so this file is refused and loading falls
    // back to cnf.
    QTest::newRow("kfg shorter than its identifier") << kfg.b.left(10) << cnf.b << 1 << "SV Cnf"
                                                     << "Aus cnf";
}

void TestEinstellungen::loadOrder() {
    QFETCH(QByteArray, kfg);
    QFETCH(QByteArray, cnf);
    QFETCH(int, result);
    QFETCH(QString, anwender);
    QFETCH(QString, ersteScheibe);
    TestFolder dir;
    if (kfg == "dir")
        QDir(dir.path()).mkdir("Quenstd.kfg");
    else if (!kfg.isEmpty())
        dir.write("Quenstd.kfg", kfg);
    if (!cnf.isEmpty())
        dir.write("Quenstd.cnf", cnf);
    const QByteArray cnfBefore = dir.read("Quenstd.cnf");

    // Runtime data is initialised only after the files exist, so the paths it derives point at
    // them.
    InitLaufzeitDaten();
    // The result is 1 when either file is accepted, otherwise 0. With 0, the defaults stay in
    // place, which is why the "both bad" and "none at all" rows expect the default user and first
    // target.
    QCOMPARE(LadeEinstellungen(kOhneBildschirm), result);
    QCOMPARE(platform::fromFeld(CnfDat.AnwenderName), anwender);
    QCOMPARE(ZintDat.AnwenderNameKopie, anwender);
    QCOMPARE(platform::fromFeld(CnfDat.Scheiben[0].Scheibenname), ersteScheibe);

    // What was loaded is written back to "Quenstd.kfg"; the fallback is never written.
    if (kfg != "dir") {
        QCOMPARE(WriteEinstellungen(ZintDat.KfgDateiPfad), 1);
        QCOMPARE(dir.read("Quenstd.kfg"), image());
    }
    QCOMPARE(dir.read("Quenstd.cnf"), cnfBefore);
}

// Two-digit years 01..49 are accepted. Years 50..99 and 00, non-numbers, empty text and unpadded
// dates are refused: the start is reset to 01.01.01 and JwBisSystemdatum is set to 1. For example,
// 01.01.50 becomes 01.01.01 with flag 1.
void TestEinstellungen::periodCheck_data() {
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("vonDanach");
    QTest::addColumn<int>("bisSystemdatum");
    QTest::newRow("first day accepted") << "01.01.01"
                                        << "01.01.01" << 0;
    QTest::newRow("year 49 kept") << "31.12.49"
                                  << "31.12.49" << 0;
    QTest::newRow("year 50 refused") << "01.01.50"
                                     << "01.01.01" << 1;
    QTest::newRow("year 99 refused") << "15.07.99"
                                     << "01.01.01" << 1;
    QTest::newRow("year 00 refused") << "15.06.00"
                                     << "01.01.01" << 1;
    QTest::newRow("not a number") << "ab.cd.ef"
                                  << "01.01.01" << 1;
    QTest::newRow("empty") << ""
                           << "01.01.01" << 1;
    QTest::newRow("unpadded") << "1.1.01"
                              << "01.01.01" << 1;
}

void TestEinstellungen::periodCheck() {
    QFETCH(QString, von);
    QFETCH(QString, vonDanach);
    QFETCH(int, bisSystemdatum);
    TestFolder dir;
    InitLaufzeitDaten();
    Bild b;
    b.text(0, "Quendo_cnfdat_V06.01");
    // toLatin1 is enough here because every date in the rows is ASCII.
    b.text(3152, von.toLatin1().constData());
    b.text(3511, "P");
    dir.write("Quenstd.kfg", b.b);
    QCOMPARE(ReadEinstellungen(dir.file("Quenstd.kfg")), 1);
    QCOMPARE(platform::fromFeld(CnfDat.JwVonDatum), vonDanach);
    QCOMPARE(int(CnfDat.JwBisSystemdatum), bisSystemdatum);
}

// Clearing the first name byte leaves profile 0 unnamed, which makes the read rewrite profiles
// 0..2. The random bytes of profiles 3 and 4, and everything before 3511, must stay as in the
// file.
void TestEinstellungen::profilesReinitialised() {
    TestFolder dir;
    InitLaufzeitDaten();
    QByteArray b = zufallsBild(99);
    b[3511] = 0; // profile 0 unnamed
    dir.write("Quenstd.kfg", b);
    QCOMPARE(ReadEinstellungen(dir.file("Quenstd.kfg")), 1);
    const QByteArray got = image();

    const struct {
        const char* name;
        // The eleven values sit at base+31..base+41. Further on, 225 bytes from base+42 are set to
        // 1 and 15 bytes from base+448 are cleared. The other profile bytes keep their random
        // values.
        int werte[11];
    } neu[3] = {{"Standarddruck", {12, 1, 10, 1, 1, 1, 10, 1, 1, 0, 0}},
                {"Kurzausdruck", {2, 0, 5, 0, 1, 0, 5, 0, 0, 1, 0}},
                {"Profil 3", {2, 0, 5, 0, 1, 0, 5, 0, 0, 1, 1}}};
    Bild e{b};
    for (int p = 0; p < 3; ++p) {
        const int base = 3511 + 548 * p;
        // Text fields are always written whole: the name, then NULs to the field's end.
        QByteArray name = QByteArray(neu[p].name);
        // Pads the name to the 31-byte field.
        name.append(QByteArray(31 - name.size(), '\0'));
        e.b.replace(base, 31, name);
        for (int k = 0; k < 11; ++k)
            e.u8(base + 31 + k, neu[p].werte[k]);
        for (int k = 0; k < 225; ++k)
            e.u8(base + 42 + k, 1);
        for (int k = 0; k < 15; ++k)
            e.u8(base + 448 + k, 0);
    }
    // Only the profile region and the bytes before it are checked.
    QCOMPARE(got.mid(3511, 5 * 548), e.b.mid(3511, 5 * 548));
    QCOMPARE(got.left(3511), e.b.left(3511));
}

void TestEinstellungen::colourRepair_data() {
    QTest::addColumn<quint32>("farbe10");
    QTest::addColumn<bool>("repariert");
    // A zero in colour 10 counts as unset and repairs the whole table. Any non-zero value, even
    // 0xFFFFFF, leaves all 12 entries alone.
    QTest::newRow("unset") << quint32(0) << true;
    QTest::newRow("set") << quint32(0xF4) << false;
    QTest::newRow("white") << quint32(0xFFFFFF) << false;
}

void TestEinstellungen::colourRepair() {
    QFETCH(quint32, farbe10);
    QFETCH(bool, repariert);
    // Distinct multiples make any overwrite visible. Entry 0 is 0 in every row, so a zero there
    // alone does not trigger the repair.
    for (int k = 0; k < 12; ++k)
        CnfDat.SchussFarben[k] = 0x111111u * quint32(k);
    CnfDat.SchussFarben[10] = farbe10;
    RepariereSchussFarben();
    if (!repariert) {
        QCOMPARE(CnfDat.SchussFarben[0], 0u);
        QCOMPARE(CnfDat.SchussFarben[10], farbe10);
        QCOMPARE(CnfDat.SchussFarben[11], 0x111111u * 11);
        return;
    }
    const quint32 expected[12] = {0x401C70, 0x404768, 0x407260, 0x409D58, 0x40C850, 0x40F348,
                                  0x411E40, 0x414938, 0x417430, 0x80FF,   0x8080,   0x80FFFF};
    // All 12 entries are replaced, not only entry 10.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(CnfDat.SchussFarben[k], expected[k]);
}

void TestEinstellungen::failedWriteKeepsOldFile_data() {
    QTest::addColumn<qint64>("failAfter");
    // The fault comes either before the first byte, halfway through, or at 7819, one byte short of
    // the full 7820-byte block.
    QTest::newRow("disk full at once") << qint64(0);
    QTest::newRow("disk full after 4000 bytes") << qint64(4000);
    QTest::newRow("last byte missing") << qint64(7819);
}

void TestEinstellungen::failedWriteKeepsOldFile() {
    QFETCH(qint64, failAfter);
    TestFolder dir;
    InitLaufzeitDaten();
    const QByteArray old = zufallsBild(7);
    dir.write("Quenstd.kfg", old);
    SetStandardEinstellungen();
    platform::setWriteFaultAfter(failAfter);
    // However far the write got, the call returns 0 and the file on disk keeps its previous bytes.
    QCOMPARE(WriteEinstellungen(dir.file("Quenstd.kfg")), 0);
    // Disarmed here so the later writes in this test run normally.
    platform::setWriteFaultAfter(-1);
    QCOMPARE(dir.read("Quenstd.kfg"), old);

    // A folder where the file should be: 0, and nothing else changes.
    QDir(dir.path()).mkdir("Quenstd2.kfg");
    QCOMPARE(WriteEinstellungen(dir.file("Quenstd2.kfg")), 0);
    // After the failures, a normal write to the same path succeeds and stores exactly the current
    // block.
    QCOMPARE(WriteEinstellungen(dir.file("Quenstd.kfg")), 1);
    QCOMPARE(dir.read("Quenstd.kfg"), image());
}

QTEST_GUILESS_MAIN(TestEinstellungen)
#include "tst_einstellungen.moc"
