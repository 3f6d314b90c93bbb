#pragma once
// How a top-level window of the game is dressed before it is first shown:
// the application decides (a title bar of its own where the window system
// draws none); by default a window is left as it is.
#include <functional>

class QWidget;

void SetTopLevelDresser(std::function<void(QWidget&)> fnDress);
// Dresses a window not shown yet; a window is dressed once.
void DressTopLevel(QWidget& window);
