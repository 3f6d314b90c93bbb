/*
 * Keeps trees as parent indices, an entry that names itself being a root; a join walks to both
 * roots first, then shortens the walked paths.
 */
#include "disjoint_set.h"

namespace {
void PointPathAt(ParentArray& parent, int32_t i, int32_t root)
{
    while (parent[i] != i) {
        // The next index is read before the entry is overwritten, otherwise the walk would lose
        // its path.
        const int32_t next = parent[i];
        parent[i] = root;
        i = next;
    }
}
}  // namespace

ParentArray MakeSingletons(int32_t nNodes)
{
    ParentArray parent(nNodes > 0 ? nNodes : 0);
    for (int32_t i = 0; i < static_cast<int32_t>(parent.size()); ++i)
        parent[i] = i;
    return parent;
}

int32_t FindRoot(const ParentArray& parent, int32_t i)
{
    while (parent[i] != i)
        i = parent[i];
    return i;
}

bool JoinUnder(ParentArray& parent, int32_t keep, int32_t other)
{
    const int32_t keepRoot = FindRoot(parent, keep);
    const int32_t otherRoot = FindRoot(parent, other);
    if (keepRoot == otherRoot)
        return false;
    parent[otherRoot] = keepRoot;
    PointPathAt(parent, keep, keepRoot);
    PointPathAt(parent, other, keepRoot);
    return true;
}
