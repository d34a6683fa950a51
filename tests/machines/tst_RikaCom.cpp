// The Rika SAG 1 component against the simulated machine on a pseudo-terminal.
#include "FrameBuilder.h"
#include "PolledMachineFixture.h"
#include "RikaSimulator.h"
#include "machines/RikaCom.h"

#include <QtTest>
#include <algorithm>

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
    // The poll pause as the machine has it; silence after 2 s (the tests of
    // silence shorten it), the probe's waits long enough for a late answer.
    void init() { QVERIFY(m_f.setUp(kCom, RikaTimings{20, 2000, 500, 5, 50})); }
    void cleanup() { m_f.tearDown(); }

    void openSendsSettings();
    void settersSendWhileOpen();
    void pollPace();
    void frame();
    void closeInTheMiddleOfAFrame();
    void frameBrokenOffAndSentAgain();
    void garbledFrameToldOnce_data();
    void garbledFrameToldOnce();
    void strayBytesBehindAFrame_data();
    void strayBytesBehindAFrame();
    void frameWithoutItsTrailer();
    void noAnswerToStart();
    void machineFallsSilent();
    void test();
    void testWithoutMachine();
    void testOnWorker();
    void openFails();

private:
    PolledMachineFixture<TRikaCom, RikaSimulator> m_f;
};

void TestRikaCom::openSendsSettings() {
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() >= 7; }));
    const QByteArray erwartet = START + befehl("S010") + SYN + befehl("T0000") + SYN +
                                befehl("F01") + SYN + befehl("U1") + SYN + befehl("Z0") + SYN + SYN;
    QCOMPARE(m_f.sim->fromProgram().left(erwartet.size()), erwartet);
    QCOMPARE(m_f.sim->commands(), (QStringList{"S010", "T0000", "F01", "U1", "Z0"}));
    QCOMPARE(m_f.events, QStringList());
}

void TestRikaCom::settersSendWhileOpen() {
    // Closed: stored only.
    QVERIFY(m_f.com->Einstellungen().SetTeiler(1000));
    QVERIFY(m_f.com->Einstellungen().SetZehntelwertung(zwZT));
    QVERIFY(m_f.com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_f.sim->commands().size(), 5, m_f.kWaitMs);
    QVERIFY(m_f.com->Einstellungen().SetSerie(7));
    QVERIFY(!m_f.com->Einstellungen().SetTeiler(6501)); // refused, not sent
    QVERIFY(m_f.com->Einstellungen().SetSchuss(sz3));
    QTRY_COMPARE_WITH_TIMEOUT(m_f.sim->commands().size(), 7, m_f.kWaitMs);
    QCOMPARE(m_f.sim->commands(), (QStringList{"S010", "T1000", "F01", "U1", "Z2", "S007", "U3"}));
    QCOMPARE(m_f.com->Einstellungen().Teiler(), 1000);
}

void TestRikaCom::pollPace() {
    // The simulated machine answers SYN after a millisecond; the program asks
    // about 20 times a second all the same, with at least 50 ms from the answer
    // of one poll to the next SYN (on the machine's clock).
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    const qint64 ab = m_f.nowMs();
    QVERIFY(m_f.waitForPolls(16));
    const QList<MachineSimulator::LogEntry> log = m_f.sim->log();
    QList<qint64> syn;    // SYN times
    QList<qint64> pausen; // from the answer to a SYN to the program's next byte
    qint64 antwort = -1;
    bool synOffen = false;
    for (const MachineSimulator::LogEntry& e : log) {
        if (e.usec / 1000 < ab)
            continue;
        if (e.fromProgram) {
            if (antwort >= 0)
                pausen << (e.usec - antwort) / 1000;
            antwort = -1;
            synOffen = e.bytes.contains(SYN);
            if (synOffen)
                syn << e.usec;
        } else if (synOffen) {
            antwort = e.usec;
            synOffen = false;
        }
    }
    QVERIFY(syn.size() >= 16);
    QVERIFY2(*std::min_element(pausen.begin(), pausen.end()) >= 45,
             qPrintable(m_f.sim->logText().right(2000)));
    QList<qint64> abstaende;
    for (qsizetype i = 1; i < syn.size(); ++i)
        abstaende << syn[i] - syn[i - 1];
    std::sort(abstaende.begin(), abstaende.end());
    const double proSekunde = 1e6 / double(abstaende[abstaende.size() / 2]);
    QVERIFY2(proSekunde >= 10 && proSekunde <= 25, qPrintable(QString::number(proSekunde)));
}

void TestRikaCom::frame() {
    const QByteArray rahmen =
        buildRikaFrame({frameShot(98, 1234, 10, -20), frameShot(104, -1, 0, 0)});
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() == 1; }));
    const QString text = m_f.events.first().mid(2);
    QCOMPARE(text, QString::fromLatin1(rahmen).replace('\r', ';'));
    QCOMPARE(machines::readRikaFrame(text).size(), 2);
    QVERIFY(m_f.waitFor([&] { return m_f.sim->taken() == 1; }));
    // The frame is taken with 0x0C before the next SYN.
    const QList<MachineSimulator::LogEntry> log = m_f.sim->log();
    qsizetype i = 0;
    while (i < log.size() && !(!log[i].fromProgram && log[i].bytes.contains(rahmen)))
        ++i;
    QVERIFY(i + 1 < log.size());
    QVERIFY(log[i + 1].fromProgram);
    QCOMPARE(log[i + 1].bytes.at(0), FF);
    QVERIFY(m_f.waitForPolls(3));
    QCOMPARE(m_f.events.size(), 1);
}

void TestRikaCom::closeInTheMiddleOfAFrame() {
    // A machine silent inside a frame is waited for 10 s: only the stop ends it sooner.
    TRikaCom::Timings().silenceMs = 10000;
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.closeInsideFrame(buildRikaFrame({frameShot(98, 1234, 10, -20)}), "RIKA", END, FF);
}

// The machine breaks a frame off and sends it again at once from its start
// byte: the whole frame is handed on and taken, once, and nothing is reported.
void TestRikaCom::frameBrokenOffAndSentAgain() {
    const QByteArray rahmen = buildRikaFrame(
        {frameShot(100, 550, 10, 20), frameShot(91, 660, 30, 40), frameShot(92, 770, 50, 60)});
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.sim->breakOffNextFrame(40);
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.sim->taken() == 1; }));
    QVERIFY(m_f.waitForPolls(3));
    QCOMPARE(m_f.events, QStringList{"D:" + QString::fromLatin1(rahmen).replace('\r', ';')});
    QCOMPARE(m_f.sim->fromProgram().count(FF), 1);
}

// A frame garbled on the line (a ring no shot has) that the machine repeats at
// every poll: never handed on, never taken; reported once when it keeps coming
// garbled, as a disturbed transmission, and the port stays open.
void TestRikaCom::garbledFrameToldOnce_data() {
    QTest::addColumn<QByteArray>("rahmen");
    // How often the machine sends it: an overlong frame is sent once, as its
    // bytes would fill the line faster than a test ends it.
    QTest::addColumn<int>("sendungen");
    QTest::addColumn<QStringList>("gemeldet");
    QByteArray ring = buildRikaFrame({frameShot(91, 660, 30, 40)});
    ring.replace(32, 3, "340");
    // Three garbled in a row: the transmission is disturbed.
    QTest::newRow("Ring über 10.9") << ring << 4 << QStringList{"F:1"};
    // Once: a working line garbles a frame now and then.
    QTest::newRow("länger als jede Anzahl")
        << QByteArray(machines::kRikaMaxFrame + 10, 'x') << 1 << QStringList{};
}

void TestRikaCom::garbledFrameToldOnce() {
    QFETCH(QByteArray, rahmen);
    QFETCH(int, sendungen);
    QFETCH(QStringList, gemeldet);
    m_f.sim->setRepeatUntaken(sendungen > 1);
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.sim->queueFrame(rahmen);
    QVERIFY(m_f.waitFor([&] { return m_f.sim->framesSent() >= sendungen; }));
    QVERIFY(m_f.waitForPolls(2));
    QCOMPARE(m_f.events, gemeldet);
    QVERIFY(!m_f.sim->fromProgram().contains(FF));
    QCOMPARE(m_f.sim->taken(), 0);
    QVERIFY(m_f.com->Connected());
}

void TestRikaCom::strayBytesBehindAFrame_data() {
    QTest::addColumn<int>("bytes");
    QTest::newRow("ein Byte") << 1;
    QTest::newRow("fünf Rauschbytes") << 5;
}

void TestRikaCom::strayBytesBehindAFrame() {
    QFETCH(int, bytes);
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.strayBytesBetween(buildRikaFrame({frameShot(80, 1234, 10, -20)}),
                          buildRikaFrame({frameShot(90, 2345, 30, 40)}), bytes, FF);
}

void TestRikaCom::frameWithoutItsTrailer() {
    // The machine's own silence limit: a frame waited for that long would be seen late.
    TRikaCom::Timings().silenceMs = RikaTimings{}.silenceMs;
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->commands().size() == 5; }));
    m_f.frameWithoutTrailer(buildRikaFrame({frameShot(80, 1234, 10, -20)}), FF);
}

void TestRikaCom::noAnswerToStart() {
    TRikaCom::Timings().silenceMs = 400;
    m_f.sim->setSilent(true);
    QVERIFY(m_f.com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_f.events.value(0), QStringLiteral("F:0"), m_f.kWaitMs);
    // It goes on trying, and reports each silence.
    QVERIFY(m_f.waitFor([&] { return m_f.events.size() >= 2; }));
    QCOMPARE(m_f.events.count(QStringLiteral("F:0")), m_f.events.size());
}

void TestRikaCom::machineFallsSilent() {
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > 10; }));
    QCOMPARE(m_f.events, QStringList());
    m_f.sim->setSilent(true);
    QTRY_COMPARE_WITH_TIMEOUT(m_f.events.value(0), QStringLiteral("F:0"), m_f.kWaitMs);
    m_f.sim->setSilent(false);
    const int polls = m_f.sim->polls();
    QVERIFY(m_f.waitFor([&] { return m_f.sim->polls() > polls + 10; })); // polling goes on
}

void TestRikaCom::test() {
    QString antwort;
    QVERIFY(m_f.com->Test(antwort));
    QCOMPARE(antwort, QStringLiteral("123"));
    QVERIFY(m_f.waitFor([&] { return m_f.sim->fromProgram().endsWith(END); }));
    QCOMPARE(m_f.sim->fromProgram(), QByteArray() + START + SYN + END);
    QVERIFY(!m_f.com->Connected());
    // A machine without a version text answers SYN all the same.
    m_f.sim->setVersion({});
    QVERIFY(m_f.com->Test(antwort));
    QCOMPARE(antwort, QString());
}

void TestRikaCom::testWithoutMachine() {
    // The probe waits its own short times, never the 10 s of silence.
    TRikaCom::Timings().silenceMs = 10000;
    m_f.sim->setSilent(true);
    QString antwort = "alt";
    const qint64 vorher = m_f.nowMs();
    QVERIFY(!m_f.com->Test(antwort));
    QCOMPARE(antwort, QString());
    QVERIFY2(m_f.nowMs() - vorher < 5000, qPrintable(QString::number(m_f.nowMs() - vorher)));
    QCOMPARE(m_f.events, QStringList());
}

void TestRikaCom::testOnWorker() {
    QString antwort;
    QVERIFY(m_f.com->TestOnWorker(antwort));
    QCOMPARE(antwort, QStringLiteral("123"));
    QVERIFY(!m_f.com->TestRunning());
    m_f.sim->setSilent(true);
    QVERIFY(!m_f.com->TestOnWorker(antwort));
    // While its own port is open the component probes nothing.
    m_f.sim->setSilent(false);
    QVERIFY(m_f.com->SetConnected(true));
    QVERIFY(!m_f.com->StartTest());
    QVERIFY(!m_f.com->Test(antwort));
}

void TestRikaCom::openFails() {
    m_f.com->SetPort(QStringLiteral("/nonexistent/tty"));
    QVERIFY(!m_f.com->SetConnected(true));
    QVERIFY(!m_f.com->OpenError().isEmpty());
    QVERIFY(!m_f.com->Connected());
    QString antwort;
    QVERIFY(!m_f.com->TestOnWorker(antwort));
    QVERIFY(!m_f.com->OpenError().isEmpty());
}

QTEST_GUILESS_MAIN(TestRikaCom)
#include "tst_RikaCom.moc"
