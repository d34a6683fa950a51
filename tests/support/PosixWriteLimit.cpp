#include "PosixWriteLimit.h"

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
