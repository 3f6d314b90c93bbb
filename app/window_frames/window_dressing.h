#pragma once
// Who draws the frames of the game's windows. X11's window manager and a
// Wayland compositor that decorates windows draw them, with Qt asking; on
// a Wayland compositor that does not, the windows get frames of the game's
// own, which offer no maximize box (Qt's own frames there always do).
#include <QString>
#include <optional>

class QWidget;

enum class WindowDressing {
    System,       // the window system's frames
    OwnTitleBar,  // frameless windows with the game's title bar
};

// strPlatform: Qt's platform name; bCompositorDraws: what the compositor
// said, nothing when it could not be asked.
WindowDressing ChooseWindowDressing(const QString& strPlatform, std::optional<bool> bCompositorDraws);

// Decides for the running platform, once; afterwards every window passed to
// DressTopLevel (the game's dialogs included) is dressed accordingly.
WindowDressing SetUpWindowDressing();
