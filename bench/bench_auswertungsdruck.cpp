// Printing the rankings of a full list (999 participants) to a PDF file must take
// well under 3 s: the sorted list of one target and the complete output of every
// target with all classes together.
#include "ListenFixture.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenSortliste.h"
#include "evaluation/QuenRangliste.h"
#include "evaluation/ui/EvaluationPrintouts.h"
#include "platform/PrintCanvas.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Points the shared printer returned by platform::printer() at a PDF file inside the given
// temporary directory. Every print in the timed loop goes to this one path, so the directory has
// to stay alive until the loop ends.
void nachPdf(const QTemporaryDir& dir) {
    QPrinter& p = platform::printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("liste.pdf")));
}

void BM_SortierteListe(benchmark::State& state) {
    // The 999-participant list is built once, before the timed loop, so only printing is measured.
    const Vereinsabend v = BaueGrosseListe(999);
    CnfDat.VereinsnameAnzeigen = 1;
    ZintDat.Wertungsart = 0;
    ZintDat.AktuelleScheibe = v.luftgewehr;
    // The ranking of the air-rifle target is built once here, and its result n is handed to every
    // print. The loop therefore times the printing alone, never the sorting.
    const int n = ErstelleRangliste(v.luftgewehr, ErgKopf.Scheiben[v.luftgewehr].Klassenauswahl);
    QTemporaryDir dir;
    nachPdf(dir);
    // ErgebnislisteDrucken returns 1 on success. Any other value ends the run with an error
    // instead of a time.
    for (auto _ : state)
        if (ErgebnislisteDrucken(n) != 1)
            state.SkipWithError("the printer did not open");
}
BENCHMARK(BM_SortierteListe)->Unit(benchmark::kMillisecond);

void BM_Komplettausgabe(benchmark::State& state) {
    BaueGrosseListe(999);
    CnfDat.VereinsnameAnzeigen = 1;
    // Profile 0 is first reset to its defaults and then has every output option switched on. The
    // complete output then covers every ranking kind, the annual ranking and all classes.
    _druckprofil& p = CnfDat.Druckprofile[0];
    p = _druckprofil{};
    p.RingErgebnisseAlle = p.RingTeilnehmerAlle = 1;
    p.TeilerErgebnisseAlle = p.TeilerTeilnehmerAlle = 1;
    p.JwDrucken = 1;
    // This fills every entry of Klassen[t] and sets KlassenGemeinsam[t] for the first four
    // indices.
    for (int t = 0; t < 4; ++t) {
        std::fill(std::begin(p.Klassen[t]), std::end(p.Klassen[t]), 1);
        p.KlassenGemeinsam[t] = 1;
    }
    // This selects the profile that was just filled.
    ZintDat.AktuellesDruckprofil = 0;
    QTemporaryDir dir;
    nachPdf(dir);
    for (auto _ : state)
        if (KomplettausgabeDrucken() != 1)
            state.SkipWithError("the printer did not open");
}
BENCHMARK(BM_Komplettausgabe)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // QPrinter needs a GUI application object, so a QApplication is used rather than a
    // QCoreApplication.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
