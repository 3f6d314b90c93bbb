#include "store_access.h"

#include "profile_path.h"
#include "store_lock.h"
#include "store_write.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <optional>

namespace {

using namespace std::chrono_literals;

// A save holds the lock for milliseconds, so even ten games saving at the
// same instant get it within this; a lock held longer than this belongs to
// something stuck, and the save then counts as failed (the next one tries
// again) rather than freezing the picture.
constexpr auto kLockWait = 1000ms;
// A lock whose owner is alive cannot be taken away (QLockFile keeps a
// native lock on it), so a short stale time only clears locks of games
// that were killed, also those whose process ids mean nothing here (a game
// in another PID namespace).
constexpr auto kStaleLock = 1000ms;
// A save uses its temporary file for milliseconds: one untouched this long
// belongs to a game that was killed meanwhile.
constexpr time_t kLeftoverSeconds = 60;

bool IsLeftoverName(const char* name, const QByteArray& file) {
    if (qstrncmp(name, file.constData(), size_t(file.size())) != 0 || name[file.size()] != '.') return false;
    const char* suffix = name + file.size() + 1;
    for (int i = 0; i < 6; ++i)
        if (!std::isalnum(static_cast<unsigned char>(suffix[i]))) return false;
    return suffix[6] == '\0';
}

// What a killed save leaves beside the file: "Orbwire.conf.XXXXXX" (the
// atomic save's temporary file, or the scratch folder of an earlier
// version), once it is a minute old. Links are removed, never followed.
// Once a run, at its first save: a leftover is there from before the game
// started, or is a save of this run's own that cannot have been killed.
void RemoveLeftovers(const QString& strFileName) {
    static QString s_strCleared;
    if (s_strCleared == strFileName) return;
    s_strCleared = strFileName;
    const QFileInfo info(strFileName);
    const QByteArray file = QFile::encodeName(info.fileName());
    const int nDirFd = ::open(QFile::encodeName(info.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* pDir = nDirFd >= 0 ? ::fdopendir(nDirFd) : nullptr;
    if (!pDir) {
        if (nDirFd >= 0) ::close(nDirFd);
        return;
    }
    const time_t tNewest = ::time(nullptr) - kLeftoverSeconds;
    while (const dirent* pEntry = ::readdir(pDir)) {
        if (!IsLeftoverName(pEntry->d_name, file)) continue;
        struct stat entry {};
        if (::fstatat(nDirFd, pEntry->d_name, &entry, AT_SYMLINK_NOFOLLOW) != 0 || entry.st_mtime > tNewest) continue;
        if (S_ISDIR(entry.st_mode)) QDir(info.absolutePath() + QLatin1Char('/') + QFile::decodeName(pEntry->d_name)).removeRecursively();
        else ::unlinkat(nDirFd, pEntry->d_name, 0);
    }
    ::closedir(pDir);
}

// Keeps the bytes in "<file>.damaged" (then -2, -3, ...), never over an
// earlier copy; a copy that already holds these bytes serves again. The
// copy is whole on the disk before the damaged file is replaced. Empty
// when no copy could be made.
QString KeepDamagedCopy(const QString& strFileName, const QByteArray& bytes) {
    for (int n = 1; n <= 100; ++n) {
        const QString strCopy = strFileName + QLatin1String(".damaged") +
                                (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        const StoreFile existing = ReadStoreFile(strCopy);
        if (existing.kind == StoreKind::Regular && existing.bytes == bytes) return strCopy;
        if (existing.kind != StoreKind::Missing) continue;
        switch (WriteNewFileWhole(strCopy, bytes, strFileName)) {
        case NewFileResult::Written: return strCopy;
        case NewFileResult::Exists: continue;  // made this moment by someone else
        case NewFileResult::Failed: return QString();
        }
    }
    return QString();
}

// The same keys, each written the same: what the text will read as is what
// the save means, whatever an entry's name or value holds.
bool ReadsAs(const ParsedStore& read, const StoreValues& values) {
    if (read.bDamaged || read.values.keys() != values.keys()) return false;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (EncodedStoreValue(read.values.value(it.key())) != EncodedStoreValue(it.value())) return false;
    return true;
}

// The new text, when it reads back to exactly the entries with the changes
// set and the reader will take it.
std::optional<QByteArray> CheckedText(const StoreValues& current, const StoreValues& changes) {
    StoreValues values = current;
    for (auto it = changes.begin(); it != changes.end(); ++it) values.insert(it.key(), it.value());
    const QByteArray text = StoreText(values);
    if (text.size() > kMaxStoreBytes) return std::nullopt;
    if (!ReadsAs(ParseStoreText(text), values)) return std::nullopt;
    return text;
}

}  // namespace

LoadedStore LoadStore(const QString& strFileName) {
    LoadedStore store;
    const StoreFile file = ReadStoreFile(strFileName);
    store.kind = file.kind;
    store.bytes = file.bytes;
    store.parsed = ParseStoreText(file.bytes);
    return store;
}

SaveOutcome SaveStore(const QString& strFileName, const StoreEdit& edit) {
    SaveOutcome outcome;
    if (strFileName.isEmpty() || !MakeFolderFor(strFileName)) return outcome;
    const auto lock = LockStore(strFileName, kLockWait, kStaleLock);
    if (!lock) return outcome;
    RemoveLeftovers(strFileName);

    const LoadedStore store = LoadStore(strFileName);
    if (store.kind == StoreKind::Unusable) return outcome;
    const StoreValues changes = edit(store.parsed.values);
    if (changes.isEmpty()) {
        outcome.bSaved = true;
        return outcome;
    }
    const auto text = CheckedText(store.parsed.values, changes);
    if (!text) return outcome;
    if (store.parsed.bDamaged) {
        outcome.strBackup = KeepDamagedCopy(strFileName, store.bytes);
        if (outcome.strBackup.isEmpty()) return outcome;  // never lose the only copy
    }
    outcome.bSaved = ReplaceFileWhole(strFileName, *text);
    return outcome;
}
