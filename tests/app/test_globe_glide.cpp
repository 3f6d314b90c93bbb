// The globe's turns by key: spread over frames, seen after the cursor's own
// move, built on by the keys that come during them; and the count of
// presses whose ring first moves against the arrow, in a long random walk.
#include <iostream>
#include <random>
#include <vector>

#include "app_fixture.h"
#include "eye_space.h"
#include "rotation_blend.h"

namespace {

const CGlobeGlide& Glide(CGlobeView* pView) { return pView->KeyboardPlay().Glide(); }

EyePoint EyeOf(int k, const double mOrientation[16]) {
    return ToEyeWith(mOrientation, g_pNodes[k]->x, g_pNodes[k]->y, g_pNodes[k]->z);
}

double DegreesFromSight(const EyePoint& p) {
    return std::acos(p.z / std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z)) * 180.0 / M_PI;
}

std::vector<double> Orientation() { return {g_mOrientation, g_mOrientation + 16}; }

// A node this near the rim (eye z, the globe's radius 1) is seen edge-on.
constexpr double kRimDepth = 1e-3;

// The globe turned about +y alone, as a new puzzle's random yaw turns it.
void StartAtYaw(int nDegrees) {
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    CGLBracket gl;
    ASSERT_TRUE(gl);
    TurnMatrix(m, nDegrees, 0, 1, 0);
    std::copy(m, m + 16, g_mOrientation);
}

struct Arrow {
    int nKey;
    double x, y;  // its direction on the screen, y up
};
const Arrow kArrows[] = {{Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, 1}, {Qt::Key_Down, 0, -1}};

// A 60 Hz screen's frames, however long this build takes to draw one: each
// look at the clock is one frame later.
qint64 g_nScreenNs = 0;
qint64 NextScreenFrame() { return g_nScreenNs += 16'666'667; }

struct ScreenPacedGlides {
    ScreenPacedGlides() { CGlobeGlide::SetClock(NextScreenFrame); }
    ~ScreenPacedGlides() { CGlobeGlide::SetClock(nullptr); }
};

class GlobeGlide : public RunningGame {
protected:
    void Level(int nLevel) {
        const char* kLevels[] = {"&Easy", "&Normal", "&Hard"};
        Action(kLevels[nLevel])->trigger();
        Settle();
        g_bClockRunning = false;  // a solving turn would open the dialog
    }
    // The key, then the one frame that follows it.
    void PressAndShowOneFrame(int nKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(View(), Qt::Key(nKey), mods);
        View()->repaint();
    }
    // Frames until the glide ends; the orientations they showed.
    std::vector<std::vector<double>> PlayOut() {
        std::vector<std::vector<double>> shown;
        PaintCounter paints(View());
        for (int i = 0; i < 400 && Glide(View()).Running(); ++i) {
            const int nBefore = paints.n;
            QTest::qWait(1);
            if (paints.n > nBefore) shown.push_back(Orientation());
        }
        EXPECT_FALSE(Glide(View()).Running());
        return shown;
    }
};

// Over a random walk of arrows, how many presses show the ring's first move
// against the arrow: as the globe now turns (the cursor moves first, the
// globe follows), and as it did when it turned within the press's frame.
TEST_F(GlobeGlide, RingFirstMovesTheArrowsWayOnEveryPress) {
    std::mt19937 random(12345);
    for (int nLevel : {0, 2}) {
        Level(nLevel);
        PressAndShowOneFrame(Qt::Key_Up);  // the cursor appears
        PlayOut();
        int nPresses = 0, nAgainst = 0, nAgainstInOneFrame = 0, nTurns = 0;
        for (int i = 0; i < 100; ++i) {
            const Arrow& arrow = kArrows[random() % 4];
            const int nFrom = View()->KeyboardPlay().CursorNode();
            const EyePoint from = EyeOf(nFrom, g_mOrientation);
            PressAndShowOneFrame(arrow.nKey);
            const int nTo = View()->KeyboardPlay().CursorNode();
            if (nTo == nFrom) {
                PlayOut();
                continue;
            }
            ++nPresses;
            const auto against = [&](const EyePoint& to) {
                return (to.x - from.x) * arrow.x + (to.y - from.y) * arrow.y <= 0;
            };
            if (against(EyeOf(nTo, g_mOrientation))) ++nAgainst;
            if (against(EyeOf(nTo, Glide(View()).Heading()))) ++nAgainstInOneFrame;
            if (Glide(View()).Running()) ++nTurns;
            PlayOut();
            ASSERT_LE(DegreesFromSight(EyeOf(nTo, g_mOrientation)), 40.5);
        }
        std::cout << (nLevel == 0 ? "Easy" : "Hard") << ": " << nPresses << " moves, " << nTurns
                  << " with a turn; ring first moved against the arrow " << nAgainst
                  << " times; turned in the press's frame it would have been " << nAgainstInOneFrame << "\n";
        EXPECT_EQ(nAgainst, 0);
        EXPECT_GT(nTurns, 0);
    }
}

// Held arrows repeat faster than a glide ends: a repeat acts only once the
// globe has nearly turned, so the picture never falls behind, and the ring
// still moves the arrow's way first.
TEST_F(GlobeGlide, HeldArrowsWalkOnWithoutFallingBehind) {
    std::mt19937 random(777);
    for (int nLevel : {0, 2}) {
        Level(nLevel);
        PressAndShowOneFrame(Qt::Key_Up);
        PlayOut();
        int nMoves = 0, nAgainst = 0;
        for (int i = 0; i < 60; ++i) {
            const Arrow& arrow = kArrows[(i / 6 + random() % 2) % 4];  // runs of one arrow, as held
            const int nFrom = View()->KeyboardPlay().CursorNode();
            const EyePoint from = EyeOf(nFrom, g_mOrientation);
            QKeyEvent repeat(QEvent::KeyPress, arrow.nKey, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(View(), &repeat);
            View()->repaint();
            const int nTo = View()->KeyboardPlay().CursorNode();
            if (nTo != nFrom) {
                ++nMoves;
                const EyePoint to = EyeOf(nTo, g_mOrientation);
                if ((to.x - from.x) * arrow.x + (to.y - from.y) * arrow.y <= 0) ++nAgainst;
            }
            QTest::qWait(33);  // a keyboard's repeat rate
        }
        PlayOut();
        std::cout << (nLevel == 0 ? "Easy" : "Hard") << " held: " << nMoves << " moves, ring first moved against "
                  << "the arrow " << nAgainst << " times\n";
        EXPECT_GT(nMoves, 0);
        EXPECT_EQ(nAgainst, 0);
        if (nLevel == 0) {
            EXPECT_LT(nMoves, 60) << "every Easy move turns the globe: some repeats are let go";
        }
        const int k = View()->KeyboardPlay().CursorNode();
        EXPECT_LE(DegreesFromSight(EyeOf(k, g_mOrientation)), 40.5);
    }
}

// Arrows pressed fast, each a few frames after the last, while the globe is
// still turning: every frame in which the ring moves shows it going the way
// of the last arrow pressed, onto a node facing the viewer clear of the rim.
// An arrow with no such node in sight waits for the globe to stop, then
// moves the ring. From each start yaw: at 108 and 144 degrees the first
// arrow, on the still globe, points at a node on the rim, which the game's
// rounded pi puts a hair behind it or before it; 125 has no node there.
TEST_F(GlobeGlide, FastArrowsDuringAGlideMoveTheRingTheArrowsWayInSight) {
    const ScreenPacedGlides screen;
    for (int nYaw : {108, 144, 125}) {
        SCOPED_TRACE(nYaw);
        std::mt19937 random(2024);
        Level(0);  // every move on Easy turns the globe
        StartAtYaw(nYaw);
        PressAndShowOneFrame(Qt::Key_Up);
        PlayOut();
        int nRingMoves = 0, nAgainst = 0, nBehind = 0, nAfterTheGlide = 0;
        int nShown = View()->KeyboardPlay().CursorNode();  // the ring's node in the last frame
        std::vector<double> shown = Orientation();         // and the globe's orientation there
        for (int i = 0; i < 300; ++i) {
            const Arrow& arrow = kArrows[random() % 4];
            QTest::keyClick(View(), Qt::Key(arrow.nKey));
            // 33 to 67 ms on a 60 Hz screen, then 217 to 250 ms: each other arrow
            // comes while the globe turns, and the frames after it see the end.
            const int nFrames = i % 2 ? 13 + random() % 3 : 2 + random() % 3;
            for (int f = 0; f < nFrames; ++f) {
                View()->repaint();
                const int nTo = View()->KeyboardPlay().CursorNode();
                if (nTo != nShown) {
                    ++nRingMoves;
                    if (f > 0) ++nAfterTheGlide;  // no key just before this frame
                    const EyePoint from = EyeOf(nShown, shown.data()), to = EyeOf(nTo, g_mOrientation);
                    if ((to.x - from.x) * arrow.x + (to.y - from.y) * arrow.y <= 0) ++nAgainst;
                    if (to.z <= kRimDepth) ++nBehind;
                }
                nShown = nTo;
                shown = Orientation();
            }
        }
        PlayOut();
        std::cout << "Easy from yaw " << nYaw << ", fast arrows: " << nRingMoves << " ring moves, " << nAfterTheGlide
                  << " of them once the globe stopped; against the arrow " << nAgainst
                  << ", on the rim or behind the globe " << nBehind << "\n";
        EXPECT_GT(nRingMoves, 200);
        EXPECT_GT(nAfterTheGlide, 0);
        EXPECT_EQ(nAgainst, 0);
        EXPECT_EQ(nBehind, 0);
    }
}

// A turn is seen over several frames, each a part of it, and what each
// frame shows is what a click hits.
TEST_F(GlobeGlide, TurnIsSpreadOverFramesThatClicksHit) {
    const ScreenPacedGlides screen;
    Level(0);
    PressAndShowOneFrame(Qt::Key_Up);
    PlayOut();
    // Arrows until one needs the globe turned.
    for (int i = 0; i < 40 && !Glide(View()).Running(); ++i) PressAndShowOneFrame(kArrows[i % 4].nKey);
    ASSERT_TRUE(Glide(View()).Running());
    const std::vector<double> start = Orientation();
    const std::vector<double> end(Glide(View()).Heading(), Glide(View()).Heading() + 16);
    const double fTotal = DegreesBetween(start.data(), end.data());
    ASSERT_GT(fTotal, 5);

    std::vector<double> last = start;
    int nFrames = 0, nClicked = 0;
    PaintCounter paints(View());
    while (Glide(View()).Running()) {
        const int nBefore = paints.n;
        QTest::qWait(1);
        if (paints.n == nBefore) continue;
        ++nFrames;
        EXPECT_LT(DegreesBetween(last.data(), g_mOrientation), fTotal * 0.75) << "frame " << nFrames;
        last = Orientation();
        // The node at the front of this very frame is the one picked there.
        const int k = FrontNode();
        if (Pick(NodeSpot(k).point) == k + 1) ++nClicked;
    }
    EXPECT_GE(nFrames, 3);
    EXPECT_EQ(nClicked, nFrames);
    EXPECT_EQ(Orientation(), end);
}

// Keys during a glide build on where it is heading: Ctrl+arrows pressed
// fast, as a held key repeats, add up to the whole of their turns.
TEST_F(GlobeGlide, KeysDuringAGlideBuildOnItsEnd) {
    Level(1);
    PressAndShowOneFrame(Qt::Key_Up);
    PlayOut();
    const std::vector<double> start = Orientation();
    for (int i = 0; i < 9; ++i) PressAndShowOneFrame(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_TRUE(Glide(View()).Running());
    PlayOut();
    EXPECT_NEAR(DegreesBetween(start.data(), g_mOrientation), 9 * 0.33 * 30, 0.01);
}

// However far Ctrl+arrows turn the globe, the cursor stays on a node well
// in view, the nearest to where it was.
TEST_F(GlobeGlide, CtrlArrowsKeepTheCursorInView) {
    for (int nLevel : {0, 2}) {
        Level(nLevel);
        PressAndShowOneFrame(Qt::Key_Up);
        PlayOut();
        int nFollowed = 0;
        for (int i = 0; i < 30; ++i) {
            const int nKey = i < 20 ? Qt::Key_Right : Qt::Key_Up;
            const int nBefore = View()->KeyboardPlay().CursorNode();
            PressAndShowOneFrame(nKey, Qt::ControlModifier);
            PlayOut();
            const int k = View()->KeyboardPlay().CursorNode();
            ASSERT_GE(k, 0);
            EXPECT_LE(DegreesFromSight(EyeOf(k, g_mOrientation)), 40.0) << "press " << i;
            if (k != nBefore) ++nFollowed;
        }
        EXPECT_GT(nFollowed, 0);
    }
}

// A press of the mouse during a glide leaves the globe as it is shown.
TEST_F(GlobeGlide, MousePressStopsTheGlideWhereItIsShown) {
    Level(2);
    PressAndShowOneFrame(Qt::Key_Up);
    PlayOut();
    PressAndShowOneFrame(Qt::Key_Right, Qt::ControlModifier);
    QTest::qWait(30);
    ASSERT_TRUE(Glide(View()).Running());
    const std::vector<double> shown = Orientation();
    ASSERT_NE(shown, std::vector<double>(Glide(View()).Heading(), Glide(View()).Heading() + 16));
    QTest::mousePress(View(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Glide(View()).Running());
    Settle();
    // The release folds the still drag in, in the GL's single precision.
    EXPECT_LT(DegreesBetween(shown.data(), g_mOrientation), 1e-3);
}

}  // namespace
