#pragma once
// What can stand where the store's files go, made for a test in its own
// folder, and a look at what is there without ever blocking on it.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

// Only a regular file is read: a FIFO in its place would block the test.
inline QByteArray FileBytes(const QString& strPath) {
    QFile file(strPath);
    if (!QFileInfo(strPath).isFile() || !file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

// The type of what is at the path itself (a link is not followed); 0 when
// nothing is.
inline mode_t TypeAt(const QString& strPath) {
    struct stat info {};
    return ::lstat(QFile::encodeName(strPath).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// Each returns a reason when the thing cannot be made here.
inline QString MakeSocketAt(const QString& strPath) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(strPath);
    if (size_t(path.size()) >= sizeof address.sun_path) return QStringLiteral("the socket path is too long");
    std::copy(path.begin(), path.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool ok = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return ok ? QString() : QStringLiteral("cannot bind a socket here");
}

inline QString MakeFifoAt(const QString& strPath) {
    return ::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0 ? QString()
                                                                       : QStringLiteral("cannot make a FIFO here");
}

// A character device node of the test's own with the numbers of one of the
// machine's (1, 3 the null device; 1, 5 the zero device): whatever wrongly
// opens it meets that device, yet the machine's /dev is never touched.
inline QString MakeDeviceAt(const QString& strPath, unsigned nMajor, unsigned nMinor) {
    return ::mknod(QFile::encodeName(strPath).constData(), S_IFCHR | 0666, makedev(nMajor, nMinor)) == 0
               ? QString()
               : QStringLiteral("cannot make a device node here (mknod is not allowed)");
}
