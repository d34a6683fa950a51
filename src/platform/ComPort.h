#pragma once
// The serial port as the machine components need it: 8N1, no flow control,
// DTR and RTS on where the line has them. One ComPort is used by one thread
// only (the machine component's worker), from open to close: it is not a
// QObject the window thread could reach.
#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

class QSerialPort;

namespace platform {

// The device behind a port name: "COMn" goes through the fixed table (Linux:
// COM1-8 /dev/ttyS0-7, COM9-16 /dev/ttyUSB0-7, COM17-24 /dev/ttyACM0-7; Windows:
// the name itself) unless a test pointed that number elsewhere, or the
// environment variable QUENDO_COMn names a device (a simulated machine run by
// hand). Any other name is taken as a device path as it stands.
QString comPortDevice(const QString& portName);

// The COM number of a port name ("COM12" -> 12), 0 when it is none.
int comPortNumber(const QString& portName);

struct ComPortEntry {
    int number = 0;      // COM number
    QString name;        // "COM9"
    QString displayText; // "COM9 (ttyUSB0)" on Linux, "COM9" on Windows
};
// The ports present on this computer that have a COM number, in number order.
QList<ComPortEntry> comPortList();

// Test hook: COM `number` means `devicePath` (an empty path removes the entry).
void setComPortDeviceForTests(int number, const QString& devicePath);
void clearComPortDevicesForTests();

class ComPort {
public:
    ComPort();
    ~ComPort(); // closes
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    // Opens `portName` (see comPortDevice) with `baudRate`, 8N1, no flow control.
    // False with errorText() set when the port cannot be opened or set up.
    bool open(const QString& portName, qint32 baudRate);
    void close();
    bool isOpen() const;
    QString errorText() const { return m_errorText; }

    qint64 inputCount();                 // bytes waiting to be read
    QByteArray read(qint64 maxBytes);    // at most maxBytes of what is waiting
    bool write(const QByteArray& bytes); // true when every byte went out
    void clearInput();                   // drops what is waiting, here and in the driver
    // The DSR line; nothing where the line has none (a pseudo-terminal).
    std::optional<bool> dataSetReady();

    // True as soon as input is waiting; false when `ms` passed or `interrupt`
    // (when given) became true.
    bool waitForInput(int ms, const std::atomic<bool>* interrupt = nullptr);

    // True once reading the line failed: the device went away (an adapter
    // pulled out, the far end of a pseudo-terminal closed) and every read fails
    // at once from then on. A line on which nothing comes is not lost.
    bool lineLost() const { return m_lineLost; }

private:
    void noteReadError(); // sets m_lineLost when the port reports a failed read

    std::unique_ptr<QSerialPort> m_port;
    QString m_errorText;
    bool m_lineLost = false;
};

} // namespace platform
