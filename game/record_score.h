#pragma once
// Records a finished time in the best three of the current level, asking
// the player's name through the congratulations dialog.
void RecordScore();
