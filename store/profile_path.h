#pragma once
// Where the settings file lives, by the XDG base directory rules:
// $XDG_CONFIG_HOME when it is absolute, else ~/.config in the player's home
// (user_home.h).
#include <QString>

// "<config home>/Tamberly/Orbwire.conf", or empty when there is no home.
QString ProfileFileName();

// Creates the missing folders above the file with mode 0700, as the rules
// ask; folders that exist keep their modes. True when the folder is there.
bool MakeFolderFor(const QString& strFileName);
