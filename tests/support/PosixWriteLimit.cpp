/*
 * Runs a writer in forked children under a file-size limit to check every size where a write can
 * be cut off. sweepWriteLimits() snapshots a folder, runs the writer unlimited to learn the bytes
 * it needs, then for each limit below that requires result 0 with the folder unchanged, restoring
 * it between runs, and last requires result 1 and the same files at exactly that limit.
 * runWithWriteLimit() lets writes fail, cutOffAtWriteLimit() lets the signal kill the child,
 * ScopedWriteLimit lowers this process's limit.
 */
#include "PosixWriteLimit.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <algorithm>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int runWithWriteLimit(qint64 limitBytes, const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        // The child: no test framework, no destructors of the parent's objects.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        if (setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            _exit(255);
        _exit(work() & 0xFF);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool cutOffAtWriteLimit(qint64 limitBytes, const std::function<void()>& work) {
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        // Default action: the limit kills the child, and a core limit of 0 keeps it from dumping a
        // core; true only for that death, false when work() ends within the limit.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit keinKern{0, 0};
        const rlimit grenze{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
        if (setrlimit(RLIMIT_CORE, &keinKern) != 0 || setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            _exit(255);
        work();
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

ScopedWriteLimit::ScopedWriteLimit(qint64 limitBytes) {
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    m_soft = grenze.rlim_cur;
    // Ignored while the limit stands, so writes here fail with EFBIG; the destructor puts the old
    // handler back.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes down, so that it can go back up again.
    grenze.rlim_cur = static_cast<rlim_t>(limitBytes);
    setrlimit(RLIMIT_FSIZE, &grenze);
}

ScopedWriteLimit::~ScopedWriteLimit() {
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    grenze.rlim_cur = static_cast<rlim_t>(m_soft);
    setrlimit(RLIMIT_FSIZE, &grenze);
    std::signal(SIGXFSZ, m_signal);
}

namespace {

using Snapshot = QMap<QString, QByteArray>;

Snapshot snapshot(const QString& folder) {
    Snapshot s;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile f(dir.filePath(name));
        s.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return s;
}

// Puts the folder back from `now` (what it holds) to `s`: only what differs is
// written or removed.
void restore(const QString& folder, const Snapshot& s, const Snapshot& now) {
    const QDir dir(folder);
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!s.contains(it.key()))
            QFile::remove(dir.filePath(it.key()));
    for (auto it = s.begin(); it != s.end(); ++it) {
        // value() of a missing name is empty too, so contains() tells an empty file from one the
        // writer removed.
        if (now.value(it.key()) == it.value() && now.contains(it.key()))
            continue;
        QFile f(dir.filePath(it.key()));
        f.setPermissions(f.permissions() | QFileDevice::WriteOwner);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(it.value());
    }
}

// What differs between two snapshots; a new "<name>.bak" that holds the old bytes
// of <name> is what the writer keeps on purpose.
QString difference(const Snapshot& before, const Snapshot& after) {
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (!before.contains(it.key())) {
            // Example: x.dbf.bak is passed over when its bytes equal the old x.dbf. Only the first
            // difference is reported, in name order.
            const QString original = it.key().chopped(4);
            if (it.key().endsWith(QLatin1String(".bak")) && before.value(original) == it.value())
                continue;
            return QStringLiteral("%1 was made").arg(it.key());
        }
        if (before.value(it.key()) != it.value())
            return QStringLiteral("%1 changed").arg(it.key());
    }
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()))
            return QStringLiteral("%1 is gone").arg(it.key());
    return {};
}

// Every byte of the head of a file (a dBASE or list header, the first records,
// the first lines of a text), then every 31st byte: no text field of a record
// (names, clubs, 31 bytes wide) is left without a cut inside it.
constexpr qint64 kEveryByteBelow = 256;
constexpr qint64 kStride = 31;

QList<qint64> limitsBelow(qint64 needs) {
    QList<qint64> limits;
    // needs 300: every limit 0 to 255, then 256, 287 and a final 299; needs 0 gives no limits.
    for (qint64 l = 0; l < needs; l += l < kEveryByteBelow ? 1 : kStride)
        limits.append(l);
    if (needs > 0 && limits.last() != needs - 1)
        limits.append(needs - 1);
    return limits;
}

} // namespace

WriteLimitSweep sweepWriteLimits(const QString& folder, const std::function<int()>& work,
                                 qint64 needs) {
    WriteLimitSweep r;
    const Snapshot before = snapshot(folder);
    // Result 1 counts as written and 0 as refused; the limit of 1 GiB stands for none.
    if (runWithWriteLimit(qint64(1) << 30, work) != 1) {
        r.failure = QStringLiteral("the writer failed without a limit");
        return r;
    }
    const Snapshot written = snapshot(folder);
    // Negative, the size needed becomes the largest file the run made or changed.
    if (needs < 0) {
        needs = 0;
        for (auto it = written.begin(); it != written.end(); ++it)
            if (before.value(it.key()) != it.value() || !before.contains(it.key()))
                needs = std::max<qint64>(needs, it.value().size());
    }
    restore(folder, before, written);

    for (const qint64 limit : limitsBelow(needs)) {
        ++r.limits;
        const int result = runWithWriteLimit(limit, work);
        const Snapshot after = snapshot(folder);
        const QString diff = difference(before, after);
        if (result != 0 || !diff.isEmpty()) {
            r.failure = QStringLiteral("limit %1 of %2 bytes: result %3%4")
                            .arg(limit)
                            .arg(needs)
                            .arg(result)
                            .arg(diff.isEmpty() ? QString() : QStringLiteral(", ") + diff);
            return r;
        }
        restore(folder, before, after); // a ".bak" the writer kept goes again
    }
    // r.limits counts the limited runs, this last one included, not the unlimited one.
    ++r.limits;
    if (runWithWriteLimit(needs, work) != 1) {
        r.failure = QStringLiteral("the writer failed with the %1 bytes it needs").arg(needs);
        return r;
    }
    // The writer must give the same bytes as the unlimited run; the folder is left as written.
    if (snapshot(folder) != written)
        r.failure = QStringLiteral("with the limit it needs the writer wrote something else");
    return r;
}

// Rows are numbered by call order, so every shard must make the same calls in the same order;
// QUENDO_SWEEP_SHARD=2/3 keeps rows 1, 4, 7, and an unset or malformed value keeps every row.
bool sweepInThisShard() {
    static int calls = 0;
    const int row = calls++;
    const QByteArray shard = qgetenv("QUENDO_SWEEP_SHARD");
    const qsizetype slash = shard.indexOf('/');
    bool kOk = false, nOk = false;
    const int k = shard.left(slash).toInt(&kOk);
    const int n = shard.mid(slash + 1).toInt(&nOk);
    if (slash < 0 || !kOk || !nOk || n < 1 || k < 1 || k > n)
        return true;
    return row % n == k - 1;
}
