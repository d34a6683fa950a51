/*
 * Decides, for each machine reading or error, whether the counter may handle it now or must queue
 * it, and later releases the queued events in arrival order through next(). m_open, m_awaiting and
 * m_holds together decide this: an error may go whenever nothing holds, while a reading also needs
 * an open counter that does not wait for a participant. Each scorer call changes those flags and
 * reports how many queued readings have become handleable. The windows then take them out one by
 * one with next().
 */
#include "scoring/ShooterHandOver.h"

#include "machines/MachineFrames.h"
#include "scoring/ShotReaders.h"

#include <algorithm>

ShooterHandOver::Outcome ShooterHandOver::handedOver() {
    // While closed, a hand-over changes nothing and the focus stays; a repeated hand-over leaves
    // the counter awaiting.
    if (m_open)
        m_awaiting = true;
    return {To::Nobody, 0, m_open ? Focus::Number : Focus::Stays};
}

ShooterHandOver::Outcome ShooterHandOver::participantChosen() {
    // When there is no pending hand-over, the default Outcome is returned: Nobody, 0, Stays.
    if (!awaitingParticipant())
        return {};
    m_awaiting = false;
    // Counted after the flag is cleared, so the queued readings now count; errors are not part of
    // the number.
    const int n = releasable();
    return {n > 0 ? To::ParticipantChosen : To::Nobody, n, Focus::Stays};
}

ShooterHandOver::Outcome ShooterHandOver::sameShooterGoesOn() {
    if (!awaitingParticipant())
        return {};
    m_awaiting = false;
    const int n = releasable();
    return {n > 0 ? To::ParticipantShown : To::Nobody, n, Focus::Stays};
}

ShooterHandOver::Outcome ShooterHandOver::opened() {
    m_open = true;
    m_awaiting = false;
    const int n = releasable();
    return {n > 0 ? To::ParticipantShown : To::Nobody, n, Focus::Stays};
}

ShooterHandOver::Outcome ShooterHandOver::closed() {
    m_open = false;
    m_awaiting = false;
    return {};
}

ShooterHandOver::Outcome ShooterHandOver::ended() {
    // Counted before the queue is cleared; errors in the queue are dropped without being counted.
    const int n = readingsWaiting();
    m_waiting.clear();
    m_open = false;
    m_awaiting = false;
    return {n > 0 ? To::Dropped : To::Nobody, n, Focus::Stays};
}

bool ShooterHandOver::arrived(const Event& e) {
    const bool readingBefore =
        std::any_of(m_waiting.begin(), m_waiting.end(), [](const Event& w) { return !w.isError; });
    // A reading that arrives while an earlier reading still waits must queue behind it, so
    // readings keep their order; an error may go ahead of waiting readings.
    if (!held() && mayHandle(e) && !(!e.isError && readingBefore))
        return true;
    // A silent machine is reported again and again while its error waits: the
    // scorer is told once.
    if (e.isError && !m_waiting.empty() && m_waiting.back().isError &&
        m_waiting.back().code == e.code)
        return false;
    m_waiting.push_back(e);
    return false;
}

std::optional<ShooterHandOver::Event> ShooterHandOver::next() {
    if (held())
        return std::nullopt;
    // The first event that may go: while a participant is awaited, an error queued behind readings
    // is taken out before them.
    const auto it = std::find_if(m_waiting.begin(), m_waiting.end(),
                                 [this](const Event& e) { return mayHandle(e); });
    if (it == m_waiting.end())
        return std::nullopt;
    Event e = *it;
    m_waiting.erase(it);
    return e;
}

ShooterHandOver::State ShooterHandOver::state() const {
    if (!m_open)
        return State::Closed;
    return m_awaiting ? State::AwaitingParticipant : State::Counting;
}

int ShooterHandOver::readingsWaiting() const {
    return static_cast<int>(std::count_if(m_waiting.begin(), m_waiting.end(),
                                          [](const Event& e) { return !e.isError; }));
}

int ShooterHandOver::shotsWaiting() const {
    int n = 0;
    for (const Event& e : m_waiting)
        if (!e.isError)
            n += ShotsInReading(e.text, e.machineType);
    return n;
}

// An error is told at once, also while readings wait; a reading is counted only
// by an open counter that does not wait for the next participant.
bool ShooterHandOver::mayHandle(const Event& e) const {
    return e.isError || (m_open && !m_awaiting);
}

int ShooterHandOver::releasable() const {
    return static_cast<int>(
        std::count_if(m_waiting.begin(), m_waiting.end(),
                      [this](const Event& e) { return !e.isError && mayHandle(e); }));
}

int ShotsInReading(const QString& text, int machineType) {
    switch (machineType) {
    // Types 0 and 1 are both read as Disag telegrams.
    case 0:
    case 1:
        return DisagTelegramArt(text) == DisagTelegram::Shot ? 1 : 0;
    case 2:
        return static_cast<int>(machines::readRikaFrame(text).size());
    case 3:
        return static_cast<int>(machines::readSamFrame(text).size());
    default:
        return 0;
    }
}
