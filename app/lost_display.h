#pragma once
// When the X server or the Wayland compositor goes away, Qt logs one line
// ("The X11 connection broke ...", "The Wayland connection broke ...") and
// ends the process on the spot, without unwinding and, on Wayland, without
// the exit handlers. That line is the last moment the game runs: a won time
// still waiting for its name is saved there, with the name typed so far.
void KeepWonTimeWhenDisplayIsLost();
