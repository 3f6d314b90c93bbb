#pragma once
// QT_SCALE_FACTOR as the player set it, checked before Qt reads it: Qt
// takes any number, and 0, a negative one, NaN or a huge one leave a
// process with no window to see, or one larger than any screen. Below 1
// Qt shrinks the window but still draws its widgets at 1: the window would
// show the top-left of the game only.
#include <QString>

struct ScaleVerdict {
    enum Kind { Usable, Unusable, BelowOne } kind;
    QString strLine;  // what the player is told, where not Usable
};

ScaleVerdict CheckScaleFactor();

// QT_SCREEN_SCALE_FACTORS' value ("0.5;2", or "HDMI-1=0.5;DP-2=2") with
// each factor below 1 made 1, every other entry as it stands.
QString ScreenFactorsAtOneAtLeast(const QString& strFactors);

// The verdict carried out: the line said, and a scale below 1 left to
// Qt's own 1, a screen's factor below 1 (QT_SCREEN_SCALE_FACTORS) too,
// the other screens' factors kept.
// False where the game cannot start.
bool UseScaleFactor();
