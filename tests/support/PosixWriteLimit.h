#pragma once
// Runs a piece of work in a child process whose files may not grow past a limit,
// as on a full disk: RLIMIT_FSIZE is set and SIGXFSZ ignored, so a write past the
// limit fails with EFBIG instead of ending the process. The child inherits every
// global the test has set up; what it writes stays on disk for the test to check.
//
//   const int r = runWithWriteLimit(100, [] { return WriteEinstellungen(pfad); });
//   QCOMPARE(r, 0);                        // the writer reported the failure
//   QCOMPARE(dir.read("Quenstd.kfg"), alt); // and the old file is whole
//
// POSIX only: the build leaves this helper and its tests out elsewhere.
#include <QtGlobal>
#include <functional>

// work()'s result (0..255) as the child's exit code; -1 when the child did not
// exit normally (crash, signal) or could not be started.
int runWithWriteLimit(qint64 limitBytes, const std::function<int()>& work);
