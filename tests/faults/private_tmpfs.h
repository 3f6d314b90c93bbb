#pragma once
// A small tmpfs of a test's own, mounted in a private mount namespace of
// the calling process, so that nothing outside sees it and it goes with the
// process. Root gets the namespace directly; anyone else (also inside a
// sandbox) through a user namespace of its own, mapped to the same user.
// Call before the process starts a second thread. Each step returns a
// reason when it cannot be done here.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace private_tmpfs {

inline bool WriteProcFile(const char* path, const QByteArray& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return ok;
}

inline QString Because(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

inline QString EnterUserAndMountNamespace() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Because("unshare(CLONE_NEWUSER | CLONE_NEWNS)");
    if (!WriteProcFile("/proc/self/setgroups", "deny") ||
        !WriteProcFile("/proc/self/uid_map", "0 " + QByteArray::number(uid) + " 1\n") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + QByteArray::number(gid) + " 1\n"))
        return Because("mapping the user into its namespace");
    return QString();
}

}  // namespace private_tmpfs

inline QString EnterPrivateMountNamespace() {
    using namespace private_tmpfs;
    // Root without the right to mount (a sandbox's) goes the unprivileged way.
    if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) {
        const QString strReason = EnterUserAndMountNamespace();
        if (!strReason.isEmpty()) return strReason;
    }
    // Mounts made here must not reach the namespace it came from.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Because("making / private");
    return QString();
}

inline QString MountTmpfs(const QString& strFolder, qint64 nBytes) {
    const QByteArray options = "size=" + QByteArray::number(nBytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(strFolder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0)
        return private_tmpfs::Because("mounting a tmpfs");
    return QString();
}

inline QString MakeReadOnly(const QString& strFolder) {
    if (::mount(nullptr, QFile::encodeName(strFolder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return private_tmpfs::Because("making the tmpfs read-only");
    return QString();
}

inline qint64 FreeBytes(const QString& strFolder) {
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(strFolder).constData(), &info) != 0) return -1;
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

inline qint64 PageBytes(const QString& strFolder) {
    struct statvfs info {};
    return ::statvfs(QFile::encodeName(strFolder).constData(), &info) == 0 ? qint64(info.f_frsize) : 4096;
}

// Fills the file system with a file until nFree bytes are left. tmpfs
// counts in whole pages, so what is left is nFree rounded down to a page.
inline QString FillUntilFree(const QString& strFolder, qint64 nFree) {
    const qint64 nPage = PageBytes(strFolder);
    const qint64 nWanted = nFree / nPage * nPage;
    const qint64 nFill = FreeBytes(strFolder) - nWanted;
    if (nFill < 0) return QStringLiteral("only %1 bytes are free, not %2").arg(FreeBytes(strFolder)).arg(nWanted);
    QFile filler(strFolder + QLatin1String("/filler"));
    if (!filler.open(QIODevice::WriteOnly)) return QStringLiteral("cannot make the filler");
    const QByteArray page(int(nPage), 'f');
    for (qint64 n = nFill; n > 0; n -= nPage)
        if (filler.write(page.constData(), std::min(n, nPage)) < 0 || !filler.flush())
            return QStringLiteral("the filler does not fit");
    filler.close();
    if (FreeBytes(strFolder) != nWanted)
        return QStringLiteral("%1 bytes are free, not %2").arg(FreeBytes(strFolder)).arg(nWanted);
    return QString();
}
