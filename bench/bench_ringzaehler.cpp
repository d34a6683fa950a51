// From the last byte of a Disag shot on the line to the series it completes
// standing in result entry's mask and in the list file (target: under 50 ms).
// Each timed shot is the first of a new series: the ring counter takes the ten
// before it over, the mask stores the record, and the shot is placed.
#include "DisagSimulator.h"
#include "EingabeListe.h"
#include "FreshGlobals.h"
#include "ListenBuilder.h"
#include "TestFolder.h"
#include "data/QuenEinstellungen.h"
#include "forms/QuenForms.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"
#include "scoring/QuenErgListXErgebniseingabe.h"
#include "scoring/QuenRingzl_T.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

using namespace eingabeliste;

namespace {

// This polls fertig while processing events in 1 ms slices. It returns false as soon as more than
// ms milliseconds (3000 by default) have passed without success.
bool warte(const std::function<bool()>& fertig, int ms = 3000) {
    QElapsedTimer t;
    t.start();
    while (!fertig()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

} // namespace

static void BM_SchussBisMaske(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    TestFolder ordner;
    FreshGlobals frisch;
    // Fixed timings are set for the machine component and the ring counter. TRm3WinCom's timings
    // are put back to defaults after the loop.
    TRm3WinCom::Zeiten() = TRm3WinZeiten{10, 50, 5, 150, 60};
    TQuenRingzl_TlDlg::Zeiten() = RingCounterTimings{0, 0};
    DisagSimulator sim;
    platform::setComPortDeviceForTests(5, sim.portPath());
    // A list from baueListe(3) is written to the folder, its path is made current, and it is read
    // into memory before the dialogs open.
    ordner.write(kListe, baueListe(3));
    ZintDat.ErgDateiPfad = ordner.file(kListe);
    ReadErgebnisliste(ZintDat.ErgDateiPfad);
    CnfDat.Maschinentyp = 1;
    CnfDat.Schnittstelle = 4;
    CnfDat.BeiTlnWechsel = 1;
    ZintDat.EingabeScheibe = Ringe;
    TQuenErgListXErgebniseingabeDlg eingabe;
    TQuenRingzl_TlDlg zaehler;
    RegistriereFormular(&QuenErgListXErgebniseingabeDlg, &eingabe);
    RegistriereFormular(&QuenRingzl_TlDlg, &zaehler);
    eingabe.show();
    // This enters participant 2 and runs the field's exit handler, as leaving the field would.
    eingabe.EditSNr->setText(QStringLiteral("2"));
    eingabe.EditSNrExit();
    // This opens the ring counter through its click handler. The run waits until the simulator has
    // received the machine settings, and skips otherwise.
    eingabe.RingzhlerRinglesemaschineF31Click();
    if (!warte([&] { return !sim.empfangen().isEmpty(); })) {
        state.SkipWithError("the machine got no settings");
        return;
    }
    // This sends shots 2 to 10 (i + 1 for i = 1 to 9). It then waits until the counter's
    // SchussIndex is back at 0 with a series counted, meaning a full series of ten has been taken.
    auto serie = [&] {
        for (int i = 1; i <= 9; ++i)
            sim.sende(QStringLiteral("SCH=%1;9.0;50.0;0.0;G").arg(i + 1).toLatin1());
        return warte([&] { return zaehler.SchussIndex == 0 && zaehler.SerienNr > 0; });
    };
    // The first shot of the untimed warm-up series is sent on its own, and serie() then completes
    // the series.
    sim.sende(QByteArray("SCH=1;9.0;50.0;0.0;G"));
    if (!serie()) {
        state.SkipWithError("no series");
        return;
    }
    double summe = 0, hoechst = 0;
    int marke = 0;
    for (auto _ : state) {
        // The ring value alternates between 7 and 8. The text expected from this iteration's shot
        // therefore differs from the last one, and the wait cannot succeed on text left over from
        // before.
        marke = marke == 7 ? 8 : 7;
        const QString erwartet = QString::number(marke);
        const int serienVorher = zaehler.SerienNr;
        sim.sendeRoh(
            DisagSimulator::rahmen(QStringLiteral("SCH=1;%1.0;50.0;0.0;G").arg(marke).toLatin1()));
        const Uhr::time_point gesendet = Uhr::now();
        // The timed span ends when the first ring field of the new series shows the value just
        // sent. The run stops if that takes longer than 1 s.
        if (!warte([&] { return zaehler.EditRinge[0]->text() == erwartet; }, 1000)) {
            state.SkipWithError("no take-over within 1 s");
            break;
        }
        const double s = std::chrono::duration<double>(Uhr::now() - gesendet).count();
        state.SetIterationTime(s);
        summe += s;
        hoechst = std::max(hoechst, s);
        // Timing is paused while the rest of the series is sent and checked. The mask must have no
        // unsaved change, the series must complete, and SerienNr must have risen by exactly one.
        state.PauseTiming();
        if (eingabe.MaskeGeaendert != 0 || !serie() || zaehler.SerienNr != serienVorher + 1)
            state.SkipWithError("the series was not stored");
        state.ResumeTiming();
    }
    zaehler.hide();
    eingabe.hide();
    // Both forms are unregistered before the local dialogs are destroyed at the end of the
    // function.
    RegistriereFormular(&QuenRingzl_TlDlg, nullptr);
    RegistriereFormular(&QuenErgListXErgebniseingabeDlg, nullptr);
    platform::clearComPortDevicesForTests();
    TRm3WinCom::Zeiten() = TRm3WinZeiten{};
    state.counters["max_ms"] = hoechst * 1000;
    state.counters["mean_ms"] = state.iterations() ? summe * 1000 / double(state.iterations()) : 0;
}
// The run is limited to 40 iterations, because each one also sends nine untimed shots.
BENCHMARK(BM_SchussBisMaske)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
