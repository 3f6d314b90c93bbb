#include "frame_steps.h"
#include "globe_shadow.h"
#include "marker_front.h"
#include "node.h"
#include "scene.h"
#include "tube_batch.h"
#include "tube_strip.h"
#include "view_box.h"

#include <GL/gl.h>

namespace {

constexpr double kMarkerRadius = 0.05;  // display list 2's sphere

// A software renderer sets up every triangle on this thread and fills them
// on its own threads only once they are handed over: handing over the work
// in a few parts lets the filling run while the rest is set up. A flush
// changes no pixel.
constexpr int kMarkersPerHandover = 40;

}  // namespace

void DrawMarker(double x, double y, double z) {
    glPushMatrix();
    glTranslated(x, y, z);
    glCallList(2);
    glPopMatrix();
}

void SetFrameMatrices() {
    SetFrameMatrices(g_mDrag, g_mOrientation);
}

void SetFrameMatrices(const double mDrag[16], const double mOrientation[16]) {
    const int nSize = kViewSize * g_nPixelScale;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, nSize, nSize);
    glOrtho(-kEyeReach, kEyeReach, -kEyeReach, kEyeReach, -kEyeReach, kEyeReach);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMultMatrixd(mDrag);
    glMultMatrixd(mOrientation);
}

// Default light 0 and material; only the switches and texture sampling are set.
void SetFrameStates() {
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHT0);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glDisable(GL_TEXTURE_1D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
}

void DrawGlobe() {
    glPushMatrix();
    glScaled(0.93, 0.93, 0.93);
    glRotated(g_nGlobeYaw, 0, 1, 0);
    glCallList(1);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void DrawMarkers() {
    const CGlobeShadow shadow(g_mDrag, g_mOrientation);
    const unsigned nFront = CompileMarkerFront(g_mDrag, g_mOrientation);
    int nDrawn = 0;
    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* pNode = g_pNodes[i];
        if (shadow.Hides(pNode->x, pNode->y, pNode->z, kMarkerRadius))
            continue;
        if (pNode->lit)
            glColor3f(1.0f, 1.0f, 0.75f);
        else
            glColor3f(0.5f, 0.5f, 0.5f);
        glPushMatrix();
        glTranslated(pNode->x, pNode->y, pNode->z);
        glCallList(nFront);
        glPopMatrix();
        if (++nDrawn % kMarkersPerHandover == 0)
            glFlush();
    }
}

void DrawTubes() {
    const int nStep = TubeStep(g_nLevel);
    glColor3f(0.95f, 0.85f, 0.65f);
    const CGlobeShadow shadow(g_mDrag, g_mOrientation);
    static CTubeBatch s_batch;  // its memory is kept from frame to frame
    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* pNode = g_pNodes[i];
        for (int j = 0; j < pNode->nLinks; ++j)
            if ((pNode->mask & (1u << j)) && !shadow.HidesTube(pNode->tubes[j]))
                s_batch.Add(pNode->tubes[j], nStep);
    }
    s_batch.Draw();
}

void RenderScene() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SetFrameMatrices();
    SetFrameStates();
    DrawGlobe();
    glFlush();
    DrawMarkers();
    glFlush();
    DrawTubes();
}
