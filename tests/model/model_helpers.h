#pragma once
// Small helpers shared by the model tests.
#include <bit>
#include <cmath>

#include "node.h"

struct Vec3 {
    double x, y, z;
};

inline Vec3 PositionOf(const CNode* pNode)
{
    return {pNode->x, pNode->y, pNode->z};
}

inline Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Dot(const Vec3& a, const Vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline double Length(const Vec3& v)
{
    return std::sqrt(Dot(v, v));
}

inline Vec3 Load(const double p[3])
{
    return {p[0], p[1], p[2]};
}

inline int BitCount(const CNode* pNode)
{
    return std::popcount(static_cast<unsigned>(pNode->mask));
}

// Sets the connection bit of both ends of the edge u-v.
inline void Connect(int u, int v)
{
    CNode* pU = g_pNodes[u];
    CNode* pV = g_pNodes[v];
    pU->mask = static_cast<uint8_t>(pU->mask | (1u << pU->FindLink(pV)));
    pV->mask = static_cast<uint8_t>(pV->mask | (1u << pV->FindLink(pU)));
}

inline void ClearMasks()
{
    for (int k = 0; k < g_nNodes; ++k)
        g_pNodes[k]->mask = 0;
}

// Fills the base table once for the whole test program.
inline void EnsureIcosahedron()
{
    static const bool bBuilt = [] {
        BuildIcosahedron();
        return true;
    }();
    (void)bBuilt;
}
