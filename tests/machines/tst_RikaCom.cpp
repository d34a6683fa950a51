// The Rika SAG 1 component against the simulated machine on a pseudo-terminal.
#include "FrameBuilder.h"
#include "RikaSimulator.h"
#include "machines/RikaCom.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
constexpr int kCom = 11;
constexpr char SYN = 0x16, FF = 0x0C;
const char START = char(0xD3), END = char(0xD0);
QByteArray befehl(const char* text) {
    return rika::commandFrame(QString::fromLatin1(text));
}
} // namespace

class TestRikaCom : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void openSendsSettings();
    void settersSendWhileOpen();
    void frame();
    void closeInTheMiddleOfAFrame();
    void noAnswerToStart();
    void machineFallsSilent();
    void overlongFrame();
    void test();
    void testWithoutMachine();
    void testOnWorker();
    void openFails();

private:
    std::unique_ptr<RikaSimulator> m_sim;
    std::unique_ptr<TRikaCom> m_com;
    QStringList m_ereignisse; // "D:<text>", "F:<code>" in the window thread
};

void TestRikaCom::init() {
    TRikaCom::Timings() = RikaTimings{20, 400, 60, 5};
    m_sim = std::make_unique<RikaSimulator>();
    QVERIFY(m_sim->ok());
    platform::setComPortDeviceForTests(kCom, m_sim->portPath());
    m_com = std::make_unique<TRikaCom>();
    m_com->SetPort(QStringLiteral("COM%1").arg(kCom));
    m_ereignisse.clear();
    connect(m_com.get(), &TRikaCom::OnData, this,
            [this](const QString& t) { m_ereignisse << "D:" + t; });
    connect(m_com.get(), &TRikaCom::OnError, this,
            [this](int code) { m_ereignisse << "F:" + QString::number(code); });
}

void TestRikaCom::cleanup() {
    m_com.reset();
    if (QTest::currentTestFailed())
        qInfo().noquote() << m_sim->logText().left(4000);
    m_sim.reset();
    platform::clearComPortDevicesForTests();
    TRikaCom::Timings() = RikaTimings{};
}

void TestRikaCom::openSendsSettings() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_VERIFY(m_sim->polls() >= 7);
    const QByteArray erwartet = START + befehl("S010") + SYN + befehl("T0000") + SYN +
                                befehl("F01") + SYN + befehl("U1") + SYN + befehl("Z0") + SYN + SYN;
    QCOMPARE(m_sim->fromProgram().left(erwartet.size()), erwartet);
    QCOMPARE(m_sim->commands(), (QStringList{"S010", "T0000", "F01", "U1", "Z0"}));
    QCOMPARE(m_ereignisse, QStringList());
}

void TestRikaCom::settersSendWhileOpen() {
    // Closed: stored only.
    QVERIFY(m_com->Einstellungen().SetTeiler(1000));
    QVERIFY(m_com->Einstellungen().SetZehntelwertung(zwZT));
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_sim->commands().size(), 5);
    QVERIFY(m_com->Einstellungen().SetSerie(7));
    QVERIFY(!m_com->Einstellungen().SetTeiler(6501)); // refused, not sent
    QVERIFY(m_com->Einstellungen().SetSchuss(sz3));
    QTRY_COMPARE(m_sim->commands().size(), 7);
    QCOMPARE(m_sim->commands(), (QStringList{"S010", "T1000", "F01", "U1", "Z2", "S007", "U3"}));
    QCOMPARE(m_com->Einstellungen().Teiler(), 1000);
}

void TestRikaCom::frame() {
    const QByteArray rahmen =
        buildRikaFrame({frameShot(98, 1234, 10, -20), frameShot(104, -1, 0, 0)});
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_sim->commands().size(), 5);
    m_sim->queueFrame(rahmen);
    QTRY_COMPARE(m_ereignisse.size(), 1);
    const QString text = m_ereignisse.first().mid(2);
    QCOMPARE(text, QString::fromLatin1(rahmen).replace('\r', ';'));
    QCOMPARE(machines::readRikaFrame(text).size(), 2);
    QTRY_COMPARE(m_sim->taken(), 1);
    // The frame is taken with 0x0C before the next SYN.
    const QList<MachineSimulator::LogEntry> log = m_sim->log();
    qsizetype i = 0;
    while (i < log.size() && !(!log[i].fromProgram && log[i].bytes.contains(rahmen)))
        ++i;
    QVERIFY(i + 1 < log.size());
    QVERIFY(log[i + 1].fromProgram);
    QCOMPARE(log[i + 1].bytes.at(0), FF);
    QTest::qWait(100);
    QCOMPARE(m_ereignisse.size(), 1);
}

void TestRikaCom::closeInTheMiddleOfAFrame() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_sim->commands().size(), 5);
    m_sim->queueHalfFrame(buildRikaFrame({frameShot(98, 1234, 10, -20)}));
    QTRY_VERIFY(m_sim->toProgram().contains("RIKA"));
    QTest::qWait(50);
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(m_com->SetConnected(false));
    QVERIFY(uhr.elapsed() < 300);
    QTest::qWait(100);
    QCOMPARE(m_ereignisse, QStringList());
    QTRY_COMPARE(m_sim->fromProgram().back(), END);
    QVERIFY(!m_sim->fromProgram().contains(FF));
}

void TestRikaCom::noAnswerToStart() {
    m_sim->setSilent(true);
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_ereignisse.value(0), QStringLiteral("F:0"));
    // It goes on trying, and reports each silence.
    QTRY_VERIFY(m_ereignisse.size() >= 2);
    QCOMPARE(m_ereignisse.count(QStringLiteral("F:0")), m_ereignisse.size());
}

void TestRikaCom::machineFallsSilent() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_VERIFY(m_sim->polls() > 10);
    QCOMPARE(m_ereignisse, QStringList());
    m_sim->setSilent(true);
    QTRY_COMPARE(m_ereignisse.value(0), QStringLiteral("F:0"));
    m_sim->setSilent(false);
    const int polls = m_sim->polls();
    QTRY_VERIFY(m_sim->polls() > polls + 10); // polling goes on
}

void TestRikaCom::overlongFrame() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_sim->commands().size(), 5);
    const QByteArray gut = buildRikaFrame({frameShot(95, 500, 1, 1)});
    m_sim->queueFrames({QByteArray(machines::kRikaMaxFrame + 10, 'x'), gut});
    QTRY_COMPARE(m_sim->taken(), 2);
    QTRY_COMPARE(m_ereignisse.size(), 1);
    QCOMPARE(m_ereignisse.first().mid(2), QString::fromLatin1(gut).replace('\r', ';'));
}

void TestRikaCom::test() {
    QString antwort;
    QVERIFY(m_com->Test(antwort));
    QCOMPARE(antwort, QStringLiteral("123"));
    const QByteArray gesendet = m_sim->fromProgram();
    QCOMPARE(gesendet, QByteArray() + START + SYN + END);
    QVERIFY(!m_com->Connected());
    // A machine without a version text answers SYN all the same.
    m_sim->setVersion({});
    QVERIFY(m_com->Test(antwort));
    QCOMPARE(antwort, QString());
}

void TestRikaCom::testWithoutMachine() {
    m_sim->setSilent(true);
    QString antwort = "alt";
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(!m_com->Test(antwort));
    QCOMPARE(antwort, QString());
    QVERIFY(uhr.elapsed() < 1000);
    QCOMPARE(m_ereignisse, QStringList());
}

void TestRikaCom::testOnWorker() {
    QString antwort;
    QVERIFY(m_com->TestOnWorker(antwort));
    QCOMPARE(antwort, QStringLiteral("123"));
    QVERIFY(!m_com->TestRunning());
    m_sim->setSilent(true);
    QVERIFY(!m_com->TestOnWorker(antwort));
    // While its own port is open the component probes nothing.
    m_sim->setSilent(false);
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(!m_com->StartTest());
    QVERIFY(!m_com->Test(antwort));
}

void TestRikaCom::openFails() {
    m_com->SetPort(QStringLiteral("/nonexistent/tty"));
    QVERIFY(!m_com->SetConnected(true));
    QVERIFY(!m_com->OpenError().isEmpty());
    QVERIFY(!m_com->Connected());
    QString antwort;
    QVERIFY(!m_com->TestOnWorker(antwort));
    QVERIFY(!m_com->OpenError().isEmpty());
}

QTEST_GUILESS_MAIN(TestRikaCom)
#include "tst_RikaCom.moc"
