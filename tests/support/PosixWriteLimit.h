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

// A writer killed in the middle of its work, as by a power cut: `work` runs in a
// child process whose files may not grow past `limitBytes`, and the first write
// past it ends the child (SIGXFSZ, no core file). True when the child ended so;
// what it left on disk stays for the test to look at.
bool cutOffAtWriteLimit(qint64 limitBytes, const std::function<void()>& work);

// The same limit on this process for the lifetime of the object, for a window
// that must meet a failing write while the test drives it: every write to a file
// past `limitBytes` fails with EFBIG. The limit and the SIGXFSZ handling before
// come back on destruction.
class ScopedWriteLimit {
public:
    explicit ScopedWriteLimit(qint64 limitBytes);
    ~ScopedWriteLimit();
    ScopedWriteLimit(const ScopedWriteLimit&) = delete;
    ScopedWriteLimit& operator=(const ScopedWriteLimit&) = delete;

private:
    quint64 m_soft = 0;
    void (*m_signal)(int) = nullptr;
};

#include <QString>

// A writer on a disk that fills at every byte of what it writes. `work` (which
// returns 1 when it wrote, 0 when it reported a failure) first runs once without a
// limit to learn what it writes; the folder is then put back as it was. It then
// runs under each limit below what it needs: every byte of the first 256, then
// every 31st byte and the last one, so that each field of a small file is cut.
// Under each, `work` must report the failure and every file of `folder` stay byte
// for byte as it was (no temporary file left, no file made); a ".bak" copy that
// the writer keeps of the old file before writing over it may stay. At the limit
// it needs, `work` must write. `needs`: the limit the writer needs, or -1 for the
// size of the largest file it writes (an in-place write needs the end of its slot).
// Returns what went wrong, or an empty text.
struct WriteLimitSweep {
    QString failure;
    int limits = 0; // how many limits were tried
};
WriteLimitSweep sweepWriteLimits(const QString& folder, const std::function<int()>& work,
                                 qint64 needs = -1);

// The rows of a sweep program can run as several processes side by side: with
// QUENDO_SWEEP_SHARD="<k>/<n>" (tests/CMakeLists.txt sets it) the i-th call of
// this process (from 0, one per row, in the order the rows run) is true only when
// i % n == k - 1; without it, always. A sweep test asks first and skips its row
// when another process sweeps it:
//   if (!sweepInThisShard()) QSKIP("swept by another shard");
bool sweepInThisShard();
