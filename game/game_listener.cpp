/*
 * Keeps one listener pointer that is never null, so the game reports through it without checks,
 * and answers a follower's questions straight from the game's globals.
 */
#include "game_listener.h"

#include "clock_wnd.h"
#include "commands.h"
#include "level_names.h"
#include "node.h"

namespace {

class NobodyListens final : public CGameListener {};

NobodyListens g_nobody;
CGameListener* g_pListener = &g_nobody;

}  // namespace

void SetGameListener(CGameListener* pListener) {
    // Null selects the do-nothing listener, so GameListener can return a reference.
    g_pListener = pListener ? pListener : &g_nobody;
}

CGameListener& GameListener() {
    return *g_pListener;
}

bool IsLevelCommand(int nID) {
    return nID == ID_GAME_EASY || nID == ID_GAME_NORMAL || nID == ID_GAME_HARD;
}

QString PlayedLevelName() {
    return LevelName(g_nLevel);
}

QWidget* ClockWindow() {
    return g_wndClock.Window();
}

int ClockTime() {
    return g_nElapsed;
}
