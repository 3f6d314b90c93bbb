#pragma once
// The environment the player started the game with. The game adjusts its
// own (the character type, the shader cache, the accessibility and session
// bus settings) for itself alone: the programs it starts get the player's.
#include <functional>

// Once, first thing in main, before anything is changed.
void KeepPlayersEnvironment();

// Runs fStart with the player's environment in force; the game's own is
// back when it returns. Without a kept one, the game's own serves.
void WithPlayersEnvironment(const std::function<void()>& fStart);
