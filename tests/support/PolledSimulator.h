#pragma once
// The machines that the program polls (Rika SAG 1, SAM 4000) on the far end
// of a pseudo-terminal: a queue of data frames that go out one per poll and
// stay in flight until the program takes them, answers given late (fixed or
// drawn at random), garbage in place of the "nothing to send" answer, silence,
// a frame cut off in the middle, a frame broken off and sent again at once,
// stray bytes behind a frame, and a frame repeated until it is taken.
//
// A frame in flight when a session ends (the program sends its end byte, or a
// start byte) goes out again in the next session, as the machine does with a
// frame nobody took.
#include "MachineSimulator.h"

#include <QList>
#include <deque>
#include <memory>
#include <random>

class PolledSimulator : public MachineSimulator {
public:
    struct Bytes {
        char sessionStart; // program: a session begins
        char sessionEnd;   // program: it ends
        char poll;         // program: anything to send?
        char taken;        // program: the frame in flight was taken
        char frameStart;   // machine: a frame follows
        char frameEnd;     // machine: the frame ends (trailer bytes follow)
        QByteArray trailer;
        char nothing; // machine: nothing to send
    };

    explicit PolledSimulator(const Bytes& bytes);
    ~PolledSimulator() override;

    // The frame as it goes over the line: start byte, text, end byte, trailer.
    QByteArray wire(const QByteArray& frame) const;

    // --- script
    void queueFrame(const QByteArray& frame);
    void queueFrames(const QList<QByteArray>& frames);
    // At the next poll: the start byte and the first half of the frame, then
    // nothing more of it; the session's end drops it.
    void queueHalfFrame(const QByteArray& frame);
    // The next frame goes out broken off: its start byte and its first
    // `characters` characters, then at once its start byte again and the whole frame.
    void breakOffNextFrame(int characters);
    // The next frame that goes out has `bytes` behind it (behind its trailer),
    // as noise on the line puts them there.
    void strayAfterNextFrame(const QByteArray& bytes);
    // The next `count` sendings of frames go out garbled (their shot count
    // no number), as a noisy line turns a byte; the repeats after them come whole.
    void garbleNextSendings(int count);
    // The next frame that goes out lacks the bytes after its end byte.
    void dropTrailerOfNextFrame();
    // `count` noise bytes (0x7F first), none of them a byte of the protocol.
    static QByteArray noise(int count);
    // A frame not taken goes out again at the next poll (not only in the next session).
    void setRepeatUntaken(bool repeat);
    void setSilent(bool silent); // no answer to anything
    void setDelayMs(int ms);     // every answer this late
    // Seeded: the share of polls answered late (1 to lateMs, drawn), and the
    // share of polls answered with a garbage byte (not ready), frames waiting or not.
    void setRandom(quint32 seed, double lateShare, int lateMs, double garbageShare);

    // --- what happened
    int polls() const;
    int sessions() const; // start bytes received
    int taken() const;    // frames taken
    int garbageSent() const;
    int framesSent() const;             // frames that went out, repeats included
    int pending() const;                // frames not yet taken (the one in flight included)
    QList<qint64> takenAfterMs() const; // per frame: from its last byte out to its taking

protected:
    void onBytes(const QByteArray& bytes) override;
    // The program began a session (not called while silent).
    virtual void onSessionStart() {}
    // A byte that is none of the common ones, such as a Rika command (not called while silent).
    virtual void onOtherByte(char) {}
    int answerDelay();

private:
    void endSession();
    QByteArray garbage();

    Bytes m_bytes;
    std::deque<QByteArray> m_frames;
    bool m_inFlight = false;
    qint64 m_inFlightSentMs = 0;
    QByteArray m_halfFrame;
    int m_breakOff = -1;
    QByteArray m_stray;
    int m_garble = 0;
    bool m_noTrailer = false;
    bool m_repeatUntaken = false;
    int m_framesSent = 0;
    bool m_silent = false;
    int m_delayMs = 0;
    bool m_random = false;
    std::mt19937 m_rng;
    double m_lateShare = 0;
    int m_lateMs = 0;
    double m_garbageShare = 0;
    int m_polls = 0;
    int m_sessions = 0;
    int m_taken = 0;
    int m_garbage = 0;
    QList<qint64> m_takenAfterMs;
};

// The simulator of the machine type `maschinentyp` (2 Rika SAG 1, 3 SAM 4000).
std::unique_ptr<PolledSimulator> polledSimulator(int maschinentyp);
