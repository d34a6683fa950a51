/*
 * Gives every fuzz target one private temporary folder, made on first use, plus helpers to write
 * and read files in it, rebuild the program's global state for each input, and abort with a
 * message when a check fails. freshGlobals enters that folder only while the globals are being
 * rebuilt, then returns to the starting directory. evaluateList turns one 64-bit choice into
 * target, class and ranking-type settings, runs every ranking builder, and checks each row count
 * against Sortliste and ErgebnisListe before passing the rows to every output format. readMaster
 * and masterDbaseRoundTrip compare the master before and after a reader, and across a write, read
 * and write cycle.
 */
#include "FuzzSupport.h"

#include "FreshGlobals.h"
#include "admin/QuenErgListStatistik.h"
#include "data/QuenErgebnisliste.h"
#include "data/QuenSortliste.h"
#include "data/UnreadableFiles.h"
#include "evaluation/CompleteOutput.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/SortedOutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace fuzz {
namespace {

// Made once; its destructor at exit removes the folder and what is in it.
std::unique_ptr<QTemporaryDir> gFolder;

// The lambda runs only on the first call, so the folder is made once and every later call returns
// the same path; if the folder cannot be made, the run ends through violated.
const QString& folder() {
    static const QString path = [] {
        // /dev/shm is used when it exists, which keeps the per-input file traffic off the disk on
        // Linux; otherwise Qt's temporary path is used.
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        // QTemporaryDir replaces the trailing XXXXXX with unique characters, so processes running
        // side by side each get their own folder.
        gFolder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/quendo-fuzz-XXXXXX"));
        if (!gFolder->isValid())
            violated("no temporary folder");
        std::atexit([] { gFolder.reset(); });
        return gFolder->path();
    }();
    return path;
}

} // namespace

// The first call makes the folder through folder(), so any target may call this before anything
// else.
QString dataFile(const QString& name) {
    return QDir(folder()).filePath(name);
}

// Truncate matters because one path is reused for every input: without it, the end of a longer
// earlier input would stay behind a shorter one. A failed open or a short write aborts the run.
void writeFile(const QString& path, const uint8_t* data, std::size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        violated("cannot write the input file");
}

// A file that cannot be opened gives an empty array, so it compares equal to an empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void freshGlobals() {
    // The run-time block takes its data folder from the current directory; the
    // fuzzer's own paths are relative to the one it was started in.
    const QString start = QDir::currentPath();
    // The current directory must be the folder while FreshGlobals is built, because the run-time
    // block takes its data folder from the current directory.
    QDir::setCurrent(folder());
    static std::optional<FreshGlobals> globals;
    // The old globals are destroyed before the new ones are built, so two instances never exist at
    // the same time and no state from the previous input carries over.
    globals.reset();
    globals.emplace();
    resetUnreadableFiles();
    QDir::setCurrent(start);
}

void violated(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz

namespace fuzz {
namespace {

// The ranking builders' promise: never more rows than records, every row inside
// `Sortliste`.
void checkRanking(int zeilen) {
    FUZZ_CHECK(zeilen >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(zeilen) <= Sortliste.size());
    // Whatever number of rows a builder returns, Sortliste must still hold one entry per record of
    // the list.
    FUZZ_CHECK(Sortliste.size() == static_cast<std::size_t>(ErgebnisListe.Count()));
}

// Bits 0 to 14 choose the ring targets, bits 15 to 29 the divider targets, and bits 30 to 44 the
// classes; higher bits are ignored. For example, choice 5 (binary 101) selects ring targets 0 and
// 2 and nothing else.
_wertungauswahl selectionFrom(uint64_t choice) {
    _wertungauswahl a{};
    for (int k = 0; k < 15; ++k) {
        a.Ringscheiben[k] = (choice >> k) & 1;
        a.Teilerscheiben[k] = (choice >> (15 + k)) & 1;
        a.Klassen[k] = (choice >> (30 + k)) & 1;
    }
    return a;
}

} // namespace

// The same input always gives the same number, so a crash found with a given choice can be
// reproduced; an empty input gives the start value unchanged.
uint64_t inputHash(const uint8_t* data, std::size_t size) {
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

void evaluateList(uint64_t choice) {
    uint8_t klassen[15];
    for (int k = 0; k < 15; ++k)
        klassen[k] = (choice >> (45 + k % 15)) & 1 ? 1 : 0;
    // At least one class is always chosen: with choice 17, class 2 is set whatever bits 45 to 59
    // hold.
    klassen[choice % 15] = 1;
    for (int s = 0; s < 15; ++s)
        checkRanking(ErstelleRangliste(s, klassen));

    // Bits 60 and 61 give a ranking type from 0 to 3, which selects the builder in the switch
    // below.
    ZintDat.Wertungsart = static_cast<uint8_t>(choice >> 60 & 3);
    ZintDat.WertungAuswahlAltRinge = selectionFrom(choice);
    // The choice is rotated right by 7 bits, so the divider selection differs from the ring
    // selection made from the same number.
    ZintDat.WertungAuswahlAltTeiler = selectionFrom(choice >> 7 | choice << 57);
    ZintDat.WertungAuswahlPokal = selectionFrom(~choice);
    checkRanking(ErstelleRanglisteAlternierend(ZintDat.WertungAuswahlAltRinge));
    checkRanking(ErstelleRanglistePokal(ZintDat.WertungAuswahlPokal));

    const TErgListStatistik statistik = ErgListStatistik();
    // The statistics must have one row of cells for each row.
    FUZZ_CHECK(statistik.zellen.size() == static_cast<std::size_t>(statistik.zeilen.size()));

    ZintDat.AktuelleScheibe = static_cast<int>(choice % 15);
    ZintDat.AnzeigeScheibe = static_cast<int>((choice >> 4) % 15);
    int zeilen = 0;
    // Type 0 ranks the current target with the chosen classes, type 3 builds the cup ranking, type
    // 1 alternates on the ring selection, and type 2 alternates on the divider selection.
    switch (ZintDat.Wertungsart) {
    case 0:
        zeilen = ErstelleRangliste(ZintDat.AktuelleScheibe, klassen);
        break;
    case 3:
        zeilen = ErstelleRanglistePokal(ZintDat.WertungAuswahlPokal);
        break;
    default:
        zeilen = ErstelleRanglisteAlternierend(ZintDat.Wertungsart == 1
                                                   ? ZintDat.WertungAuswahlAltRinge
                                                   : ZintDat.WertungAuswahlAltTeiler);
    }
    checkRanking(zeilen);
    // The span covers only the first zeilen rows; this is within bounds because checkRanking has
    // just confirmed that zeilen is no larger than Sortliste.
    const std::span<const _zsort> rows(Sortliste.data(), static_cast<std::size_t>(zeilen));
    const SortedOutputOptions o = SortedOutputOptionsAusListe();
    // The outputs are thrown away; only a crash or a failed check inside them counts.
    sortedOutputText(rows, o);
    sortedOutputHtml(rows, o);
    sortedOutputDbase(rows, o);
    sortedOutputFinal(rows);
    for (const _zsort& z : rows)
        sortedViewCells(z, o);

    // Each of the five print profiles, 0 to 4, is put out in all three formats.
    for (int profil = 0; profil < 5; ++profil) {
        const CompleteOutputOptions c = CompleteOutputOptionsAusListe(profil);
        const auto blocks = completeOutputBlocks(c);
        completeOutputText(blocks, c);
        completeOutputCsv(blocks, c);
        completeOutputHtml(blocks, c);
    }
}

} // namespace fuzz

namespace fuzz {

void checkMaster() {
    for (int nr = 0; nr < kStammSlots; ++nr) {
        const _tln2& t = StammTln[static_cast<std::size_t>(nr)];
        FUZZ_CHECK(t.TlnNr == -1 || t.TlnNr == nr);
        FUZZ_CHECK(t.Klasse < 15 && t.Klasse2 < 15);
    }
}

// The bytes written before the reset are compared with those written after the read-back, so a
// field that dBASE does not reproduce shows up as a difference. ResetStammTln empties the master
// so that the read has nothing left over to rely on.
void masterDbaseRoundTrip() {
    const QString dbf = dataFile(QStringLiteral("Zurueck.dbf"));
    FUZZ_CHECK(WriteStammTln(2, dbf) == 1);
    const QByteArray bild = readFile(dbf);
    ResetStammTln();
    FUZZ_CHECK(ReadStammTlnDbf(dbf) == 1);
    FUZZ_CHECK(WriteStammTln(2, dbf) == 1);
    FUZZ_CHECK(readFile(dbf) == bild);
}

bool readMaster(const QString& path, const uint8_t* data, std::size_t size,
                int (*reader)(const QString&)) {
    writeFile(path, data, size);
    const TStammTabelle before = StammTln;
    if (reader(path) != 1) {
        // The whole table is compared byte by byte against the copy taken before the read, so even
        // a partial write by a refused read fails the check.
        FUZZ_CHECK(std::memcmp(StammTln.data(), before.data(), sizeof(TStammTabelle)) == 0);
        return false;
    }
    checkMaster();
    return true;
}

} // namespace fuzz
