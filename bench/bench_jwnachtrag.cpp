// The free-place search of result entry's F12 over a period of 365 lists of 999
// participants, in its worst case: the last participant with a value in every
// list, so every list is looked at. The dialog searches once per target (up to
// six); the raw read of the same files is measured beside it (counter "x_roh").
#include "JwListen.h"
#include "annual/JwNachtrag.h"
#include "data/QuenEinstellungen.h"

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
std::unique_ptr<QTemporaryDir> gOrdner;

QString ordnerMitListen(int listen) {
    if (gOrdner)
        return gOrdner->path();
    gOrdner = std::make_unique<QTemporaryDir>();
    fixture::JwListe vorlage{QString(), QString()};
    for (int nr = 1; nr <= kTeilnehmer; ++nr)
        vorlage.wert(nr, 90);
    const QDate erster(2016, 1, 1);
    for (int i = 0; i < listen; ++i) {
        fixture::JwListe l(erster.addDays(i).toString(QStringLiteral("'Ze'yyMMdd'.erg'")),
                           QStringLiteral("Liste %1").arg(i));
        l.saetze() = vorlage.saetze();
        l.schreibe(gOrdner->path());
    }
    return gOrdner->path();
}

void BM_FreierPlatzKeiner(benchmark::State& state) {
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    ZintDat.Datenverzeichnis = ordnerMitListen(365);
    ZintDat.NachtragTlnNr = kTeilnehmer;
    const TJwNachtragZiel ziel = JwNachtragZielAusGlobalen(0);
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
        if (!JwFreierPlatz(160101, 171231, ziel).isEmpty())
            state.SkipWithError("a free place where there is none");
        summeNs += t.nsecsElapsed();
    }
    state.counters["x_roh"] = static_cast<double>(summeNs) /
                              static_cast<double>(state.iterations()) / static_cast<double>(rohNs);
}
BENCHMARK(BM_FreierPlatzKeiner)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gOrdner.reset();
    return 0;
}
