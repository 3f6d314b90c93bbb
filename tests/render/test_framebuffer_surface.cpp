// The framebuffer-object target at twice the pixel density: the frame is
// drawn and read at 800 x 800, and view points still pick what they show.
#include "render_fixture.h"

namespace {

// Puts g_dcGL itself on a framebuffer object at scale 2. It does not derive from GlobeTest, whose
// suite set-up calls the plain Create() on the same global surface.
class FramebufferSurfaceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        BuildIcosahedron();
        ASSERT_TRUE(g_dcGL.CreateOnFramebuffer(2)) << g_dcGL.Error();
        ASSERT_TRUE(g_dcGL.CreateContext()) << g_dcGL.Error();
        ASSERT_TRUE(g_dcGL.MakeCurrent()) << g_dcGL.Error();
        // Needs the context current, so it comes after MakeCurrent; the Release after it leaves
        // each test to open its own bracket.
        SetupScene();
        g_dcGL.Release();
    }

    void SetUp() override {
        ASSERT_TRUE(g_dcGL.MakeCurrent()) << g_dcGL.Error();
        UseGraph(1);
        SetOrientationYaw(17);
    }

    void TearDown() override {
        g_dcGL.Release();
    }
};

TEST_F(FramebufferSurfaceTest, FrameIsDrawnAtTheFullDensity) {
    EXPECT_EQ(g_dcGL.GetTarget(), COffscreenSurface::Target::Framebuffer);
    EXPECT_EQ(g_dcGL.PixelSize(), 800);
    const QImage frame = RenderFrame();
    ASSERT_EQ(frame.size(), QSize(800, 800));
    EXPECT_EQ(frame.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(799, 799), qRgb(0, 0, 0));
    // A marker at view point p shows at device point 2p, upright.
    int nFront = 0;
    // The node with the largest eye z is nearest the viewer, so the globe cannot cover its marker.
    for (int i = 0; i < g_nNodes; ++i)
        if (ToEye(NodePosition(i)).z > ToEye(NodePosition(nFront)).z)
            nFront = i;
    g_pNodes[nFront]->lit = 1;
    const QImage lit = RenderFrame();
    const ViewPoint p = ToView(ToEye(NodePosition(nFront)));
    // ToView works in 400 units across, so view point 200 is device pixel 400. The lit colour (1,
    // 1, 0.75) times 1.2, held to 1, gives 255, 255, 229.
    EXPECT_TRUE(Near(lit.pixel(2 * p.x, 2 * p.y), 255, 255, 229, 8)) << std::hex << lit.pixel(2 * p.x, 2 * p.y);
}

TEST_F(FramebufferSurfaceTest, ViewPointsPickTheMarkerShownThere) {
    RenderScene();
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport is in device pixels, while PickNode below is still given view points from 0 to
    // 400.
    EXPECT_EQ(viewport[2], 800);
    for (int i = 0; i < g_nNodes; ++i) {
        const Vec3 e = ToEye(NodePosition(i));
        // Leaves out nodes behind the globe or close to its rim.
        if (e.z < 0.3)
            continue;
        const ViewPoint p = ToView(e);
        // PickNode answers with the store index plus one, which keeps 0 free for a miss.
        EXPECT_EQ(PickNode(p.x, p.y), i + 1) << i;
    }
    // View point (3, 3) lies at about (-1.08, 1.08), well outside the unit sphere.
    EXPECT_EQ(PickNode(3, 3), 0);
}

TEST(SurfaceLimits, OversizedSurfaceIsRefusedWithItsSize) {
    COffscreenSurface surface;
    // 40 times 400 gives the 16000 that the message must name.
    EXPECT_FALSE(surface.Create(40));
    EXPECT_NE(surface.Error().find("16000 x 16000"), std::string::npos) << surface.Error();
    EXPECT_FALSE(surface.Create(0));
    EXPECT_FALSE(surface.Error().empty());
    EXPECT_FALSE(surface.MakeCurrent());
}

TEST(SurfaceLimits, DeletedContextEndsTheBracket) {
    void* const pShared = g_hRC;
    const int nSharedScale = g_nPixelScale;
    COffscreenSurface surface;
    ASSERT_TRUE(surface.Create()) << surface.Error();
    ASSERT_TRUE(surface.CreateContext()) << surface.Error();
    // Only g_dcGL's context and scale are the shared ones.
    EXPECT_EQ(g_hRC, pShared);
    EXPECT_TRUE(surface.MakeCurrent());
    surface.Release();
    // Released first, so the context is no longer current when it is deleted; after that
    // MakeCurrent has to fail.
    surface.DeleteContext();
    EXPECT_FALSE(surface.MakeCurrent());
    EXPECT_EQ(g_nPixelScale, nSharedScale);
}

}  // namespace
