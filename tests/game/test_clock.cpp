// The clock: its digit strip, what its window shows, and how ticks count.
#include "clock_wnd.h"
#include "fake_clock.h"
#include "paint_counter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <array>
#include <vector>

namespace {

// --- The strip, encoded here independently of the game's own table. ---

// Segments in the order a, b, c, d, e, f, g of the usual seven-segment
// lettering: top, upper right, lower right, bottom, lower left, upper left,
// middle.
const char* const kLitLetters[10] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

// Which segment letter covers a pixel of a cell, or 0 for the black ones.
char SegmentAt(int x, int y) {
    // The corner pixels belong to no segment: at (0, 6), for instance, x is not inner and no
    // vertical row matches, so the result is 0.
    const bool inner = x >= 1 && x <= 4;
    if (y == 0 && inner) return 'a';
    if (y == 6 && inner) return 'g';
    if (y == 12 && inner) return 'd';
    if (y >= 1 && y <= 5) return x == 0 ? 'f' : x == 5 ? 'b' : 0;
    if (y >= 7 && y <= 11) return x == 0 ? 'e' : x == 5 ? 'c' : 0;
    return 0;
}

// Gives three colours: black between segments, pale yellow for a lit one, dark grey for an unlit
// one. For digit 1 ("bc"), (5, 3) lies in b and is lit, (0, 3) lies in f and is grey, and (2, 3)
// is black.
QRgb ExpectedStripPixel(int digit, int x, int y) {
    const char segment = SegmentAt(x, y);
    if (!segment) return qRgb(0, 0, 0);
    const bool lit = std::string(kLitLetters[digit]).find(segment) != std::string::npos;
    return lit ? qRgb(255, 255, 198) : qRgb(66, 66, 66);
}

TEST(DigitStrip, EveryPixelMatchesTheSevenSegmentCells) {
    PrepareDigits();
    // Ten cells of 6 by 13 pixels lie side by side, digit 9 ending at x 59. A smaller image must
    // stop the test here, before pixel() reads outside it.
    ASSERT_GE(g_dcDigits.width(), 60);
    ASSERT_GE(g_dcDigits.height(), 13);
    for (int digit = 0; digit < 10; ++digit)
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(g_dcDigits.pixel(6 * digit + x, y) & 0xFFFFFF,
                          ExpectedStripPixel(digit, x, y) & 0xFFFFFF)
                    << "digit " << digit << " at (" << x << ", " << y << ")";
}

// --- The clock window. ---

class ClockTest : public ::testing::Test {
protected:
    // The time source is replaced before the window exists, so time moves only when a test moves
    // it. The last Settle uses up the paints of showing and creating, leaving each test to count
    // its own.
    void SetUp() override {
        PrepareDigits();
        g_pfnClockTime = FakeNow;
        g_tFakeNow = 1'700'000'000;
        view.resize(400, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        g_wndClock.Create(&view);
        counter.Watch(g_wndClock.Window());
        Settle();
    }
    // The clock window is a child of view, which deletes its children when the fixture goes, so it
    // is destroyed first through g_wndClock. The running flag is a global and would carry over
    // into the next test.
    void TearDown() override {
        g_wndClock.Destroy();
        g_bClockRunning = false;
    }

    // Serves the pending repaints and tells how many there were.
    int Settle() {
        // Zeroing first drops paints made earlier, such as those of a grab in Shown. Several
        // update requests pending together are merged by Qt into one paint, so the result counts
        // repaints, not requests.
        counter.n = 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return counter.n;
    }
    void Tick(std::time_t now) {
        g_tFakeNow = now;
        g_wndClock.TickClock();
    }
    // grab() paints the widget as it is now, with or without a pending repaint. The fixed format
    // matters because QImages of different formats never compare equal.
    QImage Shown() { return g_wndClock.Window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget view;
    PaintCounter counter;  // of the clock window
};

constexpr int kBlackCell = -1;
constexpr int kOtherCell = -2;

// The digit whose strip cell sits at (x, 0) of the picture, kBlackCell for an
// all-black cell, kOtherCell for anything else.
int CellAt(const QImage& shown, int x) {
    const QImage cell = shown.copy(x, 0, 6, 13);
    QImage black(6, 13, QImage::Format_RGB32);
    black.fill(Qt::black);
    // Black cannot be mistaken for a digit, since a digit's unlit segments are grey in the strip.
    if (cell == black) return kBlackCell;
    for (int digit = 0; digit < 10; ++digit)
        if (cell == g_dcDigits.copy(6 * digit, 0, 6, 13).convertToFormat(QImage::Format_RGB32))
            return digit;
    return kOtherCell;
}

bool ColonLit(const QImage& shown) {
    const QRgb colour = qRgb(255, 255, 198);
    const bool top = (shown.pixel(36, 3) & 0xFFFFFF) == (colour & 0xFFFFFF);
    const bool bottom = (shown.pixel(36, 9) & 0xFFFFFF) == (colour & 0xFFFFFF);
    // A half-lit colon fails the test here and is then reported as not lit.
    EXPECT_EQ(top, bottom);
    return top && bottom;
}

// Every pixel outside the six cells and the two colon pixels is black.
void ExpectBlackElsewhere(const QImage& shown) {
    const int cells[] = {0, 9, 18, 27, 40, 49};
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            bool inCell = false;
            for (int left : cells) inCell |= y < 13 && x >= left && x < left + 6;
            const bool colon = x == 36 && (y == 3 || y == 9);
            if (inCell || colon) continue;
            // This ASSERT leaves only this helper at the first wrong pixel; the calling test goes
            // on.
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, 0u) << "at (" << x << ", " << y << ")";
        }
}

TEST_F(ClockTest, WindowSitsInTheLowerRightCornerOfTheView) {
    QWidget* clock = g_wndClock.Window();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->parentWidget(), &view);
    // The window is 68 by 24 in a 400 by 400 view: 400 - 68 = 332 and 400 - 24 = 376.
    EXPECT_EQ(clock->geometry(), QRect(332, 376, 68, 24));
    EXPECT_TRUE(clock->isVisible());
    EXPECT_TRUE(clock->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(clock->autoFillBackground());
    g_wndClock.Destroy();
    EXPECT_EQ(g_wndClock.Window(), nullptr);
}

struct DisplayCase {
    int32_t seconds;
    std::array<int, 6> cells;  // at x 0, 9, 18, 27, 40, 49
};

class ClockDisplay : public ClockTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(ClockDisplay, ShowsMinutesAndSeconds) {
    const DisplayCase& c = GetParam();
    g_nElapsed = c.seconds;
    // Any count of five or more keeps the colon dark, which the check below relies on.
    g_nClockTicks = 7;
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(68, 24));
    const int lefts[] = {0, 9, 18, 27, 40, 49};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(CellAt(shown, lefts[i]), c.cells[i]) << "cell at x " << lefts[i];
    EXPECT_FALSE(ColonLit(shown));
    ExpectBlackElsewhere(shown);
}

constexpr int B = kBlackCell;
// The first two cells are thousands and hundreds of minutes, each black when its own digit is 0:
// 60000 s is 1000 minutes, shown as 1, black, 0, 0. Minutes beyond four digits are dropped, so
// 600000 s, 10000 minutes, looks like zero.
INSTANTIATE_TEST_SUITE_P(Counts, ClockDisplay, ::testing::Values(
    DisplayCase{0, {B, B, 0, 0, 0, 0}},
    DisplayCase{59, {B, B, 0, 0, 5, 9}},
    DisplayCase{60, {B, B, 0, 1, 0, 0}},
    DisplayCase{599, {B, B, 0, 9, 5, 9}},
    DisplayCase{600, {B, B, 1, 0, 0, 0}},
    DisplayCase{5999, {B, B, 9, 9, 5, 9}},
    DisplayCase{6000, {B, 1, 0, 0, 0, 0}},
    DisplayCase{60000, {1, B, 0, 0, 0, 0}},
    DisplayCase{600000, {B, B, 0, 0, 0, 0}}));

TEST_F(ClockTest, ColonIsLitForTheFirstFiveTicksOfASecond) {
    g_nElapsed = 75;
    for (int ticks : {0, 1, 4, 5, 6, 40}) {
        g_nClockTicks = ticks;
        const QImage shown = Shown();
        EXPECT_EQ(ColonLit(shown), ticks < 5) << ticks << " ticks";
        ExpectBlackElsewhere(shown);
    }
}

TEST_F(ClockTest, TicksRepaintOnANewSecondAndAtTheFifthTickOnly) {
    // Kept because Tick moves g_tFakeNow; the later times are all counted from this start.
    const std::time_t t0 = g_tFakeNow;
    g_wndClock.StartClock();
    EXPECT_EQ(Settle(), 1);
    EXPECT_TRUE(g_bClockRunning);
    EXPECT_EQ(g_nElapsed, 0);

    std::vector<int> paints;
    for (int i = 0; i < 8; ++i) {
        Tick(t0);
        paints.push_back(Settle());
    }
    // Starting left the count at 0, so the fifth tick, index 4, brings it to 5 and puts the colon
    // out. The other ticks change nothing visible.
    EXPECT_EQ(paints, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(g_nClockTicks, 8);
    EXPECT_FALSE(ColonLit(Shown()));

    // Two ticks into the next second, the tick that finds it resets the
    // count and lights the colon again.
    Tick(t0 + 1);
    EXPECT_EQ(Settle(), 1);
    Tick(t0 + 1);
    Tick(t0 + 2);
    EXPECT_EQ(Settle(), 1);
    EXPECT_EQ(g_nElapsed, 2);
    EXPECT_EQ(g_nClockTicks, 0);
    EXPECT_TRUE(ColonLit(Shown()));

    // A late tick shows the whole span at once.
    Tick(t0 + 185);
    EXPECT_EQ(g_nElapsed, 185);
    // 185 s is 3:05, and x 27 holds the units of the minutes.
    EXPECT_EQ(CellAt(Shown(), 27), 3);
}

TEST_F(ClockTest, StartWhileRunningRestartsAtZero) {
    g_wndClock.StartClock();
    Tick(g_tFakeNow + 42);
    ASSERT_EQ(g_nElapsed, 42);
    g_wndClock.StartClock();
    EXPECT_EQ(g_nElapsed, 0);
    EXPECT_EQ(g_nClockTicks, 0);
    // The new start is the moved time, 42 s after the first one, so the tick one second later
    // gives 1 and not 43.
    EXPECT_EQ(g_tClockStart, static_cast<int32_t>(g_tFakeNow));
    EXPECT_EQ(Settle(), 1);
    Tick(g_tFakeNow + 1);
    EXPECT_EQ(g_nElapsed, 1);
}

TEST_F(ClockTest, StoppedClockIgnoresTicks) {
    g_wndClock.StartClock();
    Tick(g_tFakeNow + 9);
    g_bClockRunning = false;
    // Serves the repaint due from the tick to 9 s, so that the last Settle counts only what the
    // ignored tick causes.
    Settle();
    Tick(g_tFakeNow + 30);
    EXPECT_EQ(g_nElapsed, 9);
    EXPECT_EQ(g_nClockTicks, 0);
    EXPECT_EQ(Settle(), 0);
}

TEST_F(ClockTest, SystemClockSetBackShowsNoNegativeTime) {
    g_wndClock.StartClock();
    Tick(g_tFakeNow + 5);
    ASSERT_EQ(g_nElapsed, 5);
    // The argument is worked out from the time already moved by 5 s, so the clock lands at start -
    // 3600 and the elapsed time is held at 0.
    Tick(g_tFakeNow - 3605);  // an hour before the start
    EXPECT_EQ(g_nElapsed, 0);
    EXPECT_EQ(Settle(), 1);
    const QImage shown = Shown();
    EXPECT_EQ(CellAt(shown, 18), 0);
    EXPECT_EQ(CellAt(shown, 49), 0);
    ExpectBlackElsewhere(shown);
}

// Uses no fixture, so it sets the time source itself and clears the running flag at the end.
// Starting and ticking must count time with no window to repaint.
TEST(ClockWithoutWindow, StartsBeforeItsWindowExists) {
    g_wndClock.Destroy();
    g_pfnClockTime = FakeNow;
    g_tFakeNow = 1234;
    // A leftover value, there to show that starting resets it.
    g_nElapsed = 77;
    g_wndClock.StartClock();
    EXPECT_TRUE(g_bClockRunning);
    EXPECT_EQ(g_tClockStart, 1234);
    EXPECT_EQ(g_nElapsed, 0);
    g_tFakeNow = 1240;
    g_wndClock.TickClock();
    EXPECT_EQ(g_nElapsed, 6);
    g_bClockRunning = false;
}

}  // namespace
