// The tube strip of one connection, as GL's feedback mode reports it.
#include "render_fixture.h"
#include "tube_strip.h"

#include <vector>

namespace {

// Distances from the centre of the vertices of one strip, fed back as
// triangles (a strip of n vertices makes n - 2 of them).
struct FedStrip {
    int nTriangles = 0;
    std::vector<double> radii;
};

FedStrip FeedTube(const TubePath& path, int nLevel) {
    std::vector<GLfloat> buffer(20000);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, 400, 400);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glScaled(0.5, 0.5, 0.5);
    DrawTubeStrip(path, TubeStep(nLevel));
    const int n = glRenderMode(GL_RENDER);
    FedStrip strip;
    for (int i = 0; i + 2 <= n && buffer[i] == GL_POLYGON_TOKEN; i += 2 + 3 * 3) {
        ++strip.nTriangles;
        for (int k = 0; k < 3; ++k) {
            const GLfloat* v = &buffer[i + 2 + 3 * k];
            strip.radii.push_back(2.0 * std::hypot(v[0] / 200.0 - 1.0, v[1] / 200.0 - 1.0, v[2] * 2.0 - 1.0));
        }
    }
    return strip;
}

class TubeStripTest : public GlobeTest {};

TEST_F(TubeStripTest, OneStripOfTenVerticesASegmentAtTheLevelsStep) {
    UseGraph(0);
    const TubePath& path = g_pNodes[0]->tubes[0];  // node 0 lies on the unit sphere
    // Levels outside 0 to 2 are held to the nearest one.
    const struct { int nLevel, nVertices; } cases[] = {{0, 40}, {1, 20}, {2, 10}, {3, 10}, {-1, 40}};
    for (const auto& c : cases) {
        const FedStrip strip = FeedTube(path, c.nLevel);
        EXPECT_EQ(strip.nTriangles + 2, c.nVertices) << "level " << c.nLevel;
        // Every corner of the 0.012 square section around the unit sphere.
        for (double r : strip.radii) {
            const bool bOuter = std::abs(r - std::hypot(1.006, 0.006)) < 1e-4;
            const bool bInner = std::abs(r - std::hypot(0.994, 0.006)) < 1e-4;
            EXPECT_TRUE(bOuter || bInner) << r << " on level " << c.nLevel;
        }
    }
}

}  // namespace
