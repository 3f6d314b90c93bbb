// The keyboard cursor's ring and the marks of locked nodes, drawn over the
// frame: where their pixels go, and what they leave alone.
#include "render_fixture.h"

#include "node_locks.h"
#include "node_marks.h"
#include "view_box.h"

#include <vector>

namespace {

constexpr double kPixelsPerUnit = kViewSize / kEyeSpan;

bool IsMagenta(QRgb c) { return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) > 170; }
bool IsDark(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 120; }

class NodeMarks : public GlobeTest {
protected:
    void SetUp() override {
        GlobeTest::SetUp();
        UseGraph(1);
        ClearNodeLocks();
        FaceLongitude(20);
    }
    void TearDown() override {
        ClearNodeLocks();
        GlobeTest::TearDown();
    }

    static QImage MarkedFrame(int nCursor) {
        RenderScene();
        DrawNodeMarks(nCursor);
        return g_dcGL.ReadFrame();
    }
    // Store indices by nearness to the viewer, the nearest first.
    static std::vector<int> ByNearness() {
        std::vector<int> order;
        for (int i = 0; i < g_nNodes; ++i) order.push_back(i);
        std::sort(order.begin(), order.end(),
                  [](int a, int b) { return ToEye(NodePosition(a)).z > ToEye(NodePosition(b)).z; });
        return order;
    }
    // Distance in view pixels from the node's marker centre on the picture.
    static double PixelsFrom(int k, int x, int y) {
        const Vec3 e = ToEye(NodePosition(k));
        return std::hypot(x + 0.5 - ViewX(e.x), y + 0.5 - ViewY(e.y));
    }
};

TEST_F(NodeMarks, NothingWithoutCursorOrLock) {
    EXPECT_EQ(MarkedFrame(-1), RenderFrame());
}

// The ring's pixels all lie in a band round the node's marker, magenta with
// dark edges all the way round, and picking and the frame's state after it
// are what they are after a plain frame.
TEST_F(NodeMarks, CursorRingStandsRoundItsMarker) {
    const std::vector<int> order = ByNearness();
    for (int k : {order[0], order[order.size() / 4]}) {
        SCOPED_TRACE(k);
        const QImage plain = RenderFrame();
        const QImage marked = MarkedFrame(k);
        int nMagenta = 0, nDark = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                if (plain.pixel(x, y) == marked.pixel(x, y)) continue;
                const double d = PixelsFrom(k, x, y);
                ASSERT_GE(d, kCursorRingInner * kPixelsPerUnit - 1.5) << x << "," << y;
                ASSERT_LE(d, kCursorRingOuter * kPixelsPerUnit + 1.5) << x << "," << y;
                nMagenta += IsMagenta(marked.pixel(x, y));
                nDark += IsDark(marked.pixel(x, y));
            }
        EXPECT_GT(nMagenta, 200);
        EXPECT_GT(nDark, 100);
        const double fMid = (kCursorRingInner + kCursorRingOuter) / 2;
        for (double a = 0; a < 2 * M_PI; a += M_PI / 4) {
            const Vec3 e = ToEye(NodePosition(k));
            const ViewPoint p = ToView({e.x + fMid * std::cos(a), e.y + fMid * std::sin(a), 0});
            EXPECT_TRUE(IsMagenta(marked.pixel(p.x, p.y))) << "at " << a << " rad";
        }

        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
        GLfloat colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_FLOAT_EQ(colour[0], 0.95f);
        EXPECT_FLOAT_EQ(colour[1], 0.85f);
        EXPECT_FLOAT_EQ(colour[2], 0.65f);
        const ViewPoint centre = ToView(ToEye(NodePosition(k)));
        EXPECT_EQ(PickNode(centre.x, centre.y), k + 1);
    }
}

// A lock darkens a ring on the face of its marker, lit or not, and leaves
// the middle in the marker's colour; a lock on the far side shows nothing.
TEST_F(NodeMarks, LockMarksSitOnTheirMarkersOnly) {
    const std::vector<int> order = ByNearness();
    const int k = order[0];
    ToggleNodeLock(k);
    ToggleNodeLock(order.back());
    for (uint8_t lit : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int(lit));
        g_pNodes[k]->lit = lit;
        const QImage marked = MarkedFrame(-1);
        ClearNodeLocks();
        const QImage plain = RenderFrame();
        ToggleNodeLock(k);
        ToggleNodeLock(order.back());
        int nDark = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                if (plain.pixel(x, y) == marked.pixel(x, y)) continue;
                ASSERT_LE(PixelsFrom(k, x, y), 0.05 * kPixelsPerUnit) << x << "," << y;
                nDark += IsDark(marked.pixel(x, y));
            }
        EXPECT_GT(nDark, 60);
        const ViewPoint centre = ToView(ToEye(NodePosition(k)));
        EXPECT_EQ(marked.pixel(centre.x, centre.y), plain.pixel(centre.x, centre.y));
    }
}

}  // namespace
