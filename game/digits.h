#pragma once
// The seven-segment digit strip the clock copies its cells from.
#include <QImage>

constexpr int IDB_DIGITS = 131;

constexpr int kDigitWidth = 6;    // one cell; digit d starts at x = 6 * d
constexpr int kDigitHeight = 13;

// The strip itself: ten cells side by side, 60 x 13 pixels.
QImage LoadDigitStrip();
