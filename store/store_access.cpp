#include "store_access.h"

#include "profile_path.h"
#include "scratch_leftovers.h"
#include "store_lock.h"
#include "store_salvage.h"
#include "store_write.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A save holds the lock for milliseconds. Waiting longer than this would
// freeze the picture; the save then counts as failed and the next one
// tries again.
constexpr auto kLockWait = 250ms;
// A lock whose owner is alive cannot be taken away (QLockFile keeps a
// native lock on it), so a short stale time only clears locks of games
// that were killed, also those whose process ids mean nothing here (a game
// in another PID namespace).
constexpr auto kStaleLock = 1000ms;

// What a killed save leaves beside the file: "Orbwire.conf.XXXXXX" (the
// atomic save's temporary file, or a scratch folder), by the same age as
// the scratch copies elsewhere.
void RemoveLeftovers(const QString& strFileName) {
    const QFileInfo info(strFileName);
    const QRegularExpression leftover(QStringLiteral("^%1\\.[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(info.fileName())));
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-kLeftoverSeconds);
    const QFileInfoList entries =
        info.dir().entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!leftover.match(entry.fileName()).hasMatch()) continue;
        if (entry.lastModified().toUTC() > old) continue;
        if (entry.isDir() && !entry.isSymLink()) QDir(entry.filePath()).removeRecursively();
        else QFile::remove(entry.filePath());
    }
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

}  // namespace

LoadedStore LoadStore(const QString& strFileName) {
    LoadedStore store;
    const StoreFile file = ReadStoreFile(strFileName);
    store.kind = file.kind;
    store.bytes = file.bytes;
    store.bDamaged = !IsSoundStoreText(file.bytes);
    store.text = store.bDamaged ? SoundLinesOf(file.bytes) : file.bytes;
    if (store.text.isEmpty()) {
        store.bParsed = true;
        return store;
    }
    const auto parsed = ParseStoreText(store.text, strFileName);
    if (!parsed) return store;
    store.bDamaged = store.bDamaged || parsed->bFormatError;
    store.values = parsed->values;
    store.bParsed = true;
    return store;
}

SaveOutcome SaveStore(const QString& strFileName, const StoreEdit& edit) {
    SaveOutcome outcome;
    if (strFileName.isEmpty() || !MakeFolderFor(strFileName)) return outcome;
    const auto lock = LockStore(strFileName, kLockWait, kStaleLock);
    if (!lock) return outcome;
    RemoveLeftovers(strFileName);

    const LoadedStore store = LoadStore(strFileName);
    if (store.kind == StoreKind::Unusable || !store.bParsed) return outcome;
    const StoreValues changes = edit(store.values);
    if (changes.isEmpty()) {
        outcome.bSaved = true;
        return outcome;
    }
    if (store.bDamaged) {
        outcome.strBackup = KeepDamagedCopy(strFileName, store.bytes);
        if (outcome.strBackup.isEmpty()) return outcome;  // never lose the only copy
    }
    const auto text = StoreTextWithChanges(store.text, changes, strFileName);
    outcome.bSaved = text && ReplaceFileWhole(strFileName, *text);
    return outcome;
}
