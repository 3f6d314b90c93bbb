// Picking nodes in selection mode, and turning the globe by dragging.
#include "render_fixture.h"

#include <optional>

namespace {

Vec3 EyeOfNode(int i) {
    return ToEye(NodePosition(i));
}

// The front node nearest the viewer.
int FrontNode() {
    int best = 0;
    for (int i = 1; i < g_nNodes; ++i)
        if (EyeOfNode(i).z > EyeOfNode(best).z)
            best = i;
    return best;
}

// Whether an eye point is seen clear of every marker, front or back.
bool ClearOfMarkers(Vec3 e, int nExcept = -1) {
    for (int i = 0; i < g_nNodes; ++i)
        if (i != nExcept && std::hypot(EyeOfNode(i).x - e.x, EyeOfNode(i).y - e.y) < 0.12)
            return false;
    return true;
}

// A back node whose marker shows nowhere: well inside the globe's outline
// and away from every front marker.
std::optional<int> HiddenNode() {
    for (int i = 0; i < g_nNodes; ++i) {
        const Vec3 e = EyeOfNode(i);
        if (e.z < -0.3 && ClearOfMarkers(e, i))
            return i;
    }
    return std::nullopt;
}

// A point of bare globe, clear of every marker.
std::optional<ViewPoint> BareGlobePoint() {
    for (double y = -0.6; y <= 0.6; y += 0.05)
        for (double x = -0.6; x <= 0.6; x += 0.05)
            if (ClearOfMarkers({x, y, 0}))
                return ToView({x, y, 0});
    return std::nullopt;
}

int PickAt(Vec3 eye) {
    const ViewPoint p = ToView(eye);
    return PickNode(p.x, p.y);
}

class PickingTest : public GlobeTest {
protected:
    void SetUp() override {
        GlobeTest::SetUp();
        UseGraph(1);
        SetOrientationYaw(17);
        RenderScene();  // picks find the frame's viewport and state
    }
};

TEST_F(PickingTest, FrontMarkerYieldsItsNode) {
    const int i = FrontNode();
    EXPECT_EQ(PickAt(EyeOfNode(i)), i + 1);
    // Off centre on the marker, still within its radius of 0.05.
    const Vec3 e = EyeOfNode(i);
    EXPECT_EQ(PickAt({e.x + 0.03, e.y - 0.02, e.z}), i + 1);
}

TEST_F(PickingTest, GlobeAndEmptySpaceYieldNone) {
    const std::optional<ViewPoint> bare = BareGlobePoint();
    ASSERT_TRUE(bare);
    EXPECT_EQ(PickNode(bare->x, bare->y), 0);
    EXPECT_EQ(PickNode(5, 5), 0);
    EXPECT_EQ(PickNode(-40, 420), 0);
}

TEST_F(PickingTest, GlobeHidesFarSideNodes) {
    const std::optional<int> hidden = HiddenNode();
    ASSERT_TRUE(hidden);
    EXPECT_EQ(PickAt(EyeOfNode(*hidden)), 0);
    // Brought round to the front by turning the globe, the same node is picked.
    SetOrientationYaw(17 + 180);
    RenderScene();
    EXPECT_GT(EyeOfNode(*hidden).z, 0.3);
    EXPECT_EQ(PickAt(EyeOfNode(*hidden)), *hidden + 1);
}

TEST_F(PickingTest, AfterADragTheSamePointPicksTheNodeNowThere) {
    SetDragRotation(120, -45);
    const int i = FrontNode();  // under the turned globe
    const ViewPoint p = ToView(EyeOfNode(i));
    EXPECT_EQ(PickNode(p.x, p.y), i + 1);
    FoldDrag();
    EXPECT_EQ(PickNode(p.x, p.y), i + 1);
    // Before the drag another node, or none, was there.
    SetOrientationYaw(17);
    EXPECT_NE(PickNode(p.x, p.y), i + 1);
}

// Every marker on the near side is found where it shows, on and off its
// centre, whatever the drag and orientation: no marker that could be hit is
// left out of the selection pass.
TEST_F(PickingTest, EveryNearMarkerOnHardIsFoundUnderATiltedGlobe) {
    UseGraph(2);
    SetDragRotation(-70, 95);
    int nChecked = 0;
    for (int i = 0; i < g_nNodes; ++i) {
        const Vec3 e = EyeOfNode(i);
        if (e.z < 0.5)
            continue;  // nearer the rim markers overlap their neighbours
        EXPECT_EQ(PickAt(e), i + 1) << "centre of node " << i;
        EXPECT_EQ(PickAt({e.x - 0.035, e.y + 0.03, e.z}), i + 1) << "edge of node " << i;
        ++nChecked;
    }
    EXPECT_GT(nChecked, 30);
}

// GL keeps its matrices in single precision, hence the tolerances below.
// Where the drag rotation carries the front point of the globe.
struct DragCase {
    int dx, dy;
    Vec3 front;
};

class DragTest : public GlobeTest {};

TEST_F(DragTest, DragCarriesTheFrontWithThePointer) {
    const double a = 0.33 * 100 * M_PI / 180.0, b = 0.33 * 50 * M_PI / 180.0;
    const DragCase cases[] = {
        {100, 0, {std::sin(a), 0, std::cos(a)}},               // right: the front goes right
        {0, 100, {0, -std::sin(a), std::cos(a)}},              // down: the front goes down
        {-30, 40, {-0.6 * std::sin(b), -0.8 * std::sin(b), std::cos(b)}},
        {0, 0, {0, 0, 1}},
    };
    for (const DragCase& c : cases) {
        SetDragRotation(c.dx, c.dy);
        const Vec3 f = Transform(g_mDrag, {0, 0, 1});
        EXPECT_NEAR(f.x, c.front.x, 1e-6) << c.dx << "," << c.dy;
        EXPECT_NEAR(f.y, c.front.y, 1e-6) << c.dx << "," << c.dy;
        EXPECT_NEAR(f.z, c.front.z, 1e-6) << c.dx << "," << c.dy;
    }
}

TEST_F(DragTest, BackAtThePressPointTheDragIsUndone) {
    SetOrientationYaw(40);
    SetDragRotation(75, -20);
    SetDragRotation(0, 0);
    const Matrix one = Identity();
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(g_mDrag[k], one[k]) << k;
}

TEST_F(DragTest, FoldPutsTheDragAfterTheOrientation) {
    SetOrientationYaw(40);
    Matrix orientation;
    std::copy(g_mOrientation, g_mOrientation + 16, orientation.begin());
    const Matrix one = Identity();
    FoldDrag();  // a press and release without a move
    for (int k = 0; k < 16; ++k)
        EXPECT_NEAR(g_mOrientation[k], orientation[k], 1e-6) << k;

    SetDragRotation(0, 90);  // a turn about x, which does not commute with the yaw
    const Matrix expected = Multiply(g_mDrag, orientation.data());
    const Matrix reversed = Multiply(orientation.data(), g_mDrag);
    FoldDrag();
    double fReversedGap = 0;
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(g_mOrientation[k], expected[k], 1e-6) << k;
        EXPECT_EQ(g_mDrag[k], one[k]) << k;
        fReversedGap = std::max(fReversedGap, std::abs(expected[k] - reversed[k]));
    }
    EXPECT_GT(fReversedGap, 0.1);
}

TEST_F(DragTest, RandomYawIsAWholeDegreeTurnAboutThePole) {
    for (int n = 0; n < 20; ++n) {
        SetRandomYaw();
        ExpectWholeDegreeYaw(g_mOrientation);
    }
}

}  // namespace
