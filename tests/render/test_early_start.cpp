// The driver started early on its own thread and taken over gives the
// first frame and the first pick exactly as a start on the game's thread,
// with the same random draws, and leaves the environment as it found it.
#include "early_start.h"
#include "eye_space.h"
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "puzzle.h"
#include "random_draw.h"
#include "scene.h"
#include "view_box.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// What the player's first moments show and do, and the next random draw.
struct FirstMoments {
    QImage frame;
    int nPicked = -1;
    std::vector<unsigned> hits;
    std::vector<double> orientation;
    int nNextDraw = -1;
};

// The node nearest the viewer: a pick at its centre finds it.
int FrontNode() {
    int nBest = 0;
    for (int i = 1; i < g_nNodes; ++i)
        if (ToEye(g_pNodes[i]->x, g_pNodes[i]->y, g_pNodes[i]->z).z
            > ToEye(g_pNodes[nBest]->x, g_pNodes[nBest]->y, g_pNodes[nBest]->z).z)
            nBest = i;
    return nBest;
}

// From the scene set up on g_hRC: the level, a puzzle, a frame, a pick.
FirstMoments FirstMomentsOnHard() {
    FirstMoments moments;
    g_nLevel = 2;
    NewPuzzle();
    moments.frame = [] {
        RenderScene();
        return g_dcGL.ReadFrame().copy();
    }();
    const EyePoint front = ToEye(g_pNodes[FrontNode()]->x, g_pNodes[FrontNode()]->y, g_pNodes[FrontNode()]->z);
    moments.nPicked = PickNode(int(ViewX(front.x)), int(ViewY(front.y)));
    moments.hits.assign(std::begin(g_aSelectBuffer), std::end(g_aSelectBuffer));
    moments.orientation.assign(std::begin(g_mOrientation), std::end(g_mOrientation));
    moments.nNextDraw = DrawRandom(1000000);
    return moments;
}

constexpr unsigned kSeed = 20270102;

FirstMoments EarlyStart() {
    srand(kSeed);
    StartDriverEarly(1);
    const EarlyDriver early = TakeOverEarlyDriver(1);
    EXPECT_TRUE(early.bStarted && early.bSurface && early.bContext && early.bScene) << g_dcGL.Error();
    EXPECT_TRUE(g_dcGL.MakeCurrent()) << g_dcGL.Error();
    SetStartingOrientation();
    FirstMoments moments = FirstMomentsOnHard();
    g_dcGL.Release();
    return moments;
}

FirstMoments StartHere() {
    srand(kSeed);
    EXPECT_TRUE(g_dcGL.Create(1) && g_dcGL.CreateContext() && g_dcGL.MakeCurrent()) << g_dcGL.Error();
    SetupScene();
    FirstMoments moments = FirstMomentsOnHard();
    g_dcGL.Release();
    return moments;
}

// Some drivers (Mesa 25's llvmpipe) take draws of the process's random
// numbers the first time one starts in a process, and never again: a
// start and close first leaves both starts below the same stream.
void StartDriverOnceAndClose() {
    ASSERT_TRUE(g_dcGL.Create(1) && g_dcGL.CreateContext() && g_dcGL.MakeCurrent()) << g_dcGL.Error();
    SetupScene();
    RenderScene();
    g_dcGL.Release();
    g_dcGL.Close();
}

TEST(EarlyDriverStart, FirstFrameAndPickAsAStartOnTheGamesThread) {
    BuildIcosahedron();
    StartDriverOnceAndClose();
    ASSERT_FALSE(qEnvironmentVariableIsSet("LP_NUM_THREADS"));
    const FirstMoments early = EarlyStart();
    EXPECT_FALSE(qEnvironmentVariableIsSet("LP_NUM_THREADS"));
    EXPECT_FALSE(TakeOverEarlyDriver(1).bStarted) << "handed over once only";
    g_dcGL.Close();
    const FirstMoments here = StartHere();

    ASSERT_FALSE(early.frame.isNull());
    ASSERT_EQ(early.frame.size(), here.frame.size());
    EXPECT_TRUE(early.frame == here.frame) << "the first frame differs";
    EXPECT_GT(early.nPicked, 0);
    EXPECT_EQ(early.nPicked, here.nPicked);
    EXPECT_EQ(early.hits, here.hits);
    EXPECT_EQ(early.orientation, here.orientation);
    EXPECT_EQ(early.nNextDraw, here.nNextDraw);
}

}  // namespace
