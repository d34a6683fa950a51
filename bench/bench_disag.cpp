// The latency of a machine reading: from the last byte of a shot telegram on
// the line to its OnData in the window thread (target: well under 20 ms).
#include "DisagSimulator.h"
#include "machines/Rm3WinCom.h"
#include "platform/ComPort.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

// The clock starts right after the simulator has taken the raw telegram and stops in the OnData
// handler. Each iteration's span is reported as manual time.
static void BM_SchussBisOnData(benchmark::State& state) {
    using Uhr = std::chrono::steady_clock;
    DisagSimulator sim;
    // Port number 7 is mapped to the simulator's device path, so "COM7" below opens the simulator.
    platform::setComPortDeviceForTests(7, sim.portPath());
    TRm3WinCom com;
    com.SetPort(QStringLiteral("COM7"));
    QEventLoop loop;
    Uhr::time_point angekommen;
    // The handler records the arrival time and quits the loop, which makes loop.exec() return.
    QObject::connect(&com, &TRm3WinCom::OnData, &loop, [&](const QString&) {
        angekommen = Uhr::now();
        loop.quit();
    });
    if (!com.SetConnected(true)) {
        state.SkipWithError("port");
        return;
    }
    // The settings telegram at opening goes first.
    QElapsedTimer warten;
    warten.start();
    // This waits up to 5 s for the simulator to receive anything, processing events in 10 ms
    // slices meanwhile. Timed shots must not compete with the opening traffic.
    while (sim.empfangen().isEmpty() && warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    const QByteArray schuss = DisagSimulator::rahmen("SCH=3;9.8;123.4;45.0;G");
    double summe = 0, hoechst = 0;
    // This single-shot timer also quits the loop, so a lost telegram costs at most 1 s instead of
    // hanging the run.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (auto _ : state) {
        sim.sendeRoh(schuss);
        const Uhr::time_point gesendet = Uhr::now();
        notbremse.start(1000);
        loop.exec();
        // If OnData did not fire, angekommen still holds the default time point or the previous
        // arrival. Both lie before gesendet, so s comes out negative.
        const double s = std::chrono::duration<double>(angekommen - gesendet).count();
        if (s < 0) {
            state.SkipWithError("no OnData within 1 s");
            break;
        }
        state.SetIterationTime(s);
        summe += s;
        hoechst = std::max(hoechst, s);
    }
    com.SetConnected(false);
    platform::clearComPortDevicesForTests();
    state.counters["max_ms"] = hoechst * 1000;
    // The guard avoids dividing by zero when the run stopped before any iteration was counted.
    state.counters["mean_ms"] = state.iterations() ? summe * 1000 / double(state.iterations()) : 0;
}
// The run is fixed at 500 shots so that max_ms is taken over a steady sample.
BENCHMARK(BM_SchussBisOnData)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(500);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
