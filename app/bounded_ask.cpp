#include "bounded_ask.h"

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

// True when the child ended (its end of the pipe closed) within the time.
bool EndsWithin(int fdRead, int nSeconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(nSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{fdRead, POLLIN, 0};
        const int nReady = ::poll(&fd, 1, static_cast<int>(left.count()));
        if (nReady > 0) return true;
        if (nReady == 0) return false;
        if (errno != EINTR) return false;
    }
}

int WaitFor(pid_t pid) {
    int nStatus = 0;
    while (::waitpid(pid, &nStatus, 0) < 0 && errno == EINTR) {
    }
    return nStatus;
}

}  // namespace

Reply AskWithin(int nSeconds, const std::function<bool()>& fnAsk) {
    int fds[2];
    if (::pipe(fds) != 0) return fnAsk() ? Reply::Yes : Reply::No;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return fnAsk() ? Reply::Yes : Reply::No;
    }
    if (pid == 0) {
        ::close(fds[0]);
        // Not left waiting on the server when the game is ended meanwhile.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // _exit: the child must not run the parent's exit handlers.
        ::_exit(fnAsk() ? 0 : 1);
    }
    ::close(fds[1]);
    const bool bEnded = EndsWithin(fds[0], nSeconds);
    ::close(fds[0]);
    if (!bEnded) ::kill(pid, SIGKILL);
    const int nStatus = WaitFor(pid);
    if (!bEnded) return Reply::Silent;
    return WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? Reply::Yes : Reply::No;
}
