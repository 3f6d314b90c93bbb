#include "picking.h"

#include "model_view.h"
#include "node.h"
#include "random_draw.h"
#include "scene.h"
#include "view_box.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdint>

DragPoint g_ptDragOrigin = {0, 0};
unsigned int g_aSelectBuffer[64];

namespace {

constexpr double kDegreesPerPixel = 0.33;

// The nearest hit record's name; the earlier record keeps a tie.
int NearestHit(int nHits) {
    uint32_t nBestDepth = UINT32_MAX;
    int nBestName = 0;
    for (int i = 0; i < nHits; ++i) {
        const unsigned int* pRecord = g_aSelectBuffer + 4 * i;
        if (pRecord[1] < nBestDepth) {
            nBestDepth = pRecord[1];
            nBestName = static_cast<int>(pRecord[3]);
        }
    }
    return nBestName;
}

// A pick region of one view pixel around the view point (x, y), in device
// pixels: at a pixel scale s the same logical square is s device pixels wide.
void SetPickProjection(int x, int y, const GLint viewport[4]) {
    const int s = g_nPixelScale;
    gluPickMatrix(static_cast<double>(x) * s, static_cast<double>(viewport[3]) - static_cast<double>(y) * s,
                  s, s, const_cast<GLint*>(viewport));
    glOrtho(-kEyeReach, kEyeReach, -kEyeReach, kEyeReach, -kEyeReach, kEyeReach);
}

// The pick point in eye coordinates and the frame's modelview, so that
// markers that cannot reach the one-pixel pick region are not sent through
// selection at all: they would make no hit record, and selection transforms
// every vertex of every marker in software.
struct PickTarget {
    double ex, ey;
    double m[16];  // g_mDrag x g_mOrientation, column-major
};

PickTarget PickTargetAt(int x, int y) {
    PickTarget target;
    target.ex = x * (kEyeSpan / kViewSize) - kEyeReach;
    target.ey = (kViewSize - y) * (kEyeSpan / kViewSize) - kEyeReach;
    ComposeModelView(g_mDrag, g_mOrientation, target.m);
    return target;
}

// The marker sphere's radius, plus the pick region's half diagonal and a
// wide allowance for the GL's single-precision matrices.
constexpr double kReach = 0.05 + 0.02;

bool MayHit(const PickTarget& t, const CNode& node) {
    const double* m = t.m;
    const double ex = m[0] * node.x + m[4] * node.y + m[8] * node.z + m[12];
    const double ey = m[1] * node.x + m[5] * node.y + m[9] * node.z + m[13];
    const double dx = ex - t.ex, dy = ey - t.ey;
    return dx * dx + dy * dy <= kReach * kReach;
}

}  // namespace

int PickNode(int x, int y) {
    glSelectBuffer(64, g_aSelectBuffer);
    glRenderMode(GL_SELECT);
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    SetPickProjection(x, y, viewport);

    glInitNames();
    glPushName(0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixd(g_mDrag);
    glMultMatrixd(g_mOrientation);

    // The globe hides the nodes behind it.
    glPushMatrix();
    glScaled(0.93, 0.93, 0.93);
    glLoadName(0);
    glCallList(1);
    glPopMatrix();
    const PickTarget target = PickTargetAt(x, y);
    for (int i = 0; i < g_nNodes; ++i) {
        if (!MayHit(target, *g_pNodes[i]))
            continue;
        glLoadName(static_cast<GLuint>(i + 1));
        DrawMarker(g_pNodes[i]->x, g_pNodes[i]->y, g_pNodes[i]->z);
    }

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const int nHits = glRenderMode(GL_RENDER);
    if (nHits <= 0)
        return 0;
    return NearestHit(nHits);
}

void SetDragRotation(int dx, int dy) {
    const double fdx = dx, fdy = dy;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(kDegreesPerPixel * std::sqrt(fdx * fdx + fdy * fdy), fdy, fdx, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mDrag);
}

void FoldDrag() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixd(g_mDrag);
    glMultMatrixd(g_mOrientation);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mOrientation);
    glLoadIdentity();
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mDrag);
}

void SetRandomYaw() {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(DrawRandom(360), 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mOrientation);
}
