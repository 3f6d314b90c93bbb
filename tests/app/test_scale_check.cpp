// QT_SCREEN_SCALE_FACTORS with a factor below 1: that screen's factor is
// made 1, every other screen keeps the one the player gave it.
#include <gtest/gtest.h>

#include "scale_check.h"

TEST(ScreenFactors, BelowOneMadeOneTheOthersKept) {
    const struct {
        const char* pszGiven;
        const char* pszKept;
    } cases[] = {
        {"0.5", "1"},
        {"0.5;2", "1;2"},
        {"1.5;0.75;2", "1.5;1;2"},
        {"HDMI-1=0.5;DP-2=2", "HDMI-1=1;DP-2=2"},
        {"DP-2=1.25;HDMI-1= 0.5", "DP-2=1.25;HDMI-1=1"},
        {"HDMI-1=2;DP-2=3", "HDMI-1=2;DP-2=3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScreenFactorsAtOneAtLeast(QString::fromLatin1(c.pszGiven)).toStdString(), c.pszKept) << c.pszGiven;
}
