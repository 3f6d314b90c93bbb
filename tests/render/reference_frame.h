/*
 * Draws one whole frame with fixed-function GL into the current context and copies it into a
 * QImage. DrawReferenceFrame sets the state it relies on, then draws globe, markers and tubes from
 * the global node store, matrices and yaw. Display lists 1 and 2 must already exist in that
 * context. ReadReferenceFrame has to follow before anything else draws.
 */
#pragma once
// The frame as it was first drawn, step by step: every marker replayed from
// display list 2 and every tube sent as its own strip, nothing skipped, read
// back as RGBA bytes. The renderer's faster frame is held against it.
#include "node.h"
#include "scene.h"
#include "tube_strip.h"

#include <GL/gl.h>

#include <QImage>

inline void DrawReferenceFrame() {
    const int nSize = 400 * g_nPixelScale;
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glViewport(0, 0, nSize, nSize);
    glOrtho(-1.1, 1.1, -1.1, 1.1, -1.1, 1.1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The drag is multiplied in first, so it acts on points the orientation has already turned.
    glMultMatrixd(g_mDrag);
    glMultMatrixd(g_mOrientation);

    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHT0);
    // With lighting on, this is what lets the glColor3f calls below set the material.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glDisable(GL_TEXTURE_1D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);

    // The scale and yaw belong to the globe alone; the pop keeps them off the markers and tubes.
    glPushMatrix();
    glScaled(0.93, 0.93, 0.93);
    glRotated(g_nGlobeYaw, 0, 1, 0);
    glCallList(1);
    // Left on, the map texture would modulate the marker and tube colours too.
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();

    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* pNode = g_pNodes[i];
        if (pNode->lit)
            glColor3f(1.0f, 1.0f, 0.75f);
        else
            glColor3f(0.5f, 0.5f, 0.5f);
        glPushMatrix();
        glTranslated(pNode->x, pNode->y, pNode->z);
        glCallList(2);
        glPopMatrix();
    }

    const int nStep = TubeStep(g_nLevel);
    glColor3f(0.95f, 0.85f, 0.65f);
    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* pNode = g_pNodes[i];
        // A set bit draws only this node's half, so a connection without its counterpart shows as
        // a stub.
        for (int j = 0; j < pNode->nLinks; ++j)
            if (pNode->mask & (1u << j))
                DrawTubeStrip(pNode->tubes[j], nStep);
    }
}

inline QImage ReadReferenceFrame() {
    const int nSize = 400 * g_nPixelScale;
    QImage frame(nSize, nSize, QImage::Format_RGBX8888);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, nSize, nSize, GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    // GL returns the bottom row first and QImage starts at the top, so the rows are flipped.
    frame.mirror(false, true);
    return frame;
}
