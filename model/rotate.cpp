#include "node.h"

// Slots run counterclockwise seen from outside, so moving every bit one slot
// down turns the connections clockwise for the player.
void CNode::RotateCW()
{
    const unsigned bits = mask;
    mask = static_cast<uint8_t>((bits >> 1) + ((bits & 1u) << (nLinks - 1)));
}

void CNode::RotateCCW()
{
    const unsigned bits = mask;
    const unsigned top = 1u << (nLinks - 1);
    mask = static_cast<uint8_t>(((bits << 1) + ((bits & top) != 0 ? 1u : 0u)) & (2 * top - 1));
}
