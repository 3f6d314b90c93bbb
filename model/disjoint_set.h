#pragma once
// Disjoint-set forest over node indices, as the puzzle uses it: roots are
// found without changes, and a join flattens both walked paths.
#include <cstdint>
#include <vector>

using ParentArray = std::vector<int32_t>;

// A forest in which every index below nNodes is its own root.
ParentArray MakeSingletons(int32_t nNodes);

int32_t FindRoot(const ParentArray& parent, int32_t i);

// Joins the trees of keep and other under the root of keep, then points every
// entry on the paths from keep and from other straight at that root.
// Returns false, changing nothing, when both are already in one tree.
bool JoinUnder(ParentArray& parent, int32_t keep, int32_t other);
