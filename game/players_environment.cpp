#include "players_environment.h"

#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Copies of the strings: setenv and putenv may free or reuse the originals.
std::vector<char*>& Kept() {
    static std::vector<char*> entries;
    return entries;
}

}  // namespace

void KeepPlayersEnvironment() {
    std::vector<char*>& entries = Kept();
    if (!entries.empty()) return;
    for (char** pp = environ; *pp; ++pp) entries.push_back(strdup(*pp));
    entries.push_back(nullptr);
}

void WithPlayersEnvironment(const std::function<void()>& fStart) {
    std::vector<char*>& entries = Kept();
    if (entries.empty()) {
        fStart();
        return;
    }
    char** pGames = environ;
    environ = entries.data();
    fStart();
    environ = pGames;
}
