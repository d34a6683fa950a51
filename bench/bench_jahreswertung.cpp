// The annual ranking over a period of 200 (and 365) lists of 999 participants
// each: the full computation beside a plain read of the same files in the same
// run. Target: the computation takes at most 3x the raw read (counter "x_roh").
#include "JwListen.h"
#include "TestFolder.h"
#include "annual/QuenJahreswertungDaten.h"
#include "data/QuenEinstellungen.h"
#include "platform/TextCodec.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

constexpr int kTeilnehmer = 999;

// One data folder per number of lists, written once per run.
std::map<int, std::unique_ptr<QTemporaryDir>> gOrdner;

QString ordnerMitListen(int listen) {
    auto& ordner = gOrdner[listen];
    if (ordner)
        return ordner->path();
    ordner = std::make_unique<QTemporaryDir>();
    fixture::JwListe vorlage{QString(), QString()};
    for (int nr = 1; nr <= kTeilnehmer; ++nr)
        vorlage.wert(nr, 0);
    const QDate erster(2016, 1, 1);
    for (int i = 0; i < listen; ++i) {
        const QDate d = erster.addDays(i);
        fixture::JwListe l(d.toString(QStringLiteral("'Ze'yyMMdd'.erg'")),
                           QStringLiteral("Liste %1").arg(i));
        l.saetze() = vorlage.saetze();
        for (int nr = 1; nr <= kTeilnehmer; ++nr)
            l.saetze()[static_cast<std::size_t>(nr - 1)].Bloecke[0].JwErgebnis =
                (nr * 37 + i * 11) % 101; // 0 now and then: no result
        l.schreibe(ordner->path());
    }
    return ordner->path();
}

void bereite(int listen) {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    ResetStammTln();
    fixture::stammMitTeilnehmern(kTeilnehmer);
    ZintDat.Datenverzeichnis = ordnerMitListen(listen);
    platform::toFeld(CnfDat.JwVonDatum, QStringLiteral("01.01.16"));
    platform::toFeld(CnfDat.JwBisDatum, QStringLiteral("31.12.17"));
    SammleJwErgebnislisten();
    ZintDat.JwAnzahlBeste = 10;
    ZintDat.JwMindestanzahl = 5;
    ZintDat.JwWenigerErgebnisse = 1;
}

void BM_RohLesen(benchmark::State& state) {
    const QString ordner = ordnerMitListen(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture::readFolderRaw(ordner));
}
BENCHMARK(BM_RohLesen)->Arg(200)->Arg(365)->Unit(benchmark::kMillisecond);

void BM_Jahreswertung(benchmark::State& state) {
    const int listen = static_cast<int>(state.range(0));
    bereite(listen);
    uint8_t alle[15];
    std::fill(std::begin(alle), std::end(alle), 1);
    const TJwEingaben ein = JwEingabenAusGlobalen(0, alle, true);
    // The raw read of the same files, measured in the same run (best of three).
    qint64 rohNs = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        fixture::readFolderRaw(ZintDat.Datenverzeichnis);
        rohNs = i == 0 ? t.nsecsElapsed() : std::min(rohNs, t.nsecsElapsed());
    }
    qint64 summeNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const TJwErgebnis e = BerechneJahreswertung(ein);
        summeNs += t.nsecsElapsed();
        if (!e.berechnet || e.zeilen.empty() ||
            e.zeilen.front().Ergebnis.size() != static_cast<std::size_t>(listen))
            state.SkipWithError("the table is not complete");
    }
    state.counters["x_roh"] = static_cast<double>(summeNs) /
                              static_cast<double>(state.iterations()) / static_cast<double>(rohNs);
}
BENCHMARK(BM_Jahreswertung)->Arg(200)->Arg(365)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gOrdner.clear();
    return 0;
}
