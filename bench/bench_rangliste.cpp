// Building each ranking of a full list (999 participants) on one target must stay
// well below what a window notices: under 2 ms each.
#include "ListenFixture.h"
#include "data/QuenSortliste.h"
#include "evaluation/QuenRangliste.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

constexpr int kVolleListe = 999;

// This marks the first ring target and the first Teiler target as chosen. memset sets every byte
// of Klassen to 1, so all classes are chosen.
_wertungauswahl ersteScheiben() {
    _wertungauswahl w{};
    w.Ringscheiben[0] = 1;
    w.Teilerscheiben[0] = 1;
    std::memset(w.Klassen, 1, sizeof w.Klassen);
    return w;
}

// build runs once per iteration. DoNotOptimize on Sortliste's data keeps the result from being
// discarded. The row count of the last iteration becomes the "Zeilen" counter, and zero rows marks
// the run as failed.
template <typename Build> void messe(benchmark::State& state, Build build) {
    int zeilen = 0;
    for (auto _ : state) {
        zeilen = build();
        benchmark::DoNotOptimize(Sortliste.data());
    }
    state.counters["Zeilen"] = zeilen;
    if (zeilen == 0)
        state.SkipWithError("the list gave no rows");
}

// The standard ranking of one target of the full list, all classes chosen.
void messeStandard(benchmark::State& state, int Vereinsabend::*scheibe, uint8_t summierung = 0) {
    // The list is built untimed. The member pointer scheibe picks which target index of the list
    // is ranked.
    const Vereinsabend v = BaueGrosseListe(kVolleListe);
    // Summierung is set in that target's header before timing. The default argument of 0 leaves
    // the plain ranking.
    ErgKopf.Scheiben[v.*scheibe].Summierung = summierung;
    uint8_t klassen[15];
    std::memset(klassen, 1, sizeof klassen);
    messe(state, [&] { return ErstelleRangliste(v.*scheibe, klassen); });
}

void BM_Standard_Ringe(benchmark::State& state) {
    messeStandard(state, &Vereinsabend::luftgewehr);
}
void BM_Standard_SummeBesteSerien(benchmark::State& state) {
    messeStandard(state, &Vereinsabend::zehntel, 1);
}
void BM_Standard_Bezugsteiler(benchmark::State& state) {
    messeStandard(state, &Vereinsabend::bezugsteiler);
}

void BM_Alternierend(benchmark::State& state) {
    BaueGrosseListe(kVolleListe);
    // Wertungsart is set to 1 before the alternating ranking is measured.
    ZintDat.Wertungsart = 1;
    messe(state, [] { return ErstelleRanglisteAlternierend(ersteScheiben()); });
}

void BM_Pokal(benchmark::State& state) {
    BaueGrosseListe(kVolleListe);
    messe(state, [] { return ErstelleRanglistePokal(ersteScheiben()); });
}

} // namespace

BENCHMARK(BM_Standard_Ringe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Standard_SummeBesteSerien)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Standard_Bezugsteiler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alternierend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pokal)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
