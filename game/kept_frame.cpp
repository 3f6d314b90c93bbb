/*
 * Keeps the last rendered frame next to a flat list of the numbers it was drawn from, and renders
 * again only when a new list differs. SceneNow collects the list from the shared scene and node
 * globals, Stale only compares, and Current compares, renders where needed and stores both. The
 * comparison sees only what SceneNow collects, so a new input to the drawing must be added there
 * too, or an outdated frame stays up.
 */
#include "kept_frame.h"

#include "gl_bracket.h"
#include "node.h"
#include "node_locks.h"
#include "node_marks.h"
#include "scene.h"

#include <iterator>

std::vector<double> CKeptFrame::SceneNow(int nCursorNode) {
    // Everything RenderScene and the node marks read, exactly; a few hundred
    // kilobytes at most.
    std::vector<double> scene;
    scene.reserve(40 + static_cast<size_t>(g_nNodes) * 120);
    scene.insert(scene.end(), std::begin(g_mDrag), std::end(g_mDrag));
    scene.insert(scene.end(), std::begin(g_mOrientation), std::end(g_mOrientation));
    scene.push_back(g_nGlobeYaw);
    scene.push_back(g_nLevel);
    scene.push_back(g_nPixelScale);
    scene.push_back(g_nNodes);
    scene.push_back(nCursorNode);
    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* p = g_pNodes[i];
        scene.insert(scene.end(), {p->x, p->y, p->z, double(p->lit), double(p->mask), double(p->nLinks),
                                   double(IsNodeLocked(i))});
        for (int j = 0; j < p->nLinks; ++j) {
            const TubePath& tube = p->tubes[j];
            scene.insert(scene.end(), std::begin(tube.side), std::end(tube.side));
            for (const double* point : tube.points)
                scene.insert(scene.end(), point, point + 3);
        }
    }
    return scene;
}

bool CKeptFrame::Stale(int nCursorNode) const {
    return m_frame.isNull() || SceneNow(nCursorNode) != m_scene;
}

QImage CKeptFrame::Current(int nCursorNode) {
    std::vector<double> scene = SceneNow(nCursorNode);
    if (!m_frame.isNull() && scene == m_scene)
        return m_frame;
    // Let go first: the surface then reads the new frame into its own
    // pixels without copying the old ones.
    m_frame = QImage();
    {
        CGLBracket gl;
        if (gl) {
            RenderScene();
            DrawNodeMarks(nCursorNode);
            m_frame = g_dcGL.ReadFrame();
        }
    }
    // Stored even when there was no context: m_frame is null then, and that alone makes the next
    // call try again.
    m_scene = std::move(scene);
    return m_frame;
}

void CKeptFrame::Forget() {
    m_frame = QImage();
    m_scene.clear();
}
