#pragma once
// The game clock's time as the test moves it: with g_pfnClockTime set to
// FakeNow the clock reads g_tFakeNow; a FakeClock does that for a scope.
#include <ctime>

#include "clock_wnd.h"

inline std::time_t g_tFakeNow = 1'000'000;
inline std::time_t FakeNow(std::time_t* pTime) {
    if (pTime) *pTime = g_tFakeNow;
    return g_tFakeNow;
}

class FakeClock {
public:
    explicit FakeClock(std::time_t tStart) {
        g_tFakeNow = tStart;
        g_pfnClockTime = &FakeNow;
    }
    ~FakeClock() { g_pfnClockTime = &std::time; }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    void Advance(std::time_t tSeconds) { g_tFakeNow += tSeconds; }
};
