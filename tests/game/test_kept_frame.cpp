// The kept frame: shown again while nothing it was drawn from changes,
// drawn afresh, as RenderScene draws it, as soon as anything does.
#include "kept_frame.h"

#include <gtest/gtest.h>

#include <functional>

#include "gl_bracket.h"
#include "node.h"
#include "node_locks.h"
#include "node_marks.h"
#include "picking.h"
#include "puzzle.h"
#include "scene.h"

namespace {

QImage RenderedNow(int nCursorNode = -1) {
    CGLBracket gl;
    RenderScene();
    DrawNodeMarks(nCursorNode);
    return g_dcGL.ReadFrame().copy();
}

class KeptFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool bReady = [] {
            BuildIcosahedron();
            if (!g_dcGL.Create() || !g_dcGL.CreateContext()) return false;
            CGLBracket gl;
            SetupScene();
            return bool(gl);
        }();
        ASSERT_TRUE(bReady) << g_dcGL.Error();
    }

    void SetUp() override {
        std::srand(7);
        g_nLevel = 1;
        NewPuzzle();
        ClearNodeLocks();
    }
};

TEST_F(KeptFrameTest, UnchangedSceneShowsTheKeptFrameWithoutRendering) {
    CKeptFrame kept;
    EXPECT_TRUE(kept.Stale());
    const QImage first = kept.Current();
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(kept.Stale());
    EXPECT_EQ(first, RenderedNow());

    // Something else draws another orientation into the surface meanwhile,
    // and the orientation is put back as it was.
    double saved[16];
    std::copy(g_mOrientation, g_mOrientation + 16, saved);
    {
        CGLBracket gl;
        SetDragRotation(50, 20);
        FoldDrag();
        RenderScene();
        g_dcGL.ReadFrame();
    }
    std::copy(saved, saved + 16, g_mOrientation);
    EXPECT_FALSE(kept.Stale());
    // The very image kept, not a new rendering of the same scene.
    const QImage second = kept.Current();
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    EXPECT_EQ(second, first);
}

struct Change {
    const char* szWhat;
    std::function<void()> apply;
    bool bPictureChanges;
    int nCursorNode = -1;  // the keyboard cursor after the change
};

// Each thing a frame is drawn from: changing it alone makes the kept frame
// stale, and the frame then shown is the one RenderScene draws.
TEST_F(KeptFrameTest, AnyChangeOfTheSceneIsDrawnAfresh) {
    const Change changes[] = {
        {"drag", [] { CGLBracket gl; SetDragRotation(40, -25); }, true},
        {"orientation", [] { CGLBracket gl; SetDragRotation(60, 0); FoldDrag(); }, true},
        {"globe yaw", [] { g_nGlobeYaw += 40; }, true},
        {"lit flags", [] { for (int i = 0; i < g_nNodes; ++i) g_pNodes[i]->lit ^= 1; }, true},
        {"turned nodes", [] { for (int i = 0; i < g_nNodes; ++i) g_pNodes[i]->RotateCW(); }, true},
        {"new puzzle", [] { NewPuzzle(); }, true},
        {"tube step of the level", [] { g_nLevel = 0; }, false},
        {"tube path", [] { g_pNodes[0]->tubes[0].points[4][0] += 1e-9; }, false},
        {"keyboard cursor", [] {}, false, 0},
        {"lock", [] { ToggleNodeLock(0); }, false},
    };
    for (const Change& change : changes) {
        SetUp();
        g_nGlobeYaw = 125;
        CKeptFrame kept;
        const QImage before = kept.Current().copy();
        change.apply();
        EXPECT_TRUE(kept.Stale(change.nCursorNode)) << change.szWhat;
        const QImage after = kept.Current(change.nCursorNode);
        if (change.bPictureChanges) {
            EXPECT_NE(after, before) << change.szWhat;
        }
        EXPECT_EQ(after, RenderedNow(change.nCursorNode)) << change.szWhat;
        EXPECT_FALSE(kept.Stale(change.nCursorNode)) << change.szWhat;
    }
    ClearNodeLocks();
    g_nGlobeYaw = 125;
}

TEST_F(KeptFrameTest, ForgottenFrameIsRenderedAgain) {
    CKeptFrame kept;
    kept.Current();
    kept.Forget();
    EXPECT_TRUE(kept.Stale());
    EXPECT_EQ(kept.Current(), RenderedNow());
}

}  // namespace
