#pragma once
// A save of another copy of the program, caught in the middle: `save` runs in a
// child process and stops the first time its whole-file write reaches `step`
// (platform::setSaveStepHook): the temporary file just made, written and synced,
// or closed before its rename. There it waits until the test lets it go on.
// Meanwhile the test does what a second copy of the program does (start over the
// same folder).
//
//   PausedSave speichern([&] { return WriteEinstellungen(pfad); },
//                        platform::SaveStep::Closed);
//   QVERIFY(speichern.waitUntilPaused());
//   ProgrammStarten();
//   QCOMPARE(speichern.finish(), 1);
//
// POSIX only, like the other Posix* helpers.
#include "platform/FileIO.h"

#include <functional>
#include <sys/types.h>

class PausedSave {
public:
    PausedSave(const std::function<int()>& save, platform::SaveStep step);
    ~PausedSave(); // ends a child that was not let go on
    PausedSave(const PausedSave&) = delete;
    PausedSave& operator=(const PausedSave&) = delete;

    // True once the child stands at the step (at most 10 s).
    bool waitUntilPaused();
    // Lets the save go on; its result (0..255) or -1 when the child did not exit
    // normally.
    int finish();

private:
    pid_t m_pid = -1;
    int m_paused = -1; // read end: the child says it stands at the step
    int m_goOn = -1;   // write end: the test lets it go on
};
