#pragma once
// SIGTERM (logout, shutdown), SIGHUP (terminal closed) and SIGINT (Ctrl+C)
// while a won time waits for its name: the time is saved with the name
// typed so far and the game ends with status 128 + the signal. At any other
// moment, or at a second signal, they end the game at once as they always
// did. Needs the application object.
void KeepWonTimeOnQuitSignals();
