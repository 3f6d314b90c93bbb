#pragma once
// Laying, turning and evaluating a puzzle on the node store.

void NewPuzzle();
bool UpdateLights();

// NewPuzzle ends by (re)starting the game clock. The model knows no clock:
// the shell installs this hook once; with none installed nothing happens.
using ClockStartHook = void (*)();
void SetClockStartHook(ClockStartHook hook);
