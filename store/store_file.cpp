/*
 * Sorts what stands at a path into missing, regular or unusable and collects the bytes of a
 * regular one. The path is judged before opening, the descriptor after it, and the size once more
 * while reading. Callers go by the kind, since a missing, unusable or empty file all give no
 * bytes.
 */
#include "store_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsSaneRegularFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_size <= kMaxStoreBytes;
}

}  // namespace

StoreFile ReadStoreFile(const QString& strFileName) {
    if (strFileName.isEmpty()) return {StoreKind::Unusable, {}};
    const QByteArray path = QFile::encodeName(strFileName);
    // lstat sees a dangling link as present, so it does not pass for Missing.
    struct stat link {};
    if (::lstat(path.constData(), &link) != 0)
        return {errno == ENOENT ? StoreKind::Missing : StoreKind::Unusable, {}};
    struct stat target {};
    // A dangling or looping link fails here and is left as it is.
    if (::stat(path.constData(), &target) != 0 || !IsSaneRegularFile(target))
        return {StoreKind::Unusable, {}};
    // Non-blocking, and checked again once open, in case something else was
    // put there in between.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {StoreKind::Unusable, {}};
    StoreFile file{StoreKind::Regular, {}};
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !IsSaneRegularFile(opened)) file.kind = StoreKind::Unusable;
    char buffer[4096];
    while (file.kind == StoreKind::Regular) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        // The file may grow after fstat; exactly kMaxStoreBytes still passes.
        if (n < 0 || file.bytes.size() + n > kMaxStoreBytes) file.kind = StoreKind::Unusable;
        else file.bytes.append(buffer, n);
    }
    ::close(fd);
    // Drops what was read before a failure.
    if (file.kind != StoreKind::Regular) file.bytes.clear();
    return file;
}
