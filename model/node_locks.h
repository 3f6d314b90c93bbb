#pragma once
// Nodes the player has locked so that a slip of the hand cannot turn them.
// A lock is the player's note only: lighting and the solved test never read it.
#include <cstdint>

bool IsNodeLocked(int32_t k);   // k: index in the node store
void ToggleNodeLock(int32_t k);
void ClearNodeLocks();
int32_t CountNodeLocks();
