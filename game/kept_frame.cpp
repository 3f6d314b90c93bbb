#include "kept_frame.h"

#include "gl_bracket.h"
#include "node.h"
#include "node_locks.h"
#include "node_marks.h"
#include "scene.h"

#include <iterator>

namespace {

// Writes the scene over the one kept, value by value, noting whether any
// value differs: a paint compares and keeps the scene without a copy.
class CSceneWriter {
public:
    explicit CSceneWriter(std::vector<double>& scene) : m_scene(scene) {}

    void Put(double f) {
        if (m_n < m_scene.size()) {
            if (m_scene[m_n] != f) {
                m_scene[m_n] = f;
                m_bChanged = true;
            }
        } else {
            m_scene.push_back(f);
            m_bChanged = true;
        }
        ++m_n;
    }
    void Put(const double* p, const double* pEnd) {
        for (; p != pEnd; ++p)
            Put(*p);
    }
    // Whether the scene written differs from the one it replaced.
    bool Finish() {
        if (m_n != m_scene.size()) {
            m_scene.resize(m_n);
            m_bChanged = true;
        }
        return m_bChanged;
    }

private:
    std::vector<double>& m_scene;
    size_t m_n = 0;
    bool m_bChanged = false;
};

// Everything RenderScene and the node marks read, exactly; a few hundred
// kilobytes at most. True when it differs from what scene held.
bool WriteScene(int nCursorNode, std::vector<double>& scene) {
    CSceneWriter w(scene);
    w.Put(std::begin(g_mDrag), std::end(g_mDrag));
    w.Put(std::begin(g_mOrientation), std::end(g_mOrientation));
    w.Put(g_nGlobeYaw);
    w.Put(g_nLevel);
    w.Put(g_nPixelScale);
    w.Put(g_nNodes);
    w.Put(nCursorNode);
    for (int i = 0; i < g_nNodes; ++i) {
        const CNode* p = g_pNodes[i];
        for (double f : {p->x, p->y, p->z, double(p->lit), double(p->mask), double(p->nLinks),
                         double(IsNodeLocked(i))})
            w.Put(f);
        for (int j = 0; j < p->nLinks; ++j) {
            const TubePath& tube = p->tubes[j];
            w.Put(std::begin(tube.side), std::end(tube.side));
            for (const double* point : tube.points)
                w.Put(point, point + 3);
        }
    }
    return w.Finish();
}

}  // namespace

bool CKeptFrame::Stale(int nCursorNode) const {
    if (m_frame.isNull())
        return true;
    std::vector<double> scene = m_scene;
    return WriteScene(nCursorNode, scene);
}

QImage CKeptFrame::Current(int nCursorNode) {
    // A paint compares the scene with the kept one as it writes it over
    // that one's memory: a drag's paints allocate nothing.
    const bool bChanged = WriteScene(nCursorNode, m_scene);
    if (!m_frame.isNull() && !bChanged)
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
    return m_frame;
}

void CKeptFrame::Forget() {
    m_frame = QImage();
    m_scene.clear();
}
