#include "scratch_leftovers.h"

#include <QFile>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

// The names of the entries in a folder, "." and ".." left out; none when it
// cannot be listed.
std::optional<std::vector<std::string>> EntryNames(int nDirFd) {
    const int nListFd = ::dup(nDirFd);
    DIR* pDir = nListFd >= 0 ? ::fdopendir(nListFd) : nullptr;
    if (!pDir) {
        if (nListFd >= 0) ::close(nListFd);
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* pEntry = ::readdir(pDir)) {
        const std::string strName = pEntry->d_name;
        if (strName != "." && strName != "..") names.push_back(strName);
    }
    ::closedir(pDir);
    return names;
}

bool Matches(const QRegularExpression& pattern, const std::string& strName) {
    return pattern.match(QFile::decodeName(strName.c_str())).hasMatch();
}

// Ours and untouched since tNewest.
bool IsOwnAndOld(const struct stat& info, time_t tNewest) {
    return info.st_uid == ::geteuid() && info.st_mtime <= tNewest;
}

// The copy, QSettings' lock file beside it and the temporary file of its
// save: the entries of an open scratch folder, if it holds nothing else
// (and no link or folder), all of them old. None otherwise.
std::optional<std::vector<std::string>> LeftoverFiles(int nDirFd, time_t tNewest) {
    static const QRegularExpression scratchFile(QStringLiteral("^store\\.conf(\\.lock|\\.[A-Za-z0-9]{6})?$"));
    const auto names = EntryNames(nDirFd);
    if (!names) return std::nullopt;
    for (const std::string& strName : *names) {
        struct stat info {};
        if (!Matches(scratchFile, strName) || ::fstatat(nDirFd, strName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode) || !IsOwnAndOld(info, tNewest))
            return std::nullopt;
    }
    return names;
}

// Works through descriptors: a link put in a folder's place is never
// followed, and what is removed is what was looked at.
void RemoveIfLeftover(int nParentFd, const std::string& strName, time_t tNewest) {
    const int nDirFd = ::openat(nParentFd, strName.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (nDirFd < 0) return;  // a link, or not a folder
    struct stat info {};
    const bool bPrivate = ::fstat(nDirFd, &info) == 0 && (info.st_mode & 07777) == 0700 && IsOwnAndOld(info, tNewest);
    if (const auto files = bPrivate ? LeftoverFiles(nDirFd, tNewest) : std::nullopt) {
        for (const std::string& strFile : *files) ::unlinkat(nDirFd, strFile.c_str(), 0);
        // Fails, and leaves it, if anything came into the folder meanwhile.
        ::unlinkat(nParentFd, strName.c_str(), AT_REMOVEDIR);
    }
    ::close(nDirFd);
}

}  // namespace

void RemoveScratchLeftovers(const QString& strParent, const QString& strPrefix, int nMinAgeSeconds) {
    const QRegularExpression leftover(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(strPrefix)));
    const int nParentFd = ::open(QFile::encodeName(strParent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nParentFd < 0) return;
    const time_t tNewest = ::time(nullptr) - nMinAgeSeconds;
    if (const auto names = EntryNames(nParentFd))
        for (const std::string& strName : *names)
            if (Matches(leftover, strName)) RemoveIfLeftover(nParentFd, strName, tNewest);
    ::close(nParentFd);
}
