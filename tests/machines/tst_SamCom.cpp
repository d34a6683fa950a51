// The SAM 4000 component against the simulated machine on a pseudo-terminal.
#include "FrameBuilder.h"
#include "PolledMachineFixture.h"
#include "SamSimulator.h"
#include "machines/SamCom.h"

#include <QtTest>

namespace {
constexpr int kCom = 12;
constexpr char STX = 0x02, ENQ = 0x05, ACK = 0x06;
const char START = char(0xB2), END = char(0xB0);
} // namespace

class TestSamCom : public QObject {
    Q_OBJECT
private slots:
    // The probe's wait for the answer long enough for a loaded computer.
    void init() { QVERIFY(m_f.setUp(kCom, SamTimings{10, 300, 2000, 10, 500})); }
    void cleanup() { m_f.tearDown(); }

    void nakWithoutEvent();
    void frameAndLateAcknowledgement();
    void frameWithoutShots();
    void silenceReportsAndKeepsPolling();
    void closeInTheMiddleOfAFrame();
    void closeBeforeTheAcknowledgement();
    void silenceInsideAFrame();
    void lineClosedInsideAFrame();
    void frameBrokenOffAndSentAgain();
    void garbledFrameToldOnce_data();
    void garbledFrameToldOnce();
    void strayBytesBehindAFrame_data();
    void strayBytesBehindAFrame();
    void frameWithoutItsTrailer();
    void test_data();
    void test();

private:
    PolledMachineFixture<TSamCom, SamSimulator> m_f;
};

void TestSamCom::nakWithoutEvent() {
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() >= 20; }));
    QCOMPARE(m_f.events, QStringList());
    QCOMPARE(m_f.sim->fromProgram().left(3), QByteArray() + START + ENQ + ENQ);
    QVERIFY(!m_f.sim->fromProgram().contains(ACK));
}

void TestSamCom::frameAndLateAcknowledgement() {
    const QByteArray rahmen =
        buildSamFrame({frameShot(97, 2345, 10, -20), frameShot(104, -1, 0, 0)});
    QVERIFY(m_f.com->SetConnected(true));
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() == 1; }));
    QCOMPARE(m_f.events.first().mid(2), QString::fromLatin1(rahmen).replace('\r', ';'));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->taken() == 1; }));
    // From the frame's last byte to its ACK, on the machine's clock.
    QVERIFY2(m_f.sim->takenAfterMs().first() >= 300,
             qPrintable(QString::number(m_f.sim->takenAfterMs().first())));
    QCOMPARE(m_f.sim->fromProgram().count(ACK), 1);
    QVERIFY(m_f.waitForPolls(3));
    QCOMPARE(m_f.events.size(), 1);
}

void TestSamCom::frameWithoutShots() {
    QVERIFY(m_f.com->SetConnected(true));
    m_f.sim->queueFrame(buildSamFrame({}));
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() == 1; }));
    QCOMPARE(machines::readSamFrame(m_f.events.first().mid(2)).size(), 0);
}

void TestSamCom::silenceReportsAndKeepsPolling() {
    TSamCom::Timings().silenceMs = 250;
    m_f.sim->setSilent(true);
    const qint64 vorher = m_f.nowMs();
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return !m_f.events.isEmpty(); }));
    QVERIFY2(m_f.nowMs() - vorher >= 250, qPrintable(QString::number(m_f.nowMs() - vorher)));
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() == 3; }));
    QCOMPARE(m_f.events, (QStringList{"F:0", "F:0", "F:0"}));
    // One poll per silence: it goes on asking.
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() >= 3; }));
    m_f.sim->setSilent(false);
    m_f.sim->queueFrame(buildSamFrame({frameShot(90, 100, 1, 1)}));
    QVERIFY(m_f.waitFor([&] { return m_f.events.last().startsWith("D:"); }));
}

void TestSamCom::closeInTheMiddleOfAFrame() {
    // A machine silent inside a frame is waited for 10 s: only the stop ends it sooner.
    TSamCom::Timings().silenceMs = 10000;
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(
        m_f.waitFor([&] { return m_f.sim->polls() > 0; })); // a session's start drops a half frame
    m_f.closeInsideFrame(buildSamFrame({frameShot(98, 1234, 10, -20)}), "SAM", END, ACK);
}

void TestSamCom::closeBeforeTheAcknowledgement() {
    // The port closes while the frame handed on waits for its ACK (the ring
    // counter hides, training resets): the frame is acknowledged all the same,
    // so the machine does not send it again to the next session.
    TSamCom::Timings().ackDelayMs = 5000;
    const QByteArray rahmen = buildSamFrame({frameShot(97, 2345, 10, -20)});
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() == 1; }));
    const qint64 schliessen = m_f.nowMs();
    QVERIFY(m_f.com->SetConnected(false));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->fromProgram().endsWith(END); }));
    QVERIFY(m_f.sim->fromProgram().endsWith(QByteArray() + ACK + END));
    QCOMPARE(m_f.sentAtMs(ACK).size(), 1);
    // At once, not after the rest of the pause.
    QVERIFY2(m_f.sentAtMs(ACK).first() - schliessen < 2500,
             qPrintable(QString::number(m_f.sentAtMs(ACK).first() - schliessen)));
    QCOMPARE(m_f.sim->taken(), 1);

    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitForPolls(5));
    QCOMPARE(m_f.events.size(), 1);
    QCOMPARE(m_f.sim->pending(), 0);
}

// The machine falls silent inside a frame: after the silence limit the half
// frame is dropped unacknowledged and the silence reported. When the port has
// been closed and opened again (the window's re-registering), the machine's
// repeat of the whole frame is delivered once.
void TestSamCom::silenceInsideAFrame() {
    const QByteArray rahmen = buildSamFrame({frameShot(98, 1234, 10, -20)});
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(
        m_f.waitFor([&] { return m_f.sim->polls() > 0; })); // a session's start drops a half frame
    m_f.sim->queueHalfFrame(rahmen);
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitUntilTaken(STX + rahmen.left(rahmen.size() / 2)));
    QVERIFY(m_f.waitFor([&] { return !m_f.events.isEmpty(); }));
    QCOMPARE(m_f.events.first(), QStringLiteral("F:0"));
    QCOMPARE(m_f.sim->taken(), 0);

    QVERIFY(m_f.com->SetConnected(false));
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->taken() == 1; }));
    QVERIFY(m_f.waitForPolls(3));
    const QString text = QString::fromLatin1(rahmen).replace('\r', ';');
    QCOMPARE(m_f.events.filter(QStringLiteral("D:")), QStringList{"D:" + text});
    QCOMPARE(m_f.events.count(QStringLiteral("F:0")), 1);
    QCOMPARE(m_f.sim->fromProgram().count(ACK), 1);
}

// The machine's end of the line is closed inside a frame: the silence is
// reported, nothing is delivered or acknowledged, and the port closes at once.
void TestSamCom::lineClosedInsideAFrame() {
    const QByteArray rahmen = buildSamFrame({frameShot(98, 1234, 10, -20)});
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > 0; }));
    m_f.sim->queueHalfFrame(rahmen);
    QVERIFY(m_f.waitUntilTaken(STX + rahmen.left(rahmen.size() / 2)));
    m_f.sim->closeLine();
    QVERIFY(m_f.waitFor([&] { return !m_f.events.isEmpty(); }));
    QCOMPARE(m_f.events.filter(QStringLiteral("D:")), QStringList());
    QCOMPARE(m_f.events.first(), QStringLiteral("F:0"));
    const qint64 vorher = m_f.nowMs();
    QVERIFY(m_f.com->SetConnected(false));
    QVERIFY2(m_f.nowMs() - vorher < 2000, qPrintable(QString::number(m_f.nowMs() - vorher)));
    QVERIFY(!m_f.com->Connected());
    QVERIFY(!m_f.sim->fromProgram().contains(ACK));
}

// The machine breaks a frame off and sends it again at once from its start
// byte: the whole frame is handed on and acknowledged, once, and nothing is reported.
void TestSamCom::frameBrokenOffAndSentAgain() {
    const QByteArray rahmen = buildSamFrame(
        {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40), frameShot(92, 770, 50, 60)});
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > 0; }));
    m_f.sim->breakOffNextFrame(40);
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.sim->taken() == 1; }));
    QVERIFY(m_f.waitForPolls(3));
    QCOMPARE(m_f.events, QStringList{"D:" + QString::fromLatin1(rahmen).replace('\r', ';')});
    QCOMPARE(m_f.sim->fromProgram().count(ACK), 1);
}

// A frame garbled on the line (a Teiler that is no number) that the machine
// repeats at every poll: never handed on, never acknowledged; reported once when
// it keeps coming garbled, as a disturbed transmission, and the port stays open.
void TestSamCom::garbledFrameToldOnce_data() {
    QTest::addColumn<QByteArray>("rahmen");
    // How often the machine sends it: an overlong frame is sent once, as its
    // bytes would fill the line faster than a test ends it.
    QTest::addColumn<int>("sendungen");
    QTest::addColumn<QStringList>("gemeldet");
    QByteArray teiler = buildSamFrame({frameShot(91, 660, 30, 40)});
    teiler.replace(36, 6, "4567x9");
    // Three garbled in a row: the transmission is disturbed.
    QTest::newRow("Teiler keine Zahl") << teiler << 4 << QStringList{"F:1"};
    // Once: a working line garbles a frame now and then.
    QTest::newRow("länger als jede Anzahl")
        << QByteArray(machines::kSamMaxFrame + 10, 'x') << 1 << QStringList{};
}

void TestSamCom::garbledFrameToldOnce() {
    QFETCH(QByteArray, rahmen);
    QFETCH(int, sendungen);
    QFETCH(QStringList, gemeldet);
    m_f.sim->setRepeatUntaken(sendungen > 1);
    QVERIFY(m_f.com->SetConnected(true));
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.sim->framesSent() >= sendungen; }));
    QVERIFY(m_f.waitForPolls(2));
    QCOMPARE(m_f.events, gemeldet);
    QVERIFY(!m_f.sim->fromProgram().contains(ACK));
    QCOMPARE(m_f.sim->taken(), 0);
    QVERIFY(m_f.com->Connected());
}

void TestSamCom::strayBytesBehindAFrame_data() {
    QTest::addColumn<int>("bytes");
    QTest::newRow("ein Byte") << 1;
    QTest::newRow("fünf Rauschbytes") << 5;
}

void TestSamCom::strayBytesBehindAFrame() {
    QFETCH(int, bytes);
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > 0; }));
    m_f.strayBytesBetween(buildSamFrame({frameShot(80, 1234, 10, -20)}),
                          buildSamFrame({frameShot(90, 2345, 30, 40)}), bytes, ACK);
}

void TestSamCom::frameWithoutItsTrailer() {
    // The machine's own silence limit: a frame waited for that long would be seen late.
    TSamCom::Timings().silenceMs = SamTimings{}.silenceMs;
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > 0; }));
    m_f.frameWithoutTrailer(buildSamFrame({frameShot(80, 1234, 10, -20)}), ACK);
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
        m_f.sim->queueFrame(buildSamFrame({}));
    m_f.sim->setSilent(maschine == 2);
    QCOMPARE(m_f.com->Test(), gefunden);
    QVERIFY(
        m_f.waitFor([&] { return m_f.sim->fromProgram() == QByteArray() + START + ENQ + END; }));
    QString antwort;
    QCOMPARE(m_f.com->TestOnWorker(antwort), gefunden);
    QCOMPARE(antwort, QString());
    QCOMPARE(m_f.events, QStringList());
}

QTEST_GUILESS_MAIN(TestSamCom)
#include "tst_SamCom.moc"
