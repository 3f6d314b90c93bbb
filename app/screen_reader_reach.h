#pragma once
// Qt 6.4 asks the accessibility bus whether accessibility is on only as it
// starts (or as the bus appears), never again: a screen reader turned on
// while the game runs would not find it. Asking Qt to join the bus whenever
// there is one keeps the game in the reader's tree from the start, as GTK
// programs are; the bus passes an event on only to a reader that listens.
// Called before the application object; a setting of the player's own (the
// variable set, or NO_AT_BRIDGE=1, the desktop's way to keep programs off
// the bus) is left as it is.
void StayReachableByScreenReaders();
