// The older RM component against a line of text on a pseudo-terminal, with a
// fake DSR line (a pseudo-terminal has none).
#include "MachineSimulator.h"
#include "machines/Rm3Com.h"
#include "platform/ComPort.h"

#include <QtTest>
#include <atomic>

namespace {
constexpr int kCom = 15;
// The upper bound of every wait for the line: generous, for a loaded machine.
constexpr int kWarteMs = 20000;

// The machine's end: records what the program writes, sends lines on request.
class LineMachine : public MachineSimulator {
public:
    LineMachine() { startThread(); }
    ~LineMachine() override { stopThread(); }
    void send(const QByteArray& bytes) {
        QMutexLocker lock(&mutex());
        write(bytes);
    }

protected:
    void onBytes(const QByteArray&) override {}
};
} // namespace

class TestRm3Com : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void initStringOnOpenAndSet();
    void linesAndEnd();
    void endWaitsForDsr();
    void dsrWatcher();
    void failedDsrReadKeepsTheState();

private:
    std::unique_ptr<LineMachine> m_line;
    std::unique_ptr<TRm3Com> m_com;
    std::atomic<int> m_dsr{1};   // 0 off, 1 on, 2 the line cannot be read
    std::atomic<int> m_looks{0}; // how often the worker looked at DSR
    // The worker has looked at DSR a few times since now.
    bool waitForLooks() {
        const int target = m_looks.load() + 3;
        return QTest::qWaitFor([&] { return m_looks.load() >= target; }, kWarteMs);
    }
    QStringList m_ereignisse;
};

void TestRm3Com::init() {
    // The watchdog short, with room for a loaded machine between two looks.
    TRm3Com::Timings() = Rm3Timings{5, 600, 10, 10};
    m_dsr = 1;
    TRm3Com::setDsrSourceForTests([this]() -> std::optional<bool> {
        ++m_looks;
        const int dsr = m_dsr.load();
        if (dsr == 2)
            return std::nullopt;
        return dsr == 1;
    });
    m_line = std::make_unique<LineMachine>();
    QVERIFY(m_line->ok());
    platform::setComPortDeviceForTests(kCom, m_line->portPath());
    m_com = std::make_unique<TRm3Com>();
    m_com->SetPort(QStringLiteral("COM%1").arg(kCom));
    m_ereignisse.clear();
    connect(m_com.get(), &TRm3Com::OnData, this,
            [this](const QString& t) { m_ereignisse << "D:" + t; });
    connect(m_com.get(), &TRm3Com::OnError, this,
            [this](int code) { m_ereignisse << "F:" + QString::number(code); });
}

void TestRm3Com::cleanup() {
    m_com.reset();
    m_line.reset();
    TRm3Com::setDsrSourceForTests(nullptr);
    platform::clearComPortDevicesForTests();
    TRm3Com::Timings() = Rm3Timings{};
}

void TestRm3Com::initStringOnOpenAndSet() {
    QCOMPARE(m_com->Einstellstring(), QStringLiteral("131501121"));
    m_com->SetInitString("555"); // closed: stored only
    QTest::qWait(50);
    QCOMPARE(m_line->fromProgram(), QByteArray());
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("555\r"), kWarteMs);
    m_com->SetInitString("131501121");
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("555\r131501121\r"), kWarteMs);
    m_com->SetConnected(false);
    m_line->clearLog();
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("131501121\r"), kWarteMs);
}

void TestRm3Com::linesAndEnd() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("131501121\r"), kWarteMs);
    m_line->send(QByteArray("9.8;12", 6));
    m_line->send(QByteArray("\0;3\r\rENDE\r", 11));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, (QStringList{"D:9.8;12;3", "D:", "D:ENDE"}), kWarteMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("131501121\r131501121\r"),
                              kWarteMs);
}

void TestRm3Com::endWaitsForDsr() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("131501121\r"), kWarteMs);
    m_dsr = 0;
    m_line->send("ENDE\r");
    QTRY_COMPARE_WITH_TIMEOUT(m_line->fromProgram(), QByteArray("131501121\r131501121\r"),
                              kWarteMs);
    // Ten looks at DSR, 10 ms apart, on the line's clock.
    qint64 ende = -1;
    for (const MachineSimulator::LogEntry& e : m_line->log())
        if (!e.fromProgram)
            ende = e.usec;
    const qint64 antwort = m_line->log().last().usec;
    QVERIFY(ende >= 0 && m_line->log().last().fromProgram);
    QVERIFY2(antwort - ende >= 90000, qPrintable(m_line->logText()));
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse.value(0), QStringLiteral("D:ENDE"), kWarteMs);
}

void TestRm3Com::dsrWatcher() {
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(waitForLooks());
    // Off for a few looks only, far less than the watchdog's time: nothing.
    m_dsr = 0;
    QVERIFY(waitForLooks());
    m_dsr = 1;
    QVERIFY(waitForLooks());
    QTest::qWait(2 * TRm3Com::Timings().watchdogMs);
    QCOMPARE(m_ereignisse, QStringList());
    // Off for longer: one error, and no second one while it stays off.
    m_dsr = 0;
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"F:1"}, kWarteMs);
    QTest::qWait(2 * TRm3Com::Timings().watchdogMs);
    QCOMPARE(m_ereignisse, QStringList{"F:1"});
    // On and off again starts a new watch.
    m_dsr = 1;
    QVERIFY(waitForLooks());
    m_dsr = 0;
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, (QStringList{"F:1", "F:1"}), kWarteMs);
    // Closed: DSR changes are not watched.
    m_com->SetConnected(false);
    m_dsr = 1;
    QTest::qWait(50);
    m_dsr = 0;
    QTest::qWait(2 * TRm3Com::Timings().watchdogMs);
    QCOMPARE(m_ereignisse.size(), 2);
}

void TestRm3Com::failedDsrReadKeepsTheState() {
    // DSR stays off, and a look at the line fails in between: that is no
    // change, so the one error is not followed by a second.
    QVERIFY(m_com->SetConnected(true));
    QVERIFY(waitForLooks());
    m_dsr = 0;
    QTRY_COMPARE_WITH_TIMEOUT(m_ereignisse, QStringList{"F:1"}, kWarteMs);
    m_dsr = 2;
    QVERIFY(waitForLooks());
    m_dsr = 0;
    QVERIFY(waitForLooks());
    // Three times the watchdog's time: a new watch would have fired.
    QTest::qWait(3 * TRm3Com::Timings().watchdogMs);
    QCOMPARE(m_ereignisse, QStringList{"F:1"});
}

QTEST_GUILESS_MAIN(TestRm3Com)
#include "tst_Rm3Com.moc"
