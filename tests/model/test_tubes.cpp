/*
 * Checks the tube records that BuildGraph leaves in each node, one per link slot. The fixture
 * fills the global node store at levels 0, 1 and 2 and empties it after each test; each half tube
 * is then held against its own node and against the half that comes from the neighbour. A separate
 * test calls ComputeTubes on a hand-made node with five slots.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "model_helpers.h"

namespace {

class TubesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        EnsureIcosahedron();
        BuildGraph(GetParam());
    }
    void TearDown() override { DeleteNodes(); }
};

TEST_P(TubesTest, CentreLinesRunOnTheSphereAndMeetMidway)
{
    for (int k = 0; k < g_nNodes; ++k) {
        const CNode* pNode = g_pNodes[k];
        for (int j = 0; j < pNode->nLinks; ++j) {
            SCOPED_TRACE(::testing::Message() << "node " << k << " slot " << j);
            const TubePath& tube = pNode->tubes[j];
            EXPECT_EQ(tube.points[0][0], pNode->x);
            EXPECT_EQ(tube.points[0][1], pNode->y);
            EXPECT_EQ(tube.points[0][2], pNode->z);

            const Vec3 side = Load(tube.side);
            EXPECT_NEAR(Length(side), 1.0, 1e-15);
            for (int p = 0; p < 5; ++p) {
                // Point 0 was compared exactly with the node's coordinates above, so only the four
                // later points have their length checked.
                if (p > 0) {
                    EXPECT_NEAR(Length(Load(tube.points[p])), 1.0, 1e-15) << "point " << p;
                }
                EXPECT_NEAR(Dot(side, Load(tube.points[p])), 0.0, 1e-15) << "point " << p;
            }
            EXPECT_NEAR(Dot(side, PositionOf(pNode->links[j])), 0.0, 1e-15);

            const CNode* pOther = pNode->links[j];
            const TubePath& facing = pOther->tubes[pOther->FindLink(pNode)];
            // Compared byte for byte, not within a tolerance: both halves must end in exactly the
            // same point.
            EXPECT_EQ(std::memcmp(tube.points[4], facing.points[4], sizeof tube.points[4]), 0)
                << "the two halves of the edge do not meet";
            // Both sides are normals of the one plane through the two nodes, taken from opposite
            // ends, hence the opposite sign.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(tube.side[c], -facing.side[c], 1e-15);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TubesTest, ::testing::Values(0, 1, 2));

TEST(TubesOfAFiveSlotNode, LeaveTheSixthRecordAlone)
{
    EnsureIcosahedron();
    BuildGraph(0);
    CNode node(false);
    node.x = g_pNodes[0]->x;
    node.y = g_pNodes[0]->y;
    node.z = g_pNodes[0]->z;
    for (int s = 0; s < 5; ++s)
        node.links[s] = g_pNodes[0]->links[s];
    // A known fill lets the byte compare below show a stray write to the sixth record.
    std::memset(&node.tubes[5], 0x5a, sizeof node.tubes[5]);
    TubePath untouched;
    std::memcpy(&untouched, &node.tubes[5], sizeof untouched);

    node.ComputeTubes();
    EXPECT_EQ(std::memcmp(&node.tubes[5], &untouched, sizeof untouched), 0);
    EXPECT_EQ(std::memcmp(&node.tubes[0], &g_pNodes[0]->tubes[0], 5 * sizeof(TubePath)), 0);
    DeleteNodes();
}

}  // namespace
