// The SAM 4000 component against the simulated machine on a pseudo-terminal.
#include "FrameBuilder.h"
#include "SamSimulator.h"
#include "machines/SamCom.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
constexpr int kCom = 12;
constexpr char ENQ = 0x05, ACK = 0x06;
const char START = char(0xB2), END = char(0xB0);
} // namespace

class TestSamCom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nakWithoutEvent();
    void frameAndLateAcknowledgement();
    void frameWithoutShots();
    void silenceReportsAndKeepsPolling();
    void closeInTheMiddleOfAFrame();
    void test_data();
    void test();

private:
    std::unique_ptr<SamSimulator> m_sim;
    std::unique_ptr<TSamCom> m_com;
    QStringList m_ereignisse; // "D:<text>", "F:<code>" in the window thread
};

void TestSamCom::init() {
    TSamCom::Timings() = SamTimings{10, 300, 250, 10, 60};
    m_sim = std::make_unique<SamSimulator>();
    QVERIFY(m_sim->ok());
    platform::setComPortDeviceForTests(kCom, m_sim->portPath());
    m_com = std::make_unique<TSamCom>();
    m_com->SetPort(QStringLiteral("COM%1").arg(kCom));
    m_ereignisse.clear();
    connect(m_com.get(), &TSamCom::OnData, this,
            [this](const QString& t) { m_ereignisse << "D:" + t; });
    connect(m_com.get(), &TSamCom::OnError, this,
            [this](int code) { m_ereignisse << "F:" + QString::number(code); });
}

void TestSamCom::cleanup() {
    m_com.reset();
    if (QTest::currentTestFailed())
        qInfo().noquote() << m_sim->logText().left(4000);
    m_sim.reset();
    platform::clearComPortDevicesForTests();
    TSamCom::Timings() = SamTimings{};
}

void TestSamCom::nakWithoutEvent() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_VERIFY(m_sim->polls() >= 20);
    QCOMPARE(m_ereignisse, QStringList());
    QCOMPARE(m_sim->fromProgram().left(3), QByteArray() + START + ENQ + ENQ);
    QVERIFY(!m_sim->fromProgram().contains(ACK));
}

void TestSamCom::frameAndLateAcknowledgement() {
    const QByteArray rahmen =
        buildSamFrame({frameShot(97, 2345, 10, -20), frameShot(104, -1, 0, 0)});
    QVERIFY(m_com->SetConnected(true));
    m_sim->queueFrame(rahmen);
    QTRY_COMPARE(m_ereignisse.size(), 1);
    QCOMPARE(m_ereignisse.first().mid(2), QString::fromLatin1(rahmen).replace('\r', ';'));
    QCOMPARE(m_sim->taken(), 0); // not yet: the ACK waits 300 ms
    QTRY_COMPARE(m_sim->taken(), 1);
    QVERIFY2(m_sim->takenAfterMs().first() >= 300,
             qPrintable(QString::number(m_sim->takenAfterMs().first())));
    QCOMPARE(m_sim->fromProgram().count(ACK), 1);
    QTest::qWait(100);
    QCOMPARE(m_ereignisse.size(), 1);
}

void TestSamCom::frameWithoutShots() {
    QVERIFY(m_com->SetConnected(true));
    m_sim->queueFrame(buildSamFrame({}));
    QTRY_COMPARE(m_ereignisse.size(), 1);
    QCOMPARE(machines::readSamFrame(m_ereignisse.first().mid(2)).size(), 0);
}

void TestSamCom::silenceReportsAndKeepsPolling() {
    m_sim->setSilent(true);
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_ereignisse.size(), 1);
    QVERIFY(uhr.elapsed() >= 250);
    QTRY_COMPARE(m_ereignisse.size(), 3);
    QCOMPARE(m_ereignisse, (QStringList{"F:0", "F:0", "F:0"}));
    QVERIFY(m_sim->polls() >= 3); // one poll per silence: it goes on asking
    m_sim->setSilent(false);
    m_sim->queueFrame(buildSamFrame({frameShot(90, 100, 1, 1)}));
    QTRY_VERIFY(m_ereignisse.last().startsWith("D:"));
}

void TestSamCom::closeInTheMiddleOfAFrame() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_VERIFY(m_sim->polls() > 0); // a session's start drops a half frame
    m_sim->queueHalfFrame(buildSamFrame({frameShot(98, 1234, 10, -20)}));
    QTRY_VERIFY(m_sim->toProgram().contains("SAM"));
    QTest::qWait(50);
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(m_com->SetConnected(false));
    QVERIFY(uhr.elapsed() < 300);
    QTest::qWait(100);
    QCOMPARE(m_ereignisse, QStringList());
    QTRY_COMPARE(m_sim->fromProgram().back(), END);
    QVERIFY(!m_sim->fromProgram().contains(ACK));
}

void TestSamCom::test_data() {
    QTest::addColumn<int>("maschine"); // 0 NAK, 1 a frame waiting, 2 silent
    QTest::addColumn<bool>("gefunden");
    QTest::newRow("NAK") << 0 << true;
    QTest::newRow("STX: ein Rahmen wartet") << 1 << false;
    QTest::newRow("keine Maschine") << 2 << false;
}

void TestSamCom::test() {
    QFETCH(int, maschine);
    QFETCH(bool, gefunden);
    if (maschine == 1)
        m_sim->queueFrame(buildSamFrame({}));
    m_sim->setSilent(maschine == 2);
    QCOMPARE(m_com->Test(), gefunden);
    QTRY_COMPARE(m_sim->fromProgram(), QByteArray() + START + ENQ + END);
    QString antwort;
    QCOMPARE(m_com->TestOnWorker(antwort), gefunden);
    QCOMPARE(antwort, QString());
    QCOMPARE(m_ereignisse, QStringList());
}

QTEST_GUILESS_MAIN(TestSamCom)
#include "tst_SamCom.moc"
