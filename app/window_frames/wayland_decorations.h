#pragma once
// Whether the Wayland compositor draws window frames itself: it does when it
// announces the xdg-decoration manager, through which Qt then asks for them.
#include <optional>

// Asked on a connection of its own before any window is made. Nothing when
// there is no compositor to ask, or when its socket was handed over
// (WAYLAND_SOCKET: a second connection would take Qt's).
std::optional<bool> CompositorDrawsFrames();
