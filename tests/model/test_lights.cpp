#include <gtest/gtest.h>

#include "model_helpers.h"
#include "puzzle.h"

namespace {

class LightsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureIcosahedron();
        BuildGraph(0);
    }
    void TearDown() override { DeleteNodes(); }

    static std::vector<int> LitNodes()
    {
        std::vector<int> lit;
        for (int k = 0; k < g_nNodes; ++k) {
            EXPECT_LE(g_pNodes[k]->lit, 1);
            if (g_pNodes[k]->lit)
                lit.push_back(k);
        }
        return lit;
    }

    // A spanning tree of the Easy graph whose paths reach three edges deep.
    static void LayTree()
    {
        const int edges[11][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 9},
                                  {1, 10}, {2, 11}, {4, 7}, {5, 8}, {10, 6}};
        for (const auto& edge : edges)
            Connect(edge[0], edge[1]);
    }
};

TEST_F(LightsTest, OnlyMutualConnectionsJoin)
{
    g_nSource = 0;
    g_pNodes[0]->mask = 0b00001;  // toward node 1
    g_pNodes[1]->mask = 0b00010;  // toward node 0
    EXPECT_FALSE(UpdateLights());
    EXPECT_EQ(LitNodes(), (std::vector<int>{0, 1}));

    g_pNodes[1]->mask = 0b00001;  // toward node 2: node 0 is not answered
    EXPECT_FALSE(UpdateLights());
    EXPECT_EQ(LitNodes(), (std::vector<int>{0}));

    g_nSource = 1;  // the source is lit even with no answered connection
    EXPECT_FALSE(UpdateLights());
    EXPECT_EQ(LitNodes(), (std::vector<int>{1}));
}

TEST_F(LightsTest, ASpanningTreeLightsEverythingFromAnySource)
{
    LayTree();
    for (int source = 0; source < g_nNodes; ++source) {
        g_nSource = source;
        EXPECT_TRUE(UpdateLights()) << "source " << source;
        EXPECT_EQ(LitNodes().size(), 12u);
    }
}

TEST_F(LightsTest, TurningALeafAwayDarkensOnlyThatLeaf)
{
    LayTree();
    g_nSource = 0;
    g_pNodes[0]->RotateCW();  // every slot connected: a turn changes nothing
    EXPECT_TRUE(UpdateLights());

    g_pNodes[6]->RotateCW();
    EXPECT_FALSE(UpdateLights());
    EXPECT_EQ(LitNodes(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}));

    g_nSource = 6;  // seen from the cut-off leaf, only the leaf is lit
    EXPECT_FALSE(UpdateLights());
    EXPECT_EQ(LitNodes(), (std::vector<int>{6}));
}

TEST_F(LightsTest, ASourceOutsideTheStoreLightsNothing)
{
    LayTree();
    for (const int source : {-1, 12, 161}) {
        g_nSource = source;
        EXPECT_FALSE(UpdateLights()) << "source " << source;
        EXPECT_TRUE(LitNodes().empty()) << "source " << source;
    }
    DeleteNodes();
    g_nSource = 0;
    EXPECT_TRUE(UpdateLights()) << "an empty store has no unlit node";
}

}  // namespace
