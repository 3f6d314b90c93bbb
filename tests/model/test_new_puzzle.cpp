/*
 * Checks puzzle generation under fixed random seeds in two ways: by properties that any scrambled
 * spanning tree has, and by replaying the same random draws through an independent model. The
 * replay reads the links of the graph that NewPuzzle leaves behind, so it has to run after it.
 * Level, node store, source and the random generator are global state that the tests set up and
 * clean up around each puzzle. A last test checks when the clock hook is called.
 */
#include <cstdlib>
#include <numeric>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model_helpers.h"
#include "puzzle.h"

namespace {

struct LevelCase {
    int level;
    int nodes;
};

void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << "level " << c.level;
}

class NewPuzzleTest : public ::testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override
    {
        EnsureIcosahedron();
        g_nLevel = GetParam().level;
    }
    void TearDown() override
    {
        DeleteNodes();
        // The clock test sets no level and expects the 12-node graph, so level 0 has to be
        // restored.
        g_nLevel = 0;
    }
};

std::vector<int> DrawsFrom(unsigned seed, int count)
{
    std::srand(seed);
    std::vector<int> draws(count);
    for (int& draw : draws)
        draw = std::rand();
    return draws;
}

// Maps a draw to 0..bound - 1, so 17 with bound 5 gives 2; bound must be positive.
int Reduce(int draw, int bound)
{
    return std::abs(draw) % bound;
}

// The puzzle NewPuzzle must lay from a given run of draws, worked out from
// the built graph: edges listed from their lower end in index and slot
// order, shuffled from the back, taken greedily when they join two
// components, then each node turned clockwise by its own draw.
struct ExpectedPuzzle {
    std::vector<uint8_t> treeMasks;
    std::vector<uint8_t> masks;
    int source = 0;
};

// Uses only slots and links of the built graph, never its masks, so the scramble already in the
// store does not affect the result. The draws are used in order: edges - 1 for the shuffle, one
// per node, one for the source.
ExpectedPuzzle Replay(const std::vector<int>& draws)
{
    std::vector<std::pair<int, int>> edges;
    for (int k = 0; k < g_nNodes; ++k) {
        for (int s = 0; s < g_pNodes[k]->nLinks; ++s) {
            const int other = g_pNodes[k]->links[s]->index;
            // Both ends list the edge; keeping only the higher neighbour records it once.
            if (other > k)
                edges.emplace_back(k, other);
        }
    }
    const int nEdges = static_cast<int>(edges.size());
    int next = 0;
    // Stops at 2 because a single remaining edge needs no draw; 30 edges use 29.
    for (int c = nEdges; c >= 2; --c)
        std::swap(edges[Reduce(draws[next++], c)], edges[c - 1]);

    std::vector<int> component(g_nNodes);
    std::iota(component.begin(), component.end(), 0);
    ExpectedPuzzle expected;
    expected.treeMasks.assign(g_nNodes, 0);
    for (const auto& [a, b] : edges) {
        // Copied because the relabelling below overwrites component[b] partway through the loop.
        const int joined = component[b];
        // Equal labels mean the two nodes are already connected, so this edge would close a loop.
        if (component[a] == joined)
            continue;
        for (int& label : component)
            if (label == joined)
                label = component[a];
        expected.treeMasks[a] |= 1u << g_pNodes[a]->FindLink(g_pNodes[b]);
        expected.treeMasks[b] |= 1u << g_pNodes[b]->FindLink(g_pNodes[a]);
    }

    for (int k = 0; k < g_nNodes; ++k) {
        // A scratch node with the same slot count does the turning, which leaves the stored node
        // untouched.
        CNode turned(g_pNodes[k]->nLinks == 6);
        turned.mask = expected.treeMasks[k];
        // A reduced draw of 0 leaves the node as laid, but the draw is still used up.
        for (int r = Reduce(draws[next++], turned.nLinks); r > 0; --r)
            turned.RotateCW();
        expected.masks.push_back(turned.mask);
    }
    expected.source = Reduce(draws[next], g_nNodes);
    return expected;
}

TEST_P(NewPuzzleTest, LaysAScrambledSpanningTree)
{
    const int n = GetParam().nodes;
    for (const unsigned seed : {1u, 7u, 20240601u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        std::srand(seed);
        NewPuzzle();
        ASSERT_EQ(g_nNodes, n);
        int bits = 0;
        for (int k = 0; k < n; ++k) {
            const CNode* pNode = g_pNodes[k];
            EXPECT_GE(BitCount(pNode), 1) << "node " << k;
            // A five-slot node must not have bit 5 set, nor a six-slot one bit 6.
            EXPECT_EQ(pNode->mask >> pNode->nLinks, 0) << "node " << k;
            bits += BitCount(pNode);
        }
        // A spanning tree has n - 1 edges with a bit at each end, and turning a node keeps its bit
        // count: 12 nodes give 22.
        EXPECT_EQ(bits, 2 * (n - 1));
        EXPECT_GE(g_nSource, 0);
        EXPECT_LT(g_nSource, n);
        EXPECT_EQ(g_pNodes[g_nSource]->lit, 1);
    }
}

TEST_P(NewPuzzleTest, FollowsItsDrawsOneByOne)
{
    const int n = GetParam().nodes;
    // With 3n - 6 edges, the shuffle takes 3n - 7 draws, the turns n and the source 1: 42 draws
    // for 12 nodes.
    const int nDraws = 4 * n - 6;
    const unsigned seed = 4242u + GetParam().level;
    // The extra draw is the value rand must return next if NewPuzzle used exactly nDraws.
    const std::vector<int> draws = DrawsFrom(seed, nDraws + 1);

    std::srand(seed);
    NewPuzzle();
    EXPECT_EQ(std::rand(), draws[nDraws]) << "NewPuzzle did not make exactly 4n - 6 draws";

    const ExpectedPuzzle expected = Replay(draws);
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(g_pNodes[k]->mask, expected.masks[k]) << "node " << k;
    EXPECT_EQ(g_nSource, expected.source);

    // Undoing the scramble gives back the laid tree, which is solved from
    // any source.
    for (int k = 0; k < n; ++k)
        g_pNodes[k]->mask = expected.treeMasks[k];
    for (const int source : {0, n / 2, n - 1}) {
        g_nSource = source;
        EXPECT_TRUE(UpdateLights()) << "source " << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NewPuzzleTest,
                         ::testing::Values(LevelCase{0, 12}, LevelCase{1, 42}, LevelCase{2, 162},
                                           LevelCase{-3, 42}, LevelCase{5, 162}));

int s_nHookCalls = 0;
bool s_bSourceLitAtHook = false;

void CountClockStart()
{
    ++s_nHookCalls;
    // Sampled inside the hook, so it tells whether the lights were already evaluated when the
    // clock starts. The range test comes first to keep the index within the nodes.
    s_bSourceLitAtHook = g_nSource < g_nNodes && g_pNodes[g_nSource]->lit == 1;
}

TEST(NewPuzzleClock, StartsTheClockOnceAfterTheEvaluation)
{
    EnsureIcosahedron();
    SetClockStartHook(&CountClockStart);
    NewPuzzle();
    EXPECT_EQ(s_nHookCalls, 1);
    EXPECT_TRUE(s_bSourceLitAtHook);
    NewPuzzle();
    EXPECT_EQ(s_nHookCalls, 2);

    // Without a hook NewPuzzle must still finish, and the call count stays at 2.
    SetClockStartHook(nullptr);
    NewPuzzle();
    EXPECT_EQ(s_nHookCalls, 2);
    EXPECT_EQ(g_nNodes, 12);
    // There is no fixture here to empty the store, so the test does it itself.
    DeleteNodes();
}

}  // namespace
