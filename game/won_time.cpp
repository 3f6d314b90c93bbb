#include "won_time.h"

#include "score_rows.h"

#include <atomic>
#include <mutex>

namespace {

struct HeldTime {
    int nLevel = 0;
    int nTime = 0;
    QString strTyped;
};

// The save runs under the lock: a display that breaks on another thread
// while the dialog's answer is being saved waits for that save, rather than
// ending the game in the middle of it. Recursive, so that a message logged
// by the save itself cannot deadlock.
std::recursive_mutex g_lockHeld;
HeldTime g_held;
std::atomic<bool> g_bHeld{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void SaveHeld(const QString& strName) {
    const std::lock_guard lock(g_lockHeld);
    if (!g_bHeld.exchange(false)) return;
    SaveTime(g_held.nLevel, g_held.nTime, strName);
}

}  // namespace

void HoldWonTime(int nLevel, int nTime) {
    const std::lock_guard lock(g_lockHeld);
    g_held = {nLevel, nTime, kNoName};
    g_bHeld = true;
}

void NameWonTime(const QString& strName) {
    const std::lock_guard lock(g_lockHeld);
    g_held.strTyped = strName;
}

void SaveWonTime(const QString& strName) {
    SaveHeld(strName);
}

void SaveWonTimeTypedSoFar() {
    const std::lock_guard lock(g_lockHeld);
    // An edit emptied but never confirmed holds no name yet.
    SaveHeld(g_held.strTyped.isEmpty() ? kNoName : g_held.strTyped);
}

bool IsWonTimeHeld() {
    return g_bHeld.load();
}
