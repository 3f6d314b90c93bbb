#include "store_lock.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace {

// A lock file holds a process id, an application and a host name: a few
// dozen bytes.
constexpr off_t kMaxLockBytes = 4096;

// The path itself is looked at, so a link of any kind, dangling or not,
// counts as something else.
bool IsSafeLockPath(const QString& strLock) {
    struct stat info {};
    if (::lstat(QFile::encodeName(strLock).constData(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_size <= kMaxLockBytes;
}

}  // namespace

std::unique_ptr<QLockFile> LockStore(const QString& strFileName, std::chrono::milliseconds wait,
                                     std::chrono::milliseconds staleAfter) {
    const QString strLock = strFileName + QLatin1String(".lock");
    if (!IsSafeLockPath(strLock)) return nullptr;
    auto lock = std::make_unique<QLockFile>(strLock);
    lock->setStaleLockTime(staleAfter);
    if (!lock->tryLock(wait)) return nullptr;
    return lock;
}
