#pragma once
// The frame's modelview g_mDrag x g_mOrientation, worked out on the CPU for
// the tests that decide what need not be sent to GL at all.

// m = mDrag x mOrientation, all column-major.
void ComposeModelView(const double mDrag[16], const double mOrientation[16], double m[16]);
