#pragma once
// The ring counter's hand-over from one shooter to the next, without its window.
// It keeps what the machine reported and the counter has not handled yet, each
// reading with the machine type whose reader must handle it, and decides when
// it may be handled: after F9 (or "Übernehmen+neuer Teilnehmer") the readings
// belong to the next shooter and wait until result entry has him, or until the
// scorer goes on in the counter with the shooter shown; a closed counter counts
// nothing, so they wait for its next opening; while a box of a take-over is open
// everything waits. The windows turn the scorer's input into the calls below:
// nothing else changes the wait. A window's activation, a modifier or a shortcut,
// leaving the number without typing one, a click on a button are none of them.
#include <QString>
#include <deque>
#include <optional>

class ShooterHandOver {
public:
    // What the machine reported, in its order: a reading (a telegram or a frame)
    // or its error.
    struct Event {
        bool isError = false;
        QString text;         // a reading
        int machineType = -1; // a reading: the machine that sent it
        int code = 0;         // an error: what the component reported
        bool operator==(const Event&) const = default;
    };
    static Event reading(const QString& text, int machineType) {
        return {false, text, machineType, 0};
    }
    static Event error(int code) { return {true, QString(), -1, code}; }

    enum class State {
        Counting,            // the counter is open and counts for the participant shown
        AwaitingParticipant, // handed over: the next participant is not chosen yet
        Closed,              // the counter is closed
    };
    // Whose the readings are that a call lets go.
    enum class To {
        Nobody,           // nothing is let go: what waits keeps waiting
        ParticipantShown, // the participant result entry shows (the counter's)
        ParticipantChosen,
        Dropped, // the program ends: nobody can have them
    };
    // Where the focus goes after the call (what the windows do about it).
    enum class Focus {
        Stays,  // where it is: nothing of the hand-over moves it
        Number, // result entry's number, its text selected for the next one typed
    };
    struct Outcome {
        To to = To::Nobody;
        int released = 0; // readings let go by this call, handled next in their order
        Focus focus = Focus::Stays;
        bool operator==(const Outcome&) const = default;
    };

    // F9 or "Übernehmen+neuer Teilnehmer" (also a second time, as a double click
    // gives it): what comes from now on is the next shooter's.
    Outcome handedOver();
    // Result entry has its next participant: a number the scorer typed (or typed
    // again) and confirmed, or the one chosen with F2.
    Outcome participantChosen();
    // The scorer typed a character into, or clicked on, a ring or Teiler field of
    // the counter: the shooter shown goes on.
    Outcome sameShooterGoesOn();
    // The counter was opened by the scorer, for the participant result entry shows.
    Outcome opened();
    // The counter was closed, by whatever way: what waits stays for its next opening.
    Outcome closed();
    // The program ends: what waits can be given to nobody. Call it only after the
    // scorer was told (`shotsWaiting`).
    Outcome ended();

    // A reading or error as it arrives. True: it is handled now (call `handled`
    // with it done); false: it waits (in its order).
    bool arrived(const Event& e);
    // The next event that may be handled now, taken out of the queue.
    std::optional<Event> next();

    // A box of a take-over is open: everything waits until the last one closes.
    void hold() { ++m_holds; }
    void unhold() {
        if (m_holds > 0)
            --m_holds;
    }
    bool held() const { return m_holds > 0; }

    State state() const;
    bool awaitingParticipant() const { return m_open && m_awaiting; }
    // Readings that wait (errors not counted).
    int readingsWaiting() const;
    // The shots in the readings that wait, as their machines' readers count them.
    int shotsWaiting() const;
    const std::deque<Event>& waiting() const { return m_waiting; }

private:
    bool mayHandle(const Event& e) const;
    int releasable() const;

    bool m_open = false;
    bool m_awaiting = false;
    int m_holds = 0;
    std::deque<Event> m_waiting;
};

// The shots in one reading of a machine of `machineType`: a Disag shot telegram
// is one, a Rika or SAM frame holds as many as its reader takes from it, any
// other telegram none.
int ShotsInReading(const QString& text, int machineType);
