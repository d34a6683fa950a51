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
std::unique_ptr<QTemporaryDir> gOrdner;

const QString& ordner() {
    static const QString pfad = [] {
        const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                        : QDir::tempPath();
        gOrdner = std::make_unique<QTemporaryDir>(basis + QStringLiteral("/quendo-fuzz-XXXXXX"));
        if (!gOrdner->isValid())
            verletzt("no temporary folder");
        std::atexit([] { gOrdner.reset(); });
        return gOrdner->path();
    }();
    return pfad;
}

} // namespace

QString datei(const QString& name) {
    return QDir(ordner()).filePath(name);
}

void schreibe(const QString& path, const uint8_t* data, std::size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        verletzt("cannot write the input file");
}

QByteArray lies(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void frischeGlobals() {
    // The run-time block takes its data folder from the current directory; the
    // fuzzer's own paths are relative to the one it was started in.
    const QString start = QDir::currentPath();
    QDir::setCurrent(ordner());
    static std::optional<FreshGlobals> globals;
    globals.reset();
    globals.emplace();
    resetUnreadableFiles();
    QDir::setCurrent(start);
}

void verletzt(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz

namespace fuzz {
namespace {

// The ranking builders' promise: never more rows than records, every row inside
// `Sortliste`.
void pruefeRangliste(int zeilen) {
    FUZZ_CHECK(zeilen >= 0);
    FUZZ_CHECK(static_cast<std::size_t>(zeilen) <= Sortliste.size());
    FUZZ_CHECK(Sortliste.size() == static_cast<std::size_t>(ErgebnisListe.Count()));
}

_wertungauswahl auswahlAus(uint64_t wahl) {
    _wertungauswahl a{};
    for (int k = 0; k < 15; ++k) {
        a.Ringscheiben[k] = (wahl >> k) & 1;
        a.Teilerscheiben[k] = (wahl >> (15 + k)) & 1;
        a.Klassen[k] = (wahl >> (30 + k)) & 1;
    }
    return a;
}

} // namespace

uint64_t streuwert(const uint8_t* data, std::size_t size) {
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 1099511628211ull;
    return h;
}

void werteListeAus(uint64_t wahl) {
    uint8_t klassen[15];
    for (int k = 0; k < 15; ++k)
        klassen[k] = (wahl >> (45 + k % 15)) & 1 ? 1 : 0;
    klassen[wahl % 15] = 1;
    for (int s = 0; s < 15; ++s)
        pruefeRangliste(ErstelleRangliste(s, klassen));

    ZintDat.Wertungsart = static_cast<uint8_t>(wahl >> 60 & 3);
    ZintDat.WertungAuswahlAltRinge = auswahlAus(wahl);
    ZintDat.WertungAuswahlAltTeiler = auswahlAus(wahl >> 7 | wahl << 57);
    ZintDat.WertungAuswahlPokal = auswahlAus(~wahl);
    pruefeRangliste(ErstelleRanglisteAlternierend(ZintDat.WertungAuswahlAltRinge));
    pruefeRangliste(ErstelleRanglistePokal(ZintDat.WertungAuswahlPokal));

    const TErgListStatistik statistik = ErgListStatistik();
    FUZZ_CHECK(statistik.zellen.size() == static_cast<std::size_t>(statistik.zeilen.size()));

    ZintDat.AktuelleScheibe = static_cast<int>(wahl % 15);
    ZintDat.AnzeigeScheibe = static_cast<int>((wahl >> 4) % 15);
    int zeilen = 0;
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
    pruefeRangliste(zeilen);
    const std::span<const _zsort> rows(Sortliste.data(), static_cast<std::size_t>(zeilen));
    const SortedOutputOptions o = SortedOutputOptionsAusListe();
    sortedOutputText(rows, o);
    sortedOutputHtml(rows, o);
    sortedOutputDbase(rows, o);
    sortedOutputFinal(rows);
    for (const _zsort& z : rows)
        sortedViewCells(z, o);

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

void pruefeStamm() {
    for (int nr = 0; nr < kStammSlots; ++nr) {
        const _tln2& t = StammTln[static_cast<std::size_t>(nr)];
        FUZZ_CHECK(t.TlnNr == -1 || t.TlnNr == nr);
        FUZZ_CHECK(t.Klasse < 15 && t.Klasse2 < 15);
    }
}

void stammAlsDbaseZurueck() {
    const QString dbf = datei(QStringLiteral("Zurueck.dbf"));
    FUZZ_CHECK(WriteStammTln(2, dbf) == 1);
    const QByteArray bild = lies(dbf);
    ResetStammTln();
    FUZZ_CHECK(ReadStammTlnDbf(dbf) == 1);
    FUZZ_CHECK(WriteStammTln(2, dbf) == 1);
    FUZZ_CHECK(lies(dbf) == bild);
}

bool stammGelesen(const QString& pfad, const uint8_t* data, std::size_t size,
                  int (*lesen)(const QString&)) {
    schreibe(pfad, data, size);
    const TStammTabelle vorher = StammTln;
    if (lesen(pfad) != 1) {
        FUZZ_CHECK(std::memcmp(StammTln.data(), vorher.data(), sizeof(TStammTabelle)) == 0);
        return false;
    }
    pruefeStamm();
    return true;
}

} // namespace fuzz
