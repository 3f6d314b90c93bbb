// The frame's 100 ms timer that drives the clock: it stops while the frame
// is minimized, and the time spent minimized shows at the first tick after.
#include <QElapsedTimer>

#include "app_fixture.h"
#include "fake_clock.h"

namespace {

// Runs the event loop until the condition holds or a generous while has
// passed; the tests assert on the state, never on how long it took.
template <typename Condition>
bool RunUntil(Condition condition, int nMilliseconds = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < nMilliseconds)
        QTest::qWait(20);
    return condition();
}

class FrameTimer : public RunningGame {
protected:
    void SetUp() override {
        g_pfnClockTime = FakeNow;
        RunningGame::SetUp();
        g_wndClock.StartClock();
    }
    void TearDown() override {
        RunningGame::TearDown();
        g_pfnClockTime = std::time;
    }
};

TEST_F(FrameTimer, TicksWhenShownStopsWhenMinimizedAndCatchesUpOnRestore) {
    EXPECT_NE(g_nFrameTimer, 0u) << "shown: the timer runs";
    g_tFakeNow += 3;
    ASSERT_TRUE(RunUntil([] { return g_nElapsed == 3; }));

    Frame()->setWindowState(Qt::WindowMinimized);
    Settle();
    EXPECT_EQ(g_nFrameTimer, 0u);
    g_tFakeNow += 180;  // three minutes away
    QTest::qWait(400);  // several timer periods
    EXPECT_EQ(g_nElapsed, 3) << "no ticks while minimized";

    Frame()->setWindowState(Qt::WindowNoState);
    Settle();
    EXPECT_NE(g_nFrameTimer, 0u);
    ASSERT_TRUE(RunUntil([] { return g_nElapsed != 3; }));
    EXPECT_EQ(g_nElapsed, 183) << "the first tick shows the whole span";
}

TEST_F(FrameTimer, GoesOnTickingWhileAnotherWindowIsActive) {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Frame()->isActiveWindow());
    g_tFakeNow += 7;
    ASSERT_TRUE(RunUntil([] { return g_nElapsed == 7; }));
}

}  // namespace
