#include "players_environment.h"

#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Copies of the strings: setenv and putenv may free or reuse the originals.
// Kept to the very end: a program started from an exit path still gets them.
std::vector<char*>& Kept() {
    static auto* pEntries = new std::vector<char*>;
    return *pEntries;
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
