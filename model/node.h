#pragma once
// One puzzle node of the geodesic graph, and the process-wide node store.
#include <cstdint>

// Centre line of one link tube: from the node (points[0]) to the edge
// midpoint (points[4]) on the unit sphere, and the unit normal of its plane.
struct TubePath {
    double side[3];
    double points[5][3];
};

class CNode {
public:
    explicit CNode(bool bSix);
    void InitNode(bool bSix);

    int32_t FindLink(const CNode* pNode) const;
    void RotateCW();
    void RotateCCW();
    void ComputeTubes();

    double x, y, z;
    int32_t nLinks;
    int32_t index;
    uint8_t lit;
    uint8_t mask;
    CNode* links[6];
    TubePath tubes[6];
};

constexpr int kNodeCapacity = 1000;

extern CNode* g_pNodes[kNodeCapacity];
extern int32_t g_nNodes;
extern int32_t g_nSource;
extern double g_vIcosahedron[12][3];
extern int g_nLevel;  // 0 Easy, 1 Normal, 2 Hard

void BuildIcosahedron();
void DeleteNodes();
void BuildGraph(int32_t nLevel);
void SubdivideGraph();
