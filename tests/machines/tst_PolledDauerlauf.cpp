// Long runs of the polled machines: 1000 frames each, the machine answering
// late and sending garbage where it has nothing to send. Every frame arrives
// exactly once, in the machine's order, and nothing else arrives.
#include "FrameBuilder.h"
#include "RikaSimulator.h"
#include "SamSimulator.h"
#include "machines/RikaCom.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
constexpr int kRahmen = 1000;

QList<QByteArray> rahmen(bool rika) {
    QList<QByteArray> alle;
    for (int i = 0; i < kRahmen; ++i) {
        // Frames differ in length and content, so a lost or doubled one shows.
        QList<machines::FrameShot> schuesse;
        for (int k = 0; k <= i % 4; ++k)
            schuesse << frameShot(70 + (i + k) % 39, i, k - i % 500, i % 700 - k);
        alle << (rika ? buildRikaFrame(schuesse) : buildSamFrame(schuesse));
    }
    return alle;
}

QStringList alsText(const QList<QByteArray>& frames) {
    QStringList texte;
    for (const QByteArray& f : frames)
        texte << QString::fromLatin1(f).replace('\r', ';');
    return texte;
}
} // namespace

class TestPolledDauerlauf : public QObject {
    Q_OBJECT
private slots:
    void rika();
    void sam();

private:
    void lauf(MachineComponent& com, PolledSimulator& sim, bool rika);
};

void TestPolledDauerlauf::lauf(MachineComponent& com, PolledSimulator& sim, bool rika) {
    QStringList angekommen;
    int fehler = 0;
    connect(&com, &MachineComponent::OnData, this, [&](const QString& t) { angekommen << t; });
    connect(&com, &MachineComponent::OnError, this, [&](int) { ++fehler; });
    const QList<QByteArray> alle = rahmen(rika);
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(com.SetConnected(true));
    sim.queueFrames(alle);
    QVERIFY(QTest::qWaitFor([&] { return sim.pending() == 0; }, 120000));
    QTRY_COMPARE_WITH_TIMEOUT(angekommen.size(), alle.size(), 20000);
    QTest::qWait(100);
    com.SetConnected(false);
    qInfo("%d Rahmen in %lld ms, %d Abfragen", int(angekommen.size()), uhr.elapsed(), sim.polls());
    QCOMPARE(angekommen, alsText(alle));
    QCOMPARE(sim.taken(), kRahmen);
    QCOMPARE(fehler, 0);
    QVERIFY(sim.garbageSent() > kRahmen / 10);
}

void TestPolledDauerlauf::rika() {
    // The poll pause shortened: the run is about frames, not the pace.
    TRikaCom::Timings() = RikaTimings{20, 3000, 60, 5, 1};
    RikaSimulator sim;
    QVERIFY(sim.ok());
    sim.setRandom(20260419, 0.05, 15, 0.3);
    platform::setComPortDeviceForTests(13, sim.portPath());
    TRikaCom com;
    com.SetPort(QStringLiteral("COM13"));
    lauf(com, sim, true);
    QCOMPARE(sim.commands().size(), 5);
    platform::clearComPortDevicesForTests();
    TRikaCom::Timings() = RikaTimings{};
}

void TestPolledDauerlauf::sam() {
    TSamCom::Timings() = SamTimings{1, 2, 3000, 10, 60};
    SamSimulator sim;
    QVERIFY(sim.ok());
    sim.setRandom(20260420, 0.05, 15, 0.3);
    platform::setComPortDeviceForTests(14, sim.portPath());
    TSamCom com;
    com.SetPort(QStringLiteral("COM14"));
    lauf(com, sim, false);
    platform::clearComPortDevicesForTests();
    TSamCom::Timings() = SamTimings{};
}

QTEST_GUILESS_MAIN(TestPolledDauerlauf)
#include "tst_PolledDauerlauf.moc"
