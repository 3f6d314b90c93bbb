// The clock against a wall clock set back or forward while it runs (an NTP
// step, a hand correction): the count it shows goes on from the seconds
// that passed. The shim preloaded ahead of this test moves time(),
// gettimeofday() and the real-time clock by the seconds in the file that
// ORBWIRE_WALL_CLOCK_SHIFT names.
#include "clock_wnd.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace {

class WallClock {
public:
    WallClock() {
        qputenv("ORBWIRE_WALL_CLOCK_SHIFT", m_strFile.toLocal8Bit());
        Shift(0);
    }
    ~WallClock() { Shift(0); }
    void Shift(long nSeconds) {
        QFile file(m_strFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray::number(qlonglong(nSeconds)));
    }

private:
    QTemporaryDir m_dir;
    QString m_strFile = m_dir.filePath(QStringLiteral("shift"));
};

// Real seconds, counted apart from the clock under test.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(ClockAgainstWallClock, ASetOrSteppedDateChangesNotTheCount) {
    QWidget view;
    view.resize(400, 400);
    view.show();
    g_wndClock.Create(&view);
    g_pfnClockTime = ClockSeconds;
    WallClock wall;
    for (const long nShift : {-3600L, -600L, -120L, 172800L}) {
        SCOPED_TRACE(nShift);
        wall.Shift(0);
        const auto start = std::chrono::steady_clock::now();
        g_wndClock.StartClock();
        // Play for a second at least, so that a count of 0 is wrong.
        while (g_pfnClockTime(nullptr) - g_tClockStart < 1) QTest::qWait(50);
        const std::time_t tBefore = std::time(nullptr);
        wall.Shift(nShift);
        const std::time_t tAfter = std::time(nullptr);
        ASSERT_LE(std::labs(tAfter - tBefore - nShift), 2) << "the shim does not move the wall clock";
        g_wndClock.TickClock();
        // Whole seconds from a start and an end each cut short: at most
        // one more than the real seconds.
        EXPECT_GE(g_nElapsed, 1);
        EXPECT_LE(g_nElapsed, SecondsSince(start) + 1);
    }
    g_bClockRunning = false;
    g_wndClock.Destroy();
}

}  // namespace
