#pragma once
// What the tests of the polled machines (Rika SAG 1, SAM 4000) share: the
// simulated machine on a pseudo-terminal behind a COM number, the component on
// that port with shortened waits, the events it delivered in the window thread
// ("D:<text>", "F:<code>"), and waits for what happens on the line.
//
// Waits end on events with generous upper bounds; a time the test asserts is
// read from the simulator's clock and log.
#include "MachineSimulator.h"
#include "platform/ComPort.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>
#include <functional>
#include <memory>
#include <type_traits>

template <class Com, class Sim> class PolledMachineFixture {
public:
    using Timings = std::remove_reference_t<decltype(Com::Timings())>;
    static constexpr int kWaitMs = 20000; // upper bound of every wait

    // In the test's init(): false when the pseudo-terminal cannot be made.
    bool setUp(int comNumber, const Timings& timings) {
        Com::Timings() = timings;
        sim = std::make_unique<Sim>();
        if (!sim->ok())
            return false;
        platform::setComPortDeviceForTests(comNumber, sim->portPath());
        com = std::make_unique<Com>();
        com->SetPort(QStringLiteral("COM%1").arg(comNumber));
        events.clear();
        QObject::connect(com.get(), &Com::OnData, com.get(),
                         [this](const QString& text) { events << "D:" + text; });
        QObject::connect(com.get(), &Com::OnError, com.get(),
                         [this](int code) { events << "F:" + QString::number(code); });
        return true;
    }

    // In the test's cleanup(): the line's log when the test failed.
    void tearDown() {
        com.reset();
        if (sim && QTest::currentTestFailed())
            qInfo().noquote() << sim->logText().right(4000);
        sim.reset();
        platform::clearComPortDevicesForTests();
        Com::Timings() = Timings{};
    }

    bool waitFor(const std::function<bool()>& done) {
        const bool ok = QTest::qWaitFor(done, kWaitMs);
        // What the worker posted before the event is delivered too.
        QCoreApplication::processEvents();
        return ok;
    }

    // The machine is polled `count` more times: whatever the component still
    // had to deliver from the polls before has arrived then.
    bool waitForPolls(int count) {
        const int target = sim->polls() + count;
        return waitFor([&] { return sim->polls() >= target; });
    }

    // `bytes` went to the program and it took them from the line.
    bool waitUntilTaken(const QByteArray& bytes) {
        return waitFor(
            [&] { return sim->toProgram().contains(bytes) && sim->unreadByProgram() == 0; });
    }

    qint64 nowMs() const { return sim->elapsedUsec() / 1000; }

    // The machine sends the first half of `frame` (it names itself with
    // `machine`) and falls silent; the port then closes. The component stops
    // waiting for the frame's end at once: `end` goes out once, within 2 s of the
    // close on the machine's clock, nothing is delivered and `neverSent` (the
    // acknowledgement of a whole frame) is never sent.
    void closeInsideFrame(const QByteArray& frame, const QByteArray& machine, char end,
                          char neverSent) {
        sim->queueHalfFrame(frame);
        QVERIFY(waitUntilTaken(machine));
        const qint64 closedAt = nowMs();
        QVERIFY(com->SetConnected(false));
        QVERIFY(waitFor([&] { return sim->fromProgram().endsWith(end); }));
        const QList<qint64> ends = sentAtMs(end, closedAt);
        QCOMPARE(ends.size(), 1);
        QVERIFY2(ends.first() - closedAt < 2000, qPrintable(QString::number(ends.first())));
        QCoreApplication::processEvents();
        QCOMPARE(events, QStringList());
        QVERIFY(!sim->fromProgram().contains(neverSent));
    }

    // With the component open and polling: `first` with `strayBytes` noise bytes
    // on the line behind it, then `second`; the machine sends a frame not taken
    // again at every poll. Each frame is handed on and taken (the program's byte
    // `taken`) once, and the machine sends each once: stray bytes are no answer.
    void strayBytesBetween(const QByteArray& first, const QByteArray& second, int strayBytes,
                           char taken) {
        sim->setRepeatUntaken(true);
        sim->strayAfterNextFrame(Sim::noise(strayBytes));
        sim->queueFrames({first, second});
        QVERIFY(waitFor([&] { return sim->taken() == 2; }));
        QVERIFY(waitForPolls(3));
        QCOMPARE(events, (QStringList{"D:" + QString::fromLatin1(first).replace('\r', ';'),
                                      "D:" + QString::fromLatin1(second).replace('\r', ';')}));
        QCOMPARE(sim->framesSent(), 2);
        QCOMPARE(sim->fromProgram().count(taken), 2);
    }

    // With the component open and polling: the bytes after the end byte of
    // `frame` do not come. The frame is handed on and taken (`taken`) once all
    // the same, a moment after its end byte (on the machine's clock, well within
    // a quarter of the silence limit), not held until the machine counts as silent.
    void frameWithoutTrailer(const QByteArray& frame, char taken) {
        sim->dropTrailerOfNextFrame();
        sim->queueFrame(frame);
        QVERIFY(waitFor([&] { return sim->taken() == 1; }));
        QVERIFY(waitForPolls(3));
        QCOMPARE(events, QStringList{"D:" + QString::fromLatin1(frame).replace('\r', ';')});
        QCOMPARE(sim->fromProgram().count(taken), 1);
        const QList<qint64> takenAfter = sim->takenAfterMs();
        QCOMPARE(takenAfter.size(), 1);
        QVERIFY2(takenAfter.first() < Com::Timings().silenceMs / 4,
                 qPrintable(QString::number(takenAfter.first())));
    }

    // Simulator times (ms) of the program's byte `b`, from `fromMs` on.
    QList<qint64> sentAtMs(char b, qint64 fromMs = 0) const {
        QList<qint64> times;
        for (const MachineSimulator::LogEntry& e : sim->log()) {
            if (e.fromProgram && e.usec / 1000 >= fromMs && e.bytes.contains(b))
                times << e.usec / 1000;
        }
        return times;
    }

    std::unique_ptr<Sim> sim;
    std::unique_ptr<Com> com;
    QStringList events;
};
