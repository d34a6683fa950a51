// Start-up to the first shown main window, with a master of 999 participants
// and a settings file in the data folder. The first start of the process (fonts,
// plugins, the application object) is printed once; the benchmark repeats the
// start-up of the program's data and windows.
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "app/QuenAMain.h"
#include "app/QuenForms.h"
#include "app/QuenStart.h"
#include "data/QuenEinstellungen.h"
#include "data/QuenStammDaten.h"
#include "platform/NumText.h"

#include <QElapsedTimer>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// This folder lives for the whole process and is released in main after the benchmarks have run.
std::unique_ptr<TestFolder> gOrdner;

// This writes a master of 999 participants and a settings file. It then clears both from memory,
// so every start-up has to load them from the files again.
void legeDatenAn() {
    gOrdner = std::make_unique<TestFolder>();
    ResetStammTln();
    for (int nr = 1; nr <= 999; ++nr)
        StammTln[nr] = fixture::stammTln(
            fixture::Tln(nr, QStringLiteral("Schütze %1, Vorname").arg(nr), nr % 2)
                .mitVerein(QStringLiteral("SV Musterhausen"))
                .mitGeburtsdatum(QStringLiteral("01.02.1970"))
                .mitAdresse(QStringLiteral("Hauptstraße %1").arg(nr), QStringLiteral("12345"),
                            QStringLiteral("Musterhausen")));
    WriteStammTln(2, gOrdner->file(QStringLiteral("QuenStammTln.dbf")));
    ResetStammTln();
    ResetEinstellungen();
    InitLaufzeitDaten();
    SetStandardEinstellungen();
    WriteEinstellungen(ZintDat.KfgDateiPfad);
    ResetEinstellungen();
}

// A main window that never gets exposed is only reported on stderr. The timed start-up still goes
// on.
void starteBisSichtbar() {
    ProgrammStarten();
    QuenForm1->show();
    if (!QTest::qWaitForWindowExposed(QuenForm1))
        std::fprintf(stderr, "main window not shown\n");
}

void BM_StartBisHauptfenster(benchmark::State& state) {
    // Only the start-up up to the visible main window is timed. The check on slot 999, the
    // shutdown and the resets run paused, so each iteration starts from the same empty state.
    for (auto _ : state) {
        starteBisSichtbar();
        state.PauseTiming();
        if (StammTln[999].TlnNr != 999)
            state.SkipWithError("master not loaded");
        ProgrammBeenden();
        ResetEinstellungen();
        ResetStammTln();
        state.ResumeTiming();
    }
}
// Real time is used because waiting for the window to be exposed is wall time that CPU time would
// miss.
BENCHMARK(BM_StartBisHauptfenster)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform is used unless the caller has chosen one already.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer uhr;
    uhr.start();
    TQuendoApplication app(argc, argv);
    platform::useCNumericLocale();
    // This is the time to construct the application object, which is added to the first start-up
    // below.
    const qint64 anwendung = uhr.elapsed();
    {
        QElapsedTimer vorbereitung;
        vorbereitung.start();
        legeDatenAn();
        // The clock restarts after the data has been written, so writing the files is not counted
        // in the first start-up.
        uhr.start();
        starteBisSichtbar();
        const qint64 start = uhr.elapsed();
        // The printed total is the start-up plus the application object. The participant count
        // shows 999 only if slot 999 was loaded, and 0 otherwise.
        std::printf("Erster Start bis zum Hauptfenster: %lld ms (davon Anwendungsobjekt vorher: "
                    "%lld ms), Stamm mit %d Teilnehmern\n",
                    static_cast<long long>(start + anwendung), static_cast<long long>(anwendung),
                    StammTln[999].TlnNr == 999 ? 999 : 0);
        // The first start is shut down and the state reset, so the benchmark iterations begin as
        // each of its own iterations does.
        ProgrammBeenden();
        ResetEinstellungen();
        ResetStammTln();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gOrdner.reset();
    return 0;
}
