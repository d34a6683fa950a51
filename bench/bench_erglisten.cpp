// The result-list overview over a data folder of 400 list files: finding the
// files, reading their headers, ordering them and filling the list view.
// Target: under 200 ms.
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "admin/QuenErgListAll.h"
#include "admin/QuenErgListDateien.h"
#include "data/QuenEinstellungen.h"

#include <QApplication>
#include <QDate>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TestFolder> gOrdner;

// 400 lists of 60 participants on consecutive days, written in no date order.
void legeListenAn() {
    gOrdner = std::make_unique<TestFolder>();
    ResetEinstellungen();
    InitLaufzeitDaten();
    std::vector<_ergsatz> saetze;
    for (int nr = 1; nr <= 60; ++nr)
        saetze.push_back(fixture::ergSatz(fixture::Tln(nr, QStringLiteral("Name %1, V").arg(nr))));
    const QDate erster(2015, 1, 1);
    for (int i = 0; i < 400; ++i) {
        const QDate d = erster.addDays((i * 7919) % 400); // a shuffled order of days
        const QString name = QStringLiteral("Ze%1.erg").arg(d.toString(QStringLiteral("yyMMdd")));
        gOrdner->write(name, fixture::ergListe(fixture::ergKopf(fixture::kV0704,
                                                                QStringLiteral("Liste %1").arg(i)),
                                               saetze));
    }
}

void BM_ErgListenSuchen(benchmark::State& state) {
    for (auto _ : state) {
        const auto l = ErgListenSuchen(ZintDat.Datenverzeichnis);
        if (l.size() != 400)
            state.SkipWithError("not every list found");
    }
}
BENCHMARK(BM_ErgListenSuchen)->Unit(benchmark::kMillisecond);

void BM_UebersichtEinlesen(benchmark::State& state) {
    TFormErgebnisListen fenster;
    fenster.show();
    for (auto _ : state) {
        fenster.ErgListenEinlesen();
        if (fenster.ListView1->topLevelItemCount() != 400)
            state.SkipWithError("not every list shown");
    }
}
BENCHMARK(BM_UebersichtEinlesen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    legeListenAn();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gOrdner.reset();
    return 0;
}
