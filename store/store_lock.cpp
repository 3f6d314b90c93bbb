#include "store_lock.h"

#include <QFile>
#include <QRandomGenerator>

#include <sys/stat.h>

#include <cerrno>
#include <thread>

namespace {

// A lock file holds a process id, an application and a host name: a few
// dozen bytes.
constexpr off_t kMaxLockBytes = 4096;

// The path itself is looked at, so a link of any kind, dangling or not,
// counts as something else. A lock that another game removes this very
// moment is seen with no name left (no links at all): it is as good as
// absent.
bool IsSafeLockPath(const QString& strLock) {
    struct stat info {};
    if (::lstat(QFile::encodeName(strLock).constData(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_nlink <= 1 && info.st_size <= kMaxLockBytes;
}

// Between tries a game sleeps a few milliseconds, a random few, so that
// of games waiting together none is always the one that comes too late
// (QLockFile's own wait doubles its sleep and tries only two or three
// times in a second).
std::chrono::microseconds PauseBeforeNextTry() {
    return std::chrono::microseconds(QRandomGenerator::global()->bounded(1000, 5000));
}

}  // namespace

std::unique_ptr<QLockFile> LockStore(const QString& strFileName, std::chrono::milliseconds wait,
                                     std::chrono::milliseconds staleAfter) {
    const QString strLock = strFileName + QLatin1String(".lock");
    auto lock = std::make_unique<QLockFile>(strLock);
    lock->setStaleLockTime(staleAfter);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Looked at before every try: what stands there may change.
        if (!IsSafeLockPath(strLock)) return nullptr;
        if (lock->tryLock(0)) return lock;
        if (lock->error() != QLockFile::LockFailedError || std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        std::this_thread::sleep_for(PauseBeforeNextTry());
    }
}
