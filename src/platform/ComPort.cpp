/*
 * Resolves COM names to devices: a test override first, then an environment variable, then a fixed
 * device table. It also lists the present ports by COM number and wraps a QSerialPort for blocking
 * use without an event loop. The override map, guarded by one mutex, is shared by resolution and
 * listing. A successful open clears the lost-line flag; failed reads and waits set it, and it
 * stays set until the next successful open.
 */
#include "platform/ComPort.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QThread>
#include <algorithm>

namespace platform {

namespace {

QMutex g_overrideMutex;
// Filled and emptied only through setComPortDeviceForTests and clearComPortDevicesForTests.
QMap<int, QString> g_overrides; // COM number -> device path

#ifndef Q_OS_WIN
struct DeviceRange {
    int firstNumber;
    const char* prefix;
};
// COMn for n in [firstNumber, firstNumber + 8) is prefix + (n - firstNumber).
constexpr DeviceRange kRanges[] = {{1, "ttyS"}, {9, "ttyUSB"}, {17, "ttyACM"}};
constexpr int kPerRange = 8;

// Example: 10 falls in the ttyUSB range 9..16 and gives /dev/ttyUSB1; 0 and 25 match no range and
// give "".
QString tableDevice(int number) {
    for (const auto& r : kRanges) {
        if (number >= r.firstNumber && number < r.firstNumber + kPerRange)
            return QStringLiteral("/dev/%1%2")
                .arg(QLatin1String(r.prefix))
                .arg(number - r.firstNumber);
    }
    return {};
}

// The inverse, on the bare name QSerialPortInfo gives: "ttyACM3" gives 17 + 3 = 20; "ttyS12" fails
// the index check and, matching no other prefix, gives 0.
int tableNumber(const QString& deviceName) {
    for (const auto& r : kRanges) {
        const QString prefix = QLatin1String(r.prefix);
        if (!deviceName.startsWith(prefix))
            continue;
        bool ok = false;
        const int index = deviceName.mid(prefix.size()).toInt(&ok);
        if (ok && index >= 0 && index < kPerRange)
            return r.firstNumber + index;
    }
    return 0;
}
#endif

QString overrideFor(int number) {
    QMutexLocker lock(&g_overrideMutex);
    return g_overrides.value(number);
}

} // namespace

// "com7" counts too; "COM", "COMx", "COM0" and "COM-1" all give 0.
int comPortNumber(const QString& portName) {
    if (!portName.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int n = portName.mid(3).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

QString comPortDevice(const QString& portName) {
    const int number = comPortNumber(portName);
    // A name that is no COM name is returned unchanged, so a device path opens directly; an empty
    // name stays empty and open reports it.
    if (number == 0)
        return portName;
    QString hooked = overrideFor(number);
    if (hooked.isEmpty()) // a simulated machine run by hand beside the program
        hooked = qEnvironmentVariable(qPrintable(QStringLiteral("QUENDO_COM%1").arg(number)));
    if (!hooked.isEmpty())
        return hooked;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(number);
#else
    // Numbers outside the table give "", which open reports as no such port.
    return tableDevice(number);
#endif
}

QList<ComPortEntry> comPortList() {
    // Keyed by number, so values() comes out in ascending order and a number seen twice keeps its
    // last entry.
    QMap<int, ComPortEntry> byNumber;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        const int number = comPortNumber(info.portName());
        if (number > 0)
            byNumber[number] = {number, info.portName(), info.portName()};
#else
        // Devices outside the table get no number and are not listed.
        const int number = tableNumber(info.portName());
        if (number > 0) {
            const QString name = QStringLiteral("COM%1").arg(number);
            byNumber[number] = {number, name, QStringLiteral("%1 (%2)").arg(name, info.portName())};
        }
#endif
    }
    {
        // Overrides come last, so they replace a present port of the same number and are listed
        // even when no such device is present.
        QMutexLocker lock(&g_overrideMutex);
        for (auto it = g_overrides.cbegin(); it != g_overrides.cend(); ++it) {
            const QString name = QStringLiteral("COM%1").arg(it.key());
            byNumber[it.key()] = {
                it.key(), name,
                QStringLiteral("%1 (%2)").arg(name, QFileInfo(it.value()).fileName())};
        }
    }
    return byNumber.values();
}

void setComPortDeviceForTests(int number, const QString& devicePath) {
    QMutexLocker lock(&g_overrideMutex);
    if (devicePath.isEmpty())
        g_overrides.remove(number);
    else
        g_overrides.insert(number, devicePath);
}

void clearComPortDevicesForTests() {
    QMutexLocker lock(&g_overrideMutex);
    g_overrides.clear();
}

ComPort::ComPort() = default;

ComPort::~ComPort() {
    close();
}

bool ComPort::open(const QString& portName, qint32 baudRate) {
    // Any earlier port is closed first, so a failed open leaves this ComPort closed.
    close();
    m_errorText.clear();
    const QString device = comPortDevice(portName);
    if (device.isEmpty()) {
        m_errorText = portName.isEmpty()
                          ? QStringLiteral("Keine Schnittstelle gewählt")
                          : QStringLiteral("%1: keine solche Schnittstelle").arg(portName);
        return false;
    }
    // The port reaches m_port only when fully set up; on any failure the unique_ptr destroys it.
    auto port = std::make_unique<QSerialPort>();
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite)) {
        m_errorText = QStringLiteral("%1 (%2): %3").arg(portName, device, port->errorString());
        return false;
    }
    // The chain stops at the first refused setting, so errorString describes that one.
    const bool lineSet = port->setBaudRate(baudRate) && port->setDataBits(QSerialPort::Data8) &&
                         port->setParity(QSerialPort::NoParity) &&
                         port->setStopBits(QSerialPort::OneStop) &&
                         port->setFlowControl(QSerialPort::NoFlowControl);
    if (!lineSet) {
        m_errorText = QStringLiteral("%1 (%2): %3").arg(portName, device, port->errorString());
        port->close();
        return false;
    }
    // A pseudo-terminal or a USB adapter without modem lines refuses these;
    // the machine works without them.
    port->setDataTerminalReady(true);
    port->setRequestToSend(true);
    // Clears errors left by refused modem lines, so dataSetReady and waitForInput do not mistake
    // them for read failures.
    port->clearError();
    m_port = std::move(port);
    m_lineLost = false;
    return true;
}

void ComPort::close() {
    if (m_port) {
        m_port->close();
        m_port.reset();
    }
}

bool ComPort::isOpen() const {
    return m_port && m_port->isOpen();
}

qint64 ComPort::inputCount() {
    if (!isOpen())
        return 0;
    // waitForReadyRead(0) pulls what the driver holds into QSerialPort's buffer without an event
    // loop; when it fails with a read or resource error, the line is marked lost.
    if (m_port->bytesAvailable() == 0 &&
        !m_port->waitForReadyRead(0)) // takes in what the driver holds
        noteReadError();
    return m_port->bytesAvailable();
}

QByteArray ComPort::read(qint64 maxBytes) {
    if (!isOpen() || maxBytes <= 0)
        return {};
    // Called first so driver data becomes readable and a lost line is noted.
    inputCount();
    return m_port->read(maxBytes);
}

bool ComPort::write(const QByteArray& bytes) {
    if (!isOpen())
        return false;
    // A write that queues only part of the bytes counts as failed.
    if (m_port->write(bytes) != bytes.size())
        return false;
    // The worker thread runs no event loop: push the bytes out here.
    QDeadlineTimer deadline(2000);
    while (m_port->bytesToWrite() > 0) {
        // All bytes get 2 s in total; if they are still pending by then, the result is false.
        if (deadline.hasExpired() || !m_port->waitForBytesWritten(int(deadline.remainingTime())))
            return m_port->bytesToWrite() == 0;
    }
    return true;
}

std::optional<bool> ComPort::dataSetReady() {
    if (!isOpen())
        return std::nullopt;
    const QSerialPort::PinoutSignals pins = m_port->pinoutSignals();
    // On a line without modem lines, pinoutSignals sets an error; it is cleared so later checks do
    // not see it.
    if (m_port->error() != QSerialPort::NoError) {
        m_port->clearError();
        return std::nullopt;
    }
    return pins.testFlag(QSerialPort::DataSetReadySignal);
}

void ComPort::noteReadError() {
    const QSerialPort::SerialPortError e = m_port->error();
    // Only read and resource errors mark the line lost; a timeout does not.
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError)
        m_lineLost = true;
}

void ComPort::clearInput() {
    if (isOpen())
        m_port->clear(QSerialPort::Input);
}

bool ComPort::waitForInput(int ms, const std::atomic<bool>* interrupt) {
    if (!isOpen())
        return false;
    // Short slices so that a stop request ends the wait quickly.
    constexpr int kSliceMs = 5;
    // A negative `ms` is taken as 0: one check, one zero-length wait, then the result.
    QDeadlineTimer deadline(std::max(ms, 0));
    for (;;) {
        if (m_port->bytesAvailable() > 0)
            return true;
        if (interrupt && interrupt->load())
            return false;
        const int slice = int(std::min<qint64>(kSliceMs, deadline.remainingTime()));
        QDeadlineTimer sliceEnd(slice);
        // New data: loop back so bytesAvailable confirms it before returning.
        if (m_port->waitForReadyRead(slice))
            continue;
        if (m_port->error() != QSerialPort::NoError &&
            m_port->error() != QSerialPort::TimeoutError) {
            // A line that went away answers at once: do not spin on it.
            noteReadError();
            m_port->clearError();
            // Sleeping out the rest of the slice keeps a failing line from spinning; each pass
            // still takes about 5 ms.
            QThread::msleep(quint64(std::max<qint64>(sliceEnd.remainingTime(), 0)));
        }
        // After the deadline, data that came in during the last slice still counts.
        if (deadline.hasExpired())
            return m_port->bytesAvailable() > 0;
    }
}

} // namespace platform
