#pragma once
// Where the player has no session bus (su, ssh -X, a bare startx), libdbus
// would start one of its own on X11 (dbus-x11's autolaunch) that outlives
// the game and writes into the home. The game starts none: it is told
// there is no session bus, and a screen reader is still reached through the
// accessibility bus's own address where the desktop publishes it on the X
// server (the root window's AT_SPI_BUS).
void StartNoSessionBus();
