/*
 * Lays a puzzle by joining shuffled graph edges into one spanning tree, storing the connections as
 * mask bits, and then turning the nodes by random amounts. Lighting rebuilds the connected groups
 * from those bits and marks the nodes that share a group with the source. Both work on the global
 * node store, and BuildIcosahedron must have filled the base positions before the first puzzle is
 * laid.
 */
#include "puzzle.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "disjoint_set.h"
#include "node.h"
#include "random_draw.h"

int32_t g_nSource = 0;
int g_nLevel = 0;

namespace {

ClockStartHook s_clockStartHook = nullptr;

struct EdgeList {
    std::vector<int32_t> lower;
    std::vector<int32_t> higher;
};

// Every edge once, met from its lower endpoint, in index then slot order.
EdgeList ListEdges()
{
    // A closed triangle mesh has 3n - 6 edges: 30 for 12 nodes, 120 for 42.
    const int32_t nEdges = 3 * g_nNodes - 6;
    EdgeList edges;
    edges.lower.resize(nEdges);
    edges.higher.resize(nEdges);
    int32_t m = 0;
    for (int32_t k = 0; k < g_nNodes && m < nEdges; ++k) {
        const CNode* pU = g_pNodes[k];
        for (int32_t s = 0; s < pU->nLinks && m < nEdges; ++s) {
            const CNode* pV = pU->links[s];
            if (pV->index >= pU->index) {
                edges.lower[m] = pU->index;
                edges.higher[m] = pV->index;
                ++m;
            }
        }
    }
    return edges;
}

// Fisher-Yates from the back, the same swaps in both arrays.
void ShuffleEdges(EdgeList& edges)
{
    for (int32_t c = static_cast<int32_t>(edges.lower.size()); c >= 2; --c) {
        const int32_t r = DrawRandom(c);
        std::swap(edges.lower[r], edges.lower[c - 1]);
        std::swap(edges.higher[r], edges.higher[c - 1]);
    }
}

void Connect(CNode* pA, CNode* pB)
{
    // Bit s of mask stands for a connection through slot s, so the nodes must be neighbours: a
    // FindLink result of -1 is no valid shift.
    pA->mask = static_cast<uint8_t>(pA->mask | (1u << pA->FindLink(pB)));
    pB->mask = static_cast<uint8_t>(pB->mask | (1u << pB->FindLink(pA)));
}

// Kruskal over the shuffled list; every entry is visited.
void LaySpanningTree(const EdgeList& edges)
{
    ParentArray parent = MakeSingletons(g_nNodes);
    for (std::size_t m = 0; m < edges.lower.size(); ++m) {
        const int32_t a = edges.lower[m];
        const int32_t b = edges.higher[m];
        // An edge that would close a loop is refused, so n - 1 connections remain, 11 of 30 on the
        // smallest graph.
        if (JoinUnder(parent, a, b))
            Connect(g_pNodes[a], g_pNodes[b]);
    }
}

void ScrambleNodes()
{
    for (int32_t k = 0; k < g_nNodes; ++k) {
        CNode* pNode = g_pNodes[k];
        // With five slots the draw gives 0 to 4 turns; turning moves mask bits only, so the
        // solution stays reachable.
        for (int32_t r = DrawRandom(pNode->nLinks); r > 0; --r)
            pNode->RotateCW();
    }
}

bool HasBit(const CNode* pNode, int32_t slot)
{
    return slot >= 0 && ((pNode->mask >> slot) & 1u) != 0;
}

}  // namespace

void SetClockStartHook(ClockStartHook hook)
{
    s_clockStartHook = hook;
}

void NewPuzzle()
{
    DeleteNodes();
    BuildGraph(g_nLevel);
    EdgeList edges = ListEdges();
    ShuffleEdges(edges);
    LaySpanningTree(edges);
    ScrambleNodes();
    g_nSource = DrawRandom(g_nNodes);
    UpdateLights();
    if (s_clockStartHook)
        s_clockStartHook();
}

bool UpdateLights()
{
    ParentArray parent = MakeSingletons(g_nNodes);
    for (int32_t k = 0; k < g_nNodes; ++k) {
        const CNode* pU = g_pNodes[k];
        for (int32_t s = 0; s < pU->nLinks; ++s) {
            if (!HasBit(pU, s))
                continue;
            const CNode* pV = pU->links[s];
            // A connection counts only when both ends point at each other; the second visit to the
            // same edge joins nothing new.
            if (HasBit(pV, pV->FindLink(pU)))
                JoinUnder(parent, pV->index, pU->index);
        }
    }

    // A source outside the store (no puzzle laid on this graph) lights nothing.
    const bool bSourceValid = g_nSource >= 0 && g_nSource < g_nNodes;
    const int32_t sourceRoot = bSourceValid ? FindRoot(parent, g_nSource) : -1;
    int32_t nUnlit = 0;
    for (int32_t k = 0; k < g_nNodes; ++k) {
        const bool bLit = FindRoot(parent, k) == sourceRoot;
        g_pNodes[k]->lit = bLit ? 1 : 0;
        if (!bLit)
            ++nUnlit;
    }
    return nUnlit == 0;
}
