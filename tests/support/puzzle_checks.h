#pragma once
// Checks of the puzzle state that do not trust the model's own evaluation.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "node.h"

// The lit flags worked out afresh: a walk from the source over the
// connections that both ends make.
inline std::vector<uint8_t> LitByMutualLinks() {
    std::vector<uint8_t> lit(g_nNodes, 0);
    if (g_nSource < 0 || g_nSource >= g_nNodes) return lit;
    std::vector<int> queue = {g_nSource};
    lit[g_nSource] = 1;
    for (size_t i = 0; i < queue.size(); ++i) {
        const CNode* p = g_pNodes[queue[i]];
        for (int s = 0; s < p->nLinks; ++s) {
            if (!(p->mask & (1u << s))) continue;
            const CNode* q = p->links[s];
            int back = -1;
            for (int t = 0; t < q->nLinks; ++t)
                if (q->links[t] == p) back = t;
            if (back < 0 || !(q->mask & (1u << back)) || lit[q->index]) continue;
            lit[q->index] = 1;
            queue.push_back(q->index);
        }
    }
    return lit;
}

inline std::vector<int> BitCounts() {
    std::vector<int> counts;
    for (int k = 0; k < g_nNodes; ++k) counts.push_back(__builtin_popcount(g_pNodes[k]->mask));
    return counts;
}

// What is wrong with the store against the bit counts taken when the
// puzzle was laid; empty when nothing is.
inline std::string PuzzleFault(const std::vector<int>& counts) {
    std::ostringstream fault;
    if (int(counts.size()) != g_nNodes)
        fault << g_nNodes << " nodes, " << counts.size() << " when laid";
    const std::vector<uint8_t> lit = LitByMutualLinks();
    for (int k = 0; k < g_nNodes && fault.str().empty(); ++k) {
        const CNode* p = g_pNodes[k];
        if (p->index != k) fault << "entry " << k << " holds node " << p->index;
        else if (p->mask >= (1u << p->nLinks))
            fault << "node " << k << " mask " << int(p->mask) << " beyond " << p->nLinks << " slots";
        else if (__builtin_popcount(p->mask) != counts[k])
            fault << "node " << k << " has " << __builtin_popcount(p->mask) << " connections, laid with "
                  << counts[k];
        else if (p->lit != lit[k])
            fault << "node " << k << " lit " << int(p->lit) << ", its connections say " << int(lit[k]);
    }
    return fault.str();
}

// Makes the store's masks a solved network: a tree grown from the source
// over the graph's links, each connection made from both ends.
inline void LaySpanningTree() {
    std::vector<int> order = {g_nSource};
    std::vector<bool> joined(g_nNodes, false);
    for (int k = 0; k < g_nNodes; ++k) g_pNodes[k]->mask = 0;
    joined[g_nSource] = true;
    for (size_t i = 0; i < order.size(); ++i) {
        CNode* p = g_pNodes[order[i]];
        for (int s = 0; s < p->nLinks; ++s) {
            CNode* q = p->links[s];
            if (joined[q->index]) continue;
            joined[q->index] = true;
            p->mask |= uint8_t(1u << s);
            q->mask |= uint8_t(1u << q->FindLink(p));
            order.push_back(q->index);
        }
    }
}

// Every node's mask and lit flag, to tell whether an input changed anything.
struct Snapshot {
    std::vector<uint8_t> masks, lit;
    static Snapshot Take() {
        Snapshot s;
        for (int k = 0; k < g_nNodes; ++k) {
            s.masks.push_back(g_pNodes[k]->mask);
            s.lit.push_back(g_pNodes[k]->lit);
        }
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};
