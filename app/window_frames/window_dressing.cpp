#include "window_dressing.h"

#include <QGuiApplication>
#include <QWidget>

#include "own_frame.h"
#include "top_level_dressing.h"
#include "wayland_decorations.h"

WindowDressing ChooseWindowDressing(const QString& strPlatform, std::optional<bool> bCompositorDraws) {
    if (!strPlatform.startsWith(QLatin1String("wayland"))) return WindowDressing::System;
    // A compositor that could not be asked may draw none: a frame of the
    // game's own is right everywhere.
    return bCompositorDraws.value_or(false) ? WindowDressing::System : WindowDressing::OwnTitleBar;
}

WindowDressing SetUpWindowDressing() {
    const QString strPlatform = QGuiApplication::platformName();
    const WindowDressing dressing = ChooseWindowDressing(
        strPlatform, strPlatform.startsWith(QLatin1String("wayland")) ? CompositorDrawsFrames() : std::nullopt);
    if (dressing == WindowDressing::OwnTitleBar)
        SetTopLevelDresser([](QWidget& window) { OwnFrame::Dress(&window); });
    else
        SetTopLevelDresser({});
    return dressing;
}
