// An early start at a density the screen turns out not to have is undone:
// the surface is closed, and made anew at the screen's density works.
#include "early_start.h"
#include "gl_surface.h"
#include "scene.h"

#include <gtest/gtest.h>

namespace {

TEST(EarlyDriverStart, AtAnotherDensityIsUndone) {
    StartDriverEarly(1);
    EXPECT_FALSE(TakeOverEarlyDriver(2).bStarted);
    EXPECT_EQ(g_hRC, nullptr);
    EXPECT_EQ(g_dcGL.PixelSize(), 0);
    EXPECT_FALSE(qEnvironmentVariableIsSet("LP_NUM_THREADS"));
    ASSERT_TRUE(g_dcGL.Create(2) && g_dcGL.CreateContext() && g_dcGL.MakeCurrent()) << g_dcGL.Error();
    EXPECT_EQ(g_dcGL.PixelSize(), 800);
    SetupScene();
    RenderScene();
    EXPECT_EQ(g_dcGL.ReadFrame().width(), 800);
    g_dcGL.Release();
}

TEST(EarlyDriverStart, NoneStartedIsNoneTakenOver) {
    const EarlyDriver none = TakeOverEarlyDriver(1);
    EXPECT_FALSE(none.bStarted || none.bSurface || none.bContext || none.bScene);
}

}  // namespace
