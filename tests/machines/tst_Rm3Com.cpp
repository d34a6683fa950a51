// The older RM component against a line of text on a pseudo-terminal, with a
// fake DSR line (a pseudo-terminal has none).
#include "MachineSimulator.h"
#include "machines/Rm3Com.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>

namespace {
constexpr int kCom = 15;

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

private:
    std::unique_ptr<LineMachine> m_line;
    std::unique_ptr<TRm3Com> m_com;
    std::atomic<int> m_dsr{1}; // 0 off, 1 on
    QStringList m_ereignisse;
};

void TestRm3Com::init() {
    TRm3Com::Timings() = Rm3Timings{5, 300, 10, 10};
    m_dsr = 1;
    TRm3Com::setDsrSourceForTests([this]() -> std::optional<bool> { return m_dsr.load() == 1; });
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
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("555\r"));
    m_com->SetInitString("131501121");
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("555\r131501121\r"));
    m_com->SetConnected(false);
    m_line->clearLog();
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("131501121\r"));
}

void TestRm3Com::linesAndEnd() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("131501121\r"));
    m_line->send(QByteArray("9.8;12", 6));
    m_line->send(QByteArray("\0;3\r\rENDE\r", 11));
    QTRY_COMPARE(m_ereignisse, (QStringList{"D:9.8;12;3", "D:", "D:ENDE"}));
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("131501121\r131501121\r"));
}

void TestRm3Com::endWaitsForDsr() {
    QVERIFY(m_com->SetConnected(true));
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("131501121\r"));
    m_dsr = 0;
    QElapsedTimer uhr;
    uhr.start();
    m_line->send("ENDE\r");
    QTRY_COMPARE(m_line->fromProgram(), QByteArray("131501121\r131501121\r"));
    QVERIFY2(uhr.elapsed() >= 90, qPrintable(QString::number(uhr.elapsed())));
    QTRY_COMPARE(m_ereignisse.value(0), QStringLiteral("D:ENDE"));
}

void TestRm3Com::dsrWatcher() {
    QVERIFY(m_com->SetConnected(true));
    QTest::qWait(50);
    // Off for less than the watchdog's time: nothing.
    m_dsr = 0;
    QTest::qWait(150);
    m_dsr = 1;
    QTest::qWait(400);
    QCOMPARE(m_ereignisse, QStringList());
    // Off for longer: one error, and no second one while it stays off.
    m_dsr = 0;
    QTRY_COMPARE(m_ereignisse, QStringList{"F:1"});
    QTest::qWait(500);
    QCOMPARE(m_ereignisse, QStringList{"F:1"});
    // On and off again starts a new watch.
    m_dsr = 1;
    QTest::qWait(50);
    m_dsr = 0;
    QTRY_COMPARE(m_ereignisse, (QStringList{"F:1", "F:1"}));
    // Closed: DSR changes are not watched.
    m_com->SetConnected(false);
    m_dsr = 1;
    QTest::qWait(50);
    m_dsr = 0;
    QTest::qWait(500);
    QCOMPARE(m_ereignisse.size(), 2);
}

QTEST_GUILESS_MAIN(TestRm3Com)
#include "tst_Rm3Com.moc"
