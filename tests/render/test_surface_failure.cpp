// Without any EGL driver nothing can be had: the surface says which step
// failed, and the bracket, the frame and the pick do nothing.
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// GLVND reads its driver list on the first EGL call of the process, so the
// empty list must be in place before any test runs.
const bool kNoEglDrivers = [] {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/orbwire-no-driver.json", 1);
    return true;
}();

TEST(SurfaceWithoutDriver, CreateReportsTheDisplayStep) {
    ASSERT_TRUE(kNoEglDrivers);
    COffscreenSurface surface;
    EXPECT_FALSE(surface.Create());
    EXPECT_NE(surface.Error().find("EGL display"), std::string::npos) << surface.Error();
    EXPECT_NE(surface.Error().find("(EGL_"), std::string::npos) << surface.Error();
    EXPECT_FALSE(surface.CreateContext());
    EXPECT_NE(surface.Error().find("OpenGL context"), std::string::npos) << surface.Error();
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_FALSE(surface.MakeCurrent());
    EXPECT_TRUE(surface.ReadFrame().isNull());
}

TEST(SurfaceWithoutDriver, FrameAndPickDoNothingWithoutAContext) {
    BuildIcosahedron();
    DeleteNodes();
    BuildGraph(1);
    g_nLevel = 1;
    ASSERT_FALSE(g_dcGL.MakeCurrent());
    SetupScene();
    RenderScene();
    for (int y = 0; y < 400; y += 25)
        for (int x = 0; x < 400; x += 25)
            EXPECT_EQ(PickNode(x, y), 0) << x << "," << y;
}

}  // namespace
