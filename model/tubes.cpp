/*
 * Computes the stored arc of each link from unit vectors: adding two and normalising gives the
 * point halfway between them on the sphere. Neighbours each hold their own half and meet at the
 * shared midpoint, so all nodes must be placed and linked first.
 */
#include "node.h"

#include <cmath>

namespace {

struct Vec {
    double x, y, z;
};

Vec Add(const Vec& a, const Vec& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Vec Subtract(const Vec& a, const Vec& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec Normalise(const Vec& v)
{
    const double scale = 1 / std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x * scale, v.y * scale, v.z * scale};
}

Vec Load(const double p[3])
{
    return {p[0], p[1], p[2]};
}

void Store(double p[3], const Vec& v)
{
    p[0] = v.x;
    p[1] = v.y;
    p[2] = v.z;
}

}  // namespace

// The centre line of each tube is bisected twice toward the edge midpoint
// so that a frame only has to offset stored points.
void CNode::ComputeTubes()
{
    const Vec P{x, y, z};
    for (int32_t j = 0; j < nLinks; ++j) {
        const Vec Q{links[j]->x, links[j]->y, links[j]->z};
        TubePath& tube = tubes[j];
        Store(tube.points[0], P);
        Store(tube.points[4], Normalise(Add(P, Q)));
        // This point must exist before the two calls that bisect on either side of it. With nodes
        // 64 degrees apart the points lie at 0, 8, 16, 24 and 32 degrees.
        Store(tube.points[2], Normalise(Add(Load(tube.points[0]), Load(tube.points[4]))));
        Store(tube.points[1], Normalise(Add(Load(tube.points[0]), Load(tube.points[2]))));
        Store(tube.points[3], Normalise(Add(Load(tube.points[2]), Load(tube.points[4]))));
        Store(tube.side, Normalise(Cross(P, Subtract(Q, P))));
    }
}
