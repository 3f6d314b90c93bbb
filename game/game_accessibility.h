#pragma once
// What assistive technology is told about the game: the globe's state, the
// clock's time and the score dialog's controls.
#include <QString>

class CGlobeView;
class CScoreDialog;

// Once per run, before the first interface is asked for.
void InstallGameAccessibility();

// "Hard: 97 of 162 nodes lit", and with the keyboard cursor on node
// nCursorNode (a store index; -1 for none) what that node is like.
QString GlobeDescription(int nCursorNode);
// "MM:SS", as the clock shows nSeconds.
QString ClockText(int nSeconds);

// Publishes the globe's description after a change, with the accessibility
// event that tells listeners about it.
void NotifyGlobeChanged(CGlobeView* pView);

// Names each shown name edit after its row and gives the static texts
// their words without the tab that lines them up.
void NameScoreControls(CScoreDialog& dialog);
