#include "store_write.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

constexpr mode_t kNewFilePermissions = 0600;
// A name clash with another save's temporary file is all but impossible;
// this many tries only guard against looping for ever.
constexpr int kNameTries = 100;

QByteArray RandomSuffix() {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix) c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return suffix;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

// Makes a new name in the folder last on the disk. A file system that
// cannot sync folders (EINVAL) has nothing there to lose.
bool SyncFolderOf(const QByteArray& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(path)).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// A temporary file "<near>.XXXXXX" of its own, created exclusively and never
// through a link; removed again unless it got its real name.
class StagedFile {
public:
    StagedFile(const QString& strNearFile, mode_t permissions) {
        const QByteArray near = QFile::encodeName(strNearFile) + '.';
        for (int i = 0; i < kNameTries && m_fd < 0; ++i) {
            m_path = near + RandomSuffix();
            m_fd = ::open(m_path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          kNewFilePermissions);
            if (m_fd < 0 && errno != EEXIST) break;
        }
        if (m_fd < 0) m_path.clear();
        // Only the bits the umask may have taken; where a file system keeps
        // no modes the file stays as private as it was made.
        else ::fchmod(m_fd, permissions);
    }
    ~StagedFile() {
        if (m_fd >= 0) ::close(m_fd);
        if (!m_path.isEmpty()) ::unlink(m_path.constData());
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Every byte written and on the disk, the file closed.
    bool Write(const QByteArray& bytes) {
        if (m_fd < 0) return false;
        const bool ok = WriteAll(m_fd, bytes) && ::fsync(m_fd) == 0;
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 && ok;
    }

    bool RenameOver(const QByteArray& target) {
        if (::rename(m_path.constData(), target.constData()) != 0) return false;
        m_path.clear();
        return SyncFolderOf(target);
    }

    NewFileResult LinkAs(const QByteArray& target) {
        if (::link(m_path.constData(), target.constData()) != 0)
            return errno == EEXIST ? NewFileResult::Exists : NewFileResult::Failed;
        ::unlink(m_path.constData());
        m_path.clear();
        return SyncFolderOf(target) ? NewFileResult::Written : NewFileResult::Failed;
    }

private:
    QByteArray m_path;
    int m_fd = -1;
};

// QSaveFile's habit, kept: a link to a regular file has its target
// replaced, so a store kept elsewhere and linked in stays linked. Empty
// when the link leads nowhere.
QString TargetOf(const QString& strFileName) {
    const QFileInfo info(strFileName);
    return info.isSymLink() ? info.canonicalFilePath() : strFileName;
}

// The permission bits of the regular file there, 0600 when there is none;
// nothing when something else is there.
std::optional<mode_t> PermissionsAt(const QString& strPath) {
    struct stat info {};
    if (::stat(QFile::encodeName(strPath).constData(), &info) != 0)
        return errno == ENOENT ? std::optional<mode_t>(kNewFilePermissions) : std::nullopt;
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_mode & 0777;
}

}  // namespace

bool ReplaceFileWhole(const QString& strFileName, const QByteArray& bytes) {
    const QString strTarget = TargetOf(strFileName);
    const auto permissions = PermissionsAt(strTarget);
    if (strTarget.isEmpty() || !permissions) return false;
    StagedFile staged(strTarget, *permissions);
    return staged.Write(bytes) && staged.RenameOver(QFile::encodeName(strTarget));
}

NewFileResult WriteNewFileWhole(const QString& strFileName, const QByteArray& bytes,
                                const QString& strNearFile) {
    const auto permissions = PermissionsAt(strNearFile);
    if (!permissions) return NewFileResult::Failed;
    StagedFile staged(strNearFile, *permissions);
    if (!staged.Write(bytes)) return NewFileResult::Failed;
    return staged.LinkAs(QFile::encodeName(strFileName));
}
