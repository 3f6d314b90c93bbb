// Clicks on the globe view: which presses turn which node, and what a press
// off the nodes leaves alone.
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app_fixture.h"
#include "puzzle_checks.h"
#include "fake_clock.h"
#include "picking.h"
#include "puzzle.h"

namespace {

enum class Step { Press, Release, DoubleClick };

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    std::vector<Step> steps;  // as the window system delivers them
    int nTurns;               // clockwise turns; negative: counterclockwise
};

// A press, a release, and for a double click the second press arriving as
// a double click, then its release.
const ClickCase kClickCases[] = {
    {"LeftClick", Qt::LeftButton, {Step::Press, Step::Release}, 1},
    {"RightClick", Qt::RightButton, {Step::Press, Step::Release}, -1},
    {"LeftDoubleClick", Qt::LeftButton,
     {Step::Press, Step::Release, Step::DoubleClick, Step::Release}, 2},
    {"RightDoubleClick", Qt::RightButton,
     {Step::Press, Step::Release, Step::DoubleClick, Step::Release}, -2},
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

void Deliver(QWidget* pView, Qt::MouseButton button, const std::vector<Step>& steps, QPoint point) {
    for (Step step : steps) {
        switch (step) {
        case Step::Press: QTest::mousePress(pView, button, {}, point); break;
        case Step::Release: QTest::mouseRelease(pView, button, {}, point); break;
        case Step::DoubleClick: QTest::mouseDClick(pView, button, {}, point); break;
        }
    }
}

uint8_t MaskAfterTurns(const CNode& node, int nTurns) {
    CNode copy = node;
    for (int i = 0; i < nTurns; ++i) copy.RotateCW();
    for (int i = 0; i > nTurns; --i) copy.RotateCCW();
    return copy.mask;
}

class ViewClicks : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // Normal: a node in front with neighbours whose mask a turn changes.
        View()->OnGameNormal();
        Settle();
        // A click that happens to solve the puzzle would open the modal
        // congratulations; those tests stop the clock to keep it shut.
        g_bClockRunning = false;
    }

    // Makes the node's mask one that every turn changes.
    static void MakeTurnable(CNode* pNode) {
        pNode->mask = 0x01;
    }
};

class ClickTurns : public ViewClicks, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTurns, FrontNodeTurnsAndRelights) {
    const ClickCase& c = GetParam();
    const int k = FrontNode();
    const ScreenSpot spot = NodeSpot(k);
    ASSERT_EQ(Pick(spot.point), k + 1) << "the front node's marker is under its projection";
    CNode* pNode = g_pNodes[k];
    MakeTurnable(pNode);
    const uint8_t expected = MaskAfterTurns(*pNode, c.nTurns);
    // Stale flags that only a new evaluation can clear.
    for (int i = 0; i < g_nNodes; ++i) g_pNodes[i]->lit = 7;

    PaintCounter paints(View());
    Deliver(View(), c.button, c.steps, spot.point);
    Settle();

    EXPECT_EQ(pNode->mask, expected);
    for (int i = 0; i < g_nNodes; ++i) ASSERT_LE(g_pNodes[i]->lit, 1) << "node " << i;
    EXPECT_EQ(g_pNodes[g_nSource]->lit, 1);
    EXPECT_GE(paints.n, 1);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickTurns, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

// (A node on the far side always lies straight behind its antipode on the
// front, so on screen it cannot be aimed at; the picking tests cover it.)
enum class Spot { Space, BareGlobe };

void PrintTo(Spot spot, std::ostream* os) { *os << (spot == Spot::Space ? "Space" : "BareGlobe"); }

class ClickMisses : public ViewClicks, public ::testing::WithParamInterface<Spot> {
protected:
    QPoint Where(Spot spot) {
        switch (spot) {
        case Spot::Space: return {4, 4};
        case Spot::BareGlobe: return BareGlobePoint().value_or(QPoint(-1, -1));
        }
        return {};
    }
};

TEST_P(ClickMisses, NothingChangesAndNothingRepaints) {
    const QPoint point = Where(GetParam());
    ASSERT_NE(point, QPoint(-1, -1)) << "no such spot in this puzzle";
    ASSERT_EQ(Pick(point), 0) << "no node is visible at " << point.x() << "," << point.y();
    const Snapshot before = Snapshot::Take();
    PaintCounter paints(View());
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        Deliver(View(), button, {Step::Press, Step::Release, Step::DoubleClick, Step::Release}, point);
    Settle();
    EXPECT_TRUE(Snapshot::Take() == before);
    EXPECT_EQ(paints.n, 0);
}

std::string SpotName(const ::testing::TestParamInfo<Spot>& info) {
    return ::testing::PrintToString(info.param);
}

INSTANTIATE_TEST_SUITE_P(Clicks, ClickMisses,
                         ::testing::Values(Spot::Space, Spot::BareGlobe),
                         SpotName);

// The front node if it is a leaf of the tree: one turn then breaks the net.
int FrontLeaf() {
    const int k = FrontNode();
    const uint8_t m = g_pNodes[k]->mask;
    return (m != 0 && (m & (m - 1)) == 0) ? k : -1;
}

class SolvingClick : public ViewClicks {
protected:
    // Closes every modal dialog that opens, noting its caption.
    void WatchForDialogs() {
        auto* pTimer = new QTimer(Frame());
        QObject::connect(pTimer, &QTimer::timeout, [this] {
            if (QWidget* pModal = QApplication::activeModalWidget()) {
                m_captions.push_back(pModal->windowTitle());
                pModal->close();
            }
        });
        pTimer->start(20);
    }
    // Lays a solved tree, turns the globe until a leaf of it is in front,
    // and turns that leaf once: one click back solves the puzzle.
    static int BreakFrontLeaf() {
        LaySpanningTree();
        for (int yaw = 0; yaw < 360 && FrontLeaf() < 0; ++yaw) {
            CGLBracket gl;
            SetRandomYaw();
            LaySpanningTree();
        }
        const int k = FrontLeaf();
        if (k < 0 || !UpdateLights()) return -1;
        g_pNodes[k]->RotateCCW();
        return UpdateLights() ? -1 : k;
    }
    void TearDown() override {
        g_pfnClockTime = &std::time;
        ViewClicks::TearDown();
    }
    std::vector<QString> m_captions;
};

TEST_F(SolvingClick, StopsTheClockAndCongratulatesOnce) {
    const int k = BreakFrontLeaf();
    ASSERT_GE(k, 0);
    g_wndClock.StartClock();
    WatchForDialogs();

    const QPoint point = NodeSpot(k).point;
    QTest::mouseClick(View(), Qt::LeftButton, {}, point);
    EXPECT_FALSE(g_bClockRunning);
    ASSERT_EQ(m_captions.size(), 1u);
    EXPECT_EQ(m_captions[0], QStringLiteral("Congratulations!"));

    // Solving again with the clock stopped opens nothing.
    QTest::mouseClick(View(), Qt::RightButton, {}, point);
    QTest::mouseClick(View(), Qt::LeftButton, {}, point);
    EXPECT_TRUE(UpdateLights());
    EXPECT_EQ(m_captions.size(), 1u);
}

// The whole path of a win: the solving click stops the clock, the dialog
// takes the typed name, and the time and name land in the settings file.
TEST_F(SolvingClick, StoresTheTimeAndTheTypedName) {
    const int k = BreakFrontLeaf();
    ASSERT_GE(k, 0);
    g_pfnClockTime = &FakeNow;
    g_wndClock.StartClock();
    g_tFakeNow += 83;
    g_wndClock.TickClock();
    ASSERT_EQ(g_nElapsed, 83);

    auto* pTimer = new QTimer(Frame());
    QObject::connect(pTimer, &QTimer::timeout, [] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal) return;
        QWidget* pEdit = pModal->focusWidget();
        if (!pEdit) return;
        QTest::keyClicks(pEdit, QStringLiteral("Ada"));
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    pTimer->start(20);
    QTest::mouseClick(View(), Qt::LeftButton, {}, NodeSpot(k).point);
    pTimer->stop();

    EXPECT_FALSE(g_bClockRunning);
    const TestStore store;
    EXPECT_EQ(store->value(QStringLiteral("score/t1-0")).toInt(), 83);
    EXPECT_EQ(store->value(QStringLiteral("score/n1-0")).toString(), QStringLiteral("Ada"));
    EXPECT_FALSE(store->contains(QStringLiteral("score/t1-1")));
}

// What the running game holds that a pick must leave alone.
struct PlayState {
    std::vector<int> masks, lit;
    std::vector<double> orientation, drag;
    bool operator==(const PlayState&) const = default;
};

PlayState PlayStateNow() {
    PlayState state;
    for (int i = 0; i < g_nNodes; ++i) {
        state.masks.push_back(g_pNodes[i]->mask);
        state.lit.push_back(g_pNodes[i]->lit);
    }
    state.orientation.assign(std::begin(g_mOrientation), std::end(g_mOrientation));
    state.drag.assign(std::begin(g_mDrag), std::end(g_mDrag));
    return state;
}

// After the first frame is shown the view picks once by itself, so that the
// first click has nothing left to prepare: that pick turns no node, draws
// no random number and moves no matrix.
TEST(FirstFrameShown, PreparesThePickAndChangesNothing) {
    ClearStore();
    static int argc = 1;
    static char arg0[] = "orbwire-test";
    static char* argv[] = {arg0, nullptr};
    CPuzzleApp app(argc, argv);
    ASSERT_TRUE(app.InitInstance());
    const PlayState before = PlayStateNow();
    std::fill(std::begin(g_aSelectBuffer), std::end(g_aSelectBuffer), 0u);
    constexpr unsigned kSeed = 4711;
    srand(kSeed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame()));
    Settle();
    const int nDrawAfter = rand();
    srand(kSeed);
    EXPECT_EQ(nDrawAfter, rand()) << "a random number was drawn";
    EXPECT_EQ(g_aSelectBuffer[0], 1u) << "no pick was made: the globe under the view's middle gives one hit";
    EXPECT_TRUE(PlayStateNow() == before);
}

}  // namespace
