/*
 * Sets up a node dark and unconnected, with null links, and finds which slot leads to a neighbour.
 */
#include "node.h"

CNode::CNode(bool bSix)
{
    InitNode(bSix);
}

void CNode::InitNode(bool bSix)
{
    lit = 0;
    mask = 0;
    nLinks = bSix ? 6 : 5;
    for (CNode*& link : links)
        link = nullptr;
}

int32_t CNode::FindLink(const CNode* pNode) const
{
    for (int32_t s = 0; s < nLinks; ++s) {
        if (links[s] == pNode)
            return s;
    }
    return -1;
}
