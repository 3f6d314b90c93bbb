#pragma once
// The game's icon as the window and the About box show it.
#include <QIcon>

// Every rendering the resources hold, one per size, so that each place
// the desktop shows the icon gets a picture drawn for its size.
QIcon GameIcon();
