#include "MachineSimulator.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// The serial library of the port layer locks a line with a file "LCK..<name>" in
// the first usable of these folders and removes it only after it has closed the
// line. A neighbouring test that has just let go of its pseudo-terminal may so
// still hold the lock of the number this simulator is handed next, and the
// program's port would refuse to open.
bool lockedByAnother(const char* device) {
    QString name = QString::fromLocal8Bit(device);
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList folders = {"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                           "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};
    folders << QDir::tempPath();
    return std::any_of(folders.begin(), folders.end(), [&](const QString& folder) {
        return QFileInfo::exists(folder + QStringLiteral("/LCK..") + name);
    });
}

} // namespace

MachineSimulator::MachineSimulator() {
    m_clock.start();
    // A number still locked by a neighbour is held open (so that it is not handed
    // out again) until a free one is found.
    std::vector<int> passedOver;
    for (int attempt = 0; attempt < 32 && m_master < 0; ++attempt) {
        const int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0)
            break;
        const char* name =
            grantpt(master) == 0 && unlockpt(master) == 0 ? ptsname(master) : nullptr;
        if (!name) {
            ::close(master);
            break;
        }
        if (lockedByAnother(name))
            passedOver.push_back(master);
        else
            m_master = master;
    }
    for (const int fd : passedOver)
        ::close(fd);
    if (m_master < 0)
        return;
    const char* name = ptsname(m_master);
    m_keeper = ::open(name, O_RDWR | O_NOCTTY);
    if (m_keeper < 0)
        return;
    termios raw{};
    tcgetattr(m_keeper, &raw);
    cfmakeraw(&raw);
    tcsetattr(m_keeper, TCSANOW, &raw);
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_portPath = QString::fromLocal8Bit(name);
}

MachineSimulator::~MachineSimulator() {
    stopThread();
    if (m_keeper >= 0)
        ::close(m_keeper);
    if (m_master >= 0)
        ::close(m_master);
}

void MachineSimulator::startThread() {
    if (m_master >= 0 && !m_thread.joinable())
        m_thread = std::thread([this] { loop(); });
}

void MachineSimulator::stopThread() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void MachineSimulator::loop() {
    char buffer[4096];
    while (!m_stop) {
        pollfd p{m_master, POLLIN, 0};
        const int ready = poll(&p, 1, 1);
        QByteArray got;
        if (ready > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n > 0)
                got = QByteArray(buffer, n);
        }
        QMutexLocker lock(&m_mutex);
        if (m_closeLine && m_master >= 0) {
            ::close(m_master.exchange(-1));
            m_scheduled.clear();
            continue;
        }
        if (!got.isEmpty()) {
            logBytes(true, got);
            onBytes(got);
        }
        onTick();
        const qint64 now = nowMs();
        while (!m_scheduled.isEmpty() && m_scheduled.first().dueMs <= now)
            write(m_scheduled.takeFirst().bytes);
    }
}

void MachineSimulator::write(const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (errno == EAGAIN) {
            usleep(1000);
        } else {
            break;
        }
    }
    logBytes(false, bytes.left(done));
}

void MachineSimulator::writeAfter(int ms, const QByteArray& bytes) {
    // One line: nothing overtakes what is already waiting to go out.
    qint64 due = nowMs() + ms;
    if (!m_scheduled.isEmpty())
        due = std::max(due, m_scheduled.last().dueMs);
    m_scheduled.append({due, bytes});
}

void MachineSimulator::logBytes(bool fromProgram, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    QMutexLocker lock(&m_logMutex);
    m_log.append({m_clock.nsecsElapsed() / 1000, fromProgram, bytes});
}

QList<MachineSimulator::LogEntry> MachineSimulator::log() const {
    QMutexLocker lock(&m_logMutex);
    return m_log;
}

QByteArray MachineSimulator::fromProgram() const {
    QByteArray all;
    for (const LogEntry& e : log())
        if (e.fromProgram)
            all += e.bytes;
    return all;
}

QByteArray MachineSimulator::toProgram() const {
    QByteArray all;
    for (const LogEntry& e : log())
        if (!e.fromProgram)
            all += e.bytes;
    return all;
}

int MachineSimulator::unreadByProgram() const {
    // The line's input queue on the program's side, which the keeper shares.
    // What the machine wrote reaches that queue through the kernel's buffer work
    // a moment later (on a loaded machine, milliseconds): asking poll() first
    // runs that work, so bytes still on their way count as unread.
    pollfd p{m_keeper, POLLIN, 0};
    poll(&p, 1, 0);
    int n = 0;
    if (m_keeper < 0 || ioctl(m_keeper, FIONREAD, &n) != 0)
        return -1;
    return n;
}

void MachineSimulator::closeLine() {
    // The simulator's thread closes it, between two of its reads: the number
    // of a descriptor closed under a read could already name another file.
    m_closeLine = true;
    while (m_master.load() >= 0 && m_thread.joinable())
        usleep(1000);
}

void MachineSimulator::clearLog() {
    QMutexLocker lock(&m_logMutex);
    m_log.clear();
}

QString MachineSimulator::readable(const QByteArray& bytes) {
    static const char* const names[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                          "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                          "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                          "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    QString out;
    for (char c : bytes) {
        const auto u = uchar(c);
        if (u < 32)
            out += QStringLiteral("<%1>").arg(QLatin1String(names[u]));
        else if (u >= 0x7F)
            out += QStringLiteral("<0x%1>").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

QString MachineSimulator::logText() const {
    QString out;
    for (const LogEntry& e : log()) {
        out += QStringLiteral("%1 %2 %3\n")
                   .arg(double(e.usec) / 1000.0, 10, 'f', 3)
                   .arg(e.fromProgram ? QLatin1Char('>') : QLatin1Char('<'))
                   .arg(readable(e.bytes));
    }
    return out;
}
