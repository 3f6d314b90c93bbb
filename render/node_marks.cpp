#include "node_marks.h"

#include "eye_space.h"
#include "node.h"
#include "node_locks.h"

#include <GL/gl.h>

#include <cmath>

namespace {

constexpr int kRingSegments = 32;
// In front of the marker sphere (radius 0.05), so that the marker never
// hides its own mark while the globe still hides the marks behind it.
constexpr double kMarkLift = 0.0505;

// A flat ring facing the viewer around an eye-space centre.
void DrawAnnulus(const EyePoint& centre, double fInner, double fOuter) {
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= kRingSegments; ++i) {
        const double a = 2 * M_PI * i / kRingSegments;
        const double c = std::cos(a), s = std::sin(a);
        glVertex3d(centre.x + fOuter * c, centre.y + fOuter * s, centre.z);
        glVertex3d(centre.x + fInner * c, centre.y + fInner * s, centre.z);
    }
    glEnd();
}

EyePoint MarkCentre(const CNode& node) {
    EyePoint p = ToEye(node.x, node.y, node.z);
    p.z += kMarkLift;
    return p;
}

// Magenta between two dark edges: no part of the map, no marker and no
// tube has that colour, and the dark edges hold it apart from bright ice.
void DrawCursorRing(const CNode& node) {
    const EyePoint centre = MarkCentre(node);
    glColor3f(0.0f, 0.0f, 0.0f);
    DrawAnnulus(centre, kCursorRingInner, kCursorRingOuter);
    glColor3f(1.0f, 0.1f, 0.85f);
    DrawAnnulus({centre.x, centre.y, centre.z + 0.0005}, kCursorRingInner + 0.006,
                kCursorRingOuter - 0.006);
}

// A dark ring on the marker's face; its middle keeps the lit colour.
void DrawLockMark(const CNode& node) {
    glColor3f(0.12f, 0.08f, 0.22f);
    DrawAnnulus(MarkCentre(node), kLockMarkInner, kLockMarkOuter);
}

}  // namespace

void DrawNodeMarks(int nCursorNode) {
    const bool bCursor = nCursorNode >= 0 && nCursorNode < g_nNodes;
    if (!bCursor && CountNodeLocks() == 0)
        return;

    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    for (int i = 0; i < g_nNodes; ++i)
        if (IsNodeLocked(i))
            DrawLockMark(*g_pNodes[i]);
    if (bCursor)
        DrawCursorRing(*g_pNodes[nCursorNode]);
    glPopMatrix();
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glColor3f(0.95f, 0.85f, 0.65f);  // the tube colour RenderScene ends with
}
