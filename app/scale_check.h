#pragma once
// QT_SCALE_FACTOR as the player set it, checked before Qt reads it: Qt
// takes any number, and 0, a negative one, NaN or a huge one leave a
// process with no window to see, or one larger than any screen.
#include <QString>

#include <optional>

// Nothing when the variable is unset, empty or a scale the game can be
// drawn at; otherwise the line that says so.
std::optional<QString> ScaleProblem();
