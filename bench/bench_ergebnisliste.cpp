// Reading and writing a whole result list of 999 participants, and storing one
// record in place: what a list window and result entry do on a competition day.
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenErgebnisliste.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// A data folder holding a list of 999 participants with results on every target.
struct Liste999 {
    // The folder member must stay declared before pfad, because pfad's initializer calls
    // folder.file().
    TestFolder folder;
    QString pfad = folder.file(QStringLiteral("Ze260307.erg"));

    Liste999() {
        ResetEinstellungen();
        InitLaufzeitDaten();
        std::vector<_ergsatz> saetze;
        for (int nr = 1; nr <= 999; ++nr) {
            _ergsatz s =
                fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Name %1, Vorname").arg(nr)));
            for (int k = 0; k < 15; ++k)
                for (int i = 0; i < 12; ++i)
                    s.Bloecke[k].Serien[i] = (nr + k + i) % 100;
            saetze.push_back(s);
        }
        folder.write(
            QStringLiteral("Ze260307.erg"),
            fixture::ergListe(fixture::ergKopf(fixture::kV0704, QStringLiteral("Bench")), saetze));
    }
};

void BM_ReadErgebnisliste(benchmark::State& state) {
    Liste999 l;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadErgebnisliste(l.pfad));
    // This is checked once after the loop: the global ErgebnisListe filled by the reads must hold
    // all 999 records.
    if (ErgebnisListe.Count() != 999)
        state.SkipWithError("list not read");
}
BENCHMARK(BM_ReadErgebnisliste)->Unit(benchmark::kMillisecond);

void BM_WriteErgebnisliste(benchmark::State& state) {
    Liste999 l;
    // The list is read into memory once, so each iteration writes that same in-memory list back to
    // the file.
    ReadErgebnisliste(l.pfad);
    for (auto _ : state)
        if (WriteErgebnisliste(l.pfad) != 1)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteErgebnisliste)->Unit(benchmark::kMillisecond);

void BM_WriteErgebnisSatz(benchmark::State& state) {
    Liste999 l;
    ReadErgebnisliste(l.pfad);
    int i = 0;
    for (auto _ : state) {
        // WriteErgebnisSatz returns 1 on success. Index i wraps from 998 back to 0, so the records
        // are rewritten in turn.
        if (WriteErgebnisSatz(l.pfad, i) != 1)
            state.SkipWithError("write failed");
        i = (i + 1) % 999;
    }
}
// Microseconds are used because a single record is far below a millisecond.
BENCHMARK(BM_WriteErgebnisSatz)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
