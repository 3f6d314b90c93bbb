#include "game_listener.h"

namespace {

class NobodyListens final : public CGameListener {};

NobodyListens g_nobody;
CGameListener* g_pListener = &g_nobody;

}  // namespace

void SetGameListener(CGameListener* pListener) {
    g_pListener = pListener ? pListener : &g_nobody;
}

CGameListener& GameListener() {
    return *g_pListener;
}
