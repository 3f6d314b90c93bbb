#pragma once
// What a game killed while it read or saved its settings leaves behind: a
// scratch folder "<prefix>XXXXXX" holding the copy it worked on. Only
// folders that are surely such leftovers go: the name, a private folder of
// this user, nothing in it but the copy and the files QSettings makes
// beside it, none of it a link, and all of it older than any read or save
// lasts.
#include <QString>

// A read or a save uses its temporary files and folders for milliseconds:
// one untouched this long belongs to a game that was killed meanwhile.
constexpr int kLeftoverSeconds = 60;

// Removes the leftovers directly under strParent whose names are strPrefix
// and six letters or digits, untouched for nMinAgeSeconds. Links are never
// followed; anything that is not surely a leftover stays as it is.
void RemoveScratchLeftovers(const QString& strParent, const QString& strPrefix, int nMinAgeSeconds);
