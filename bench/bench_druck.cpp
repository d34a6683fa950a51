// Printing a full master (999 participants) to a PDF file must take well under
// 2 s, for the master list and for the registration list in either order.
#include "admin/QuenEinstAnmldListeDruck.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/PrintCanvas.h"
#include "platform/TextCodec.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// This fills master slots 1 through kStammSlots-1. Slot 0 keeps whatever ResetStammTln left in it.
void volleStammdaten() {
    ResetEinstellungen();
    SetStandardEinstellungen();
    ResetStammTln();
    CnfDat.Klassensystem = 1;
    CnfDat.VereinsnameAnzeigen = 1;
    for (int nr = 1; nr < kStammSlots; ++nr) {
        _tln2& t = StammTln[nr];
        t.TlnNr = nr;
        // Names in reverse order of the numbers, so sorting has work to do.
        platform::toFeld(
            t.Name,
            QStringLiteral("Schütze%1, Max").arg(kStammSlots - nr, 3, 10, QLatin1Char('0')));
        platform::toFeld(t.Strasse, QStringLiteral("Lindenweg %1").arg(nr));
        platform::toFeld(t.Plz, QStringLiteral("83512"));
        platform::toFeld(t.Ort, QStringLiteral("Wasserburg am Inn"));
        platform::toFeld(t.Geburtsdatum, QStringLiteral("01.02.1990"));
        platform::toFeld(t.Verein, QStringLiteral("Schützengesellschaft Au"));
        // Gender alternates between 0 and 1, and Klasse cycles through 0 to 14 (for example, slot
        // 16 gets Klasse 1).
        t.Geschlecht = static_cast<uint8_t>(nr % 2);
        t.Klasse = static_cast<uint8_t>(nr % 15);
    }
}

void nachPdf(const QTemporaryDir& dir) {
    QPrinter& p = platform::printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath(QStringLiteral("liste.pdf")));
}

void BM_Stammliste(benchmark::State& state) {
    volleStammdaten();
    QTemporaryDir dir;
    nachPdf(dir);
    // StammlisteDrucken returns false when the printer could not be opened. That case ends the run
    // with an error.
    for (auto _ : state)
        if (!StammlisteDrucken())
            state.SkipWithError("the printer did not open");
}
BENCHMARK(BM_Stammliste)->Unit(benchmark::kMillisecond);

void BM_Anmeldeliste(benchmark::State& state) {
    volleStammdaten();
    // The values 0 and 1 come from Arg(0) and Arg(1) on the registration below, so each sort
    // setting is measured as its own run.
    CnfDat.AnmeldelisteSortierung = static_cast<uint8_t>(state.range(0));
    QTemporaryDir dir;
    nachPdf(dir);
    for (auto _ : state)
        if (!AnmeldelisteAusStammDrucken(QStringLiteral("Vereinsmeisterschaft")))
            state.SkipWithError("the printer did not open");
}
BENCHMARK(BM_Anmeldeliste)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
