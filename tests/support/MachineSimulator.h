#pragma once
// The machine's side of a serial line, for tests and by hand: a pseudo-terminal
// pair whose one end the program opens as its port, a thread that reads the
// other end and hands the bytes to the protocol of one machine family, a queue
// of timed replies, and a log of every byte in both directions.
//
// A protocol derives from it, overrides onBytes() (and onTick() for its own
// timers) and answers with write() or writeAfter(). Both run in the simulator's
// thread with mutex() held; public methods of a protocol lock mutex() too.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>
#include <thread>

class MachineSimulator {
public:
    struct LogEntry {
        qint64 usec;      // since the simulator started
        bool fromProgram; // direction
        QByteArray bytes;
    };

    MachineSimulator();
    virtual ~MachineSimulator(); // a protocol's destructor calls stopThread() first
    MachineSimulator(const MachineSimulator&) = delete;
    MachineSimulator& operator=(const MachineSimulator&) = delete;

    bool ok() const { return !m_portPath.isEmpty(); }
    // The device the program opens (point a COM number at it with the port layer's test hook).
    QString portPath() const { return m_portPath; }

    QList<LogEntry> log() const;
    qint64 elapsedUsec() const { return m_clock.nsecsElapsed() / 1000; } // the log's clock
    QByteArray fromProgram() const; // every byte the program sent, in order
    QByteArray toProgram() const;   // every byte sent to the program
    // Bytes sent to the program that it has not read from the line yet.
    int unreadByProgram() const;
    // The log as lines "  12.345 > ENQ" (">" from the program), control bytes named.
    QString logText() const;
    void clearLog();
    // The machine's end of the line goes away (a cable pulled): nothing is read
    // or written from then on, and the program's reads of the line fail.
    void closeLine();

    // Readable form of bytes: control bytes as <ENQ>, <CR>, <0x1F>.
    static QString readable(const QByteArray& bytes);

protected:
    // Starts the thread; a protocol calls it at the end of its constructor.
    void startThread();
    void stopThread();

    virtual void onBytes(const QByteArray& bytes) = 0;
    virtual void onTick() {}

    void write(const QByteArray& bytes);              // now
    void writeAfter(int ms, const QByteArray& bytes); // after ms, behind what waits already
    bool repliesPending() const { return !m_scheduled.isEmpty(); }
    qint64 nowMs() const { return m_clock.elapsed(); }
    QMutex& mutex() const { return m_mutex; }

private:
    void loop();
    void logBytes(bool fromProgram, const QByteArray& bytes);

    std::atomic<int> m_master{-1};
    int m_keeper = -1; // keeps the line set up while the program has it closed
    QString m_portPath;
    QElapsedTimer m_clock;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_closeLine{false};

    mutable QMutex m_mutex;
    struct Scheduled {
        qint64 dueMs;
        QByteArray bytes;
    };
    QList<Scheduled> m_scheduled;

    mutable QMutex m_logMutex;
    QList<LogEntry> m_log;
};
