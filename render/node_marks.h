#pragma once
// The keyboard cursor's ring and the marks of locked nodes, drawn over a
// finished frame. Draws nothing at all while there is no cursor and no lock,
// so the picture of a game played by mouse alone stays as it is.

// nCursorNode: store index of the node under the keyboard cursor, -1 for
// none. Expects the GL bracket open and RenderScene just run on it; leaves
// the GL state as RenderScene left it.
void DrawNodeMarks(int nCursorNode);

// Radii of the marks in the globe's units (a marker's radius is 0.05).
constexpr double kCursorRingInner = 0.058;  // dark edge, then the bright band
constexpr double kCursorRingOuter = 0.090;
constexpr double kLockMarkInner = 0.022;
constexpr double kLockMarkOuter = 0.036;
