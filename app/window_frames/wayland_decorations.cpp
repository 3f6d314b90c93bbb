/*
 * Opens a short-lived Wayland connection, lets a registry listener note whether the decoration
 * manager is among the announced globals, and closes it again. An empty result means no answer was
 * had, as distinct from false.
 */
#include "wayland_decorations.h"

#include <QtGlobal>
#include <cstring>
#include <wayland-client.h>

namespace {

constexpr const char* kDecorationManager = "zxdg_decoration_manager_v1";

void OnGlobal(void* pData, wl_registry*, uint32_t, const char* szInterface, uint32_t) {
    if (std::strcmp(szInterface, kDecorationManager) == 0) *static_cast<bool*>(pData) = true;
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener = {OnGlobal, OnGlobalRemove};

}  // namespace

std::optional<bool> CompositorDrawsFrames() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return std::nullopt;
    wl_display* pDisplay = wl_display_connect(nullptr);
    if (!pDisplay) return std::nullopt;
    bool bAnnounced = false;
    wl_registry* pRegistry = wl_display_get_registry(pDisplay);
    wl_registry_add_listener(pRegistry, &kListener, &bAnnounced);
    // Waits until the compositor has handled the registry request, so the globals it announces
    // have reached OnGlobal before bAnnounced is read.
    const bool bAnswered = wl_display_roundtrip(pDisplay) >= 0;
    wl_registry_destroy(pRegistry);
    wl_display_disconnect(pDisplay);
    if (!bAnswered) return std::nullopt;
    return bAnnounced;
}
