/*
 * Checks that a turn moves a node's connections round its own link slots and wraps at its slot
 * count, five or six. The table test works on bare nodes and needs no graph: it turns CW, back,
 * then CCW and a full round. The last test ties slot numbers to real neighbours on the level 0
 * graph.
 */
#include <ostream>

#include <gtest/gtest.h>

#include "model_helpers.h"

namespace {

struct TurnCase {
    bool bSix;
    // Bit j stands for slot j. CW moves it to j - 1 and bit 0 to the top slot, so with five slots
    // 00011 becomes 10001; CCW gives 00110.
    unsigned mask;
    unsigned afterCW;
    unsigned afterCCW;
};

// GoogleTest finds this by argument lookup, so it must stay in TurnCase's namespace. The mask
// prints in decimal.
void PrintTo(const TurnCase& c, std::ostream* os)
{
    *os << (c.bSix ? "six slots" : "five slots") << ", mask " << c.mask;
}

class TurningTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurningTest, MovesEveryConnectionOneSlot)
{
    const TurnCase c = GetParam();
    CNode node(c.bSix);
    node.mask = static_cast<uint8_t>(c.mask);
    node.RotateCW();
    EXPECT_EQ(node.mask, c.afterCW);
    node.RotateCCW();
    EXPECT_EQ(node.mask, c.mask) << "CCW does not undo CW";

    node.RotateCCW();
    EXPECT_EQ(node.mask, c.afterCCW);
    for (int turn = 0; turn < node.nLinks; ++turn)
        node.RotateCCW();
    EXPECT_EQ(node.mask, c.afterCCW) << "a full round of turns changed the mask";
}

INSTANTIATE_TEST_SUITE_P(Masks, TurningTest,
                         ::testing::Values(TurnCase{false, 0b00011, 0b10001, 0b00110},
                                           TurnCase{false, 0b10000, 0b01000, 0b00001},
                                           TurnCase{true, 0b100001, 0b110000, 0b000011},
                                           TurnCase{true, 0b101010, 0b010101, 0b010101},
                                           TurnCase{false, 0, 0, 0},
                                           TurnCase{false, 0b11111, 0b11111, 0b11111},
                                           TurnCase{true, 0b111111, 0b111111, 0b111111}));

TEST(TurningOnTheGraph, TurnsTowardTheSlotNeighbours)
{
    EnsureIcosahedron();
    BuildGraph(0);
    CNode* pNode1 = g_pNodes[1];  // links 2, 0, 5, 9, 10
    pNode1->mask = 1u << pNode1->FindLink(g_pNodes[0]);
    pNode1->RotateCW();
    EXPECT_EQ(pNode1->mask, 1u << pNode1->FindLink(g_pNodes[2]));
    // The first CCW returns the bit to slot 1, the second takes it on to slot 2, node 5.
    pNode1->RotateCCW();
    pNode1->RotateCCW();
    EXPECT_EQ(pNode1->mask, 1u << pNode1->FindLink(g_pNodes[5]));
    DeleteNodes();
}

}  // namespace
