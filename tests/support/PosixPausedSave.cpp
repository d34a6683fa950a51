/*
 * Forks a child that runs the save and, through the save-step hook, halts once at the chosen step;
 * one pipe tells the test it stands there, the other lets it go on. waitUntilPaused() comes before
 * finish(); the destructor kills and reaps a child not finished.
 */
#include "PosixPausedSave.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

PausedSave::PausedSave(const std::function<int()>& save, platform::SaveStep step) {
    int paused[2];
    int goOn[2];
    if (pipe(paused) != 0)
        return;
    if (pipe(goOn) != 0) {
        close(paused[0]);
        close(paused[1]);
        return;
    }
    m_pid = fork();
    if (m_pid == 0) {
        // The child: no test framework, no destructors of the parent's objects.
        close(paused[0]);
        close(goOn[1]);
        bool gehalten = false;
        platform::setSaveStepHook([&](platform::SaveStep erreicht) {
            if (erreicht != step || gehalten)
                return;
            gehalten = true;
            char c = 'p';
            // read() returns 0 once the test closes its write end without a byte, so the child
            // exits instead of hanging.
            if (write(paused[1], &c, 1) != 1 || read(goOn[0], &c, 1) != 1)
                _exit(254); // the test is gone
        });
        // The exit status holds 8 bits: a result of 256 would read as 0.
        _exit(save() & 0xFF);
    }
    close(paused[1]);
    close(goOn[0]);
    m_paused = paused[0];
    m_goOn = goOn[1];
}

PausedSave::~PausedSave() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        if (m_goOn >= 0)
            close(m_goOn);
        m_goOn = -1;
        finish();
    }
    if (m_paused >= 0)
        close(m_paused);
}

bool PausedSave::waitUntilPaused() {
    if (m_pid <= 0)
        return false;
    pollfd p{m_paused, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, 10000) == 1 && read(m_paused, &c, 1) == 1;
}

int PausedSave::finish() {
    if (m_pid <= 0)
        return -1;
    if (m_goOn >= 0) {
        // A child that is gone already must not end the test with SIGPIPE.
        void (*vorher)(int) = std::signal(SIGPIPE, SIG_IGN);
        const char c = 'g';
        [[maybe_unused]] const auto n = write(m_goOn, &c, 1);
        close(m_goOn);
        std::signal(SIGPIPE, vorher);
        m_goOn = -1;
    }
    int status = 0;
    while (waitpid(m_pid, &status, 0) < 0)
        if (errno != EINTR) {
            m_pid = -1;
            return -1;
        }
    m_pid = -1;
    // A child ended by a signal, such as the destructor's SIGKILL, gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
