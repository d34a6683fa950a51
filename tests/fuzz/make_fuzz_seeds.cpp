// Writes the seed corpora of the fuzz targets from the tests' fixtures:
//   build-fuzz/tests/fuzz/make_fuzz_seeds tests/fuzz/corpus
// Each seed goes to <folder>/<target>/seed-<name>. The corpora in the
// repository were made with it; inputs found by fuzzing are kept beside them.
#include "FrameBuilder.h"
#include "FuzzSupport.h"
#include "JwListen.h"
#include "ListenBuilder.h"
#include "ListenFixture.h"

#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenStammDaten.h"
#include "machines/Rm3WinCom.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The absolute corpus folder, set in main before any seed is written.
QString gTarget;

// Makes the target's subfolder if needed and writes seed-<name> in it; a failed open or a short
// write ends the run.
void seed(const char* target, const char* name, const QByteArray& bytes) {
    QDir(gTarget).mkpath(QString::fromLatin1(target));
    QFile f(QDir(gTarget).filePath(QStringLiteral("%1/seed-%2").arg(target, name)));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fuzz::violated("cannot write a seed");
}

// The writer returns 1 on success; the file goes into the temporary folder and only its bytes are
// used as the seed.
QByteArray writtenBy(const char* name, int (*writer)(const QString&)) {
    const QString path = fuzz::dataFile(QString::fromLatin1(name));
    if (writer(path) != 1)
        fuzz::violated("a fixture could not be written");
    return fuzz::readFile(path);
}

void settingsSeeds() {
    fuzz::freshGlobals();
    const QByteArray standard = writtenBy("a.kfg", WriteEinstellungen);
    seed("einstellungen", "standard", standard);
    // At most the first 2000 bytes of the default file, so that the reader meets a file that ends
    // early.
    seed("einstellungen", "kurz", standard.left(2000));
    QByteArray kennung = standard; // a damaged identifier: the file is not read
    kennung[3] = '#';
    seed("einstellungen", "kennung-beschaedigt", kennung);
    // A class name with a non-ASCII letter, so that the text conversion into the fixed-size field
    // is part of the seed.
    platform::toFeld(CnfDat.Klassenbezeichnungen[0], QStringLiteral("Schützenklasse"));
    platform::toFeld(CnfDat.Klassenbezeichnungen[1], QStringLiteral("Damenklasse"));
    // Print profiles 0 and 1 are changed from their defaults, so that this seed varies the outputs
    // evaluateList runs for each profile.
    CnfDat.Druckprofile[0].RingErgebnisse = 12;
    CnfDat.Druckprofile[1].Fliesstext = 1;
    CnfDat.Druckprofile[1].Wertungsart = 2;
    seed("einstellungen", "klassen", writtenBy("b.kfg", WriteEinstellungen));
}

void listSeeds() {
    fuzz::freshGlobals();
    BaueVereinsabend();
    // The current-layout identifier, so that the list opens without conversion.
    platform::toFeld(ErgKopf.Kennung, fixture::kV0704);
    platform::toFeld(ErgKopf.Kopfzeile, QStringLiteral("Vereinsabend"));
    seed("ergebnisliste", "vereinsabend", writtenBy("a.erg", WriteErgebnisliste));
    _ergkopf kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Leer"));
    // A header with no records, which exercises the empty-list paths of every ranking.
    seed("ergebnisliste", "leer", fixture::ergListe(kopf, {}));

    // One participant number twice, not side by side (the alternating ranking once
    // wrote past its rows on such a list).
    std::vector<_ergsatz> saetze;
    // Numbers 5 and 6 each appear twice but never next to themselves; the ring results become 95
    // and 96 and the divider values 1005 and 1006.
    for (const int nr : {5, 6, 5, 6}) {
        _ergsatz s = fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Doppelt, Dora")));
        s.Bloecke[0].Serien[0] = 90 + nr;
        s.Bloecke[1].Teiler[0] = 1000 + nr;
        saetze.push_back(s);
    }
    kopf = fixture::ergKopf(fixture::kV0704, QStringLiteral("Doppelt"));
    platform::toFeld(kopf.Scheiben[0].Scheibenname, QStringLiteral("Luftgewehr"));
    platform::toFeld(kopf.Scheiben[1].Scheibenname, QStringLiteral("Teiler"));
    // Target 1 takes divider input, so the list carries values for both the ring and the divider
    // rankings.
    kopf.Scheiben[1].Teilereingabe = 1;
    seed("ergebnisliste", "doppelte-nummern", fixture::ergListe(kopf, saetze));

    // The older layout, with a number repeated side by side (the conversion keeps it).
    _ergkopf alt = kopf;
    platform::toFeld(alt.Kennung, fixture::kV0601);
    // The first record is stored twice in a row, and the second seed holds one record, so both a
    // repeat and a single record go through the conversion.
    seed("ergebnisliste_v0601", "doppelt",
         fixture::ergListe0601(alt,
                               {fixture::alsSatz0601(saetze[0]), fixture::alsSatz0601(saetze[0])}));
    seed("ergebnisliste_v0601", "eins",
         fixture::ergListe0601(alt, {fixture::alsSatz0601(saetze[1])}));
}

void masterSeeds() {
    fuzz::freshGlobals();
    // Slots 1, 17 and 999 are filled, each at its own number, which is the slot rule checkMaster
    // enforces.
    StammTln[1] =
        fixture::stammTln(fixture::Tln(1, QStringLiteral("Huber, Anna"), 1)
                              .mitVerein(QStringLiteral("SG Tell"))
                              .mitGeburtsdatum(QStringLiteral("03.04.1985"))
                              .mitKlasse(1, 2)
                              .mitAdresse(QStringLiteral("Lange Straße 1"), QStringLiteral("83022"),
                                          QStringLiteral("Rosenheim")));
    StammTln[17] = fixture::stammTln(fixture::Tln(17, QStringLiteral("Müller, Jürgen"), 0));
    StammTln[999] = fixture::stammTln(fixture::Tln(999, QStringLiteral("Letzter, Leo")));
    // Writer kind 2 produces the dBASE file and kind 1 the CSV file, the same kinds the fuzz
    // targets use.
    const QByteArray dbf = writtenBy("a.dbf", [](const QString& p) { return WriteStammTln(2, p); });
    seed("stamm_dbf", "drei", dbf);
    QByteArray kopf = dbf; // one damaged header byte: the header length
    kopf[8] = char(0x7F);
    seed("stamm_dbf", "kopf-beschaedigt", kopf);
    seed("stamm_csv", "drei",
         writtenBy("a.csv", [](const QString& p) { return WriteStammTln(1, p); }));
    // A hand-written CSV: numbers with leading spaces, the numbers 0 and 1000, number 17 twice, a
    // lowercase salutation, an overlong postal code, a short line, a line with extra fields, and
    // an oversized number and class, with both CRLF and lone CR line endings.
    seed("stamm_csv", "regeln",
         " 17;Herr;Erster, Ernst;;;;;;1;\r\n  0;Herr;Null;;;;;;1;\r1000;Herr;Tausend;;;;;;1;\r"
         " 17;herr;Zweiter, Zeno;Str;PLZ1234567890;Ort;Verein;01.01.2000;9;\r"
         "  3;Herr;Kurz, Karl;Gasse\r 18;Herr;Lang, Lena;;;;;;2;mehr;felder;\r"
         "99999999999999999999999;Herr;Lang, Zahl;;;;;;123456789012345678901234567890;\r");

    // The identifier in Windows-1252 is padded with zero bytes to 80 bytes; four records of 84
    // bytes each, taken from the front of _ergsatz, follow it.
    QByteArray dat = platform::toWin1252(ZintDat.StammDatKennung);
    dat += QByteArray(80 - dat.size(), '\0');
    // Numbers 9, 1200 and -4 and the class 77 given to number 11 probe the reader's bounds on
    // slots and classes.
    for (const int nr : {9, 1200, -4, 11}) {
        _ergsatz s = fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Neun, Nora"), 1)
                                          .mitVerein(QStringLiteral("SV"))
                                          .mitKlasse(nr == 11 ? 77 : 2, 1));
        dat += QByteArray(reinterpret_cast<const char*>(&s), 84);
    }
    seed("stamm_dat", "vier", dat);

    using fixture::dosSatz;
    // 144 filler bytes come first, then three records separated by single 0x1A bytes, the last one
    // with number 1000.
    seed("stamm_dos", "zwei",
         QByteArray(144, 'K') + dosSatz(2, "M\x81ller, J\x81rgen", "Herr", 2) + '\x1A' +
             dosSatz(9, "Neun, Nora", "Frau", 1) + '\x1A' + dosSatz(1000, "Tausend", "Herr", 1));
    // No participants file at all (a program file once imported as 82 participants).
    QByteArray programm("\x7F"
                        "ELF\x02\x01\x01",
                        7);
    // 600 filler bytes follow the header; byte i is (i * 37) & 0xFF, so, for example, i = 7 gives
    // 3.
    for (int i = 0; i < 600; ++i)
        programm += static_cast<char>((i * 37) & 0xFF);
    seed("stamm_dos", "programmdatei", programm);
}

// The file name and the dates fall inside the period that fuzz_jahreswertung sets, and participant
// 3 is given a value twice.
void annualSeeds() {
    fuzz::freshGlobals();
    fixture::JwListe liste(QStringLiteral("Ze160301.erg"), QStringLiteral("März"));
    liste.wert(3, 955).wert(7, -1).teiler(7, 12340).wert(9, 77).wert(3, 12);
    seed("jahreswertung", "v0704", liste.bytes());
    fixture::JwListe alt(QStringLiteral("Ze160301.erg"), QStringLiteral("Alt"), fixture::kV0601);
    alt.wert(1, 90).wert(2, 91);
    seed("jahreswertung", "v0601", alt.bytes());
}

void machineSeeds() {
    using rm3win::Rahmen;
    // Framed telegrams mixed with loose bytes and a NUL byte between frames, including a shot with
    // "---" in place of a number.
    seed("disag", "schuesse",
         Rahmen(QStringLiteral("STA")) + Rahmen(QStringLiteral("SCH=1;9.8;123.4;45.0;G")) +
             QByteArray("\x02\x06") + Rahmen(QStringLiteral("SCH=2;10.4;5.0;90.0;V")) +
             QByteArray(1, '\0') + Rahmen(QStringLiteral("WSC=-1")) +
             Rahmen(QStringLiteral("SCH=3;0;---;0;G")) + Rahmen(QStringLiteral("WSE")));
    // An unframed run of 1100 bytes ended by CR, followed by a normal frame.
    seed("disag", "ueberlang", QByteArray(1100, 'A') + "\r" + Rahmen(QStringLiteral("STR")));

    // The three shots mix zero, negative, -1 and large values.
    const QList<machines::FrameShot> drei = {frameShot(95, 1234, 1, 2), frameShot(104, -1, -30, 40),
                                             frameShot(0, 98765, 1000, -1000)};
    // Wraps the text in the start and end bytes and adds one byte after the end, the trailer the
    // polled machines send.
    const auto gerahmt = [](char start, const QByteArray& text, char ende) {
        return QByteArray(1, start) + text + QByteArray(1, ende) + '\x0C';
    };
    seed("rika", "drei", gerahmt(0x01, buildRikaFrame(drei), 0x04));
    // The same three shots built with the extra argument 999, or 99 for the SAM frame.
    seed("rika", "zahl-zu-gross", gerahmt(0x01, buildRikaFrame(drei, 999), 0x04));
    seed("sam", "drei", gerahmt(0x02, buildSamFrame(drei), 0x17));
    seed("sam", "zahl-zu-gross", gerahmt(0x02, buildSamFrame(drei, 99), 0x17));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds <corpus folder>\n");
        return 2;
    }
    // Made absolute so that it does not depend on the current directory, which freshGlobals
    // changes while it runs.
    gTarget = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    // Each group first calls freshGlobals, so settings or master entries set by one group do not
    // leak into the next.
    settingsSeeds();
    listSeeds();
    masterSeeds();
    annualSeeds();
    machineSeeds();
    return 0;
}
