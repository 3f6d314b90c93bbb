#include "scene_warm_up.h"

#include "frame_steps.h"
#include "marker_front.h"
#include "node.h"
#include "tube_batch.h"
#include "tube_strip.h"

#include <GL/gl.h>

namespace {

// Any turned globe serves: the driver's variants depend on the states, not
// on the matrices' values, as long as they are rotations like a frame's.
constexpr double kWarmUpYaw = 30;

struct WarmUpMatrices {
    double mDrag[16];
    double mOrientation[16];
};

WarmUpMatrices MakeMatrices() {
    WarmUpMatrices m;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glGetDoublev(GL_MODELVIEW_MATRIX, m.mDrag);
    glRotated(kWarmUpYaw, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, m.mOrientation);
    return m;
}

// A node on the near side, facing the viewer.
CNode NearNode() {
    CNode node(false);
    node.x = 0;
    node.y = 0;
    node.z = 1;
    return node;
}

void DrawOneMarker(const WarmUpMatrices& m, const CNode& node) {
    const unsigned nFront = CompileMarkerFront(m.mDrag, m.mOrientation);
    glColor3f(0.5f, 0.5f, 0.5f);
    glPushMatrix();
    glTranslated(node.x, node.y, node.z);
    glCallList(nFront);
    glPopMatrix();
}

void DrawOneTube() {
    TubePath path = {{1, 0, 0}, {{0, 0, 1}, {0, 0.01, 1}, {0, 0.02, 1}, {0, 0.03, 1}, {0, 0.04, 1}}};
    CTubeBatch batch;
    batch.Add(path, TubeStep(0));
    glColor3f(0.95f, 0.85f, 0.65f);
    batch.Draw();
}

}  // namespace

void WarmUpScene() {
    const WarmUpMatrices m = MakeMatrices();
    const CNode node = NearNode();
    SetFrameMatrices(m.mDrag, m.mOrientation);
    SetFrameStates();
    DrawGlobe();
    DrawOneMarker(m, node);
    DrawOneTube();
    // No pick in selection mode: its variants take as long again as the
    // frame's and would hold back the first picture; the view picks once
    // after the first picture instead.
}
