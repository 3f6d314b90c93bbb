#pragma once
// A won time that ranks is the player's from the moment the puzzle is
// solved; the congratulations dialog only names it. It is held here until
// it is saved, so that however the game ends meanwhile (a signal, a lost
// display) it is saved, once, with the name typed so far.
#include <QString>

// The time won on the level; its name is "..." until the player types.
void HoldWonTime(int nLevel, int nTime);

// The name as the new row's edit holds it now.
void NameWonTime(const QString& strName);

// The dialog's answer: saves the held time with that name. Nothing when it
// was saved already.
void SaveWonTime(const QString& strName);

// For a game that ends with the dialog open: saves the held time with the
// name typed so far ("..." when none), once; later calls, and the dialog's
// answer after it, save nothing. Safe from any thread.
void SaveWonTimeTypedSoFar();

// True from the win to the save. Lock-free: a signal handler may ask.
bool IsWonTimeHeld();
