#pragma once
// The model's one random draw: rand() reduced to 0 .. bound - 1 by its
// absolute value modulo bound. A bound below 1 still consumes the draw and
// yields 0.
int DrawRandom(int bound);
