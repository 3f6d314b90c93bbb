#pragma once
// The one place the model draws random numbers, so that the draw sequence
// of a puzzle can be followed and counted.

// Draws one rand() value and reduces it to 0 .. bound - 1 by its absolute
// value modulo bound. A bound below 1 still consumes the draw and yields 0.
int DrawRandom(int bound);

// Number of draws made by DrawRandom since the process started.
long long DrawRandomCount();
