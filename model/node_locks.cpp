/*
 * Keeps one lock flag per node index, apart from the nodes themselves, so indices without a flag
 * read as unlocked.
 */
#include "node_locks.h"

#include <algorithm>
#include <vector>

#include "node.h"

namespace {

// One flag per node index, grown on the first lock.
std::vector<uint8_t> s_aLocked;

}  // namespace

bool IsNodeLocked(int32_t k)
{
    return k >= 0 && k < static_cast<int32_t>(s_aLocked.size()) && s_aLocked[k] != 0;
}

void ToggleNodeLock(int32_t k)
{
    if (k < 0 || k >= g_nNodes)
        return;
    // Sizes the flags for the whole store at once; existing flags survive and new ones start
    // unlocked.
    if (static_cast<int32_t>(s_aLocked.size()) < g_nNodes)
        s_aLocked.resize(g_nNodes, 0);
    s_aLocked[k] = s_aLocked[k] ? 0 : 1;
}

void ClearNodeLocks()
{
    s_aLocked.clear();
}

int32_t CountNodeLocks()
{
    return static_cast<int32_t>(std::count(s_aLocked.begin(), s_aLocked.end(), uint8_t{1}));
}
