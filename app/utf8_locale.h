#pragma once
// Qt needs a UTF-8 character type and switches to one by itself where the
// environment names another (LANG unset, C, POSIX, a Latin-1 locale); Qt
// 6.5 and later also say so, in four lines on standard error, which would
// bury the game's one-line messages. Switching first, in the environment
// that Qt reads, keeps it quiet. Where the player's locale is installed
// only the character type changes: every other category, and with them the
// game's language, keeps the player's setting. A locale that is not
// installed gives way to C.UTF-8 whole; LANGUAGE still names the language.

// Call first thing in main, before any Qt object exists.
void UseUtf8CharacterType();
