#include "node.h"

CNode* g_pNodes[kNodeCapacity];
int32_t g_nNodes = 0;

void DeleteNodes()
{
    for (int32_t k = 0; k < g_nNodes; ++k) {
        delete g_pNodes[k];
        // Nothing should read past the count, but a stale pointer must not
        // lead anywhere if something does.
        g_pNodes[k] = nullptr;
    }
    g_nNodes = 0;
}
