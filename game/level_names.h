#pragma once
// The levels' names as the player reads them, for every place that names
// the level being played.
#include <QString>

// Easy, Normal or Hard for level 0, 1 or 2, in the player's language; an
// empty string for any other number.
QString LevelName(int nLevel);
