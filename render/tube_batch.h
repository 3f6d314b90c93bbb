#pragma once
// A frame's tubes sent in one draw. Each strip's quads go as the two
// triangles, corners in the same order, that the GL cuts a quad strip's
// quad into, so every pixel is the one the strips give. Indexed triangles
// are also what Mesa replays display lists 1 and 2 as: the tubes then use
// the markers' shader variants, where strips sent one by one need variants
// of their own that llvmpipe compiles at a first start.
#include "node.h"

#include <vector>

class CTubeBatch {
public:
    // Appends the whole tube of path, as DrawTubeStrip would send it.
    void Add(const TubePath& path, int nStep);
    // Draws what was added and empties the batch, keeping its memory.
    void Draw();

private:
    std::vector<float> m_aVertices;  // position then normal, per vertex
    std::vector<unsigned> m_aIndices;
};
