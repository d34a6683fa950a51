// The latency of a polled machine's reading: from the last byte of a data
// frame on the line to its OnData in the window thread (target: under 20 ms),
// for the Rika SAG 1 and the SAM 4000.
#include "FrameBuilder.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "machines/RikaCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// The time of the write to the program that carried `wire`, on the log's clock.
// The simulator logs a write when it has returned, which the program may
// outrun: look again for a moment.
qint64 writtenAt(const PolledSimulator& sim, const QByteArray& wire) {
    for (int tries = 0; tries < 100; ++tries) {
        const QList<MachineSimulator::LogEntry> log = sim.log();
        for (auto it = log.crbegin(); it != log.crend(); ++it)
            if (!it->fromProgram && it->bytes.contains(wire.right(8)))
                return it->usec;
        QThread::msleep(1);
    }
    return -1;
}

void measure(benchmark::State& state, MachineComponent& com, PolledSimulator& sim,
             const QByteArray& frame) {
    QEventLoop loop;
    qint64 arrived = -1;
    QObject::connect(&com, &MachineComponent::OnData, &loop, [&](const QString&) {
        arrived = sim.elapsedUsec();
        loop.quit();
    });
    if (!com.SetConnected(true)) {
        state.SkipWithError("port");
        return;
    }
    QTimer brake;
    brake.setSingleShot(true);
    QObject::connect(&brake, &QTimer::timeout, &loop, &QEventLoop::quit);
    double sum = 0, worst = 0;
    for (auto _ : state) {
        sim.clearLog();
        arrived = -1;
        sim.queueFrame(frame);
        brake.start(2000);
        loop.exec();
        const qint64 written = writtenAt(sim, sim.wire(frame));
        if (arrived < 0 || written < 0) {
            state.SkipWithError("no OnData within 2 s");
            break;
        }
        const double s = double(arrived - written) / 1e6;
        state.SetIterationTime(s);
        sum += s;
        worst = std::max(worst, s);
        // The frame is taken before the next one is queued.
        while (sim.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    com.SetConnected(false);
    state.counters["max_ms"] = worst * 1000;
    state.counters["mean_ms"] = state.iterations() ? sum * 1000 / double(state.iterations()) : 0;
}

const QList<machines::FrameShot> kShots = {frameShot(98, 1234, 10, -20), frameShot(104, 500, 0, 0)};

} // namespace

static void BM_RikaRahmenBisOnData(benchmark::State& state) {
    RikaSimulator sim;
    platform::setComPortDeviceForTests(7, sim.portPath());
    TRikaCom com;
    com.SetPort(QStringLiteral("COM7"));
    measure(state, com, sim, buildRikaFrame(kShots));
    platform::clearComPortDevicesForTests();
}
BENCHMARK(BM_RikaRahmenBisOnData)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_SamRahmenBisOnData(benchmark::State& state) {
    // Only the ACK's 300 ms are shortened: they follow OnData and would only stretch the run.
    TSamCom::Timings().ackDelayMs = 1;
    SamSimulator sim;
    platform::setComPortDeviceForTests(8, sim.portPath());
    TSamCom com;
    com.SetPort(QStringLiteral("COM8"));
    measure(state, com, sim, buildSamFrame(kShots));
    platform::clearComPortDevicesForTests();
    TSamCom::Timings() = SamTimings{};
}
BENCHMARK(BM_SamRahmenBisOnData)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
