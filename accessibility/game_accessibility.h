#pragma once
// What assistive technology is told about the game: the globe's state, the
// clock's time and the score dialog's controls, as the game publishes them.
#include <QString>

// Once per run, before the first globe view is made: the game's interfaces
// and the listener that keeps them up to date.
void InstallGameAccessibility();

// "Hard: 97 of 162 nodes lit", and with the keyboard cursor on node
// nCursorNode (a store index; -1 for none) what that node is like.
QString GlobeDescription(int nCursorNode);
// "MM:SS", as the clock shows nSeconds.
QString ClockText(int nSeconds);
