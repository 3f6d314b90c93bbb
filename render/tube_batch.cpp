/*
 * Gathers tubes into one vertex array and one index array, then sends them in a single indexed
 * draw. Add may run many times before Draw, which leaves both arrays empty for the next round.
 */
#include "tube_batch.h"

#include "tube_strip.h"

#include <GL/gl.h>

namespace {

constexpr int kFloatsPerVertex = 6;

}  // namespace

void CTubeBatch::Add(const TubePath& path, int nStep) {
    // Indices count vertices over the whole batch: after one tube of 40 vertices the next starts
    // at 40.
    const unsigned nFirst = static_cast<unsigned>(m_aVertices.size() / kFloatsPerVertex);
    unsigned nCount = 0;
    for (int k = 0; k + nStep <= 4; k += nStep) {
        const TubeSegment seg = MakeTubeSegment(path.points[k], path.points[k + nStep], path.side);
        // nCount runs on across segments, so the quads below also bridge neighbouring segments: 40
        // vertices give 19 quads.
        for (int i = 0; i < 10; ++i, ++nCount) {
            m_aVertices.insert(m_aVertices.end(), {float(seg.vertex[i][0]), float(seg.vertex[i][1]),
                                                   float(seg.vertex[i][2]), float(seg.normal[i][0]),
                                                   float(seg.normal[i][1]), float(seg.normal[i][2])});
        }
    }
    // Quad q of the strip has the corners 2q to 2q + 3.
    for (unsigned v = nFirst; v + 3 < nFirst + nCount; v += 2)
        m_aIndices.insert(m_aIndices.end(), {v + 2, v, v + 3, v, v + 1, v + 3});
}

void CTubeBatch::Draw() {
    if (!m_aIndices.empty()) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, kFloatsPerVertex * sizeof(float), m_aVertices.data());
        glNormalPointer(GL_FLOAT, kFloatsPerVertex * sizeof(float), m_aVertices.data() + 3);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_aIndices.size()), GL_UNSIGNED_INT, m_aIndices.data());
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }
    m_aVertices.clear();
    m_aIndices.clear();
}
