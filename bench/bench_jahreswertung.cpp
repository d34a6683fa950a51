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
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kTeilnehmer = 999;
constexpr int kListen = 365;
const QDate kErster(2016, 1, 1);

// One data folder of a list a day from 1 January 2016, written once per run: a
// period of n lists is its first n days (the files of the larger period are not
// written a second time for the smaller one).
std::unique_ptr<QTemporaryDir> gOrdner;

QString ordnerMitListen() {
    if (gOrdner)
        return gOrdner->path();
    gOrdner = std::make_unique<QTemporaryDir>();
    fixture::JwListe vorlage{QString(), QString()};
    for (int nr = 1; nr <= kTeilnehmer; ++nr)
        vorlage.wert(nr, 0);
    for (int i = 0; i < kListen; ++i) {
        const QDate d = kErster.addDays(i);
        fixture::JwListe l(d.toString(QStringLiteral("'Ze'yyMMdd'.erg'")),
                           QStringLiteral("Liste %1").arg(i));
        l.saetze() = vorlage.saetze();
        for (int nr = 1; nr <= kTeilnehmer; ++nr)
            l.saetze()[static_cast<std::size_t>(nr - 1)].Bloecke[0].JwErgebnis =
                (nr * 37 + i * 11) % 101; // 0 now and then: no result
        l.schreibe(gOrdner->path());
    }
    return gOrdner->path();
}

void bereite(int listen) {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    ResetStammTln();
    fixture::stammMitTeilnehmern(kTeilnehmer);
    ZintDat.Datenverzeichnis = ordnerMitListen();
    platform::toFeld(CnfDat.JwVonDatum, kErster.toString(QStringLiteral("dd.MM.yy")));
    platform::toFeld(CnfDat.JwBisDatum,
                     kErster.addDays(listen - 1).toString(QStringLiteral("dd.MM.yy")));
    SammleJwErgebnislisten();
    ZintDat.JwAnzahlBeste = 10;
    ZintDat.JwMindestanzahl = 5;
    ZintDat.JwWenigerErgebnisse = 1;
}

void BM_RohLesen(benchmark::State& state) {
    const QString ordner = ordnerMitListen();
    const int listen = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture::readFolderRaw(ordner, listen));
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
        fixture::readFolderRaw(ZintDat.Datenverzeichnis, listen);
        rohNs = i == 0 ? t.nsecsElapsed() : std::min(rohNs, t.nsecsElapsed());
    }
    qint64 summeNs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const TJwErgebnis e = BerechneJahreswertung(ein);
        summeNs += t.nsecsElapsed();
        if (!e.berechnet || e.zeilen.empty() ||
            e.zeilen.front().Ergebnis.size() != static_cast<std::size_t>(listen) ||
            static_cast<int>(JwDateiListe.size()) != listen)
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
    gOrdner.reset();
    return 0;
}
