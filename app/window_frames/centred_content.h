#pragma once
// A main window's content at its own size in the middle of whatever room
// the window is given: a size the window system imposes (a tiling manager,
// X11 without a window manager, a compositor's forced size) leaves the
// frame's background round it, evenly, instead of the content in a corner.
class QMainWindow;

void CentreCentralWidget(QMainWindow* pMain);
