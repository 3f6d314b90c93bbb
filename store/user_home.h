#pragma once
// The player's home folder, as the XDG base directory rules find it: HOME
// when it is absolute, else the user database's home. The root directory
// is never taken for a home: nothing of the game's belongs there.
#include <QString>

// Empty when there is no usable home.
QString UserHome();

// The home the user database gives this user, as written there; empty
// when the database has no entry.
QString UserDatabaseHome();
