#pragma once
// Qt needs a UTF-8 character type and switches to one by itself where the
// environment names another (LANG unset, C, POSIX, a Latin-1 locale); Qt
// 6.5 and later also say so, in four lines on standard error, which would
// bury the game's one-line messages. Switching first, in the environment
// that Qt reads, keeps it quiet. Only the character type changes: every
// other category keeps the player's setting, and the game's texts are the
// same English under any of them.

// Call first thing in main, before any Qt object exists.
void UseUtf8CharacterType();
