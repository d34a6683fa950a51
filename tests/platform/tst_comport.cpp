// The serial port layer: COM names to devices, and one port on a pseudo-terminal.
#include "DisagSimulator.h"
#include "platform/ComPort.h"

#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <thread>

using namespace platform;

// Upper bound of every wait for the line: each ends as soon as its bytes are
// there, and a loaded machine may hand them over seconds late.
constexpr int kWarteMs = 20000;

class TestComPort : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        clearComPortDevicesForTests();
        qunsetenv("QUENDO_COM3");
    }
    void device_data();
    void device();
    void redirection();
    void openFails();
    void readWrite();
    void waiting();
    void lineLost();
};

void TestComPort::device_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("linux");
    QTest::newRow("COM1") << "COM1" << 1 << "/dev/ttyS0";
    QTest::newRow("COM8") << "COM8" << 8 << "/dev/ttyS7";
    QTest::newRow("COM9") << "COM9" << 9 << "/dev/ttyUSB0";
    QTest::newRow("COM16") << "COM16" << 16 << "/dev/ttyUSB7";
    QTest::newRow("COM17") << "COM17" << 17 << "/dev/ttyACM0";
    QTest::newRow("COM24") << "COM24" << 24 << "/dev/ttyACM7";
    QTest::newRow("COM25") << "COM25" << 25 << "";
    QTest::newRow("COM0") << "COM0" << 0 << "COM0";
    QTest::newRow("Gerätepfad") << "/dev/pts/3" << 0 << "/dev/pts/3";
}

void TestComPort::device() {
    QFETCH(QString, name);
    QFETCH(int, nummer);
    QFETCH(QString, linux);
    QCOMPARE(comPortNumber(name), nummer);
#ifdef Q_OS_WIN
    QCOMPARE(comPortDevice(name), name);
#else
    QCOMPARE(comPortDevice(name), linux);
#endif
}

void TestComPort::redirection() {
    setComPortDeviceForTests(3, "/dev/pts/9");
    qputenv("QUENDO_COM3", "/dev/pts/8");
    QCOMPARE(comPortDevice("COM3"), QStringLiteral("/dev/pts/9")); // the test hook first
    setComPortDeviceForTests(3, "");
    QCOMPARE(comPortDevice("COM3"), QStringLiteral("/dev/pts/8"));
    qunsetenv("QUENDO_COM3");
#ifndef Q_OS_WIN
    QCOMPARE(comPortDevice("COM3"), QStringLiteral("/dev/ttyS2")); // the table again
#endif
    setComPortDeviceForTests(21, "/dev/pts/7");
    bool gelistet = false;
    for (const ComPortEntry& e : comPortList())
        gelistet |= e.number == 21 && e.name == "COM21" && e.displayText.startsWith("COM21 (");
    QVERIFY(gelistet);
}

void TestComPort::openFails() {
    setComPortDeviceForTests(3, "/dev/quendo-gibt-es-nicht");
    ComPort port;
    QVERIFY(!port.open("COM3", 38400));
    QVERIFY(!port.isOpen());
    QVERIFY2(port.errorText().contains("COM3"), qPrintable(port.errorText()));
    QVERIFY(!port.open("COM25", 38400));
    QVERIFY(!port.errorText().isEmpty());
}

void TestComPort::readWrite() {
    DisagSimulator sim; // only its line is used here
    sim.setStxBeiEnq(0);
    QVERIFY(sim.ok());
    setComPortDeviceForTests(3, sim.portPath());
    ComPort port;
    QVERIFY2(port.open("COM3", 38400), qPrintable(port.errorText())); // no modem lines: no error
    QVERIFY(port.write(QByteArray("\x05", 1)));
    QTRY_COMPARE_WITH_TIMEOUT(sim.fromProgram(), QByteArray("\x05", 1), kWarteMs);

    sim.sendeRoh("abc\r");
    QVERIFY(port.waitForInput(kWarteMs));
    QTRY_COMPARE_WITH_TIMEOUT(port.inputCount(), 4, kWarteMs);
    QCOMPARE(port.read(2), QByteArray("ab"));
    port.clearInput();
    QCOMPARE(port.inputCount(), 0);
    sim.sendeRoh("xy");
    QVERIFY(port.waitForInput(kWarteMs));
    QTRY_COMPARE_WITH_TIMEOUT(port.inputCount(), 2, kWarteMs);
    QCOMPARE(port.read(10), QByteArray("xy"));
    port.close();
    QVERIFY(!port.isOpen());
    QVERIFY(!port.write("x"));
}

void TestComPort::waiting() {
    DisagSimulator sim;
    QVERIFY(sim.ok());
    setComPortDeviceForTests(3, sim.portPath());
    ComPort port;
    QVERIFY2(port.open("COM3", 38400), qPrintable(port.errorText()));
    QElapsedTimer uhr;
    uhr.start();
    QVERIFY(!port.waitForInput(100));
    QVERIFY(uhr.elapsed() >= 95);

    // A stop request ends the wait long before its time, however late a loaded
    // machine lets the two threads run: only the stop can end it within the bound.
    std::atomic<bool> stop{false};
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stop = true;
    });
    uhr.restart();
    QVERIFY(!port.waitForInput(3 * kWarteMs, &stop));
    t.join();
    QVERIFY(uhr.elapsed() < kWarteMs);
}

// A quiet line is not lost; one whose far end went away is, and stays so
// until the port is opened again.
void TestComPort::lineLost() {
    DisagSimulator sim;
    QVERIFY(sim.ok());
    setComPortDeviceForTests(3, sim.portPath());
    ComPort port;
    QVERIFY(port.open("COM3", 38400));
    QVERIFY(!port.waitForInput(200));
    QCOMPARE(port.inputCount(), 0);
    QVERIFY(!port.lineLost());
    sim.closeLine();
    QVERIFY(!port.waitForInput(200));
    QVERIFY(port.lineLost());
    QCOMPARE(port.inputCount(), 0);
    QVERIFY(port.lineLost());
}

QTEST_GUILESS_MAIN(TestComPort)
#include "tst_comport.moc"
