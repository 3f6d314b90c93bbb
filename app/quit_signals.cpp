#include "quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "won_time.h"

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler only writes the signal's number into this pipe; the event
// loop reads it and saves, where anything may be called.
int g_aSignalPipe[2] = {-1, -1};
// Signals go to whichever thread can take them: two at once may run their
// handlers side by side, and only one of them may be the first.
std::atomic<bool> g_bQuitAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void EndAtOnce(int nSignal) {
    std::signal(nSignal, SIG_DFL);
    std::raise(nSignal);
}

// Async-signal-safe: lock-free atomics, signal, raise and write alone.
void OnQuitSignal(int nSignal) {
    if (!IsWonTimeHeld() || g_bQuitAsked.exchange(true)) {
        EndAtOnce(nSignal);
        return;
    }
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    const int nSavedErrno = errno;
    if (::write(g_aSignalPipe[1], &byte, 1) != 1) EndAtOnce(nSignal);
    errno = nSavedErrno;
}

void SaveAndQuit(int nFd) {
    unsigned char byte = 0;
    if (::read(nFd, &byte, 1) != 1) return;
    SaveWonTimeTypedSoFar();
    // Every event loop ends, the dialog's too; the game closes as from Exit.
    QCoreApplication::exit(128 + byte);
}

}  // namespace

void KeepWonTimeOnQuitSignals() {
    if (g_aSignalPipe[0] >= 0) return;
    if (::pipe2(g_aSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* pNotifier = new QSocketNotifier(g_aSignalPipe[0], QSocketNotifier::Read,
                                          QCoreApplication::instance());
    QObject::connect(pNotifier, &QSocketNotifier::activated, pNotifier,
                     [](QSocketDescriptor fd) { SaveAndQuit(int(fd)); });
    for (const int nSignal : kQuitSignals) {
        struct sigaction old {};
        ::sigaction(nSignal, nullptr, &old);
        // A signal the game was started to ignore (nohup) stays ignored.
        if (old.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(nSignal, &action, nullptr);
    }
}
