#pragma once
// The half of the marker sphere that faces the viewer. Under the frame's
// orthographic view every marker is seen from the same direction, so the
// quads of display list 2 that can face the viewer are the same for all of
// them: one list of those quads, compiled for the frame's orientation,
// draws each marker with about half the triangles and the same pixels.
#include <vector>

// One vertex of GLU's sphere, in the order and with the values gluSphere
// sends them for display list 2 (radius 0.05, 11 slices, 11 stacks,
// smooth outward normals, texture coordinates).
struct MarkerVertex {
    float normal[3];
    float tex[2];
    float vertex[3];
};

// The 11 quad strips of the marker sphere, 24 vertices each.
const std::vector<std::vector<MarkerVertex>>& MarkerStrips();

// Compiles, in the current context, the list of the marker's quads that
// may face the viewer under the modelview mDrag x mOrientation, and
// returns its name. Quads that face away by a clear margin are left out:
// culling would remove them anyway.
unsigned CompileMarkerFront(const double mDrag[16], const double mOrientation[16]);
