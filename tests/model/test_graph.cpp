/*
 * Builds the node graph at several levels and checks its shape, numbering and neighbour search.
 * The tests share the global node store, so the base table has to be filled before a build and the
 * store is emptied after each test. One invariant check serves both the graphs made by level and
 * the larger one made by an extra subdivision. Other tests compare exact node indices, because the
 * order in which nodes are created is part of what they pin down.
 */
#include <climits>
#include <ostream>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "model_helpers.h"

namespace {

class GraphTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureIcosahedron(); }
    void TearDown() override { DeleteNodes(); }
};

// The twelve base nodes have five slots and the rest six, so sixSlotNodes is nodes - 12, as in 42
// and 30.
struct LevelShape {
    int level;
    int nodes;
    int sixSlotNodes;
};

// GoogleTest finds this by argument lookup and names the level in failure output instead of
// dumping the struct's bytes.
void PrintTo(const LevelShape& shape, std::ostream* os)
{
    *os << "level " << shape.level;
}

class GraphShapeTest : public GraphTest, public ::testing::WithParamInterface<LevelShape> {};

// Every invariant a built graph promises its readers.
void ExpectBuiltGraph()
{
    for (int k = 0; k < g_nNodes; ++k) {
        SCOPED_TRACE(::testing::Message() << "node " << k);
        const CNode* pNode = g_pNodes[k];
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->index, k);
        EXPECT_EQ(pNode->mask, 0);
        EXPECT_EQ(pNode->nLinks, k < 12 ? 5 : 6);
        if (k < 12) {
            // Base nodes must equal the table exactly, and ten of its rows are shorter than 1, so
            // unit length is required only from node 12 on.
            EXPECT_EQ(pNode->x, g_vIcosahedron[k][0]);
            EXPECT_EQ(pNode->y, g_vIcosahedron[k][1]);
            EXPECT_EQ(pNode->z, g_vIcosahedron[k][2]);
            EXPECT_EQ(pNode->links[5], nullptr);
        } else {
            EXPECT_NEAR(Length(PositionOf(pNode)), 1.0, 1e-15);
        }

        std::set<const CNode*> distinct;
        const Vec3 P = PositionOf(pNode);
        for (int s = 0; s < pNode->nLinks; ++s) {
            const CNode* pLink = pNode->links[s];
            // The modulo closes the ring: after slot 4 of a five-slot node, or slot 5 of a
            // six-slot one, comes slot 0.
            const CNode* pNext = pNode->links[(s + 1) % pNode->nLinks];
            ASSERT_NE(pLink, nullptr);
            EXPECT_NE(pLink, pNode);
            distinct.insert(pLink);
            EXPECT_GE(pLink->FindLink(pNode), 0) << "slot " << s << " is one-sided";
            EXPECT_GE(pLink->FindLink(pNext), 0) << "slots " << s << " and next span no triangle";
            // The cross product of two successive neighbour offsets points outward, along P,
            // exactly when the slots run counter-clockwise seen from outside the sphere.
            const double turn = Dot(Cross(Minus(PositionOf(pLink), P), Minus(PositionOf(pNext), P)), P);
            EXPECT_GT(turn, 0) << "slot " << s << " turns clockwise";
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), pNode->nLinks);
    }
}

TEST_P(GraphShapeTest, BuildsTheGraphOfItsLevel)
{
    const LevelShape shape = GetParam();
    BuildGraph(shape.level);
    ASSERT_EQ(g_nNodes, shape.nodes);
    int sixSlot = 0;
    int slots = 0;
    for (int k = 0; k < g_nNodes; ++k) {
        sixSlot += g_pNodes[k]->nLinks == 6;
        slots += g_pNodes[k]->nLinks;
    }
    EXPECT_EQ(sixSlot, shape.sixSlotNodes);
    // Each edge fills a slot at both ends, and a closed triangle mesh on a sphere has 3n - 6
    // edges: 12 nodes give 60 slots, 30 edges.
    EXPECT_EQ(slots / 2, 3 * shape.nodes - 6);
    ExpectBuiltGraph();
}

// Levels outside 0 to 2 must still build: those above give the 162-node graph, negative ones the
// 42-node graph.
INSTANTIATE_TEST_SUITE_P(Levels, GraphShapeTest,
                         ::testing::Values(LevelShape{0, 12, 0}, LevelShape{1, 42, 30},
                                           LevelShape{2, 162, 150}, LevelShape{3, 162, 150},
                                           LevelShape{-1, 42, 30}, LevelShape{INT_MAX, 162, 150},
                                           LevelShape{INT_MIN, 42, 30}));

TEST_F(GraphTest, BaseTableHasTheGamesVertices)
{
    const double expected[12][3] = {
        {0, -1, 0},
        {0.8506509614, -0.4742691355, 0},
        {0.2628658149, -0.4742691355, 0.8090170712},
        {-0.6881911494, -0.4742691355, 0.5},
        {-0.6881911494, -0.4742691355, -0.5},
        {0.2628658149, -0.4742691355, -0.8090170712},
    };
    for (int row = 0; row < 12; ++row) {
        for (int c = 0; c < 3; ++c) {
            // Rows 6 to 11 are the opposite points of rows 0 to 5, so row 9 is row 3 negated and
            // the table above needs only six rows.
            const double value = row < 6 ? expected[row][c] : -expected[row - 6][c];
            EXPECT_NEAR(g_vIcosahedron[row][c], value, 5e-11) << "row " << row << " column " << c;
        }
        const double radius = Length(Load(g_vIcosahedron[row]));
        EXPECT_NEAR(radius, row % 6 == 0 ? 1.0 : 0.9739292947, 5e-11) << "row " << row;
    }
}

std::vector<int> LinkIndices(int k)
{
    std::vector<int> indices;
    for (int s = 0; s < g_pNodes[k]->nLinks; ++s)
        indices.push_back(g_pNodes[k]->links[s]->index);
    return indices;
}

// The two ends of the edge that a node split, lower index first. This holds only for nodes added
// by the latest subdivision, since older nodes have new neighbours in these slots.
std::vector<int> Ends(int k)
{
    return {g_pNodes[k]->links[0]->index, g_pNodes[k]->links[3]->index};
}

TEST_F(GraphTest, SubdivisionNumbersNodesByLowerEndThenSlot)
{
    BuildGraph(0);
    EXPECT_EQ(LinkIndices(1), (std::vector<int>{2, 0, 5, 9, 10}));

    BuildGraph(1);
    EXPECT_EQ(LinkIndices(0), (std::vector<int>{12, 13, 14, 15, 16}));
    // Node 1's edge to node 0 was already split as 12, so only its other four edges take new
    // numbers, 17 to 20, in slot order.
    EXPECT_EQ(LinkIndices(1), (std::vector<int>{17, 12, 18, 19, 20}));
    EXPECT_EQ(LinkIndices(12), (std::vector<int>{0, 16, 18, 1, 17, 13}));
    EXPECT_EQ(Ends(21), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ends(41), (std::vector<int>{10, 11}));

    BuildGraph(2);
    EXPECT_EQ(Ends(42), (std::vector<int>{0, 12}));
    // Level 1 has 120 edges, so the new nodes run from 42 to 161 and this is the last.
    EXPECT_EQ(Ends(161), (std::vector<int>{36, 38}));
}

TEST_F(GraphTest, FindLinkAnswersOnlyForNeighbours)
{
    BuildGraph(0);
    const CNode* pNode0 = g_pNodes[0];
    EXPECT_EQ(pNode0->FindLink(g_pNodes[3]), 2);
    EXPECT_EQ(pNode0->FindLink(pNode0), -1);
    EXPECT_EQ(pNode0->FindLink(g_pNodes[9]), -1);  // two edges away
    EXPECT_EQ(pNode0->FindLink(nullptr), -1);      // the empty sixth slot is not searched
}

TEST_F(GraphTest, DeleteNodesEmptiesTheStore)
{
    BuildGraph(2);
    DeleteNodes();
    EXPECT_EQ(g_nNodes, 0);
    for (int k = 0; k < 162; ++k)
        EXPECT_EQ(g_pNodes[k], nullptr) << "entry " << k;
}

TEST_F(GraphTest, SubdivisionStopsAtTheStoreCapacity)
{
    // BuildGraph goes no further than 162 nodes; the direct call splits their 480 edges and
    // reaches 642.
    BuildGraph(2);
    SubdivideGraph();
    ASSERT_EQ(g_nNodes, 642);
    ExpectBuiltGraph();

    CNode* const pLast = g_pNodes[641];
    SubdivideGraph();  // 2562 nodes would not fit
    EXPECT_EQ(g_nNodes, 642);
    // The same pointer and an empty next entry show that the refused call neither rebuilt the
    // graph nor added part of a level.
    EXPECT_EQ(g_pNodes[641], pLast);
    EXPECT_EQ(g_pNodes[642], nullptr);
}

}  // namespace
