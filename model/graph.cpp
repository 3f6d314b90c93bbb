#include "node.h"

#include <cmath>

namespace {

// Slot order of the twelve base nodes, counterclockwise seen from outside.
constexpr int32_t kBaseLinks[12][5] = {
    {1, 2, 3, 4, 5},  {2, 0, 5, 9, 10}, {3, 0, 1, 10, 11}, {4, 0, 2, 11, 7},
    {5, 0, 3, 7, 8},  {1, 0, 4, 8, 9},  {11, 10, 9, 8, 7}, {6, 8, 4, 3, 11},
    {6, 9, 5, 4, 7},  {6, 10, 1, 5, 8}, {6, 11, 2, 1, 9},  {6, 7, 3, 2, 10},
};

void BuildBaseGraph()
{
    g_nNodes = 12;
    for (int32_t k = 0; k < 12; ++k) {
        CNode* pNode = new CNode(false);
        pNode->index = k;
        pNode->x = g_vIcosahedron[k][0];
        pNode->y = g_vIcosahedron[k][1];
        pNode->z = g_vIcosahedron[k][2];
        g_pNodes[k] = pNode;
    }
    for (int32_t k = 0; k < 12; ++k) {
        for (int32_t s = 0; s < 5; ++s)
            g_pNodes[k]->links[s] = g_pNodes[kBaseLinks[k][s]];
    }
}

// Each split turns n nodes into n + E, with E = 3n - 6 edges.
int32_t NodesAfterSplit(int32_t nNodes)
{
    return 4 * nNodes - 6;
}

CNode* MakeMidpoint(CNode* pA, CNode* pB)
{
    const double mx = pA->x + pB->x;
    const double my = pA->y + pB->y;
    const double mz = pA->z + pB->z;
    const double scale = 1 / std::sqrt(mx * mx + my * my + mz * mz);

    CNode* pNew = new CNode(true);
    pNew->x = mx * scale;
    pNew->y = my * scale;
    pNew->z = mz * scale;
    pNew->links[0] = pA;
    pNew->links[3] = pB;
    return pNew;
}

// Puts a node on every edge of the first nOld nodes. The lit flag marks the
// nodes that were there before: a neighbour with lit 0 is a new midpoint, so
// that edge was already split from its other end.
void SplitEdges(int32_t nOld)
{
    for (int32_t k = 0; k < nOld; ++k) {
        CNode* pA = g_pNodes[k];
        for (int32_t i = 0; i < pA->nLinks; ++i) {
            CNode* pB = pA->links[i];
            if (pB->lit == 0)
                continue;
            CNode* pNew = MakeMidpoint(pA, pB);
            const int32_t j = pB->FindLink(pA);
            pA->links[i] = pNew;
            pB->links[j] = pNew;
            pNew->index = g_nNodes;
            g_pNodes[g_nNodes++] = pNew;
        }
    }
}

// Slots 1, 2, 4 and 5 of a midpoint are the midpoints of the edges flanking
// its edge at either end, i.e. the other new nodes of the two triangles.
void LinkMidpoints(int32_t nOld)
{
    for (int32_t k = nOld; k < g_nNodes; ++k) {
        CNode* pNew = g_pNodes[k];
        CNode* pA = pNew->links[0];
        CNode* pB = pNew->links[3];
        const int32_t i = pA->FindLink(pNew);
        const int32_t j = pB->FindLink(pNew);
        const int32_t nA = pA->nLinks;
        const int32_t nB = pB->nLinks;
        pNew->links[1] = pA->links[(i - 1 + nA) % nA];
        pNew->links[2] = pB->links[(j + 1) % nB];
        pNew->links[4] = pB->links[(j - 1 + nB) % nB];
        pNew->links[5] = pA->links[(i + 1) % nA];
    }
}

}  // namespace

void SubdivideGraph()
{
    const int32_t nOld = g_nNodes;
    // The store is a fixed array; a split that cannot fit is not made.
    if (NodesAfterSplit(nOld) > kNodeCapacity)
        return;
    for (int32_t k = 0; k < nOld; ++k)
        g_pNodes[k]->lit = 1;
    SplitEdges(nOld);
    LinkMidpoints(nOld);
}

void BuildGraph(int32_t nLevel)
{
    // Normally the caller has emptied the store; never leak what is left.
    DeleteNodes();
    BuildBaseGraph();
    if (nLevel != 0)
        SubdivideGraph();
    if (nLevel > 1)
        SubdivideGraph();
    for (int32_t k = 0; k < g_nNodes; ++k)
        g_pNodes[k]->ComputeTubes();
}
